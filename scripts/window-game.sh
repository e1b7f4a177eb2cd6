# Sourced by the scripts that measure the game in a window under xvfb (idle-cpu.sh, memory.sh).
#
#   window_game DIR SCREEN OUT ERR PROGRAM ARGS...
# Starts PROGRAM under xvfb-run on a SCREEN ("1280x720") with its output in OUT and ERR, and sets `runner`
# (xvfb-run) and `pid` (the program itself: it writes its own id, so that only it is measured, not xvfb).
# Both are stopped and DIR removed when the script exits. Fails when the program does not start.
runner= pid= window_dir=
window_cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$runner" ] && kill "$runner" 2>/dev/null
  wait 2>/dev/null
  [ -n "$window_dir" ] && rm -rf "$window_dir"
}
trap window_cleanup EXIT

window_game() {
  local dir=$1 screen=$2 out=$3 err=$4
  shift 4
  window_dir=$dir
  xvfb-run -a -s "-screen 0 ${screen}x24" sh -c 'echo $$ >"$0"; exec "$@"' "$dir/pid" "$@" >"$out" 2>"$err" &
  runner=$!
  for _ in $(seq 100); do
    [ -s "$dir/pid" ] && break
    sleep 0.1
  done
  pid=$(cat "$dir/pid" 2>/dev/null || true)
  [ -n "$pid" ] || { echo "$(basename "$0"): the game did not start" >&2; cat "$err" >&2; return 1; }
}
