#!/usr/bin/env python3
"""Checks for scripts/continuous_reading.sh, standard library only.

  clips <page-file>                  the clips a reading of the page plays, in order, one asset
                                     name a line (pairs whose English is "$" are passed by)
  sound <mixed.f32> <clip-dir> <n>   raw float32 stereo 48 kHz: the mixed output holds the decoded
                                     clips <clip-dir>/0.f32 … <n-1>.f32 one after the other, each
                                     whole; prints the gap from each clip's end to the next one's
                                     first sample
  marks <shot.rgb> <width> <page-file>
                                     raw RGB screenshot of the window area: prints the hotspot
                                     numbers whose rectangle carries the reading mark
"""
import math
import struct
import sys

from check_helpers import correlation

RATE = 48000
SILENCE = 1e-3
WINDOW = 480  # 10 ms: the loudness envelope's step
PAGE_LEFT = 4  # the page tabs' x on the window


def fnv1a(text):
    h = 0x811C9DC5
    for b in text.encode("utf-8"):
        h = ((h ^ b) * 0x01000193) & 0xFFFFFFFF
    return f"{h:08x}"


def hotspots(page_file):
    """(number, left, top, width, height, english, spoken) per hotspot line of a page file."""
    out = []
    for line in open(page_file, encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#") or line.startswith("@"):
            continue
        fields = [f.strip() for f in line.split("|")]
        n = int(fields[0])
        left, top, width, height = (int(v) for v in fields[1].split())
        english = fields[2]
        spoken = english
        for extra in fields[4:]:
            if extra.startswith("say="):
                spoken = extra[4:]
        out.append((n, left, top, width, height, english, spoken))
    return out


def reading_clips(page_file):
    return [f"assets/clips/{fnv1a(h[6])}.wav" for h in hotspots(page_file) if h[5] != "$"]


def levels(path):
    """Per frame, the louder channel's magnitude."""
    data = open(path, "rb").read()
    count = len(data) // 8
    return [max(abs(a), abs(b)) for a, b in struct.iter_unpack("<ff", data[: count * 8])]


def first_audible(lv, start=0):
    for i in range(start, len(lv)):
        if lv[i] > SILENCE:
            return i
    return None


def last_audible(lv):
    for i in range(len(lv) - 1, -1, -1):
        if lv[i] > SILENCE:
            return i
    return None


def envelope(lv, start, frames):
    out = []
    for w in range(start, start + frames - WINDOW + 1, WINDOW):
        chunk = lv[w : w + WINDOW]
        out.append(math.sqrt(sum(v * v for v in chunk) / len(chunk)))
    return out


def check_sound(mixed_path, clip_dir, count):
    mixed = levels(mixed_path)
    position = 0
    previous_end = None
    gaps = []
    for i in range(count):
        clip = levels(f"{clip_dir}/{i}.f32")
        lead = first_audible(clip)
        audible = last_audible(clip) - lead + 1
        heard = first_audible(mixed, position)
        if heard is None:
            sys.exit(f"clip {i + 1} of {count} never sounded")
        start = heard - lead  # where the clip's own first sample went
        end = start + len(clip)
        # The clip's audible part must be there whole: nothing cut, nothing else mixed in.
        tail = last_audible(mixed[heard : heard + audible + RATE // 10])
        heard_length = tail + 1
        likeness = correlation(envelope(mixed, start, len(clip)), envelope(clip, 0, len(clip)))
        gap = None if previous_end is None else (start - previous_end) * 1000 / RATE
        line = f"clip {i + 1:2}: at {start / RATE:7.3f} s, {audible / RATE:5.2f} s long, heard {heard_length / RATE:5.2f} s, likeness {likeness:.3f}"
        if gap is not None:
            line += f", {gap:5.0f} ms after the previous clip's end"
            gaps.append(gap)
        print(line)
        if abs(heard_length - audible) > RATE * 0.06:
            sys.exit(f"clip {i + 1} did not sound whole")
        if likeness < 0.9:
            sys.exit(f"clip {i + 1} does not sound like its recording")
        position = end
        previous_end = end
    if first_audible(mixed, position) is not None:
        sys.exit("something sounded after the last clip")
    if gaps:
        print(f"gaps from a clip's end to the next clip's first sample: min {min(gaps):.0f} ms, "
              f"mean {sum(gaps) / len(gaps):.0f} ms, max {max(gaps):.0f} ms")
        if min(gaps) < 300 or max(gaps) > 1500:
            sys.exit("the pause between the sentences is not a short pause")


def is_mark(p):
    r, g, b = p
    return r >= 225 and 150 <= g <= 210 and b <= 100


def check_marks(shot, width, page_file):
    data = open(shot, "rb").read()

    def mark_at(x, y):
        i = (y * width + x) * 3
        return is_mark(data[i : i + 3])

    marked = []
    for n, left, top, w, h, english, _ in hotspots(page_file):
        x0, y0 = PAGE_LEFT + left, top
        # The mark's outline runs round the rectangle just inside its edge (rounded corners
        # left out); a picture may share its colours here and there, never all the way round.
        ring = [(x, y) for x in range(x0 + 5, x0 + w - 5) for y in (y0 + 1, y0 + h - 2)]
        ring += [(x, y) for y in range(y0 + 5, y0 + h - 5) for x in (x0 + 1, x0 + w - 2)]
        hits = sum(1 for x, y in ring if any(mark_at(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)))
        if ring and hits >= 0.8 * len(ring):
            marked.append(n)
    print(" ".join(str(n) for n in marked))


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["clips"] and len(args) == 2:
        print("\n".join(reading_clips(args[1])))
    elif args[:1] == ["sound"] and len(args) == 4:
        check_sound(args[1], args[2], int(args[3]))
    elif args[:1] == ["marks"] and len(args) == 4:
        check_marks(args[1], int(args[2]), args[3])
    else:
        sys.exit(__doc__)
