#!/bin/bash
# Starts the desktop app on the current X display, and checks that it gets through its loading, shows a picture and
# ends cleanly. The last screenshot stays beside the program, as window.png.
# Usage: tests/window/starts.sh PROGRAM
set -euo pipefail

program=$1
screenshot=$(dirname "$program")/window.png
storage=$(mktemp -d)

QUILLMONT_STORAGE_DIR=$storage "$program" &
app=$!
trap 'kill $app 2>/dev/null || true; rm -rf "$storage"' EXIT

await() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        kill -0 $app 2>/dev/null || { echo "The app ended before $what." >&2 && exit 1; }
        ((SECONDS < deadline)) || { echo "Gave up waiting until $what." >&2 && exit 1; }
        sleep 0.5
    done
}

# The logo and the loader stand on dark ground; the home screen fills the window with colour.
shows_home_screen() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    /usr/bin/python3 - "$screenshot" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'PYTHON'
import sys
from PIL import ImageGrab, ImageStat
x, y, width, height = map(int, sys.argv[2:])
picture = ImageGrab.grab((x, y, x + width, y + height))
picture.save(sys.argv[1])
grey = ImageStat.Stat(picture.convert("L"))
sys.exit(not (grey.median[0] > 70 and grey.stddev[0] > 20))
PYTHON
}

find_window() { window=$(xdotool search --onlyvisible --name '^Quillmont Mission$'); }

await "its window was open" find_window
await "it showed the home screen" shows_home_screen
kill -TERM $app
wait $app
echo "The app started, showed its home screen and closed."
