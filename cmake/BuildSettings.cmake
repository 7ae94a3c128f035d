# Values that the operator supplies with each build. Each is a CMake cache value with a documented
# default; override with -DNAME=value at configure time. They reach the code through the generated
# header core/BuildSettings.h, never as literals in the sources.
set(GC_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# Key of the optional XXTEA encryption of game-server messages, shared with the game servers:
# 11 characters, 7 lower-case letters then 4 digits (the cipher pads it with zero bytes to 16).
# The default is a development key of this project's own; each operator build supplies its key.
set(gc_key_default "vorkanu3871")
set(gc_key_doc "XXTEA key of game-server messages: 7 lower-case letters then 4 digits")
set(GC_MESSAGE_KEY "${gc_key_default}" CACHE STRING "${gc_key_doc}")
# Build trees configured before the key had its fixed form hold an old placeholder; renew it.
if(GC_MESSAGE_KEY STREQUAL "gameclient-msg")
  set(GC_MESSAGE_KEY "${gc_key_default}" CACHE STRING "${gc_key_doc}" FORCE)
endif()
if(NOT GC_MESSAGE_KEY MATCHES "^[a-z][a-z][a-z][a-z][a-z][a-z][a-z][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "GC_MESSAGE_KEY must be 7 lower-case letters then 4 digits, not '${GC_MESSAGE_KEY}'")
endif()

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/BuildSettings.h.in
  ${GC_GENERATED_DIR}/core/BuildSettings.h @ONLY)
