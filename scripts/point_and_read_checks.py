#!/usr/bin/env python3
"""Checks for scripts/point_and_read.sh, standard library only.

  sound <mixed.f32> <clip.f32>   both raw float32 stereo 48 kHz: the mixed output holds the clip,
                                  its audible part as long as the clip's own (within 60 ms)
  caption <before.rgb> <after.rgb> <width> <height>
                                  raw RGB crops of the caption's place before and after the click:
                                  afterwards mostly the caption's background with dark text on it
"""
import struct
import sys

from check_helpers import pixels

RATE = 48000
SILENCE = 1e-3


def audible_span(path):
    """Seconds from the first to the last frame above the silence level, and the peak."""
    data = open(path, "rb").read()
    count = len(data) // 8
    first = last = None
    peak = 0.0
    for i, (left, right) in enumerate(struct.iter_unpack("<ff", data[: count * 8])):
        level = max(abs(left), abs(right))
        if level > SILENCE:
            if first is None:
                first = i
            last = i
            peak = max(peak, level)
    if first is None:
        return 0.0, 0.0
    return (last - first + 1) / RATE, peak


def check_sound(mixed, clip):
    heard, peak = audible_span(mixed)
    expected, _ = audible_span(clip)
    print(f"sound: {heard:.3f} s audible (peak {peak:.2f}); the clip's own audible part {expected:.3f} s")
    if heard == 0.0:
        sys.exit("no sound came out")
    if abs(heard - expected) > 0.060:
        sys.exit("the sound that came out is not the clip's length")


def check_caption(before, after, width, height):
    background = (0xFF, 0xFF, 0xE0)  # the caption label's colour 0xE0FFFF

    def share(path, test):
        px = pixels(path)
        return sum(1 for p in px if test(p)) / max(1, len(px))

    def is_background(p):
        return all(abs(a - b) <= 6 for a, b in zip(p, background))

    def is_ink(p):
        return max(p) < 110

    bg_before, bg_after = share(before, is_background), share(after, is_background)
    ink_after = share(after, is_ink)
    print(f"caption: background {bg_before:.0%} before, {bg_after:.0%} after; text {ink_after:.0%}")
    if bg_after < 0.5 or bg_after - bg_before < 0.3 or ink_after < 0.03:
        sys.exit("no caption below the hotspot")


if __name__ == "__main__":
    if sys.argv[1:2] == ["sound"] and len(sys.argv) == 4:
        check_sound(sys.argv[2], sys.argv[3])
    elif sys.argv[1:2] == ["caption"] and len(sys.argv) == 6:
        check_caption(sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]))
    else:
        sys.exit(__doc__)
