#!/usr/bin/env bash
# Whole-program comparisons against the host's own tools: generates catalogs in scratch
# program directories and measures the programs against cp, cat, grep, less and tmux (wall and
# pinned to one core, time, peak memory and bytes to the terminal), alternating the two sides
# over several rounds, each figure with its target. Usage: bench/compare.sh BIN_DIR [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?usage: compare.sh BIN_DIR [ROUNDS]}
rounds=${2:-7}
if ! command -v python3 >/dev/null; then
    echo "compare.sh: python3 is needed for the timing harness" >&2
    exit 1
fi
for p in rigon tallimax tintorax; do
    [ -x "$bin/$p" ] || { echo "compare.sh: $bin/$p not built" >&2; exit 1; }
done
exec python3 "$here/compare.py" --bin "$bin" --sample "$here/../sample" --rounds "$rounds"
