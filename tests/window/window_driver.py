#!/usr/bin/env python3
"""Does to the window with the given title what a player's desktop does:
  size TITLE              prints the window's width and height
  screen TITLE            prints the screen's width and height
  resize TITLE W H        asks the window manager for a new size
  click TITLE X Y         moves the pointer to (X, Y) in the window and clicks there
  move TITLE X Y          only moves the pointer there
  grab TITLE FILE.png     saves the window's picture, borders and all
"""
import struct
import sys
import time
import zlib

from Xlib import X, display
from Xlib.ext import xtest

from xwindow import wait_for_window


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
    raw = b''.join(b'\0' + row for row in rows)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(raw, 6)))
        f.write(chunk(b'IEND', b''))


def pointer_to(d, window, x, y):
    origin = window.translate_coords(d.screen().root, 0, 0)
    xtest.fake_input(d, X.MotionNotify, x=-origin.x + x, y=-origin.y + y)
    d.sync()


def main():
    command, title = sys.argv[1], sys.argv[2]
    d = display.Display()
    if command == 'screen':
        s = d.screen()
        print(s.width_in_pixels, s.height_in_pixels)
        return 0
    window = wait_for_window(d, title)
    if window is None:
        print(f"no window named {title}", file=sys.stderr)
        return 1
    if command == 'size':
        g = window.get_geometry()
        print(g.width, g.height)
    elif command == 'resize':
        window.configure(width=int(sys.argv[3]), height=int(sys.argv[4]))
        d.sync()
    elif command in ('click', 'move'):
        pointer_to(d, window, int(sys.argv[3]), int(sys.argv[4]))
        if command == 'click':
            time.sleep(0.1)
            xtest.fake_input(d, X.ButtonPress, 1)
            d.sync()
            time.sleep(0.1)
            xtest.fake_input(d, X.ButtonRelease, 1)
            d.sync()
    elif command == 'grab':
        g = window.get_geometry()
        image = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xffffffff)
        data, stride = image.data, g.width * 4
        rows = []
        for y in range(g.height):
            line = data[y * stride:(y + 1) * stride]
            rows.append(bytes(b for x in range(g.width) for b in (line[4 * x + 2], line[4 * x + 1], line[4 * x])))
        write_png(sys.argv[3], g.width, g.height, rows)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main())
