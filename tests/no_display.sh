#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line on the error
# stream, naming the display, and ends with status 1.
# Usage: no_display.sh PROGRAM
set -uo pipefail
program=$1
fails=0
check() {
    local what=$1 expected=$2
    shift 2
    local err status
    err=$(env -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 1 || "$err" != "$expected" ]]; then
        echo "FAIL: $what: status $status, error stream:"
        printf '%s\n' "$err" | sed 's/^/  | /'
        fails=$((fails + 1))
    else
        echo "ok: $what: $err"
    fi
}
check "no DISPLAY" "informatics_quiz: no display could be opened (DISPLAY is not set)" \
    env -u DISPLAY
# A display number nothing listens on (the sockets of live ones are in /tmp/.X11-unix).
free=99
while [[ -e "/tmp/.X11-unix/X$free" ]]; do free=$((free + 1)); done
check "a display that does not answer" "informatics_quiz: no display could be opened: \":$free\"" \
    env DISPLAY=":$free"
exit $((fails > 0))
