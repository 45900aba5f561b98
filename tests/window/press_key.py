#!/usr/bin/env python3
"""Presses a key, or keys held together ("Alt_L+Return"), in the window with the given title,
as a person at the keyboard does."""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

from xwindow import wait_for_window


def main():
    title, key = sys.argv[1], sys.argv[2]
    d = display.Display()
    window = wait_for_window(d, title)
    if window is None:
        print(f"no window named {title}", file=sys.stderr)
        return 1
    time.sleep(0.5)  # let the game take its first frames
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    geometry = window.get_geometry()
    position = window.translate_coords(d.screen().root, 0, 0)
    xtest.fake_input(d, X.MotionNotify, x=-position.x + geometry.width // 2, y=-position.y + geometry.height // 2)
    codes = [d.keysym_to_keycode(XK.string_to_keysym(name)) for name in key.split("+")]
    for code in codes:
        xtest.fake_input(d, X.KeyPress, code)
        d.sync()
        time.sleep(0.05)
    time.sleep(0.1)
    for code in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, code)
    d.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main())
