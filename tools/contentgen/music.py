"""The matching game's background music: an original tune in C major, 120 bpm, form A A B A.

Every note's envelope reaches zero before the last bar ends and the first note rises from zero,
so the track loops without a click; the final phrase resolves on C before the loop starts again.
"""

from synth import Buffer, Noise, midi_hz, tone

RATE = 16000
BEAT = 0.5  # seconds, 120 bpm
BAR = 4 * BEAT

# Melody: (note, beats); None is a rest. Each phrase is 8 bars of 4 beats.
N = {"G4": 67, "A4": 69, "B4": 71, "C5": 72, "D5": 74, "E5": 76, "F5": 77, "G5": 79,
     "A5": 81, "B5": 83, "C6": 84, "D6": 86}


def phrase(text):
    out = []
    for item in text.split():
        name, beats = item.split(":")
        out.append((None if name == "r" else N[name], float(beats)))
    return out


A_BODY = ("E5:1 E5:1 G5:1 E5:1  C5:1 D5:1 E5:2  F5:1 A5:1 A5:1 G5:1  G5:2 D5:1 E5:.5 F5:.5 "
          "E5:1 G5:1 C6:1 B5:.5 A5:.5  A5:1 G5:1 E5:2  F5:1 A5:1 G5:1 D5:1 ")
A_END = A_BODY + "C5:3 r:1"
A_LEAD = A_BODY + "C5:1 E5:1 F5:1 G5:1"
B = ("A5:1 C6:1 A5:1 F5:1  G5:1 B5:1 G5:1 D5:1  E5:1 G5:1 B5:1 G5:1  A5:2 E5:2 "
     "F5:1 A5:1 C6:1 A5:1  B5:1 A5:1 G5:1 F5:1  E5:1 G5:1 A5:1 C6:1  B5:1 A5:1 G5:2")
MELODY = phrase(A_END) + phrase(A_LEAD) + phrase(B) + phrase(A_END)

# One chord per half bar: (root, third, fifth) as MIDI notes around C4.
C, AM, F, G, EM = (60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62), (52, 55, 59)
A_CHORDS = [C, C, AM, AM, F, F, G, G, C, C, AM, AM, F, G, C, C]
B_CHORDS = [F, F, G, G, EM, EM, AM, AM, F, F, G, G, C, AM, G, G]
CHORDS = A_CHORDS + A_CHORDS + B_CHORDS + A_CHORDS

BARS = len(CHORDS) // 2
LENGTH = BARS * BAR

FLUTE = ((1, 1.0), (2, 0.25), (3, 0.12))
PLUCK = ((1, 1.0), (2, 0.4), (3, 0.15), (4, 0.05))
BASS = ((1, 1.0), (2, 0.3))


def place(buf, start, samples, gain, pan=0.0):
    # A note cut off by the end of the track would click when the loop restarts.
    assert start + len(samples) / buf.rate <= LENGTH + 1e-9, "note runs past the loop end"
    buf.add(start, samples, gain, pan)


def melody(buf):
    t = 0.0
    for note, beats in MELODY:
        if note is not None:
            secs = beats * BEAT * 0.92
            s = tone(RATE, secs, midi_hz(note), FLUTE, attack=0.02, release=0.08,
                     vibrato=0.004)
            place(buf, t, s, 0.42, 0.2)
            place(buf, t + 0.75 * BEAT, s, 0.12, -0.5)  # a soft echo
        t += beats * BEAT
    assert abs(t - LENGTH) < 1e-9, "melody and chords differ in length"


def accompaniment(buf):
    pattern = (0, 1, 2, 1)  # root, third, fifth, third in eighth notes
    last = len(CHORDS) - 2
    for half, chord in enumerate(CHORDS):
        start = half * 2 * BEAT
        if half >= last:
            if half == last:  # the closing chord rings out over the last bar
                for i, note in enumerate(chord):
                    place(buf, start + 0.03 * i, tone(RATE, BAR - 0.1, midi_hz(note), PLUCK,
                          attack=0.005, release=0.4, decay=0.7), 0.16, -0.35)
                place(buf, start, tone(RATE, BAR - 0.05, midi_hz(chord[0] - 24), BASS,
                      attack=0.01, release=0.5, decay=0.9), 0.5)
            continue
        for i, which in enumerate(pattern):
            note = chord[which] + (12 if i == 2 else 0)
            place(buf, start + i * BEAT / 2, tone(RATE, BEAT * 0.9, midi_hz(note), PLUCK,
                  attack=0.004, release=0.05, decay=0.22), 0.2, -0.35)
        place(buf, start, tone(RATE, 2 * BEAT * 0.9, midi_hz(chord[0] - 24), BASS,
              attack=0.01, release=0.08, decay=1.2), 0.5)


def drums(buf):
    noise = Noise(2024)
    hat = noise.burst(RATE, 0.05, 0.012, lowpass=0.9)
    kick = tone(RATE, 0.16, 110, ((1, 1.0),), attack=0.002, release=0.04, decay=0.06,
                glide_to=45)
    for bar in range(BARS - 1):
        for beat in range(4):
            t = bar * BAR + beat * BEAT
            if beat in (0, 2):
                place(buf, t, kick, 0.35)
            place(buf, t + BEAT / 2, hat, 0.07, 0.3)


def render():
    buf = Buffer(RATE, LENGTH)
    melody(buf)
    accompaniment(buf)
    drums(buf)
    buf.normalise(0.8)
    return buf
