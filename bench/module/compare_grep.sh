#!/usr/bin/env bash
# Compares a whole-module search with grep -F -i over the same book files and
# measures the peak memory of versana-cli search.
#   bench/module/compare_grep.sh [BUILD_DIR] [RUNS]
# BUILD_DIR is a Release build holding bin/versana-cli and
# bin/versana_module_bench (default build-rel). Times are the fastest of RUNS
# runs (default 30), which is what a shared machine measures most steadily.
set -euo pipefail
build=${1:-build-rel}
runs=${2:-30}
dir=${VERSANA_BENCH_DIR:-/tmp/versana-bench-module}
cli=$build/bin/versana-cli

# Writes the generated module (the filter runs nothing else worth timing).
"$build/bin/versana_module_bench" --module-dir="$dir" --benchmark_filter=BM_Open >/dev/null 2>&1
books=$(ls "$dir"/*.txt)

fastest() {  # fastest wall time in microseconds of running "$@" $runs times
  local best=999999999 start end
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    (( (end - start) / 1000 < best )) && best=$(( (end - start) / 1000 ))
  done
  echo "$best"
}

printf '%-22s %12s %14s %10s\n' query "grep -F -i us" "versana-cli us" ratio
for word in господь вефиль бог; do
  pattern=$(printf '%s' "$word" | iconv -f utf-8 -t cp1251)
  # shellcheck disable=SC2086
  g=$(LC_ALL=C fastest grep -F -i "$pattern" $books)
  v=$(fastest "$cli" --module "$dir/versana.ini" search "$word")
  printf '%-22s %12d %14d %10s\n' "$word" "$g" "$v" "$(awk -v a="$v" -v b="$g" 'BEGIN { printf "%.2f", a / b }')"
done

echo
for word in господь вефиль; do
  /usr/bin/time -v "$cli" --module "$dir/versana.ini" search "$word" 2>&1 >/dev/null |
    awk -v w="$word" '/Maximum resident set size/ {printf "peak memory of versana-cli search %s: %.1f MiB\n", w, $6 / 1024}'
done
