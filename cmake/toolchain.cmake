# The compiler, its flags and the compiler cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Lirra needs clang 19 or later (g++ 12 miscompiles its coroutines). Use ./play or a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

set(LIRRA_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")

# No fast-math: the game tests for infinity and NaN.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -gline-tables-only -fno-math-errno -ffile-compilation-dir=.)
# libstdc++ 12 trips clang over its own deprecated internals (in std::stable_sort).
add_compile_options(-Wno-deprecated-declarations)
# Zero-initialised GLM vectors are not trivially copyable, though they are as cheap to copy.
add_compile_options(-Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL FMT_SHARED)
add_link_options(-fuse-ld=mold)
if(LIRRA_SANITIZE)
  add_compile_options(-O1 -fsanitize=${LIRRA_SANITIZE} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${LIRRA_SANITIZE})
else()
  add_compile_options(-O2)
endif()

# With these settings several checkouts share one cache, precompiled headers notwithstanding.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
