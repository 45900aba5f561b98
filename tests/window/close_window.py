#!/usr/bin/env python3
"""Asks the window with the given title to close, as a window manager's close button does."""
import sys

from Xlib import X, display, protocol

from xwindow import wait_for_window


def main():
    title = sys.argv[1]
    d = display.Display()
    window = wait_for_window(d, title)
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
