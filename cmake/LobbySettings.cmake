# Values of the operator's login service supplied with each build (CMake cache values; override
# with -DNAME=value). They reach the code through the generated header lobby/LobbySettings.h.
# The defaults are development values of this project's own, matching the demo services.

# XXTEA key of the login credentials: 10 lower-case letters then 4 digits.
set(GC_CREDENTIAL_KEY "qmvtlzrkwe5821" CACHE STRING "XXTEA key of the login credentials")
if(NOT GC_CREDENTIAL_KEY MATCHES "^[a-z][a-z][a-z][a-z][a-z][a-z][a-z][a-z][a-z][a-z][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "GC_CREDENTIAL_KEY must be 10 lower-case letters then 4 digits")
endif()
# Text put in front of the encoded credentials: 5 lower-case letters.
set(GC_CREDENTIAL_PREFIX "vxkpl" CACHE STRING "Prefix of the encoded login credentials")
if(NOT GC_CREDENTIAL_PREFIX MATCHES "^[a-z][a-z][a-z][a-z][a-z]$")
  message(FATAL_ERROR "GC_CREDENTIAL_PREFIX must be 5 lower-case letters")
endif()
# Placeholders the session record holds before anyone logs in.
set(GC_PLACEHOLDER_ACCOUNT "visitor" CACHE STRING "Placeholder account name (7 characters)")
set(GC_PLACEHOLDER_PASSWORD "a123456" CACHE STRING "Placeholder password (a letter and six digits)")
set(GC_PLACEHOLDER_LOGIN_KEY "5F3C9A7E1B2D4F608A9C0E1D3B5F7A92" CACHE STRING
  "Placeholder login key (32 upper-case hexadecimal digits)")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/LobbySettings.h.in
  ${GC_GENERATED_DIR}/lobby/LobbySettings.h @ONLY)
