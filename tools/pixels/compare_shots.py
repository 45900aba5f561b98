"""Compares what compare-builds.sh collected from two builds and prints the table.

Usage: compare_shots.py OUTDIR RECORDINGS NAME...
OUTDIR holds old/ and new/ with, per recording NAME, the pictures NAME-FRAME.png, the traces
NAME-FRAME.trace (headless, up to that frame), NAME.window.trace and NAME.headless.trace, and
the runs' exit statuses. Each picture that differs gets OUTDIR/diff-NAME-FRAME.png: the new
picture dimmed, its differing pixels in red. Exit status 1 when anything differs.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "window"))
from pngrows import read_rgb  # noqa: E402

# Lines a trace may differ in between two runs that match: measures of the machine and moment.
MACHINE_LINES = ("loaded", "peakrss", "presented")


def read_lines(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()
    except OSError:
        return None


def trace_field(lines, key):
    for line in lines or ():
        if line.split(" ", 1)[0] == key:
            return line.split(" ", 1)[1] if " " in line else ""
    return None


def run_lines(lines):
    """The trace without the machine's measures."""
    return [line for line in lines or () if line.split(" ", 1)[0] not in MACHINE_LINES]


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def compare_pictures(old_path, new_path, diff_path):
    """(differing pixels, 'x0,y0-x1,y1' or ''), or (None, why) when a picture is missing."""
    for path in (old_path, new_path):
        if not os.path.exists(path):
            return None, "missing " + os.path.basename(os.path.dirname(path))
    with open(old_path, "rb") as a, open(new_path, "rb") as b:
        if a.read() == b.read():
            return 0, ""  # the same encoder writes the same pixels to the same bytes
    ow, oh, orows = read_rgb(old_path)
    nw, nh, nrows = read_rgb(new_path)
    if (ow, oh) != (nw, nh):
        return None, f"sizes {ow}x{oh} and {nw}x{nh}"
    count, box, mask = 0, [ow, oh, -1, -1], []
    for y in range(oh):
        old_row, new_row = orows[y], nrows[y]
        out = bytearray(v // 3 for v in new_row)
        if old_row != new_row:
            for x in range(ow):
                if old_row[3 * x:3 * x + 3] != new_row[3 * x:3 * x + 3]:
                    count += 1
                    box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
                    out[3 * x:3 * x + 3] = b"\xff\x00\x00"
        mask.append(out)
    if count:
        write_png(diff_path, ow, oh, mask)
    return count, f"{box[0]},{box[1]}-{box[2]},{box[3]}" if count else ""


def main():
    out, recordings, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    differs = False
    rows = [("recording", "frame", "what", "screen", "board", "pixels", "where")]
    notes = []
    for name in names:
        shots = []
        with open(os.path.join(recordings, name + ".shots"), encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("#"):
                    frame, _, what = line.strip().partition(" ")
                    shots.append((frame, what.strip()))
        for frame, what in shots:
            old_trace = read_lines(os.path.join(out, "old", f"{name}-{frame}.trace"))
            new_trace = read_lines(os.path.join(out, "new", f"{name}-{frame}.trace"))
            old_screen, new_screen = trace_field(old_trace, "screen"), trace_field(new_trace, "screen")
            screen = old_screen if old_screen == new_screen else f"{old_screen} / {new_screen}"
            old_board, new_board = trace_field(old_trace, "board"), trace_field(new_trace, "board")
            if old_board is None and new_board is None:
                board = "-"
            elif old_board == new_board:
                board = old_board
            else:
                board = f"{old_board} / {new_board}"
                differs = True
            if old_screen != new_screen:
                differs = True
            count, where = compare_pictures(os.path.join(out, "old", f"{name}-{frame}.png"),
                                            os.path.join(out, "new", f"{name}-{frame}.png"),
                                            os.path.join(out, f"diff-{name}-{frame}.png"))
            if count != 0:
                differs = True
            rows.append((name, frame, what, screen or "?", board, "?" if count is None else str(count), where))
        for kind in ("window", "headless"):
            statuses = [read_lines(os.path.join(out, side, f"{name}.{kind}.status")) for side in ("old", "new")]
            statuses = [s[0] if s else "?" for s in statuses]
            old_lines = read_lines(os.path.join(out, "old", f"{name}.{kind}.trace"))
            new_lines = read_lines(os.path.join(out, "new", f"{name}.{kind}.trace"))
            same = old_lines is not None and run_lines(old_lines) == run_lines(new_lines)
            line = f"{name} {kind}: exit {statuses[0]} / {statuses[1]}, trace {'the same' if same else 'DIFFERS'}"
            if kind == "headless":
                draws = [trace_field(lines, "draws") for lines in (old_lines, new_lines)]
                line += f", draws {draws[0]}" if draws[0] == draws[1] else f", draws {draws[0]} / {draws[1]}"
            if kind == "window":
                presented = [trace_field(lines, "presented") for lines in (old_lines, new_lines)]
                line += f", presented {presented[0]} / {presented[1]}"
            notes.append(line)
            if not same or statuses != ["0", "0"]:
                differs = True
                for side, lines in (("old", old_lines), ("new", new_lines)):
                    other = new_lines if side == "old" else old_lines
                    for extra in run_lines(lines):
                        if extra not in run_lines(other):
                            notes.append(f"    {side} only: {extra}")
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    for row in rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    print()
    for note in notes:
        print(note)
    print()
    print("DIFFERENCES FOUND" if differs else "the two builds show and play the same")
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())
