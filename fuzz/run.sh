#!/bin/bash
# Runs every fuzz target for a bounded time, all at once, each in a process of its own.
# usage: fuzz/run.sh BIN_DIR SECONDS [WORK_DIR]
# New inputs go to WORK_DIR/corpus/<target> (seeded from fuzz/corpus/<target> and the kept
# crash inputs tests/fixtures/robust/<target>); crashes to WORK_DIR/crashes/<target>/.
# Exits non-zero when a target found a crash; each target's log is WORK_DIR/<target>.log.
set -u
bin=${1:?bin dir}
seconds=${2:-60}
work=${3:-$(dirname "$bin")}
root=$(cd "$(dirname "$0")/.." && pwd)
pids=()
names=()
for exe in "$bin"/fuzz_*; do
  t=${exe##*/fuzz_}
  mkdir -p "$work/corpus/$t" "$work/crashes/$t"
  seeds=()
  for d in "$root/fuzz/corpus/$t" "$root/tests/fixtures/robust/$t"; do [ -d "$d" ] && seeds+=("$d"); done
  max_len=16384
  case $t in textfile_*) max_len=70000 ;; esac
  ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64:detect_leaks=1} \
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$max_len \
    -print_final_stats=1 -artifact_prefix="$work/crashes/$t/" \
    "$work/corpus/$t" "${seeds[@]}" >"$work/$t.log" 2>&1 &
  pids+=($!)
  names+=("$t")
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then r=ok; else r=FAILED; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/${names[$i]}.log" | grep -o '[0-9]*$')
  printf '%-18s %-7s %s executions\n' "${names[$i]}" "$r" "${runs:-?}"
done
exit $status
