"""Reads an 8-bit RGB or RGBA PNG (as the game's screenshots are saved) into rows of RGB bytes."""
import struct
import zlib


def read_rgb(path):
    """Returns (width, height, rows); rows[y][3 * x : 3 * x + 3] is the pixel at (x, y)."""
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', "not a PNG"
    width, height, depth, colour = struct.unpack('>IIBB', data[16:26])
    assert depth == 8 and colour in (2, 6), "not 8-bit RGB or RGBA"
    channels = 3 if colour == 2 else 4
    raw, pos = b'', 8
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        if kind == b'IDAT':
            raw += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    rows, stride, prev = [], width * channels, bytearray(width * channels)
    flat = zlib.decompress(raw)
    for y in range(height):
        f = flat[y * (stride + 1)]
        line = bytearray(flat[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line if channels == 3 else bytearray(v for i, v in enumerate(line) if i % 4 != 3))
        prev = line
    return width, height, rows


def screen(path, size=(800, 600)):
    """The screenshot at path as a function (x, y) -> (r, g, b); it must be the game's size."""
    width, height, rows = read_rgb(path)
    assert (width, height) == size, (path, width, height)
    return lambda x, y: tuple(rows[y][3 * x:3 * x + 3])


def count(img, test, x0, x1, y0, y1):
    """How many pixels of the rectangle x0..x1-1, y0..y1-1 of img pass test(r, g, b)."""
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(*img(x, y)))


def luminance(rgb):
    """Relative luminance of an sRGB colour (0..255 channels), as contrast ratios use it."""
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """The contrast ratio of two colours, 1 to 21."""
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)
