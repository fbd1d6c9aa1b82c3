#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
if [ -x "$root/build/penmoor" ]; then
  exec "$root/build/penmoor" "$@"
fi
echo "Everything is built; the editor itself is not part of the build yet (so far: the drawing model up to pages, the storage and archive layers, their tests and benchmarks)."
