#!/usr/bin/env python3
"""Drives the running game's window through focus changes, hiding and the pause key, and
checks what the player sees: in front it keeps drawing; unfocused it shows the board dimmed
under the paused picture and then stops redrawing; shown again after hiding it repaints;
back in front the dimming is gone; P dims it and a click takes the dimming away."""
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

from xwindow import wait_for_window

SKY = (620, 60, 160, 40)  # between the top bar and the board, away from the paused picture


class Game:
    def __init__(self, title):
        self.d = display.Display()
        self.d.damage_query_version()
        self.root = self.d.screen().root
        self.window = wait_for_window(self.d, title)
        if self.window is None:
            raise SystemExit(f"no window named {title}")
        self.damage = self.window.damage_create(damage.DamageReportNonEmpty)

    def updates(self, seconds):
        """Screen updates of the window over `seconds`."""
        count, end = 0, time.monotonic() + seconds
        while time.monotonic() < end:
            self.d.flush()
            while self.d.pending_events():
                if self.d.next_event().type == self.d.extension_event.DamageNotify:
                    self.d.damage_subtract(self.damage, 0, 0)
                    count += 1
            time.sleep(0.005)
        return count

    def brightness(self, rect=SKY):
        x, y, w, h = rect
        data = self.window.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
        colour = [b for i, b in enumerate(data) if i % 4 != 3]
        return sum(colour) / len(colour)

    def focus(self, inside):
        (self.window if inside else self.root).set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()

    def key(self, name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.d, X.KeyPress, code)
        self.d.sync()
        time.sleep(0.1)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def click(self):
        position = self.window.translate_coords(self.root, 0, 0)
        xtest.fake_input(self.d, X.MotionNotify, x=-position.x + 400, y=-position.y + 300)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        time.sleep(0.1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()


def check(condition, message):
    if not condition:
        raise SystemExit(message)


def settle(game, low, high, seconds=6.0):
    """The sky's brightness once its ratio to the lit sky falls in [low, high], or the last
    reading after `seconds` (a loaded machine may take a while to draw the change)."""
    end = time.monotonic() + seconds
    while True:
        value = game.brightness()
        if low < value / game.lit < high or time.monotonic() > end:
            return value
        time.sleep(0.1)


def main():
    game = Game(sys.argv[1])
    game.focus(True)
    time.sleep(3)  # the board's intro
    check(game.updates(2.0) >= 3, "the game in front does not keep drawing")
    game.lit = game.brightness()

    game.focus(False)
    dimmed = settle(game, 0.4, 0.6)
    check(0.4 < dimmed / game.lit < 0.6, f"unfocused, the board is not dimmed ({game.lit:.0f} -> {dimmed:.0f})")
    time.sleep(0.5)
    quiet = game.updates(1.5)
    check(quiet <= 1, f"unfocused, the window was still redrawn {quiet} times in 1.5 s")

    game.window.unmap()
    game.d.sync()
    time.sleep(0.5)
    game.window.map()
    game.d.sync()
    check(game.updates(3.0) >= 1, "shown again, the window did not repaint itself")
    again = settle(game, 0.4, 0.6)
    check(0.4 < again / game.lit < 0.6, f"shown again, the paused picture is not back ({again:.0f})")

    game.focus(True)
    back = settle(game, 0.9, 1.1)
    check(0.9 < back / game.lit < 1.1, f"back in front, the dimming stayed ({game.lit:.0f} -> {back:.0f})")
    check(game.updates(2.0) >= 3, "back in front, the game does not draw again")

    game.key("p")
    paused = settle(game, 0.4, 0.6)
    check(0.4 < paused / game.lit < 0.6, f"P does not dim the board ({game.lit:.0f} -> {paused:.0f})")
    game.click()
    resumed = settle(game, 0.9, 1.1)
    check(0.9 < resumed / game.lit < 1.1, f"a click does not end the pause ({paused:.0f} -> {resumed:.0f})")
    print("the game rests unfocused and hidden, and shows its paused picture")


if __name__ == "__main__":
    main()
