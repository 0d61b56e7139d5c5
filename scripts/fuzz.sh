#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan, halting on the first
# report) and runs each for a short while (FUZZ_SECONDS, default 30) from its
# seed corpus in fuzz/corpus/<name>/. A target that finds anything has its
# whole output printed, its crashing input kept in build-fuzz/findings/, and
# the script fails once every target has run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
SECONDS_EACH="${FUZZ_SECONDS:-30}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTB_BUILD_FUZZ=ON -DTB_BUILD_TESTS=OFF -DTB_BUILD_BENCH=OFF -DTB_BUILD_DESKTOP=OFF \
  -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
findings="build-fuzz/findings"
mkdir -p "$findings"
failed=()
for source in fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  target="build-fuzz/fuzz/fuzz_$name"
  corpus="fuzz/corpus/$name"
  work="$(mktemp -d)"
  log="$(mktemp)"
  [ -d "$corpus" ] && cp -r "$corpus/." "$work/"
  echo "fuzz: $name for ${SECONDS_EACH}s"
  if "$target" -max_total_time="$SECONDS_EACH" -rss_limit_mb=2048 -print_final_stats=0 \
       -artifact_prefix="$findings/$name-" "$work" >"$log" 2>&1; then
    tail -1 "$log"
  else
    cat "$log"
    echo "fuzz: $name FAILED (input kept in $findings/)"
    failed+=("$name")
  fi
  rm -rf "$work" "$log"
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failing targets: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: every target ran clean"
