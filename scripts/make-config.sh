#!/usr/bin/env bash
# Encodes a plain JSON address file into the asset the app reads at start (Base64, one line):
#   scripts/make-config.sh [plain.json] [out.json]
# Defaults: assets/config.plain.json -> assets/config.json. The plain file is a JSON array of
# objects with "phoneIP", "pcIP", "BYphoneIP" and "BYpcIP"; each address ends with "/".
set -euo pipefail
cd "$(dirname "$0")/.."
in=${1:-assets/config.plain.json}
out=${2:-assets/config.json}
if command -v python3 >/dev/null; then
  python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert isinstance(d, list), "the root must be an array"' "$in"
fi
base64 -w0 "$in" > "$out.tmp"
mv "$out.tmp" "$out"
echo "wrote $out from $in"
