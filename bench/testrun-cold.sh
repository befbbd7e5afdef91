#!/usr/bin/env bash
# Times the README's test command as CI may meet it: a fresh clone of this checkout's HEAD,
# two cores, the compiler cache off. Usage: bench/testrun-cold.sh [cores, default 0,1]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cores=${1:-0,1}
work=$(mktemp -d /tmp/brindle-cold.XXXXXX)
git clone -q "$top" "$work/clone"
start=$(date +%s)
CCACHE_DISABLE=1 taskset -c "$cores" bash "$work/clone/test" > "$work/log" 2>&1 && rc=0 || rc=$?
end=$(date +%s)
echo "exit $rc, $(( (end - start) / 60 )) min $(( (end - start) % 60 )) s on cores $cores (log: $work/log)"
grep -E 'tests passed|tests failed' "$work/log" || true
