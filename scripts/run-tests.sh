#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every
# test; fuzzes the planar-map stream, then the document record and the
# page streams, then the colour file, the bitmap reader and typed
# measurements, for a minute each (clang, libFuzzer), failing on any
# crash; then builds again under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test
# once more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build (warnings are errors)"
"$root/scripts/build.sh" "$root/build" -DPENMOOR_WERROR=ON
echo "== tests"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

# Fuzzes one target for a minute on a fresh working corpus grown from the
# seeds the build wrote; a crash leaves its input in build-fuzz/fuzz/ and
# fails the script.
fuzz_dir="$root/build-fuzz/fuzz"
fuzz_for_a_minute() {
  local name=$1
  rm -rf "$fuzz_dir/corpus/$name"
  mkdir -p "$fuzz_dir/corpus/$name"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$fuzz_dir/${name}_fuzz" -max_total_time=60 -timeout=10 \
    -artifact_prefix="$fuzz_dir/" "$fuzz_dir/corpus/$name" "$fuzz_dir/seeds/$name" \
    >"$fuzz_dir/$name.log" 2>&1; then
    tail -n 60 "$fuzz_dir/$name.log"
    echo "fuzzing found a failure; the log is $fuzz_dir/$name.log" >&2
    exit 1
  fi
  tail -n 1 "$fuzz_dir/$name.log"
}

echo "== fuzz the planar-map stream (clang, libFuzzer)"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja \
  -DPENMOOR_FUZZ=ON -DPENMOOR_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-fuzz" --parallel "$jobs" --target map_stream_fuzz map_stream_seed_corpus
fuzz_for_a_minute map_stream

echo "== fuzz the document record and the page streams"
cmake --build "$root/build-fuzz" --parallel "$jobs" --target document_fuzz document_seed_corpus
fuzz_for_a_minute document

echo "== fuzz the colour file"
cmake --build "$root/build-fuzz" --parallel "$jobs" --target colour_file_fuzz colour_file_seed_corpus
fuzz_for_a_minute colour_file

echo "== fuzz the bitmap reader (packed DIBs and BMP files)"
cmake --build "$root/build-fuzz" --parallel "$jobs" --target bmp_fuzz bmp_seed_corpus
fuzz_for_a_minute bmp

echo "== fuzz typed measurements"
cmake --build "$root/build-fuzz" --parallel "$jobs" --target measurement_fuzz measurement_seed_corpus
fuzz_for_a_minute measurement

echo "== build under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-sanitize" -DPENMOOR_WERROR=ON \
  -DPENMOOR_SANITIZE=ON -DPENMOOR_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"
