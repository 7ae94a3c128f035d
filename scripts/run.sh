#!/usr/bin/env bash
# Builds the client and runs the desktop runner; arguments go to the runner (see README). Without
# arguments it runs the demo: demo services on 127.0.0.1 and the built-in script of a player's road.
set -euo pipefail
cd "$(dirname "$0")/.."
# Runs started at once set up and build one after the other (the later one finds the build done),
# then play at the same time: each demo takes a free port when another holds the usual one.
mkdir -p build
exec 9>build/.run.lock
flock 9
scripts/setup.sh
scripts/build.sh plain >/dev/null
exec 9>&-
if [ $# -eq 0 ]; then
  set -- --demo
fi
exec build/gameclient-runner "$@"
