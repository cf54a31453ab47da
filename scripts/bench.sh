#!/usr/bin/env bash
# Runs every benchmark of a build from the repository root (where Images lies), then the click on the
# shown window once more on a virtual X display: its press-to-pixels goal is about a real X server.
# The process-level benches (start-up, the XTest click, memory) start X displays of their own.
# Usage: scripts/bench.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
for b in "$build"/bin/*_bench; do
    echo "== $b"
    "$b"
done
. "$root/scripts/virtual-display.sh"
trap stop_virtual_display EXIT
start_virtual_display 1024x768
echo "== $build/bin/species_shown_bench on Xvfb with openbox"
QT_QPA_PLATFORM=xcb "$build/bin/species_shown_bench"
