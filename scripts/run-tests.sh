#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every
# test; then builds again under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test once more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build (warnings are errors)"
"$root/scripts/build.sh" "$root/build" -DPENMOOR_WERROR=ON
echo "== tests"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

echo "== build under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-sanitize" -DPENMOOR_WERROR=ON \
  -DPENMOOR_SANITIZE=ON -DPENMOOR_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"
