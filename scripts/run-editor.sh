#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
if [ -x "$root/build/penmoor" ]; then
  exec "$root/build/penmoor" "$@"
fi
echo "The build made no editor program ($root/build/penmoor)." >&2
exit 1
