# Values that the operator supplies with each build. Each is a CMake cache value with a documented
# default; override with -DNAME=value at configure time. They reach the code through the generated
# header core/BuildSettings.h, never as literals in the sources.
set(GC_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

set(GC_MESSAGE_KEY "gameclient-msg" CACHE STRING "XXTEA key of enciphered game-server messages")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/BuildSettings.h.in
  ${GC_GENERATED_DIR}/core/BuildSettings.h @ONLY)
