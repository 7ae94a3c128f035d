# Two tests of every test run keep the source tree clean. "before" notes what `git status` shows
# (a developer's own changes may be there); "after", run once every other test has ended, fails
# on any line that is new: a test, the runner or a fake that wrote into the tree instead of below
# the build folder, a temporary folder or the runner's data folder. Nothing is checked outside a
# git work tree.
#   cmake -DSOURCE=<tree> -DSTATE=<file> -DMODE=before|after -P SourceTreeCheck.cmake
cmake_minimum_required(VERSION 3.16)
find_program(GC_GIT git)
if(NOT GC_GIT)
  message("no git: the source tree is not checked")
  return()
endif()
execute_process(COMMAND ${GC_GIT} -C ${SOURCE} status --porcelain --untracked-files=all
                RESULT_VARIABLE result OUTPUT_VARIABLE status ERROR_QUIET)
if(NOT result EQUAL 0)
  message("${SOURCE} is not a git work tree: it is not checked")
  return()
endif()
if(MODE STREQUAL "before")
  file(WRITE ${STATE} "${status}")
  return()
endif()
if(NOT EXISTS ${STATE})
  message(FATAL_ERROR "no record of the tree before the tests (${STATE})")
endif()
file(READ ${STATE} before)
string(REPLACE "\n" ";" before_lines "${before}")
string(REPLACE "\n" ";" after_lines "${status}")
set(new)
foreach(line IN LISTS after_lines)
  if(line AND NOT line IN_LIST before_lines)
    list(APPEND new "${line}")
  endif()
endforeach()
if(new)
  list(JOIN new "\n  " shown)
  message(FATAL_ERROR "the tests wrote into the source tree ${SOURCE}:\n  ${shown}")
endif()
message("the source tree is as it was before the tests")
