#!/usr/bin/env bash
# Runs one step of the Makefile and shows it as one line, then whatever the command says beyond its
# progress (warnings, errors, a failing test's output, ctest's closing lines). The exit code is the
# command's. With --log FILE the whole output is kept there too.
# Usage: scripts/quiet.sh [--log FILE] "what runs" COMMAND...
set -uo pipefail
log=/dev/null
if [ "${1:-}" = --log ]; then
    log=$2
    shift 2
fi
echo "$1"
shift
# Configure messages, build progress, CPack's stages, and ctest's start and pass lines for each test.
noise='^-- |^Internal ctest changing into directory: |^CPack: (Create package|Install projects|- Install project|- Run preinstall)|^CPackDeb: |^\[ *[0-9]+%\] |^(Scanning|Consolidate compiler generated) dependencies|^Test project |^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$|^$'
"$@" 2>&1 | tee "$log" | { grep -Ev "$noise" || true; }
exit "${PIPESTATUS[0]}"
