# The tests film their own movies.
target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/media/movies/movie_writer.cpp)
target_link_libraries(${target} PRIVATE media_synth)
