# Sourced by the window tests: a private Xvfb screen (800 x 1000), DISPLAY set to it, and at exit
# every process in `stop_at_exit` stopped, the server last. The server picks a free display number
# itself, so window tests running at once in other build trees never share a screen (and never
# find each other's windows). Skips the test (77) where Xvfb or xdotool is missing.
command -v Xvfb > /dev/null && command -v xdotool > /dev/null || exit 77
stop_at_exit=()
stop_all() {
    for ((i = ${#stop_at_exit[@]} - 1; i >= 0; i--)); do kill "${stop_at_exit[i]}" 2> /dev/null || true; done
}
trap stop_all EXIT
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3> "$display_file" > /dev/null 2>&1 &
stop_at_exit+=($!)
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$display_file")
rm -f "$display_file"
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done

# The game's window once it is there: game_window PID LOG, PID the game started in the background
# and LOG the file its standard error goes to. A sanitized build on a busy machine can take a while;
# a game that ends first, or never shows a window, is reported with the end of its log, so a failure
# says why instead of only that the window did not come.
game_window() {
    local pid=$1 log=$2 window
    for _ in $(seq 450); do
        window=$(xdotool search --name "Block Puzzle" 2> /dev/null | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2> /dev/null; then
        echo "the game's window never appeared; the end of the game's log:" >&2
    else
        echo "the game ended before its window appeared; the end of its log:" >&2
    fi
    tail -n 20 "$log" >&2
    return 1
}

# Waits (up to 90 s) until the game has written this file: the window tests step with the game's own
# clock, not the wall clock, which a sanitized build on a busy machine leaves far behind.
wait_for_file() {
    for _ in $(seq 900); do [ -s "$1" ] && return 0; sleep 0.1; done
    echo "the game never wrote $1" >&2
    return 1
}
