#!/usr/bin/env bash
# The real program in real X windows, driven by real input events: a virtual X server
# (Xvfb) with a small window manager (openbox), xdotool for the mouse and the keyboard
# (XTEST, as a pupil's hands), ImageMagick for screenshots. One whole pass through the
# sets test: title, chooser, intro, four tasks (Cyrillic typed through xdotool), three
# answered right and one wrong, each verdict box photographed and closed with Enter, the
# results screen photographed and compared with the same screen rendered headless, then
# "Выход", and the process must end by itself with status 0.
#
# Each verdict box's title bar must show its whole title: the window manager first draws
# each title in the title bar of a wide window (xev's), and that drawing must be found
# whole in the box's title bar.
#
# With --bare there is no window manager, as in a kiosk session: nothing maximizes or
# activates a window, and every screen must still fill the display. The short plan goes
# from the title to the topic chooser and leaves by its "Выход".
#
# Usage: run.sh [--bare] PROGRAM PLAN_TOOL OUTPUT_DIR
# Fails when a needed tool is missing: scripts/setup --test installs them.
set -uo pipefail
export LC_ALL=C.UTF-8

bare=false
if [[ "${1:-}" == "--bare" ]]; then
    bare=true
    shift
fi
program=$1
plan_tool=$2
out=$3
for tool in Xvfb openbox xdotool xprop xwininfo xev import compare convert identify; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is missing (scripts/setup --test installs it)"
        exit 1
    fi
done
mkdir -p "$out"
work=$(mktemp -d)
screenshot="$out/real_window_results.png"
expected="$out/real_window_results_expected.png"
# The two runs may go on at once: each keeps its own files.
if $bare; then
    failure_shot="$out/real_window_bare_failure.png"
    rm -f "$out"/real_window_bare_*.png
else
    failure_shot="$out/real_window_failure.png"
    rm -f "$screenshot" "$out"/real_window_verdict_*.png
fi

xvfb_pid= ; wm_pid= ; quiz_pid= ; reference_pid=
cleanup() {
    for pid in $quiz_pid $reference_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
    done
    for pid in $quiz_pid $reference_pid $wm_pid $xvfb_pid; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${DISPLAY:-}" ]]; then
        import -window root "$failure_shot" 2>/dev/null &&
            echo "  the screen at the failure: $failure_shot" >&2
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

# A window's client area on the screen: X Y WIDTH HEIGHT.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print x, y, w, h}'
}

# The window manager's frame around a window: LEFT RIGHT TOP BOTTOM.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //; s/,//gp'
}

# Saves a window with its frame, as the screen shows it, to $2; its top band (the title
# bar) to $3 when given.
grab_framed() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    [[ -n "$top" ]] || return 1
    local frame_w=$((w + left + right))
    import -window root -crop "${frame_w}x$((h + top + bottom))+$((x - left))+$((y - top))" +repage \
        "$2" || return 1
    [[ -z "${3:-}" ]] || convert "$2" -crop "${frame_w}x${top}+0+0" +repage "$3"
}

# Whether the framed window's title bar, grabbed to $1, differs from the one in $2.
title_bar_changed() {
    grab_framed "$reference_window" "$work/reference_frame.png" "$1" || return 1
    [[ "$(compare -metric AE "$1" "$2" null: 2>&1)" != 0 ]]
}

# The window manager's own drawing of each verdict title, cut out of the title bar of a
# wide window (xev's) given that title: whatever differs from the same bar titled blank.
declare -A title_drawing=()
draw_titles() {
    xev -geometry 900x60 -name reference >/dev/null 2>&1 &
    reference_pid=$!
    reference_window=
    find_reference() { reference_window=$(xdotool search --name '^reference$' | head -n 1); [[ -n "$reference_window" ]]; }
    within 10 find_reference || fail "no window to draw the titles in"
    # Drawn as the active window, as the verdict box will be; the window manager does not
    # always give a new window the focus by itself.
    reference_active() {
        [[ $(xdotool getactivewindow) == "$reference_window" ]] && return 0
        xdotool windowactivate "$reference_window" 2>/dev/null
        return 1
    }
    within 10 reference_active || fail "the title drawing window is not active"
    grab_framed "$reference_window" "$work/reference_frame.png" "$work/bar_named.png" ||
        fail "cannot grab the title drawing window"
    xprop -id "$reference_window" -f _NET_WM_NAME 8u -set _NET_WM_NAME " "
    within 5 title_bar_changed "$work/bar_blank.png" "$work/bar_named.png" ||
        fail "the window manager did not redraw a blank title"
    local title n=0 box
    for title in "$@"; do
        n=$((n + 1))
        xprop -id "$reference_window" -f _NET_WM_NAME 8u -set _NET_WM_NAME "$title"
        within 5 title_bar_changed "$work/bar_$n.png" "$work/bar_blank.png" ||
            fail "the window manager did not draw the title '$title'"
        box=$(convert "$work/bar_$n.png" "$work/bar_blank.png" -compose difference -composite \
            -threshold 4% -format '%@' info:)
        [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no title '$title' drawn"
        # The bar's shading runs from top to bottom only: two columns more on each side of
        # the letters hold no more than the bar, and keep their faint edges.
        convert "$work/bar_$n.png" -crop "$((BASH_REMATCH[1] + 4))x${BASH_REMATCH[2]}+$((BASH_REMATCH[3] - 2))+${BASH_REMATCH[4]}" \
            +repage "$work/title_$n.png"
        title_drawing[$title]="$work/title_$n.png"
        echo "the window manager draws '$title' ${BASH_REMATCH[1]}x${BASH_REMATCH[2]} px"
    done
    kill "$reference_pid"
    wait "$reference_pid" 2>/dev/null
    reference_pid=
}

# The verdict box $1, titled $2: photographed to real_window_verdict_$3.png once for each
# title, and its title bar must hold the window manager's whole drawing of the title.
declare -A title_checked=()
check_verdict_box() {
    local box=$1 title=$2 shot="$out/real_window_verdict_$3.png"
    [[ -z "${title_checked[$title]:-}" ]] || return 0
    title_checked[$title]=1
    sleep 0.3
    grab_framed "$box" "$shot" "$work/box_bar.png" || fail "cannot grab the verdict box '$title'"
    local x y w h found
    read -r x y w h < <(client_geometry "$box")
    found=$(compare -metric RMSE -subimage-search "$work/box_bar.png" "${title_drawing[$title]}" \
        null: 2>&1)
    echo "verdict box '$title': ${w}x${h} at $x,$y, its title bar $(identify -format '%w' "$work/box_bar.png") px" \
        "wide; the whole title found in it: $found; $shot"
    [[ "$found" =~ \(([0-9.e-]+)\) ]] && awk -v d="${BASH_REMATCH[1]}" 'BEGIN{exit !(d < 0.02)}' ||
        fail "the title bar of the verdict box '$title' (${w} px wide) does not show the whole title"
}

# --- the virtual display, on a display number Xvfb finds free itself ---
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
within 20 grep -q . "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/{w=$2} /^ *Height:/{h=$2} END{print w, h}')

# --- the plan, from the program's own layouts ---
if $bare; then
    env -u QT_QPA_PLATFORM -u DISPLAY TMPDIR="$work" "$plan_tool" --short >"$work/plan.txt" 2>"$work/plan.log"
else
    env -u QT_QPA_PLATFORM -u DISPLAY TMPDIR="$work" "$plan_tool" "$expected" >"$work/plan.txt" 2>"$work/plan.log"
fi || fail "the plan tool failed"
[[ -s "$work/plan.txt" ]] || fail "empty plan"

# --- the window manager ---
if ! $bare; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
    within 20 wm_running || fail "openbox did not start"
    mapfile -t verdict_titles < <(awk -F'\x1f' '$1 ~ /^press/ {print $5}' "$work/plan.txt" | sort -u)
    draw_titles "${verdict_titles[@]}"
fi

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
# Without a window manager nothing is active: the program's shown window of this caption.
shown_is() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$quiz_pid" --name '' 2>/dev/null); do
        if [[ "$(trimmed "$(xdotool getwindowname "$id")")" == "$(trimmed "$1")" ]]; then
            window_id=$id
            return 0
        fi
    done
    return 1
}
# Real pointer motion and a real button press, relative to the window's corner.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" || return 1
    sleep 0.05
    xdotool click 1
}

step=0
screen_window=
while IFS=$'\x1f' read -r action caption x y text note; do
    step=$((step + 1))
    kill -0 "$quiz_pid" 2>/dev/null || fail "step $step ($action $caption): the program ended early"
    case "$action" in
    wait-window)
        if $bare; then
            # Shown, and filling the display by itself.
            within 15 shown_is "$caption" || fail "step $step: no shown window '$caption'"
            screen_window=$window_id
            read -r wx wy width height < <(client_geometry "$screen_window")
            import -window root "$out/real_window_bare_step$step.png"
            echo "without a window manager '$caption' is ${width}x${height} at $wx,$wy;" \
                "$out/real_window_bare_step$step.png"
            ((wx == 0 && wy == 0 && width == screen_w && height == screen_h)) ||
                fail "step $step: '$caption' is ${width}x${height} at $wx,$wy, not the whole ${screen_w}x${screen_h} screen"
        else
            # In front with the keyboard focus, and maximized by the window manager.
            within 15 active_is "$caption" || fail "step $step: no active window '$caption'"
            screen_window=$window_id
            read -r _ _ width height < <(client_geometry "$screen_window")
            ((width == screen_w && height > 900)) ||
                fail "step $step: '$caption' is ${width}x${height}, not maximized"
        fi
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
    press | press-hold)
        click_at "$screen_window" "$x" "$y" || fail "step $step: click on '$caption' failed"
        # Only one verdict box, titled as the answer typed deserves.
        if ! within 10 active_is "$text"; then
            seen=$(xdotool getwindowname "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null)
            fail "step $step: no verdict box '$text' over '$caption' with the keyboard focus" \
                "(the active window is '$seen')"
        fi
        box=$window_id
        check_verdict_box "$box" "$text" "$note"
        if [[ "$action" == press-hold ]]; then
            # A child holds Return down: the box closes on the press, and the key's
            # auto-repeat must press nothing on the screen that follows.
            xdotool keydown Return
            sleep 1.5
            xdotool keyup Return
        else
            xdotool key Return
        fi
        box_gone() { ! xdotool search --onlyvisible --pid "$quiz_pid" "" 2>/dev/null | grep -qx "$box"; }
        within 10 box_gone || fail "step $step: Enter did not close the verdict box"
        if [[ "$action" == press-hold ]]; then
            sleep 0.5
            # Any verdict box now would be the next task's, judged unseen.
            for id in $(xdotool search --onlyvisible --pid "$quiz_pid" --name '' 2>/dev/null); do
                name=$(xdotool getwindowname "$id" 2>/dev/null)
                [[ "$name" != "ВЕРНО!" && "$name" != "НЕВЕРНО!" ]] ||
                    fail "step $step: the held Return judged the next task as well ('$name')"
            done
            echo "Return held 1.5 s on the verdict box: it closed, and nothing more was judged"
        fi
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
$bare && where="on a bare X server" || where="under a window manager"
echo "real window $where: $step steps carried out; the program ended on Выход with status 0"
