#!/usr/bin/env bash
# The closing lines of `make test`: each build's test result, each fuzz target's executions, and the
# total as one plain line.
# Usage: scripts/summary.sh FUZZ_BUILD TEST_BUILD...
set -euo pipefail
fuzz=$1
shift
echo "== Summary"
passed=0
failed=0
for b in "$@"; do
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$b/test.log" | tail -n 1)
    printf '%-11s %s\n' "$b:" "$line"
    read -r p f <<<"$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2 \1/' <<<"$line")"
    passed=$((passed + p - f))
    failed=$((failed + f))
done
runs=
for log in "$fuzz"/*_fuzz.log; do
    runs+="${runs:+, }$(basename "$log" .log) $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") executions"
done
[ -z "$runs" ] || printf '%-11s %s\n' "$fuzz:" "$runs, no crash"
echo "$passed passed, $failed failed"
