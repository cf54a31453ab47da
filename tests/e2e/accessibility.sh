#!/usr/bin/env bash
# The real program on a virtual display with the accessibility bus, read by an AT-SPI client as a screen
# reader reads it: it finds "Атаки" by name, presses it and sees the move list window shown; then the
# keyboard's shortcuts lead back and switch the lists while the reader follows the picture's name.
if [ -z "${VIM_IN_SESSION:-}" ]; then
    # A private session bus, so the accessibility bus is ours alone.
    VIM_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
. "$(dirname "$0")/program.sh"
# The Debian python, which python3-pyatspi is installed for.
/usr/bin/python3 "$root/tests/e2e/press_button.py" "Ostrel's Vimarel" Vimarel "Атаки" "Attack List"
/usr/bin/python3 "$root/tests/e2e/shortcuts.py" "Ostrel's Vimarel"
species=$(visible 'Vimarel')
[ -n "$species" ] || fail "the X server shows no Vimarel"
close_and_expect_exit_zero "$species"
echo "e2e accessibility passed"
