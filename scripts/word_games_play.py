#!/usr/bin/env python3
"""The pupil's side of scripts/word_games.sh, standard library only (xdotool and ImageMagick's
import do the clicking and the looking).

  letters <screenshot-dir>     the letter game only
  play <screenshot-dir>        with the program's main window open on $DISPLAY: the letter game
                               (one word right, one wrong), 英找汉 and 汉找英 (one right, one wrong
                               each, flowers photographed twice), then a minute run out in 汉找英
                               with its summary and mistake window
  sounds <mixed.f32> <right.f32> <wrong_1.f32> <wrong_2.f32>
                               raw float32 stereo 48 kHz: the right sound came out at least
                               three times and the wrong sounds at least three times
"""
import array
import operator
import os
import subprocess
import sys
import time

# Screen positions: no window manager, so every window sits at its design place.
TOOLBAR = {"letters": (524, 566), "chinese_to_english": (568, 566), "english_to_chinese": (612, 566)}
LETTER = (50, 50)  # the letter window's origin
TILE_LEFTS = [33, 82, 131, 180, 229, 278, 327, 376, 425, 474, 523, 572, 621, 670, 721]  # tile 1 … 15
TILE_TOP, TILE_SIZE = 192, 40
RESULT = (104, 285, 528, 64)
BUTTONS = {"redo": (383, 495, 64), "next": (551, 495, 64), "answer": (622, 495, 64), "back": (696, 495, 64)}
VOICE_BOX = (285, 511)
UNIT_BOX = (32, 508)
# One-minute windows: origin, the exit button, and the four choice boxes (centre of each area).
CHALLENGE = {"english_to_chinese": ((0, 0), (628, 528)), "chinese_to_english": ((50, 50), (604, 528))}
BOX_CENTRES = [(460, 167), (680, 167), (460, 370), (680, 370)]
FLOWER_PINK = (0xFB, 0x85, 0x99)


def run(*args):
    return subprocess.run(args, check=True, stdout=subprocess.PIPE).stdout


def click(x, y, pause=0.15):
    run("xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(pause)


def key(*keys):
    run("xdotool", "key", *keys)
    time.sleep(0.3)


def grab(x, y, w, h):
    """The screen's pixels there, as rows of (r, g, b)."""
    data = run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-")
    return [[tuple(data[(row * w + col) * 3:(row * w + col) * 3 + 3]) for col in range(w)] for row in range(h)]


def shoot(path, origin=(0, 0)):
    run("import", "-window", "root", "-crop", f"800x600+{origin[0]}+{origin[1]}", "+repage", f"png:{path}")


def windows_named(name):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], stdout=subprocess.PIPE)
    return result.stdout.split()


def wait_for_window(name, seconds):
    end = time.time() + seconds
    while time.time() < end:
        found = windows_named(name)
        if found:
            return found[-1].decode()
        time.sleep(0.2)
    sys.exit(f"no window named {name} within {seconds} s")


# ---------------------------------------------------------------- letter game

def letter_click(x, y, pause=0.12):
    click(LETTER[0] + x, LETTER[1] + y, pause)


def press(button):
    left, top, width = BUTTONS[button]
    letter_click(left + width // 2, top + 20)


def tile_click(t):
    letter_click(TILE_LEFTS[t - 1] + TILE_SIZE // 2, TILE_TOP + TILE_SIZE // 2)


def ink(pixel):
    return max(pixel) < 110  # fresh tiles have black letters


def tile_masks():
    """The ink of every tile, leftmost first; None for a tile that shows nothing."""
    row = grab(LETTER[0] + TILE_LEFTS[0], LETTER[1] + TILE_TOP, TILE_LEFTS[-1] + TILE_SIZE - TILE_LEFTS[0], TILE_SIZE)
    masks = []
    for left in TILE_LEFTS:
        x0 = left - TILE_LEFTS[0]
        mask = frozenset((x, y) for y in range(TILE_SIZE) for x in range(TILE_SIZE) if ink(row[y][x0 + x]))
        masks.append(mask if len(mask) > 15 else None)
    return masks


def result_ink(background):
    """The result line's pixels that are now clearly darker than when it was empty."""
    x, y, w, h = RESULT
    now = grab(LETTER[0] + x, LETTER[1] + y, w, h)
    return {(c, r) for r in range(h) for c in range(w)
            if max(abs(a - b) for a, b in zip(now[r][c], background[r][c])) > 80}


def last_letter_mismatch(prefix, word, spelled_width):
    """How badly the letter just added differs from the letter at that place of the whole word.
    Both lines are drawn centred in the same font, but each at its own sub-pixel start, so every
    letter may sit a pixel apart: only the new letter is compared, from where the letters spelled
    before ended to a little past its own end (where the word must have no ink if the letter is
    right, but the rest of a wider letter if a narrower one stood in), at the best of five shifts."""
    if not prefix or not word:
        return float("inf")
    px0, tx0 = min(x for x, _ in prefix), min(x for x, _ in word)
    start, end = spelled_width - 1, max(x for x, _ in prefix) - px0 + 1 + 3
    a = {(x - px0, y) for x, y in prefix if start <= x - px0 < end}
    best = float("inf")
    for shift in (-2, -1, 0, 1, 2):
        b = {(x - tx0 - shift, y) for x, y in word if start <= x - tx0 - shift < end}
        best = min(best, len(a ^ b) / max(1, len(a)))
    return best


def ink_width(ink):
    return max(x for x, _ in ink) - min(x for x, _ in ink) + 1 if ink else 0


def solve_word(tiles):
    """The tile order that spells the word: the answer button draws the word on the result line;
    the spelling is built one tile at a time, each time keeping the tile whose letter looks like
    the word's next letter. The last tile is never clicked here, so nothing is judged."""
    x, y, w, h = RESULT
    background = grab(LETTER[0] + x, LETTER[1] + y, w, h)
    press("answer")
    time.sleep(0.25)
    word = result_ink(background)
    press("redo")
    order, left, spelled_width = [], list(tiles), 0
    while len(left) > 1:
        scores = []
        for t in left:
            for done in order:
                tile_click(done)
            tile_click(t)
            time.sleep(0.25)  # the line is repainted after the click sound has started
            ink = result_ink(background)
            scores.append((last_letter_mismatch(ink, word, spelled_width), t, ink_width(ink)))
            press("redo")
        scores.sort()
        if os.environ.get("WORD_GAMES_DEBUG"):
            print("   ", [(round(score, 3), t) for score, t, _ in scores], flush=True)
        _, best, spelled_width = scores[0]
        order.append(best)
        left.remove(best)
    return order + left


def play_letters(shots):
    click(*TOOLBAR["letters"], pause=1.5)
    letter_click(VOICE_BOX[0] + 8, VOICE_BOX[1] + 12)  # voice off: the right and wrong sounds stand alone
    # Unit 3 has no word with a blank, whose tile would show nothing.
    letter_click(UNIT_BOX[0] + 48, UNIT_BOX[1] + 7, pause=0.5)
    key("Down", "Down", "Return")
    # Once any tile has been clicked the result line keeps the tiles' size for the answer too.
    masks = tile_masks()
    tiles = [t for t in range(1, 16) if masks[t - 1] is not None]
    tile_click(tiles[0])
    press("redo")

    order = solve_word(tiles)
    print(f"letters: the word's {len(order)} tiles in order {order}")
    for t in order[:-1]:
        tile_click(t)
    time.sleep(0.3)
    shoot(os.path.join(shots, "letters.png"), LETTER)
    tile_click(order[-1])
    time.sleep(1.6)  # the right sound lasts 1.3 s: the next word's clicks must not sound over it

    masks = tile_masks()
    tiles = [t for t in range(1, 16) if masks[t - 1] is not None]
    order = solve_word(tiles)
    # Swap the first letter with one that looks different: a wrong spelling for sure.
    other = next(i for i in range(1, len(order)) if masks[order[i] - 1] != masks[order[0] - 1])
    wrong = list(order)
    wrong[0], wrong[other] = wrong[other], wrong[0]
    print(f"letters: next word spelled wrong, tiles {wrong} instead of {order}")
    for t in wrong:
        tile_click(t)
    time.sleep(1.0)
    press("back")
    time.sleep(0.5)


# ---------------------------------------------------------------- windows without a window manager

def close_window(window_id):
    """Asks the window to close as a title bar's close button does (WM_DELETE_WINDOW)."""
    import ctypes

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display to close a window")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(window_id)
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, int(window_id), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


# ---------------------------------------------------------------- one-minute windows

def pink_pixels(origin, cx, cy):
    """Petal-coloured pixels around and above a click on the board: the flowers of a right answer
    start there and fly up first. A small area is looked at so that it is looked at quickly."""
    left, top = max(0, cx - 150), max(0, cy - 200)
    width, height = min(800, cx + 150) - left, min(520, cy + 120) - top
    area = grab(origin[0] + left, origin[1] + top, width, height)
    count = 0
    for y, row in enumerate(area):
        for x, p in enumerate(row):
            if 684 <= left + x < 780 and top + y < 128:
                continue  # the template flower of the English-to-Chinese window
            if all(abs(a - b) <= 24 for a, b in zip(p, FLOWER_PINK)):
                count += 1
    return count


def play_challenge(name, shots, stay_open=False):
    origin, exit_button = CHALLENGE[name]
    click(*TOOLBAR[name], pause=1.5)
    shoot(os.path.join(shots, f"challenge_{name}.png"), origin)
    got_right = got_wrong = False
    for attempt in range(24):
        bx, by = BOX_CENTRES[attempt % 4]
        before = pink_pixels(origin, bx, by)
        click(origin[0] + bx, origin[1] + by, pause=0.05)
        after = pink_pixels(origin, bx, by)
        if after - before > 1500:
            if not got_right:
                shoot(os.path.join(shots, f"challenge_{name}_flowers_1.png"), origin)
                time.sleep(0.4)
                shoot(os.path.join(shots, f"challenge_{name}_flowers_2.png"), origin)
                print(f"{name}: right at box {attempt % 4 + 1}, flowers seen ({after - before} petal pixels more)")
            got_right = True
        else:
            if not got_wrong:
                print(f"{name}: wrong at box {attempt % 4 + 1}")
            got_wrong = True
        time.sleep(1.2)  # let each sound end before the next one
        if got_right and got_wrong:
            break
    if not (got_right and got_wrong):
        sys.exit(f"{name}: no right and wrong answer in 24 clicks")
    if not stay_open:
        click(origin[0] + exit_button[0] + 20, origin[1] + exit_button[1] + 20, pause=0.8)
    return origin


def play(shots):
    play_letters(shots)
    play_challenge("english_to_chinese", shots)
    started = time.time()
    origin = play_challenge("chinese_to_english", shots, stay_open=True)
    # The minute started with the first click of this window; it ends with the summary.
    box = wait_for_window("错误情况", 75)
    print(f"chinese_to_english: the summary after {time.time() - started:.0f} s")
    time.sleep(0.5)
    shoot(os.path.join(shots, "summary.png"), origin)
    run("xdotool", "windowfocus", "--sync", box)
    key("Return")
    mistakes = wait_for_window("错误单词列表！", 10)
    time.sleep(0.5)
    shoot(os.path.join(shots, "summary_mistakes.png"), origin)
    close_window(mistakes)
    time.sleep(0.5)
    click(origin[0] + CHALLENGE["chinese_to_english"][1][0] + 20, origin[1] + CHALLENGE["chinese_to_english"][1][1] + 20,
          pause=0.8)


# ---------------------------------------------------------------- sounds

RATE = 48000
BLOCK = 480  # 10 ms
PIECE_START, PIECE = int(0.3 * RATE), 1024


def left_channel(path):
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    return samples[0::2]


def envelope(samples):
    return [(sum(s * s for s in samples[i:i + BLOCK]) / BLOCK) ** 0.5
            for i in range(0, len(samples) - BLOCK + 1, BLOCK)]


def correlation(a, b):
    dot = sum(map(operator.mul, a, b))
    norm = (sum(map(operator.mul, a, a)) * sum(map(operator.mul, b, b))) ** 0.5
    return dot / norm if norm > 0 else 0.0


def occurrences(mixed, mixed_envelope, clip):
    """Where the clip sounds in the mixed output. Candidates are the places whose loudness over
    time looks most like the clip's; each is confirmed by the waveform itself: a piece of the clip
    from 0.3 s on (past the click sound that starts with the letter game's verdict) must match the
    output sample for sample, up to its level, somewhere within 15 ms, and so must the rest of it."""
    shape = envelope(clip)[:80]
    piece = clip[PIECE_START:PIECE_START + PIECE]
    piece_norm = sum(map(operator.mul, piece, piece)) ** 0.5
    n = len(shape)
    likeness = [correlation(shape, mixed_envelope[i:i + n]) if max(mixed_envelope[i:i + n]) > 1e-3 else 0.0
                for i in range(len(mixed_envelope) - n + 1)]
    found = []
    for i in range(1, len(likeness) - 1):
        r = likeness[i]
        if r < 0.7 or r < likeness[i - 1] or r < likeness[i + 1]:
            continue
        if found and i * BLOCK < found[-1] + len(clip) // 2:
            continue
        centre = i * BLOCK + PIECE_START
        for o in range(max(0, centre - 720), min(len(mixed) - PIECE, centre + 720), 2):
            window = mixed[o:o + PIECE]
            norm = sum(map(operator.mul, window, window)) ** 0.5
            if norm > 0 and sum(map(operator.mul, piece, window)) / (norm * piece_norm) >= 0.95:
                # A short piece of a steady tone fits any tone of its pitch: the rest of the clip
                # must fit as well.
                rest = clip[PIECE_START:]
                if correlation(rest, mixed[o:o + len(rest)]) >= 0.9:
                    found.append(o - PIECE_START)
                    break
    return [start / RATE for start in found]


def check_sounds(mixed_path, right_path, wrong1_path, wrong2_path):
    mixed = left_channel(mixed_path)
    mixed_envelope = envelope(mixed)
    print(f"sounds: {len(mixed) / RATE:.1f} s of mixed output")
    counts = {}
    for name, path in (("right", right_path), ("wrong_1", wrong1_path), ("wrong_2", wrong2_path)):
        hits = occurrences(mixed, mixed_envelope, left_channel(path))
        counts[name] = len(hits)
        print(f"sounds: {name} heard {len(hits)} time(s), at " + ", ".join(f"{t:.2f} s" for t in hits))
    if counts["right"] < 3:
        sys.exit("the right sound did not come out once per game")
    if counts["wrong_1"] < 1 or counts["wrong_1"] + counts["wrong_2"] < 3:
        sys.exit("the wrong sounds did not come out once per game")


if __name__ == "__main__":
    if sys.argv[1:2] == ["play"] and len(sys.argv) == 3:
        play(sys.argv[2])
    elif sys.argv[1:2] == ["letters"] and len(sys.argv) == 3:
        play_letters(sys.argv[2])
    elif sys.argv[1:2] == ["sounds"] and len(sys.argv) == 6:
        check_sounds(*sys.argv[2:])
    else:
        sys.exit(__doc__)
