# Sourced by scripts that need a real X server without a screen: starts Xvfb of the given size (and colour
# depth, 24 unless given) on a free display of its own choice with openbox as window manager, exports
# DISPLAY, and stops both when the script exits.
# Usage: start_virtual_display 1024x768 [16] (the caller's own EXIT trap must call stop_virtual_display).
start_virtual_display() {
    local size=$1 depth=${2:-24} number
    # Xvfb takes a free display itself and writes its number once it accepts connections.
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x${depth}" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    vd_xvfb=$!
    for _ in $(seq 200); do
        if [ -s "$number" ] || ! kill -0 "$vd_xvfb" 2>/dev/null; then break; fi
        sleep 0.05
    done
    DISPLAY=":$(head -n 1 "$number")"
    rm -f "$number"
    [ "$DISPLAY" != ":" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY
    # Qt wants a private runtime folder; a bare root shell has none.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d)
        export XDG_RUNTIME_DIR
        vd_runtime=$XDG_RUNTIME_DIR
    fi
    openbox >/dev/null 2>&1 &
    vd_wm=$!
    # Ready once it has announced itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
}
stop_virtual_display() {
    kill ${vd_wm:-} ${vd_xvfb:-} 2>/dev/null || true
    wait ${vd_wm:-} ${vd_xvfb:-} 2>/dev/null || true
    vd_wm= vd_xvfb=
    [ -z "${vd_runtime:-}" ] || { rm -rf "$vd_runtime"; unset XDG_RUNTIME_DIR; vd_runtime=; }
}
