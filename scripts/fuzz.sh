#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its seed corpus (fuzz/corpus/<target>); fails on a crash.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
shopt -s nullglob
targets=("$build"/bin/*_fuzz)
((${#targets[@]})) || { echo "no fuzz targets built"; exit 0; }
for t in "${targets[@]}"; do
    name=$(basename "$t")
    seeds="fuzz/corpus/$name"
    work="$build/corpus/$name"
    mkdir -p "$work" "$build/artifacts"
    log="$build/$name.log"
    set +e
    ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
        "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name-" "$work" $( [ -d "$seeds" ] && echo "$seeds" ) >"$log" 2>&1
    rc=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    echo "Fuzzing $name for ${seconds} s: ${runs:-no} executions, peak ${peak:-?} MB"
    if [ "$rc" -ne 0 ]; then
        tail -n 60 "$log"
        echo "$name failed (exit $rc); log: $log"
        exit "$rc"
    fi
done
