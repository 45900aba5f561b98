#!/usr/bin/env python3
"""Asks the window with the given title to close, as a window manager's close button does."""
import sys
import time

from Xlib import X, display, protocol


def find(window, title):
    if window.get_wm_name() == title:
        return window
    for child in window.query_tree().children:
        found = find(child, title)
        if found:
            return found
    return None


def main():
    title = sys.argv[1]
    d = display.Display()
    deadline = time.time() + 20
    window = None
    while window is None and time.time() < deadline:
        window = find(d.screen().root, title)
        if window is None:
            time.sleep(0.1)
    if window is None:
        print(f"no window named {title}", file=sys.stderr)
        return 1
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    d.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
