"""Checks of the synthesised sounds and the encoding helpers (python3 -m unittest)."""

import struct
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

import effects  # noqa: E402
import encode  # noqa: E402
import music  # noqa: E402
import speech  # noqa: E402
import synth  # noqa: E402


class MusicLoops(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.buf = music.render()

    def test_is_long_enough_and_whole_bars(self):
        self.assertGreaterEqual(len(self.buf) / music.RATE, 60.0)
        self.assertEqual(len(self.buf), round(music.BARS * music.BAR * music.RATE))

    def test_starts_and_ends_silent_so_the_loop_does_not_click(self):
        for channel in (self.buf.left, self.buf.right):
            self.assertLess(max(abs(x) for x in channel[:2]), 1e-3)
            self.assertLess(max(abs(x) for x in channel[-2:]), 1e-3)

    def test_is_not_silent_in_the_middle(self):
        middle = self.buf.left[len(self.buf) // 2: len(self.buf) // 2 + music.RATE]
        self.assertGreater(max(abs(x) for x in middle), 0.1)

    def test_a_note_past_the_end_is_refused(self):
        buf = synth.Buffer(music.RATE, music.LENGTH)
        with self.assertRaises(AssertionError):
            music.place(buf, music.LENGTH - 0.1, [0.0] * music.RATE, 1.0)


class Effects(unittest.TestCase):
    def test_lengths_levels_and_silent_ends(self):
        for effect in effects.EFFECTS:
            role, rate, seconds = effect[:3]
            with self.subTest(role):
                buf = effects.render(effect)
                self.assertAlmostEqual(len(buf) / rate, seconds, places=3)
                self.assertAlmostEqual(buf.peak(), 0.7, places=6)
                self.assertLess(abs(buf.left[-1]) + abs(buf.right[-1]), 1e-3)

    def test_eight_bit_pcm_is_unsigned_with_silence_at_128(self):
        buf = synth.Buffer(11025, 0.01)
        buf.left[0] = buf.right[0] = 1.0
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "t.wav"
            synth.write_pcm(path, buf, 1, 8)
            with wave.open(str(path)) as w:
                self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()), (1, 1, 11025))
                frames = w.readframes(w.getnframes())
        self.assertEqual(frames[0], 255)
        self.assertEqual(frames[1], 128)


class Encoding(unittest.TestCase):
    def test_adpcm_byte_rate_of_the_book_clips(self):
        self.assertEqual(encode.adpcm_bytes_per_second(22050, 2, 1024), 22311)

    def test_byte_rate_fix_refuses_a_file_that_is_not_adpcm(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "pcm.wav"
            synth.write_pcm(path, synth.Buffer(22050, 0.01), 2, 16)
            before = path.read_bytes()
            with self.assertRaises(ValueError):
                encode.fix_adpcm_byte_rate(path)
            self.assertEqual(path.read_bytes(), before)

    def test_voice_is_raised_to_the_common_peak_and_silence_is_an_error(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "v.wav"
            buf = synth.Buffer(16000, 0.01)
            buf.left[3] = buf.right[3] = -0.25
            synth.write_pcm(path, buf, 1, 16)
            speech.normalise_peak(path)
            with wave.open(str(path)) as w:
                samples = struct.unpack("<160h", w.readframes(160))
            self.assertEqual(min(samples), round(-speech.PEAK * 32767))
            synth.write_pcm(path, synth.Buffer(16000, 0.01), 1, 16)
            with self.assertRaises(ValueError):
                speech.normalise_peak(path)


if __name__ == "__main__":
    unittest.main()
