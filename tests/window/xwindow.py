"""Finds a top-level window by its title on the X display."""
import time

from Xlib import X
from Xlib.error import BadDrawable, BadWindow


def _find(window, title):
    # Other tests share the display, so a window may close while we look at it: skip it.
    try:
        # Only a shown window: the game makes its window hidden and shows it once it can draw.
        if window.get_wm_name() == title and window.get_attributes().map_state == X.IsViewable:
            return window
        children = window.query_tree().children
    except (BadWindow, BadDrawable):
        return None
    for child in children:
        found = _find(child, title)
        if found:
            return found
    return None


def wait_for_window(display, title, seconds=20):
    """The window named `title`, waiting up to `seconds` for it to appear; None if it never does."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        window = _find(display.screen().root, title)
        if window is not None:
            return window
        time.sleep(0.1)
    return None
