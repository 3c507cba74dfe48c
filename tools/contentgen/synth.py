"""Small additive synthesiser: tones with envelopes mixed into float buffers.

Everything is computed from fixed numbers (and a fixed-seed noise source), so the same script
always writes the same samples.
"""

import math
import struct
import wave

TAU = 2.0 * math.pi


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Buffer:
    """Stereo float samples in −1 … 1 at one rate."""

    def __init__(self, rate, seconds):
        self.rate = rate
        n = int(round(rate * seconds))
        self.left = [0.0] * n
        self.right = [0.0] * n

    def __len__(self):
        return len(self.left)

    def add(self, start_s, samples, gain=1.0, pan=0.0):
        """Mix mono samples in at start_s; pan −1 (left) … 1 (right), equal-power."""
        angle = (pan + 1.0) * math.pi / 4.0
        gl, gr = gain * math.cos(angle), gain * math.sin(angle)
        i0 = int(round(start_s * self.rate))
        n = min(len(samples), len(self.left) - i0)
        left, right = self.left, self.right
        for i in range(max(0, -i0), n):
            s = samples[i]
            left[i0 + i] += s * gl
            right[i0 + i] += s * gr

    def peak(self):
        return max(max(abs(x) for x in self.left), max(abs(x) for x in self.right), 1e-9)

    def normalise(self, target):
        g = target / self.peak()
        self.left = [x * g for x in self.left]
        self.right = [x * g for x in self.right]


def envelope(n, rate, attack, release, decay=None):
    """Attack ramp, optional exponential decay, and a release that reaches exactly zero at n.

    Both ends are zero, so a sound cut from a buffer never starts or stops with a step."""
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    out = []
    for i in range(n):
        g = 1.0
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        if decay:
            g *= math.exp(-i / (decay * rate))
        left = n - 1 - i
        if left < r:
            g *= 0.5 - 0.5 * math.cos(math.pi * left / r)
        out.append(g)
    return out


def tone(rate, seconds, hz, partials=((1, 1.0),), attack=0.01, release=0.05, decay=None,
         glide_to=None, vibrato=0.0, vibrato_hz=5.5):
    """One note: a sum of harmonic partials (multiple, amplitude) under an envelope.

    glide_to slides the pitch exponentially to another frequency over the note."""
    n = max(2, int(round(rate * seconds)))
    env = envelope(n, rate, attack, release, decay)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / rate
        f = hz
        if glide_to:
            f = hz * (glide_to / hz) ** (i / n)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_hz * t)
        phase += TAU * f / rate
        s = 0.0
        for mult, amp in partials:
            if f * mult < rate * 0.45:
                s += amp * math.sin(phase * mult)
        out.append(s * env[i])
    return out


class Noise:
    """Linear congruential noise with a fixed seed: reproducible on every machine."""

    def __init__(self, seed=12345):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0

    def burst(self, rate, seconds, decay, lowpass=0.3):
        n = max(2, int(round(rate * seconds)))
        env = envelope(n, rate, 0.001, 0.005, decay)
        out, y = [], 0.0
        for i in range(n):
            y += lowpass * (self.next() - y)
            out.append(y * env[i])
        return out


def write_pcm(path, buf, channels, bits):
    """Plain RIFF/WAVE PCM: 8-bit unsigned or 16-bit signed, mono (average) or stereo."""
    frames = bytearray()
    for lv, rv in zip(buf.left, buf.right):
        values = [(lv + rv) * 0.5] if channels == 1 else [lv, rv]
        for v in values:
            v = max(-1.0, min(1.0, v))
            if bits == 8:
                frames.append(int(round(128 + v * 127)))
            else:
                frames += struct.pack("<h", int(round(v * 32767)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(bits // 8)
        w.setframerate(buf.rate)
        w.writeframes(bytes(frames))
