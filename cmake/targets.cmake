# The few kinds of target that the project has. Sources are found by folder, so adding a file needs no edit here.

set(LIRRA_MEDIA_DIR ${PROJECT_BINARY_DIR}/media)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Precompiles cmake/<name>.h through cmake/precompile, which keeps a record of what made it; tools/set_up checks that
# record before each build, since a package upgrade can change a header and give it an older time. The .sum file is
# what ccache hashes in place of the result, which holds absolute paths.
function(lirra_precompile name)
  set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
  set(output ${PROJECT_BINARY_DIR}/${name}.h.pch)
  get_directory_property(options COMPILE_OPTIONS)
  get_directory_property(definitions COMPILE_DEFINITIONS)
  list(TRANSFORM definitions PREPEND -D)
  # The CPU that the units are compiled for, which in a cross build is not this one.
  set(cpu)
  if(CMAKE_CXX_COMPILER_TARGET)
    set(cpu ${CMAKE_CXX_COMPILE_OPTIONS_TARGET}${CMAKE_CXX_COMPILER_TARGET})
  endif()
  set(precompile ${PROJECT_SOURCE_DIR}/cmake/precompile)
  add_custom_command(OUTPUT ${output}
    COMMAND ${precompile} ${output} ${CMAKE_CXX_COMPILER} ${cpu} -std=c++20 ${options} ${definitions}
            -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header ${header}
    COMMAND ${CMAKE_CXX_COMPILER} ${cpu} -std=c++20 ${definitions} -E -P -x c++ ${header} | sha256sum > ${output}.sum
    DEPENDS ${header} ${precompile} DEPFILE ${output}.d COMMENT "Precompiling ${name}.h")
  add_custom_target(precompiled_${name} DEPENDS ${output})
endfunction()
lirra_precompile(common)
lirra_precompile(common_test)

# Gives a target the sources below the present folder, a precompiled header and its libraries.
#   USES      targets of this project or of find_package
#   PACKAGES  pkg-config modules, private to the target
#   EXCEPT    files or sub-folders to leave out
function(lirra_set_up target header)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PACKAGES;EXCEPT")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  foreach(path ${arg_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "/${path}")
  endforeach()
  set(precompiled ${PROJECT_BINARY_DIR}/${header}.h.pch)
  target_sources(${target} PRIVATE ${sources})
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${precompiled}")
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${precompiled})
  add_dependencies(${target} precompiled_${header})
  target_link_libraries(${target} PUBLIC ${arg_USES})
  if(arg_PACKAGES)
    pkg_check_modules(${target}_packages REQUIRED QUIET ${arg_PACKAGES})
    target_include_directories(${target} SYSTEM PRIVATE ${${target}_packages_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE ${${target}_packages_LINK_LIBRARIES})
  endif()
endfunction()

function(lirra_library name)
  add_library(${name} STATIC)
  lirra_set_up(${name} common ${ARGN})
endfunction()

function(lirra_program name)
  add_executable(${name})
  lirra_set_up(${name} common ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# A program that the build runs, with the media folder as its one argument, whenever the program has changed.
add_custom_target(media ALL)
function(lirra_media_generator kind)
  set(program lirra-make-${kind})
  set(stamp ${PROJECT_BINARY_DIR}/${program}.done)
  add_executable(${program})
  lirra_set_up(${program} common ${ARGN})
  target_include_directories(${program} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LIRRA_MEDIA_DIR}
    COMMAND ${program} ${LIRRA_MEDIA_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${program} COMMENT "Making the ${kind}")
  add_custom_target(media_${kind} DEPENDS ${stamp})
  add_dependencies(media media_${kind})
endfunction()

# Adds every folder below the present one that has a CMakeLists.txt.
function(lirra_add_subdirectories)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
