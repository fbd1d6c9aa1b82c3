#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every
# test; fuzzes every reader of outside data (the planar-map stream, the
# document record and page streams, the colour file, the bitmap reader,
# typed measurements, the enhanced and Windows metafiles) for a minute,
# all at once (clang, libFuzzer), failing on any crash or hang; then
# builds again under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test once more.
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
# seeds the build wrote; a crash or hang leaves its input in
# build-fuzz/fuzz/ and a failure status.
fuzz_dir="$root/build-fuzz/fuzz"
fuzz_for_a_minute() {
  local name=$1
  rm -rf "$fuzz_dir/corpus/$name"
  mkdir -p "$fuzz_dir/corpus/$name"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$fuzz_dir/${name}_fuzz" -max_total_time=60 -timeout=10 \
    -artifact_prefix="$fuzz_dir/$name-" "$fuzz_dir/corpus/$name" "$fuzz_dir/seeds/$name" \
    >"$fuzz_dir/$name.log" 2>&1
}

fuzzers=(map_stream document colour_file bmp measurement emf wmf dxf clipboard font_map ai printer_block
         inf_file ini_text uninstall_list)
echo "== fuzz ${fuzzers[*]} (clang, libFuzzer), a minute each, side by side"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja \
  -DPENMOOR_FUZZ=ON -DPENMOOR_BENCHMARKS=OFF >/dev/null
targets=()
for name in "${fuzzers[@]}"; do targets+=("${name}_fuzz" "${name}_seed_corpus"); done
cmake --build "$root/build-fuzz" --parallel "$jobs" --target "${targets[@]}"
pids=()
for name in "${fuzzers[@]}"; do
  fuzz_for_a_minute "$name" &
  pids+=($!)
done
failed=0
for i in "${!fuzzers[@]}"; do
  name=${fuzzers[$i]}
  if wait "${pids[$i]}"; then
    echo "$name: $(grep -a '^Done' "$fuzz_dir/$name.log" | tail -n 1)"
  else
    tail -n 60 "$fuzz_dir/$name.log"
    echo "fuzzing $name found a failure; the log is $fuzz_dir/$name.log" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1

echo "== build under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-sanitize" -DPENMOOR_WERROR=ON \
  -DPENMOOR_SANITIZE=ON -DPENMOOR_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== tests under the sanitizers"
# The leaks fontconfig and libdbus make once per process are not ours. The
# editor's programs say so themselves; the file covers the setup tools the
# tests start, which link none of the editor.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$root/scripts/lsan-suppressions.txt" \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"
