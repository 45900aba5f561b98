#!/usr/bin/env bash
# The window carries what a desktop matches it with: the class named by the desktop entry's
# StartupWMClass, and the game's icon at 64 pixels (for window switchers that read no
# desktop entry).
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null

"$game" --frames 600 &
pid=$!
wm_class="$(sed -n 's/^StartupWMClass=//p' "$root/packaging/quellmarch.desktop")"
/usr/bin/python3 - "$here" "$wm_class" <<'PY'
import sys
import time
sys.path.insert(0, sys.argv[1])
from Xlib import X, Xatom, display
from xwindow import wait_for_window
d = display.Display()
window = wait_for_window(d, "Quellmarch")
assert window is not None, "no game window appeared"
# The title is set on the client window; its class and icon with it.
assert window.get_wm_class() is not None and window.get_wm_class()[1] == sys.argv[2], window.get_wm_class()
# The icon is set just after the window is made (and titled): give it a moment.
icon = None
for _ in range(100):
    icon = window.get_full_property(d.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    if icon is not None:
        break
    time.sleep(0.1)
assert icon is not None, "the window has no icon"
width, height = icon.value[0], icon.value[1]
assert (width, height) == (64, 64) and len(icon.value) == 2 + 64 * 64, (width, height, len(icon.value))
opaque = sum(1 for argb in icon.value[2:] if (argb >> 24) & 0xFF == 0xFF)
assert opaque > 64 * 64 // 2, "the icon is mostly transparent"
PY
echo "the window names its class and shows the game's icon"
