#!/usr/bin/env python3
"""Checks for scripts/sentence_games.sh, standard library only (ImageMagick measures text).

The games draw their sentence at random, so the script reads the screen to know what to click
or type, as a pupil would, and asks for another question when what it sees is ambiguous.

  order <row.rgb> <width> <height> <page.txt>
        the row of word slots: prints the x of each slot to click, in the sentence's order,
        or "again"
  fill <band.rgb> <width> <height> <page.txt>
        the sentence line with the answer box over one word (the label starting 10 pixels into
        the band): prints the hidden word, or "again"
  ink <crop.rgb> <width> <height> black|grey
        exits 0 when the crop holds text of that colour (black: the assembled sentence, grey:
        "重新开始吧！")
  sound <mixed.f32> <name> <clip.f32>...
        exits 0 when one of the clips (raw float32 stereo 48 kHz) is heard whole in the output
"""
import array
import subprocess
import sys

SLOT_GAP = 20       # pixels between two word slots
SLOT_BYTE = 13      # slot pixels per byte of its word
FONT = "Noto-Serif-CJK-SC"
SENTENCE_PX = 27    # the fill-in sentence: 宋体 20 points at 96 dpi
LABEL_WIDTH = 464
LABEL_IN_BAND = 10  # the sentence label's left inside the band the script photographs


def page_sentences(path):
    """The English sides of a page file, in hotspot order."""
    sentences = []
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line or line[0] in "#@":
            continue
        fields = [f.strip() for f in line.split("|")]
        if len(fields) >= 4:
            sentences.append(fields[2])
    return sentences


def read_rgb(path, width, height):
    data = open(path, "rb").read()
    return [[data[(y * width + x) * 3:(y * width + x) * 3 + 3] for x in range(width)] for y in range(height)]


def clusters(columns, gap):
    """[first, last] runs of True columns, joined across fewer than `gap` False columns."""
    runs = []
    blank = gap
    for x, ink in enumerate(columns):
        if not ink:
            blank += 1
            continue
        if blank >= gap:
            runs.append([x, x])
        else:
            runs[-1][1] = x
        blank = 0
    return runs


def is_dark(p):
    return max(p[0], p[1]) < 100


def order(path, width, height, page):
    rows = read_rgb(path, width, height)
    columns = [any(is_dark(rows[y][x]) for y in range(height)) for x in range(width)]
    starts = [run[0] for run in clusters(columns, 8)]
    if len(starts) < 2:
        return "again"
    lengths = [round((b - a - SLOT_GAP) / SLOT_BYTE) for a, b in zip(starts, starts[1:])]
    fits = []
    for sentence in page_sentences(page):
        words = sentence.split(" ")
        if len(words) != len(starts) or len(words) < 2 or len(words) > 9:
            continue
        rest = [len(w.encode("gbk")) for w in words]
        ok = True
        for n in lengths:
            if n in rest:
                rest.remove(n)
            else:
                ok = False
        if ok:
            fits.append((sentence, lengths + rest))
    if len(fits) != 1:
        return "again"
    sentence, slot_lengths = fits[0]
    words = sentence.split(" ")
    if len(set(len(w.encode("gbk")) for w in words)) != len(words):
        return "again"  # two words of one length: their slots cannot be told apart
    clicks = [starts[slot_lengths.index(len(w.encode("gbk")))] + 3 for w in words]
    return " ".join(str(x) for x in clicks)


def advance(text):
    """Advance width of the text in the sentence's face and size, as ImageMagick lays it out."""
    out = subprocess.run(["convert", "xc:", "-font", FONT, "-pointsize", str(SENTENCE_PX), "-debug", "annotate",
                          "-annotate", "0", text, "null:"], capture_output=True, text=True).stderr
    for part in out.split(";"):
        part = part.strip()
        if part.startswith("width:"):
            return float(part.split(":")[1])
    raise SystemExit("ImageMagick did not measure " + repr(text))


def hidden(word):
    return word[:-1] if word and word[-1] in ",!.?" else word


def fill(path, width, height, page):
    rows = read_rgb(path, width, height)
    # The answer box: its frame is the only column that is not white from top to bottom of the
    # middle of the line (the blinking cursor inside it lies between its two sides).
    band = range(6, min(height, 32))
    lines = [x for x in range(width) if all(max(abs(c - 255) for c in rows[y][x]) > 40 for y in band)]
    if len(lines) < 2:
        return "again"
    left, right = lines[0] - LABEL_IN_BAND, lines[-1] + 1 - LABEL_IN_BAND
    # A second line of text: the simple measure below is for one line only.
    if any(is_dark(p) for y in range(45, height) for p in rows[y]):
        return "again"
    scored = []
    for sentence in page_sentences(page):
        if sentence == "$" or advance(sentence) > LABEL_WIDTH:
            continue
        words = sentence.split(" ")
        for i, word in enumerate(words):
            answer = hidden(word)
            if not answer or answer == "$":
                continue
            before = advance(" ".join(words[:i]) + " ") if i else 0.0
            size = advance(answer)
            mark = answer != word
            # The box's frame reaches 3 pixels before the word and 4 after it, or all 7 before it
            # when the stripped mark follows.
            want_left = before - (7 if mark else 3)
            want_right = want_left + size + 7
            scored.append((abs(want_left - left) + abs(want_right - right), answer))
    scored.sort()
    if not scored or scored[0][0] > 10 or (len(scored) > 1 and scored[1][0] - scored[0][0] < 6
                                           and scored[1][1] != scored[0][1]):
        return "again"
    return scored[0][1]


def ink(path, width, height, colour):
    rows = read_rgb(path, width, height)
    pixels = [p for row in rows for p in row]
    black = sum(1 for p in pixels if max(p) < 70)
    grey = sum(1 for p in pixels if all(105 <= c <= 150 for c in p) and max(p) - min(p) < 12)
    print(f"{colour} text wanted: {black} black and {grey} grey pixels")
    if colour == "black":
        return black > 40
    return grey > 40 and black < 10


def envelope(path, frame=480):
    """RMS level of every 10 ms of a float32 stereo 48 kHz file."""
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    levels = []
    step = frame * 2
    for i in range(0, len(samples) - step + 1, step):
        chunk = samples[i:i + step]
        levels.append((sum(s * s for s in chunk) / step) ** 0.5)
    return levels


def heard(mixed, clip):
    """Smallest mean difference between the clip's envelope and the output's over every
    placement, both taken relative to their own mean level (the output may be louder or softer
    than the decoded file)."""
    ref = envelope(clip)
    while ref and ref[-1] < 1e-3:
        ref.pop()
    while ref and ref[0] < 1e-3:
        ref.pop(0)
    n = len(ref)
    mean = sum(ref) / n
    shape = [b / mean for b in ref]
    prefix = [0.0]
    for level in mixed:
        prefix.append(prefix[-1] + level)
    best = float("inf")
    for start in range(0, len(mixed) - n + 1):
        level = (prefix[start + n] - prefix[start]) / n
        if level < 1e-3:
            continue
        diff = 0.0
        limit = best * n
        for a, b in zip(mixed[start:start + n], shape):
            diff += abs(a / level - b)
            if diff > limit:
                break
        best = min(best, diff / n)
    return best


def sound(mixed_path, name, clips):
    mixed = envelope(mixed_path)
    scores = [(heard(mixed, clip), clip) for clip in clips]
    for score, clip in scores:
        print(f"{name}: {clip.rsplit('/', 1)[-1]} differs by {score:.0%} where it fits best")
    return min(scores)[0] < 0.25


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["order"] and len(args) == 5:
        print(order(args[1], int(args[2]), int(args[3]), args[4]))
    elif args[:1] == ["fill"] and len(args) == 5:
        print(fill(args[1], int(args[2]), int(args[3]), args[4]))
    elif args[:1] == ["ink"] and len(args) == 5:
        sys.exit(0 if ink(args[1], int(args[2]), int(args[3]), args[4]) else 1)
    elif args[:1] == ["sound"] and len(args) >= 4:
        if not sound(args[1], args[2], args[3:]):
            sys.exit(f"no {args[2]} clip in the output")
    else:
        sys.exit(__doc__)
