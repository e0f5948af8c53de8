# Builds for the headset's CPU, 32-bit ARM with hard float, with Debian's armhf multiarch libraries. Whatever the
# build or the tests run of their own goes through cmake/armhf/run, which emulates the CPU.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET ${CMAKE_LIBRARY_ARCHITECTURE})
# The host's linker cannot link for ARM, and CMake's first checks link before the project names its own.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -fuse-ld=mold)
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/armhf/run)

# yaml-cpp's dev package is not multi-arch, and installing it for ARM would remove the host's: a module of ours
# links the ARM library, under the host's headers, which are the same for every CPU.
set(ENV{PKG_CONFIG_LIBDIR}
    ${CMAKE_CURRENT_LIST_DIR}/armhf:/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig:/usr/share/pkgconfig)
