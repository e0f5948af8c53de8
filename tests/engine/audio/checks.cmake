# To write an Ogg file.
target_link_libraries(${target} PRIVATE sndfile)
