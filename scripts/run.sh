#!/usr/bin/env bash
# Builds the client and runs the desktop runner; arguments go to the runner (see README). Without
# arguments it runs the demo: demo services on 127.0.0.1 and the built-in script of a player's road.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh plain >/dev/null
if [ $# -eq 0 ]; then
  set -- --demo
fi
exec build/gameclient-runner "$@"
