#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan, UBSan, libFuzzer) in build-fuzz/
# and runs each for a given time:
#   tools/fuzz/run.sh TARGET|all SECONDS
# TARGET is a name such as fuzz_search (or just search). Each target starts
# from its committed seeds in tools/fuzz/corpus/<target>/ and keeps what it
# learns in build-fuzz/corpus/<target>/; a crash, leak or hang is written to
# build-fuzz/findings/<target>/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -ne 2 ]; then
  echo "usage: $0 TARGET|all SECONDS" >&2
  exit 2
fi
which=$1
seconds=$2
all=(fuzz_description fuzz_passage fuzz_search fuzz_reference fuzz_crossref
     fuzz_commentary fuzz_topics
     fuzz_language fuzz_color_rules fuzz_hot_spots fuzz_module_paths
     fuzz_kept_tab fuzz_bookmarks fuzz_settings_store fuzz_language_keys
     fuzz_import_refs fuzz_encode1251 fuzz_import_options fuzz_cli fuzz_store_lines
     fuzz_notes fuzz_listed_lines)
if [ "$which" = all ]; then
  targets=("${all[@]}")
else
  targets=("fuzz_${which#fuzz_}")
fi

build=build-fuzz
if [ ! -f $build/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B $build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERSANA_FUZZ=ON -DVERSANA_BUILD_GUI=OFF -DVERSANA_BUILD_TESTS=OFF -DVERSANA_BUILD_BENCH=OFF >/dev/null
fi
cmake --build $build -j"$(nproc)" --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  work=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$work" "$findings"
  echo "== $target for ${seconds}s"
  # New inputs go to the first folder only; the committed seeds stay as
  # they are. A run of every target replays the seeds, including the inputs
  # of past findings kept there.
  if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$findings/" \
      "$work" "tools/fuzz/corpus/$target" 2>"$build/$target.log"; then
    echo "$target: FINDING, see $build/$target.log and $findings/" >&2
    tail -40 "$build/$target.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/$target.log" | tr '\n' ' '
    echo
  fi
done
exit $status
