#!/bin/bash
# Minimises the kept corpus of every fuzz target: libFuzzer's -merge=1 of the kept corpus and
# of WORK_DIR/corpus/<target> (a make fuzz run's new inputs) into a fresh folder, which then
# replaces fuzz/corpus/<target>. The named crash inputs in tests/fixtures/robust/<target> stay
# as they are.
# usage: fuzz/merge.sh BIN_DIR [WORK_DIR]
set -eu
bin=${1:?bin dir}
work=${2:-$(dirname "$bin")}
root=$(cd "$(dirname "$0")/.." && pwd)
for exe in "$bin"/fuzz_*; do
  t=${exe##*/fuzz_}
  fresh="$work/merged/$t"
  rm -rf "$fresh" && mkdir -p "$fresh"
  inputs=()
  for d in "$root/fuzz/corpus/$t" "$work/corpus/$t"; do [ -d "$d" ] && inputs+=("$d"); done
  [ ${#inputs[@]} -gt 0 ] || continue
  max_len=16384
  case $t in textfile_*) max_len=70000 ;; esac
  "$exe" -merge=1 -timeout=10 -rss_limit_mb=2048 -max_len=$max_len "$fresh" "${inputs[@]}" >"$work/merge_$t.log" 2>&1 ||
    { echo "$t: merge failed, see $work/merge_$t.log" >&2; exit 1; }
  before=$(find "$root/fuzz/corpus/$t" -type f 2>/dev/null | wc -l)
  rm -rf "$root/fuzz/corpus/$t"
  cp -r "$fresh" "$root/fuzz/corpus/$t"
  printf '%-18s %5s -> %5s files\n' "$t" "$before" "$(find "$root/fuzz/corpus/$t" -type f | wc -l)"
done
