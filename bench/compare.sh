#!/usr/bin/env bash
# Versana against its peer and against the line-scan limit, in one run.
#
# On the imported King James Version (build/bin/kjv, made by versana-import)
# times versana-cli against diatheke (the SWORD command-line front end, on
# the same text in its own format) and against grep/awk over the same book
# files, and prints hit counts, times, ratios and peak memory.
#
#   bench/compare.sh [PROGRAM_FOLDER] [RUNS] [PAIRS]
#
# PROGRAM_FOLDER holds versana-cli and kjv/ (default: build/bin); RUNS is
# how often each command runs (default 10; the best run counts); PAIRS is
# how many paired runs measure versana-cli against grep (default 15; the
# median of the ratios counts). Needs diatheke, grep, awk and GNU time
# (/usr/bin/time), all Debian packages.
set -euo pipefail

dir=${1:-build/bin}
runs=${2:-10}
pairs=${3:-15}
cli=$dir/versana-cli
module=$dir/kjv
sword=engKJV2006eb

for need in "$cli" "$module/versana.ini"; do
  [ -e "$need" ] || { echo "compare.sh: $need is missing; build first (cmake --build build)" >&2; exit 2; }
done
for tool in diatheke grep awk /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "compare.sh: $tool is missing" >&2; exit 2; }
done

books=("$module"/[0-9][0-9]_*.txt)
john=$module/43_John.txt
psalms=$module/19_Ps.txt
export LC_ALL=C

# Best wall time of RUNS runs of a command, in milliseconds.
best_ms() {
  local best=
  for ((i = 0; i < runs; i++)); do
    local start end ms
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.1f", us / 1000 }'
}

# Peak resident memory of one run, in KiB.
peak_kib() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

verdict() {  # value limit -> ok/MISS (value must not exceed limit)
  awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l) ? "ok" : "MISS" }'
}

# The line-scan limit for each query: grep/awk over the same book files.
# (No chapter or heading line of the KJV holds any of the words asked for,
# so every line counted is a verse line.)
grep_word()   { grep -F -i -h "$1" "${books[@]}" | wc -l; }
grep_two()    { grep -F -i -h "$1" "${books[@]}" | grep -F -i "$2" | wc -l; }
grep_phrase() { grep -F -i -h "$1" "${books[@]}" | wc -l; }
grep_whole()  { grep -w -F -i -h "$1" "${books[@]}" | wc -l; }
awk_chapter() { awk -v n="$2" '/<h4>/ { c++; next } c == n && /<#>/ { sub(/^<#>/, ""); print }' "$1"; }

cli_search() { "$cli" --module "$module/versana.ini" search "$@"; }
dia_count() { diatheke -b "$sword" "$@" 2>/dev/null | sed -n 's/.* -- \([0-9]*\) matches total.*/\1/p' | tail -1; }

printf 'Versana compare: %s, best of %s runs, times in ms\n\n' "$module" "$runs"
printf '%-24s %8s %8s %8s | %9s %9s %9s | %8s %8s | %s\n' \
  query hits:cli hits:dia hits:grep cli diatheke grep cli/grep dia/cli target
printf -- '-%.0s' {1..118}; echo

run_search() {  # label target-vs-grep diatheke-args -- cli-args -- grep-function args
  local label=$1 limit=$2; shift 2
  local dia_args=() cli_args=() grep_args=()
  while [ "$1" != -- ]; do dia_args+=("$1"); shift; done; shift
  while [ "$1" != -- ]; do cli_args+=("$1"); shift; done; shift
  grep_args=("$@")
  local hc hd hg tc td tg
  hc=$(cli_search "${cli_args[@]}" 2>/dev/null | wc -l)
  hd=$(dia_count "${dia_args[@]}")
  hg=$("${grep_args[@]}")
  tc=$(best_ms cli_search "${cli_args[@]}")
  td=$(best_ms diatheke -b "$sword" "${dia_args[@]}")
  tg=$(best_ms "${grep_args[@]}")
  local rg rd
  rg=$(ratio "$tc" "$tg")
  rd=$(ratio "$td" "$tc")
  printf '%-24s %8s %8s %8s | %9s %9s %9s | %8s %8s | <=%s x grep: %s\n' \
    "$label" "$hc" "${hd:--}" "$hg" "$tc" "$td" "$tg" "$rg" "$rd" "$limit" "$(verdict "$rg" "$limit")"
  last_dia_ratio=$rd
}

run_search "God"              1.2 -s multiword -k God -- God -- grep_word god
run_search "Melchizedek"      1.2 -s multiword -k Melchizedek -- Melchizedek -- grep_word melchizedek
run_search "love world"       1.2 -s multiword -k love world -- love world -- grep_two love world
multi_ratio=$last_dia_ratio
run_search "\"in the beginning\"" 1.5 -s phrase -k "in the beginning" -- --phrase in the beginning \
  -- grep_phrase "in the beginning"
run_search "whole word God"   1.5 -s regex -k '\bGod\b' -- --whole God -- grep_whole god
echo
printf 'diatheke multiword / versana-cli: %sx (target at least 80x): %s\n\n' "$multi_ratio" \
  "$(awk -v r="$multi_ratio" 'BEGIN { print (r >= 80) ? "ok" : "MISS" }')"

# versana-cli against grep -r -F -i over the module folder, paired: the two
# run in turn (the first of a pair alternating), each writing its lines to
# a file (grep stops at its first match when its output is /dev/null), and
# the ratio of each pair is taken, so a drift in the machine's speed
# touches both sides of a ratio alike. Wall time comes from
# EPOCHREALTIME, CPU time (user + sys, in ms steps) from bash's own `time`.
out_a=$(mktemp) out_b=$(mktemp)
trap 'rm -f "$out_a" "$out_b"' EXIT
TIMEFORMAT='%3U %3S'

# Runs "$@" once with its output in file $1; sets run_wall and run_cpu (s).
timed_run() {
  local file=$1 times; shift
  times=$( {
    local start=$EPOCHREALTIME
    time "$@" >"$file" 2>/dev/null || true
    echo "$start $EPOCHREALTIME" >&2
  } 2>&1 ) || true
  # "user sys start end"
  run_wall=$(awk -v t="$times" 'BEGIN { split(t, p, " "); printf "%.6f", p[4] - p[3] }')
  run_cpu=$(awk -v t="$times" 'BEGIN { split(t, p, " "); printf "%.3f", p[1] + p[2] }')
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

pair_search() {  # label grep-word -- cli search args
  local label=$1 word=$2; shift 3
  local walls=() cpus=() i wa ca wb cb
  for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then
      timed_run "$out_a" "$cli" --module "$module/versana.ini" search "$@"; wa=$run_wall ca=$run_cpu
      timed_run "$out_b" grep -r -F -i "$word" "$module"; wb=$run_wall cb=$run_cpu
    else
      timed_run "$out_b" grep -r -F -i "$word" "$module"; wb=$run_wall cb=$run_cpu
      timed_run "$out_a" "$cli" --module "$module/versana.ini" search "$@"; wa=$run_wall ca=$run_cpu
    fi
    walls+=("$(awk -v a="$wa" -v b="$wb" 'BEGIN { printf "%.4f", a / b }')")
    cpus+=("$(awk -v a="$ca" -v b="$cb" 'BEGIN { if (b > 0) printf "%.4f", a / b; else print "nan" }')")
  done
  local mw mc
  mw=$(printf '%s\n' "${walls[@]}" | median)
  mc=$(printf '%s\n' "${cpus[@]}" | grep -v nan | median)
  printf '%-24s %-20s %8s %8s %10s %10s | <=1.0 x grep: %s\n' "$label" "grep '$word'" \
    "$(wc -l <"$out_a")" "$(wc -l <"$out_b")" "$mw" "${mc:--}" "$(verdict "$mw" 1.0)"
}

printf 'versana-cli search against LC_ALL=C grep -r -F -i WORD %s, median of %s paired runs\n\n' \
  "$module" "$pairs"
printf '%-24s %-20s %8s %8s %10s %10s | %s\n' query grep lines:cli lines:grep wall:cli/grep \
  cpu:cli/grep target
printf -- '-%.0s' {1..104}; echo
pair_search "God" God -- God
pair_search "Melchizedek" Melchizedek -- Melchizedek
pair_search "love world" love -- love world
pair_search "\"in the beginning\"" "in the beginning" -- --phrase in the beginning
pair_search "whole word God" God -- --whole God
echo

printf '%-24s %8s %8s %8s | %9s %9s %9s | %8s %8s | %s\n' \
  passage lines:cli lines:dia lines:awk cli diatheke awk cli/awk dia/cli target
printf -- '-%.0s' {1..118}; echo
run_passage() {  # label book chapter file sword-key
  local label=$1 book=$2 chapter=$3 file=$4 key=$5
  local lc ld la tc td ta
  lc=$("$cli" --module "$module/versana.ini" passage "$book" "$chapter" 1 1000 | wc -l)
  ld=$(diatheke -b "$sword" -k "$key" 2>/dev/null | wc -l)
  la=$(awk_chapter "$file" "$chapter" | wc -l)
  tc=$(best_ms "$cli" --module "$module/versana.ini" passage "$book" "$chapter" 1 1000)
  td=$(best_ms diatheke -b "$sword" -k "$key")
  ta=$(best_ms awk_chapter "$file" "$chapter")
  local ra
  ra=$(ratio "$tc" "$ta")
  printf '%-24s %8s %8s %8s | %9s %9s %9s | %8s %8s | <=2 x awk: %s\n' \
    "$label" "$lc" "$ld" "$la" "$tc" "$td" "$ta" "$ra" "$(ratio "$td" "$tc")" "$(verdict "$ra" 2)"
}
run_passage "John 3" 43 3 "$john" "John 3"
run_passage "Psalm 119" 19 119 "$psalms" "Psalms 119"
echo

printf 'peak memory (KiB, target under 12 MiB = 12288 KiB for versana-cli):\n'
for q in "search God" "search --phrase in the beginning" "passage 19 119 1 1000"; do
  # shellcheck disable=SC2086
  kib=$(peak_kib "$cli" --module "$module/versana.ini" $q)
  printf '  versana-cli %-34s %8s  %s\n' "$q" "$kib" "$(verdict "$kib" 12288)"
done
printf '  %-46s %8s\n' "diatheke -s multiword God" "$(peak_kib diatheke -b "$sword" -s multiword -k God)"
printf '  %-46s %8s\n' "grep -F -i god (all book files)" "$(peak_kib grep -F -i -c god "${books[@]}")"
echo
echo "Hit counts differ by design: diatheke counts its own verse keys (its"
echo "multiword search also matches across adjacent verses) and its phrase"
echo "search wants adjacent words; grep counts verse lines holding the text;"
echo "versana-cli follows the reader's rules (phrase = words in order)."
