# Cross build for 32-bit ARM phones (armhf: ARMv7, hard float) with Debian's cross compiler and the
# armhf multiarch libraries under /usr/lib/arm-linux-gnueabihf (scripts/setup-armhf.sh installs
# both). Test programs run through qemu-arm, so ctest and gtest_discover_tests work as on the host.
#   cmake -S . -B build-armhf -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(GC_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${GC_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${GC_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${GC_CROSS_TRIPLET})

# Libraries, headers and CMake packages only from the cross compiler's own tree and the armhf
# multiarch folders of /; programs (pkg-config, the compilers' helpers) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${GC_CROSS_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the armhf .pc files only, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${GC_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# qemu-arm runs the programs with the armhf loader and C library of the multiarch packages
# (libc6:armhf, which the armhf -dev packages bring), the same ones libcurl, libsodium and the rest
# were built against. Not "-L /usr/arm-linux-gnueabihf": the cross compiler's copy of the loader is
# an older glibc build than the multiarch libc.so.6 it ends up loading, and that pair crashes in
# pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /)

# GCC notes on every std::vector insert that the argument passing of such iterators changed in
# GCC 7.1; all code here, the libraries included, is built by one compiler, so the note says nothing.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")
