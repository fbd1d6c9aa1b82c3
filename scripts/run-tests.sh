#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every
# test; then builds again under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test once more; last builds the fuzz targets with clang and
# fuzzes the planar-map stream for a minute, failing on any crash.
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

echo "== build the fuzz targets (clang, libFuzzer)"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-fuzz" \
  -DPENMOOR_FUZZ=ON -DPENMOOR_BENCHMARKS=OFF
echo "== fuzz the planar-map stream"
# A fresh working corpus each run, grown from the seeds the build wrote;
# a crash leaves its input in build-fuzz/fuzz/ and fails the script.
fuzz_dir="$root/build-fuzz/fuzz"
rm -rf "$fuzz_dir/corpus/map_stream"
mkdir -p "$fuzz_dir/corpus/map_stream"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$fuzz_dir/map_stream_fuzz" -max_total_time=60 -timeout=10 \
  -artifact_prefix="$fuzz_dir/" "$fuzz_dir/corpus/map_stream" "$fuzz_dir/seeds/map_stream"
