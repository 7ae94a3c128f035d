#!/usr/bin/env bash
# Builds the client and runs the desktop runner; arguments go to the runner (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh plain >/dev/null
exec build/gameclient-runner "$@"
