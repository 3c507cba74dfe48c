#!/usr/bin/env python3
"""Checks for scripts/find_exercise.sh, standard library only.

  targets <screen.rgb> <page-file>
      raw RGB of the 800 x 600 window with the find prompt shown: measures the prompt's width
      (15 pixels per GBK byte of its text) and prints, one per line, "pair x y" for every hotspot
      of the page whose Chinese text has that length, with a point of the screen inside it that
      the prompt does not cover
  prompt <screen.rgb>
      prints the prompt's width in pixels, 0 when no prompt is shown
  sounds <mixed.f32> <name=reference.f32>...
      float32 stereo 48 kHz: cuts the mixed output into its sounds and prints, for each, the
      reference it matches best (envelope correlation); prints the sequence of names last
"""
import array
import math
import re
import sys

WIDTH, HEIGHT = 800, 600
PROMPT_ROW = 42           # inside the prompt label (top 40, height 35), above its text
PROMPT = (0xFF, 0xFF, 0xE0)  # the caption label's colour 0xE0FFFF
PAGE_LEFT, PAGE_TOP = 4, 0   # the page tabs' place in the window
TOOLBAR_TOP = 536
RATE = 48000
WINDOW = RATE // 100      # 10 ms
SILENCE = 1e-3


def gbk_length(text):
    return sum(1 if ord(c) < 128 else 2 for c in text)


def prompt_span(screen):
    """The prompt label's left and right edge on the screen, or None."""
    data = open(screen, "rb").read()
    row = data[PROMPT_ROW * WIDTH * 3 : (PROMPT_ROW + 1) * WIDTH * 3]

    def is_prompt(x):
        p = row[x * 3 : x * 3 + 3]
        return all(abs(a - b) <= 6 for a, b in zip(p, PROMPT))

    centre = WIDTH // 2
    if not is_prompt(centre):
        return None
    left = right = centre
    while left > 0 and is_prompt(left - 1):
        left -= 1
    while right < WIDTH - 1 and is_prompt(right + 1):
        right += 1
    return left - 1, right + 2  # a one-pixel border on each side


def hotspots(page_file):
    pattern = re.compile(r"^(\d+) \| (-?\d+) (-?\d+) (\d+) (\d+) \| (.*?) \| (.*?)(?: \|.*)?$")
    for line in open(page_file, encoding="utf-8"):
        m = pattern.match(line.rstrip("\n"))
        if m:
            n, l, t, w, h = (int(m.group(i)) for i in range(1, 6))
            yield n, (l, t, w, h), m.group(7).strip()


def targets(screen, page_file):
    span = prompt_span(screen)
    if span is None:
        sys.exit("no find prompt on the screen")
    left, right = span
    length = round((right - left) / 15)
    print(f"prompt {right - left} pixels wide: {length} bytes", file=sys.stderr)
    found = 0
    for n, (l, t, w, h), chinese in hotspots(page_file):
        if chinese == "$" or gbk_length(chinese) != length:
            continue
        points = [(l + w // 2, t + h // 2), (l + w // 2, t + h - 3), (l + 3, t + h - 3), (l + w - 3, t + h - 3)]
        for x, y in points:
            sx, sy = x + PAGE_LEFT, y + PAGE_TOP
            under_prompt = left <= sx < right and 40 <= sy < 75
            if not under_prompt and sy < TOOLBAR_TOP:
                print(n, sx, sy)
                found += 1
                break
    if found == 0:
        sys.exit(f"no hotspot of the page has a text of {length} bytes")


def envelope(path):
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    step = WINDOW * 2
    env = []
    for start in range(0, len(samples) - step + 1, step):
        chunk = samples[start : start + step]
        env.append(math.sqrt(sum(s * s for s in chunk) / step))
    return env


def sounds_in(env, gap=50):
    """(first, last) window of each sound: audible windows with at most `gap` quiet ones between."""
    spans = []
    for i, level in enumerate(env):
        if level <= SILENCE:
            continue
        if spans and i - spans[-1][1] <= gap:
            spans[-1][1] = i
        else:
            spans.append([i, i])
    return [(a, b + 1) for a, b in spans]


def likeness(a, b):
    """Best normalised correlation of two envelopes over the shorter one, lags up to 100 ms."""
    best = 0.0
    for lag in range(-10, 11):
        pairs = [(a[i], b[i + lag]) for i in range(len(a)) if 0 <= i + lag < len(b)]
        if len(pairs) < 20:
            continue
        n = min(len(a), len(b))
        pairs = pairs[:n]
        ma = sum(p[0] for p in pairs) / len(pairs)
        mb = sum(p[1] for p in pairs) / len(pairs)
        cov = sum((x - ma) * (y - mb) for x, y in pairs)
        va = math.sqrt(sum((x - ma) ** 2 for x, _ in pairs))
        vb = math.sqrt(sum((y - mb) ** 2 for _, y in pairs))
        if va > 0 and vb > 0:
            best = max(best, cov / (va * vb))
    return best


def trimmed(env):
    spans = sounds_in(env, gap=len(env))
    return env[spans[0][0] : spans[0][1]] if spans else []


def sounds(mixed, references):
    refs = []  # several references may share a name (the three praises)
    for item in references:
        name, path = item.split("=", 1)
        refs.append((name, trimmed(envelope(path))))
    env = envelope(mixed)
    names = []
    for first, last in sounds_in(env):
        heard = env[first:last]
        scores = sorted(((likeness(heard, ref), name) for name, ref in refs), reverse=True)
        score, name = scores[0]
        runner = scores[1] if len(scores) > 1 else (0.0, "-")
        length = (last - first) / 100
        print(f"{first / 100:7.2f} s  {length:5.2f} s  {name} ({score:.2f}; next {runner[1]} {runner[0]:.2f})",
              file=sys.stderr)
        names.append(name if score >= 0.8 else "unknown")
    print(" ".join(names))


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["targets"] and len(args) == 3:
        targets(args[1], args[2])
    elif args[:1] == ["prompt"] and len(args) == 2:
        span = prompt_span(args[1])
        print(0 if span is None else span[1] - span[0])
    elif args[:1] == ["sounds"] and len(args) >= 3:
        sounds(args[1], args[2:])
    else:
        sys.exit(__doc__)
