#!/usr/bin/env bash
# Only src/framework may include Qt: fails, naming each line, when a file elsewhere under src/ includes a
# Qt header or one of the framework's private headers (which carry Qt types).
# Usage: check-qt-boundary.sh [repository root]   or   check-qt-boundary.sh --self-test
set -euo pipefail

# <QWidget>, <QtGui/QImage>, <qglobal.h>, and the framework's private side.
# Qt's class headers have no extension; its older lower-case ones end in .h.
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]((Qt[A-Za-z]*/)?Q[A-Za-z0-9_]*|q[a-z0-9_]*\.h|([^">]*/)?private/[^">]*|FormWindow\.h|Fonts\.h|QtIcon\.h|QtText\.h)[">]'

check() {
    local root=$1 hits
    hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
        --exclude-dir=framework "$pattern" "$root/src" || true)
    if [ -n "$hits" ]; then
        echo "Qt reached outside src/framework:" >&2
        echo "$hits" >&2
        return 1
    fi
}

self_test() {
    local tree
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' RETURN
    mkdir -p "$tree/src/framework" "$tree/src/forms"
    printf '#include <QWidget>\n' >"$tree/src/framework/Window.cpp"
    printf '#include "Form.h"\n#include "Quality.h"\n#include <vector>\n// #include <QWidget> in a comment\n' \
        >"$tree/src/forms/Good.cpp"
    check "$tree" || { echo "self-test: a clean tree was refused" >&2; return 1; }
    local bad
    for bad in '#include <QImage>' '#  include "QtGui/QColor"' '#include <qglobal.h>' '#include "FormWindow.h"' \
        '#include "../framework/private/QtText.h"'; do
        printf '%s\n' "$bad" >"$tree/src/forms/Bad.cpp"
        if check "$tree" 2>/dev/null; then
            echo "self-test: not caught: $bad" >&2
            return 1
        fi
    done
    echo "self-test passed"
}

if [ "${1:-}" = --self-test ]; then
    self_test
else
    check "${1:-$(cd "$(dirname "$0")/.." && pwd)}"
fi
