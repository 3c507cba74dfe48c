"""The short game effects: clicks, chimes and soft "boing" sounds, synthesised from scratch.

Each entry gives the file's role, its encoding and a function that fills a buffer of the exact
length. The matching game's four sounds are named by their roles: select, pair (a match),
mismatch, invalid click.
"""

from synth import Buffer, Noise, midi_hz, tone

BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.06))
SOFT = ((1, 1.0), (3, 0.11), (5, 0.04))  # a rounded, triangle-like tone
WOOD = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))


def letter_click(b):
    b.add(0.0, tone(b.rate, 0.12, 1250, WOOD, attack=0.001, release=0.03, decay=0.018))
    b.add(0.0, Noise(7).burst(b.rate, 0.03, 0.004), gain=0.25)


def right(b):
    # C5 E5 G5 C6 rising, then a quiet sparkle on top
    for i, note in enumerate((72, 76, 79, 84)):
        start = 0.11 * i
        b.add(start, tone(b.rate, 1.31 - start, midi_hz(note), BELL, attack=0.004,
                          release=0.12, decay=0.38), gain=0.5, pan=(-0.4, 0.4)[i % 2])
    for i, note in enumerate((88, 91)):
        start = 0.46 + 0.08 * i
        b.add(start, tone(b.rate, 1.31 - start, midi_hz(note), BELL, attack=0.004,
                          release=0.1, decay=0.25), gain=0.22, pan=(0.5, -0.5)[i])


def wrong_1(b):
    # a gentle "uh-oh": E4 then C4
    b.add(0.0, tone(b.rate, 0.30, midi_hz(64), SOFT, attack=0.02, release=0.08), gain=0.6)
    b.add(0.27, tone(b.rate, 0.38, midi_hz(60), SOFT, attack=0.02, release=0.15, decay=0.35),
          gain=0.6)


def wrong_2(b):
    # a springy "boing" that slides down an octave
    b.add(0.0, tone(b.rate, 0.86, 392, ((1, 1.0), (2, 0.3), (3, 0.08)), attack=0.008,
                    release=0.2, decay=0.45, glide_to=196, vibrato=0.035, vibrato_hz=9))


def match_select(b):
    b.add(0.0, tone(b.rate, 0.18, 880, ((1, 1.0), (2, 0.2)), attack=0.004, release=0.07,
                    decay=0.09, glide_to=1320))


def match_pair(b):
    b.add(0.0, tone(b.rate, 0.5, midi_hz(79), BELL, attack=0.004, release=0.1, decay=0.16),
          gain=0.6)
    b.add(0.12, tone(b.rate, 0.38, midi_hz(84), BELL, attack=0.004, release=0.1, decay=0.2),
          gain=0.6)


def match_mismatch(b):
    b.add(0.0, tone(b.rate, 0.36, midi_hz(57), SOFT, attack=0.01, release=0.1, decay=0.25,
                    glide_to=midi_hz(53)))


def match_invalid(b):
    b.add(0.0, tone(b.rate, 0.2, 220, ((1, 1.0), (2, 0.25)), attack=0.002, release=0.05,
                    decay=0.05, glide_to=160))


# role, rate, seconds, channels, bits (0 = MP3 in WAVE), render
EFFECTS = [
    ("letter_click", 22050, 0.23, 1, 8, letter_click),
    ("right", 22050, 1.31, 2, 16, right),
    ("wrong_1", 16000, 0.65, 2, 0, wrong_1),
    ("wrong_2", 16000, 0.86, 2, 0, wrong_2),
    ("match_select", 44100, 0.18, 1, 16, match_select),
    ("match_pair", 22050, 0.50, 1, 8, match_pair),
    ("match_mismatch", 22050, 0.36, 1, 16, match_mismatch),
    ("match_invalid", 11025, 0.20, 1, 8, match_invalid),
]


def render(effect):
    role, rate, seconds, channels, bits, fill = effect
    b = Buffer(rate, seconds)
    fill(b)
    b.normalise(0.7)
    return b
