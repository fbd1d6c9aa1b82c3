#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every
# test; fuzzes the planar-map stream for a minute (clang, libFuzzer),
# failing on any crash; then builds again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test once more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build (warnings are errors)"
"$root/scripts/build.sh" "$root/build" -DPENMOOR_WERROR=ON
echo "== tests"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

echo "== fuzz the planar-map stream (clang, libFuzzer)"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja \
  -DPENMOOR_FUZZ=ON -DPENMOOR_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-fuzz" --parallel "$jobs" --target map_stream_fuzz map_stream_seed_corpus
# A fresh working corpus each run, grown from the seeds the build wrote;
# a crash leaves its input in build-fuzz/fuzz/ and fails the script.
fuzz_dir="$root/build-fuzz/fuzz"
rm -rf "$fuzz_dir/corpus/map_stream"
mkdir -p "$fuzz_dir/corpus/map_stream"
if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$fuzz_dir/map_stream_fuzz" -max_total_time=60 -timeout=10 \
  -artifact_prefix="$fuzz_dir/" "$fuzz_dir/corpus/map_stream" "$fuzz_dir/seeds/map_stream" \
  >"$fuzz_dir/map_stream.log" 2>&1; then
  tail -n 60 "$fuzz_dir/map_stream.log"
  echo "fuzzing found a failure; the log is $fuzz_dir/map_stream.log" >&2
  exit 1
fi
tail -n 1 "$fuzz_dir/map_stream.log"

echo "== build under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-sanitize" -DPENMOOR_WERROR=ON \
  -DPENMOOR_SANITIZE=ON -DPENMOOR_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"
