#!/usr/bin/env bash
# The real program in real X windows, driven by real input events: a virtual X server
# (Xvfb) with a small window manager (openbox: without one, maximize is ignored and no
# window is ever activated), xdotool for the mouse and the keyboard (XTEST, as a pupil's
# hands), ImageMagick for a screenshot. One whole pass through the sets test: title,
# chooser, intro, four tasks answered right (Cyrillic typed through xdotool), each verdict
# box closed with Enter, the results screen photographed and compared with the same screen
# rendered headless, then "Выход", and the process must end by itself with status 0.
#
# Usage: run.sh PROGRAM PLAN_TOOL OUTPUT_DIR
# Fails when a needed tool is missing: scripts/setup --test installs them.
set -uo pipefail
export LC_ALL=C.UTF-8

program=$1
plan_tool=$2
out=$3
for tool in Xvfb openbox xdotool xprop import compare identify; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is missing (scripts/setup --test installs it)"
        exit 1
    fi
done
mkdir -p "$out"
work=$(mktemp -d)
screenshot="$out/real_window_results.png"
expected="$out/real_window_results_expected.png"
rm -f "$screenshot"

xvfb_pid= ; wm_pid= ; quiz_pid=
cleanup() {
    for pid in $quiz_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
    done
    for pid in $quiz_pid $wm_pid $xvfb_pid; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${DISPLAY:-}" ]]; then
        import -window root "$out/real_window_failure.png" 2>/dev/null &&
            echo "  the screen at the failure: $out/real_window_failure.png" >&2
    fi
    for log in "$work"/*.log; do
        [[ -s "$log" ]] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# Waits up to $1 seconds for a command to succeed.
within() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# --- the virtual display, on a display number Xvfb finds free itself ---
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
within 20 grep -q . "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

# --- the window manager ---
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
within 20 wm_running || fail "openbox did not start"

# --- the plan, from the program's own layouts ---
env -u QT_QPA_PLATFORM -u DISPLAY TMPDIR="$work" "$plan_tool" "$expected" >"$work/plan.txt" 2>"$work/plan.log" ||
    fail "the plan tool failed"
[[ -s "$work/plan.txt" ]] || fail "empty plan"

# --- the program, on the real X platform ---
# (In the sanitizer build, LeakSanitizer is told of a library's own leak on this platform.)
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
quiz_pid=$!

# Whether the active window (the one with the keyboard focus) is the program's and has this
# caption; its id is left in window_id. An empty caption may reach the window manager as
# a blank, so blanks at the ends do not count.
window_id=
trimmed() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }
active_is() {
    local id
    id=$(xdotool getactivewindow 2>/dev/null) || return 1
    [[ "$(xdotool getwindowpid "$id" 2>/dev/null)" == "$quiz_pid" ]] || return 1
    [[ "$(trimmed "$(xdotool getwindowname "$id")")" == "$(trimmed "$1")" ]] || return 1
    window_id=$id
}
# Real pointer motion and a real button press, relative to the window's corner.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" || return 1
    sleep 0.05
    xdotool click 1
}

step=0
screen_window=
while IFS=$'\x1f' read -r action caption x y text; do
    step=$((step + 1))
    kill -0 "$quiz_pid" 2>/dev/null || fail "step $step ($action $caption): the program ended early"
    case "$action" in
    wait-window)
        # In front with the keyboard focus, and maximized by the window manager.
        within 15 active_is "$caption" || fail "step $step: no active window '$caption'"
        screen_window=$window_id
        read -r width height < <(xdotool getwindowgeometry --shell "$screen_window" |
            awk -F= '/WIDTH/{w=$2} /HEIGHT/{h=$2} END{print w, h}')
        ((width == 1280 && height > 900)) ||
            fail "step $step: '$caption' is ${width}x${height}, not maximized"
        ;;
    reveal)
        sleep "$(awk -v ms="$text" 'BEGIN{print ms / 1000}')"
        ;;
    click)
        click_at "$screen_window" "$x" "$y" || fail "step $step: click on '$caption' failed"
        ;;
    type)
        click_at "$screen_window" "$x" "$y" || fail "step $step: click on '$caption' failed"
        # Cyrillic has no key in the virtual keyboard's map: xdotool lends a spare keycode
        # to each character and changes the map each time. Typed at once after the click,
        # the letters were seen to land in the box clicked before, so the click is given
        # time to move the focus first, and the typing is slow enough for the program to
        # read each new map.
        sleep 0.4
        xdotool type --delay 80 -- "$text" || fail "step $step: typing '$text' failed"
        sleep 0.2
        ;;
    press)
        click_at "$screen_window" "$x" "$y" || fail "step $step: click on '$caption' failed"
        # Only one verdict box, titled as a right answer's box is.
        if ! within 10 active_is "$text"; then
            active_is "НЕВЕРНО!" && fail "step $step: '$caption' judged the typed answer wrong"
            fail "step $step: no verdict box '$text' over '$caption' with the keyboard focus"
        fi
        box=$window_id
        xdotool key Return
        box_gone() { ! xdotool search --onlyvisible --pid "$quiz_pid" "" 2>/dev/null | grep -qx "$box"; }
        within 10 box_gone || fail "step $step: Enter did not close the verdict box"
        ;;
    shot)
        sleep 0.5
        import -window "$screen_window" "$screenshot" 2>"$work/import.log" ||
            fail "the screenshot failed"
        colours=$(identify -format '%k' "$screenshot")
        ((colours > 50)) || fail "the screenshot has only $colours colours"
        # What the real window shows against the same screen rendered headless: the window
        # manager's frame takes some height, so the common top part is compared.
        read -r shot_w shot_h < <(identify -format '%w %h\n' "$screenshot")
        convert "$expected" -crop "${shot_w}x${shot_h}+0+0" +repage "$work/expected.png"
        differing=$(compare -metric AE -fuzz 8% "$screenshot" "$work/expected.png" null: 2>&1)
        differing=${differing%%.*}
        total=$((shot_w * shot_h))
        echo "screenshot $screenshot: ${shot_w}x${shot_h}, $colours colours," \
            "$differing of $total pixels differ from the headless rendering"
        ((differing * 100 < total)) ||
            fail "the results screen differs from its headless rendering in $differing pixels"
        ;;
    exit)
        click_at "$screen_window" "$x" "$y" || fail "step $step: click on '$caption' failed"
        within 15 bash -c "! kill -0 $quiz_pid 2>/dev/null" || fail "the program did not end on Выход"
        wait "$quiz_pid"
        status=$?
        quiz_pid=
        ((status == 0)) || fail "the program ended with status $status"
        ;;
    *)
        fail "unknown plan step '$action'"
        ;;
    esac
done <"$work/plan.txt"

[[ -z "$quiz_pid" ]] || fail "the plan did not end the program"
echo "real window: $step steps carried out; the program ended on Выход with status 0"
