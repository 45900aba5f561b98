#!/usr/bin/env python3
"""Asks the window with the given title to close, as a window manager's close button does.

close_window.py TITLE [PID]: with the game's process id, waits for it to end and asks again
(three times at most, ten seconds each) when it does not: on a machine starved of processor
time the window system has been seen to lose a single request, and a player would click the
close button again too.
"""
import os
import sys
import time

from Xlib import X, display, protocol

from xwindow import wait_for_window


def ask_to_close(d, window):
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    d.flush()


def running(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A process that has ended but is not yet reaped by its parent counts as ended.
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def main():
    title = sys.argv[1]
    pid = int(sys.argv[2]) if len(sys.argv) > 2 else None
    d = display.Display()
    window = wait_for_window(d, title)
    if window is None:
        print(f"no window named {title}", file=sys.stderr)
        return 1
    for attempt in range(3 if pid else 1):
        if attempt:
            print(f"{title} still runs: asking again", file=sys.stderr)
        try:
            ask_to_close(d, window)
        except Exception:  # the window went away between two requests
            return 0
        if pid is None:
            return 0
        deadline = time.time() + 10
        while time.time() < deadline:
            if not running(pid):
                return 0
            time.sleep(0.1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
