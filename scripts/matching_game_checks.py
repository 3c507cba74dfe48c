#!/usr/bin/env python3
"""Checks for scripts/matching_game.sh, standard library only.

  cards <board.rgb>                 raw RGB of the 800 x 600 game window: prints an English card's
                                    cell, then one cell of each different Chinese card
  cleared <before.rgb> <after.rgb> <cell>...
                                    exits 0 when every cell changed and shows no card any more
  music <mixed.f32> <music.f32> <from-seconds> <seconds>
                                    both raw float32 stereo 48 kHz: from the first sound after
                                    <from-seconds>, the output follows the music's own start
  silent <mixed.f32> <from-seconds> <to-seconds>
                                    nothing audible in that stretch of the output
  close <window-id>                 asks the X window to close, as a window manager's close
                                    button does (WM_DELETE_WINDOW)
"""
import ctypes
import ctypes.util
import math
import struct
import sys

from check_helpers import correlation

WIDTH, HEIGHT = 800, 600
RATE = 48000
FRAME = 8  # bytes of one stereo float32 frame
SILENCE = 1e-3
WINDOW = RATE // 50  # 20 ms loudness windows


def cell_rect(cell):
    column = (cell - 1) % 8 + 1
    row = (cell - 1) // 8 + 1
    return 79 * column + 10, 69 * (row - 1) + 80, 79, 69


def read_rgb(path):
    data = open(path, "rb").read()
    if len(data) != WIDTH * HEIGHT * 3:
        sys.exit(f"{path}: not an {WIDTH} x {HEIGHT} RGB picture")
    return data


def pixel(rgb, x, y):
    i = (y * WIDTH + x) * 3
    return rgb[i], rgb[i + 1], rgb[i + 2]


def face(rgb, cell):
    """'en' for the blue English card, 'zh' for the orange Chinese card, None for no card."""
    left, top, _, height = cell_rect(cell)
    votes = {"en": 0, "zh": 0}
    for dx in (1, 2, 3):
        r, g, b = pixel(rgb, left + dx, top + height // 2)
        if b > r + 60:
            votes["en"] += 1
        elif r > b + 60:
            votes["zh"] += 1
    best = max(votes, key=votes.get)
    return best if votes[best] >= 2 else None


def crop(rgb, cell):
    left, top, width, height = cell_rect(cell)
    return b"".join(rgb[((top + y) * WIDTH + left) * 3:((top + y) * WIDTH + left + width) * 3]
                    for y in range(height))


def check_cards(path):
    rgb = read_rgb(path)
    faces = {cell: face(rgb, cell) for cell in range(1, 49)}
    english = [c for c, f in faces.items() if f == "en"]
    chinese = [c for c, f in faces.items() if f == "zh"]
    if len(english) != 24 or len(chinese) != 24:
        sys.exit(f"expected 24 English and 24 Chinese cards, saw {len(english)} and {len(chinese)}")
    # Cards of one text look alike pixel for pixel: one cell of each Chinese text.
    groups = {}
    for cell in chinese:
        groups.setdefault(crop(rgb, cell), cell)
    print(english[0], *groups.values())


def check_cleared(before, after, cells):
    a, b = read_rgb(before), read_rgb(after)
    for cell in cells:
        if crop(a, cell) == crop(b, cell) or face(b, cell) is not None:
            sys.exit(1)


def frames(path, start, seconds):
    with open(path, "rb") as f:
        f.seek(int(start * RATE) * FRAME)
        data = f.read(int(seconds * RATE) * FRAME)
    count = len(data) // FRAME
    return [max(abs(l), abs(r)) for l, r in struct.iter_unpack("<ff", data[:count * FRAME])]


def first_sound(levels):
    for i, level in enumerate(levels):
        if level > SILENCE:
            return i
    return None


def envelope(levels):
    return [math.sqrt(sum(v * v for v in levels[i:i + WINDOW]) / WINDOW)
            for i in range(0, len(levels) - WINDOW + 1, WINDOW)]


def check_music(mixed, music, start, seconds):
    out = frames(mixed, start, seconds + 1.0)
    ref = frames(music, 0, seconds + 1.0)
    i, j = first_sound(out), first_sound(ref)
    if i is None:
        sys.exit(f"no sound after {start:.2f} s")
    n = int(seconds * RATE)
    heard, own = out[i:i + n], ref[j:j + n]
    if len(heard) < n:
        sys.exit(f"only {len(heard) / RATE:.2f} s of output after the music started")
    r = correlation(envelope(heard), envelope(own))
    print(f"music: starts {start + i / RATE:.2f} s into the output, peak {max(heard):.2f}, "
          f"loudness follows the music's start with correlation {r:.3f}")
    if r < 0.9:
        sys.exit("what came out is not the background music from its beginning")


def check_silent(mixed, start, end):
    levels = frames(mixed, start, end - start)
    if len(levels) < int((end - start) * RATE) - RATE // 10:
        sys.exit(f"the output ends before {end:.2f} s")
    peak = max(levels, default=0.0)
    print(f"silence: {start:.2f}-{end:.2f} s, peak {peak:.5f}")
    if peak > SILENCE:
        loud = [i for i, v in enumerate(levels) if v > SILENCE]
        sys.exit(f"sound is still playing: {start + loud[0] / RATE:.2f}-{start + loud[-1] / RATE:.2f} s")


def close_window(window):
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the X display")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    if not x11.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
        sys.exit("the close request could not be sent")
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def main(args):
    what = args[0] if args else ""
    if what == "cards" and len(args) == 2:
        check_cards(args[1])
    elif what == "cleared" and len(args) >= 4:
        check_cleared(args[1], args[2], [int(c) for c in args[3:]])
    elif what == "music" and len(args) == 5:
        check_music(args[1], args[2], float(args[3]), float(args[4]))
    elif what == "silent" and len(args) == 4:
        check_silent(args[1], float(args[2]), float(args[3]))
    elif what == "close" and len(args) == 2:
        close_window(int(args[1], 0))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
