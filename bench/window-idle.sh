#!/bin/sh
# What the desktop window costs on a still screen: the program runs in a
# window under Xvfb for SECONDS (default 10) from its start, then its CPU time
# and resident memory are read from /proc, beside the time to its first shown
# frame. The same program run headless for the same number of frames (no
# window, no waiting) is the floor.
#
#   bench/window-idle.sh [BUILD_DIR] [SECONDS] [-- program arguments]
#
# Needs Xvfb (Debian package xvfb); the program is BUILD_DIR's (default build).
set -eu

build=${1:-build}
seconds=${2:-10}
[ $# -ge 2 ] && shift 2 || shift $#
[ "${1:-}" = "--" ] && shift
program=$build/platform/desktop/talkboard
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }
command -v Xvfb > /dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 1; }

work=$(mktemp -d)
trap 'kill "$server" 2> /dev/null || true; rm -rf "$work"' EXIT
# A fresh data root, so a first start is measured the same way every time.
export HOME="$work" TB_WRITABLE="$work/data" XDG_DATA_HOME="$work/share" XDG_CONFIG_HOME="$work/config" \
  XDG_CACHE_HOME="$work/cache" XDG_DOCUMENTS_DIR="$work/documents"

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

ticks=$(getconf CLK_TCK)
# CPU seconds (user + system) and resident MiB of a running process.
cpu() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }
resident() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

DISPLAY=":$display" "$program" "$@" > "$work/window.log" 2>&1 &
app=$!
sleep "$seconds"
window_cpu=$(cpu "$app")
window_rss=$(resident "$app")
threads=$(ls "/proc/$app/task" | wc -l)
kill "$app"
wait "$app" 2> /dev/null || true
first=$(sed -n 's/.*first frame shown after \([0-9.]*\) ms.*/\1/p' "$work/window.log" | head -n 1)

# The floor: the same frames headless, as fast as they can be made.
frames=$((seconds * 60))
start=$(date +%s.%N)
/usr/bin/time -f '%U %S %M' -o "$work/headless.time" "$program" --headless --frames "$frames" "$@" \
  > "$work/headless.log" 2>&1 || true
end=$(date +%s.%N)
read -r user system peak < "$work/headless.time"

printf 'window, %s s under Xvfb: %.2f s of CPU, %s MiB resident, %s threads, first frame after %s ms\n' \
  "$seconds" "$window_cpu" "$window_rss" "$threads" "${first:-?}"
printf 'headless, %s frames:   %.2f s of CPU, %.1f MiB at most, %.2f s of wall time\n' \
  "$frames" "$(echo "$user + $system" | bc)" "$(echo "$peak / 1024" | bc -l)" "$(echo "$end - $start" | bc)"
