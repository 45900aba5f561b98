#!/usr/bin/python3
"""Runs the game once in a window on the X display in $DISPLAY and measures what an idle
player's machine pays for it: the share of a core the whole process uses (all threads,
from /proc), the screen updates the window receives per second (X DAMAGE), its memory, and
how long the window stays black at start. Prints one JSON object.

Usage: idle_probe.py [--arg ARG]... [--pointer X Y] GAME SECONDS SETTLE [STATE...]
  states: idle unfocused hidden; --arg passes ARG to the game (repeat for each); --pointer
  rests the player's pointer at (X, Y) of the window (default 400 300) while measuring.
"""
import argparse
import json
import os
import signal
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

TITLE = "Quellmarch"
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime of every thread


def memory_mb(pid):
    figures = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            parts = line.split()
            if parts[0] in ("Rss:", "Private_Clean:", "Private_Dirty:"):
                figures[parts[0][:-1]] = int(parts[1]) / 1024
    return round(figures["Rss"], 1), round(figures["Private_Clean"] + figures["Private_Dirty"], 1)


class Window:
    def __init__(self, d, window):
        self.d, self.window = d, window
        self.damage = window.damage_create(damage.DamageReportNonEmpty)
        self.updates = 0

    def pump(self, until, on_update=None):
        """Counts screen updates until the monotonic time `until`."""
        while True:
            while self.d.pending_events():
                event = self.d.next_event()
                if event.type == self.d.extension_event.DamageNotify:
                    self.d.damage_subtract(self.damage, 0, 0)
                    self.updates += 1
                    if on_update:
                        on_update(time.monotonic())
            left = until - time.monotonic()
            if left <= 0:
                return
            time.sleep(min(left, 0.002))
            self.d.flush()

    def black(self):
        # A few small patches spread over the window: cheap enough to read on every update.
        g = self.window.get_geometry()
        for fx, fy in ((0.5, 0.5), (0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
            x, y = int(g.width * fx) - 8, int(g.height * fy) - 8
            pixels = self.window.get_image(x, y, 16, 16, X.ZPixmap, 0xFFFFFF).data
            if any(b for i, b in enumerate(pixels) if i % 4 != 3):
                return False
        return True


def find_mapped(d, deadline):
    root = d.screen().root
    while time.monotonic() < deadline:
        while d.pending_events():
            event = d.next_event()
            if event.type == X.MapNotify:
                try:
                    if event.window.get_wm_name() == TITLE:
                        return event.window
                except Exception:
                    pass
        time.sleep(0.001)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--arg", action="append", default=[])
    parser.add_argument("--pointer", nargs=2, type=int, default=[400, 300])
    parser.add_argument("game")
    parser.add_argument("seconds", type=float)
    parser.add_argument("settle", type=float)
    parser.add_argument("states", nargs="*")
    options = parser.parse_args()
    game, seconds, settle = options.game, options.seconds, options.settle
    states = options.states or ["idle", "unfocused", "hidden"]
    d = display.Display()
    d.damage_query_version()  # the server answers no other damage request before this
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    launch = time.monotonic()
    proc = subprocess.Popen([game] + options.arg, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    result = {}
    try:
        window = find_mapped(d, launch + 30)
        if window is None:
            raise SystemExit("the game window never appeared")
        mapped = time.monotonic()
        result["mapped_ms"] = round((mapped - launch) * 1000)
        w = Window(d, window)
        first = []

        def look(seen):
            # The time the update arrived, not the (slower) time the picture was read.
            if not first and not w.black():
                first.append(seen)

        look(mapped)
        deadline = mapped + 30
        while not first and time.monotonic() < deadline:
            w.pump(time.monotonic() + 0.005, look)
        result["first_picture_ms"] = round((first[0] - launch) * 1000) if first else None
        result["black_ms"] = round((first[0] - mapped) * 1000) if first else None

        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        # The player's hand rests on the mouse: the pointer stays where it was put.
        window.warp_pointer(*options.pointer)
        d.sync()
        w.pump(time.monotonic() + settle)
        for state in states:
            if state == "unfocused":
                root.set_input_focus(X.RevertToParent, X.CurrentTime)
            elif state == "hidden":
                window.unmap()
            elif state == "idle":
                window.map()
                window.set_input_focus(X.RevertToParent, X.CurrentTime)
            d.sync()
            w.pump(time.monotonic() + 1.0)  # let the game take in the change
            w.updates = 0
            cpu0, t0 = cpu_seconds(proc.pid), time.monotonic()
            w.pump(t0 + seconds)
            cpu1, t1 = cpu_seconds(proc.pid), time.monotonic()
            rss, private = memory_mb(proc.pid)
            result[state] = {"cpu": round((cpu1 - cpu0) / (t1 - t0), 3),
                             "fps": round(w.updates / (t1 - t0), 1), "rss_mb": rss, "private_mb": private}
            if state == "hidden":
                window.map()
                window.set_input_focus(X.RevertToParent, X.CurrentTime)
                d.sync()
                w.updates = 0
                w.pump(time.monotonic() + 1.0)
                result["hidden"]["redrawn_after_map"] = w.updates > 0
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
    print(json.dumps(result))


if __name__ == "__main__":
    main()
