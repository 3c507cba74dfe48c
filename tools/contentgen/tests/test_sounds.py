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
import loudness  # noqa: E402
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



class Speech(unittest.TestCase):
    def test_phrases_end_at_punctuation_with_a_pause_after_each(self):
        cases = [
            ("one sentence", "Where's my schoolbag?", [("Where's my schoolbag?", 0.0)]),
            ("comma then stop", "Hey, Zhang Peng. We have a new classroom.",
             [("Hey,", speech.PAUSE_COMMA), ("Zhang Peng.", speech.PAUSE_STOP),
              ("We have a new classroom.", 0.0)]),
            ("apostrophes and inner marks stay", "Let's go! It's OK.",
             [("Let's go!", speech.PAUSE_STOP), ("It's OK.", 0.0)]),
            ("a single word", "glasses", [("glasses", 0.0)]),
            ("Chinese has no blanks to cut at", "听中文，点出这句英语。", [("听中文，点出这句英语。", 0.0)]),
        ]
        for name, text, want in cases:
            with self.subTest(name):
                self.assertEqual(speech.phrases(text), want)

    def test_word_count_counts_contractions_once(self):
        self.assertEqual(speech.word_count("It's near the computer."), 4)
        self.assertEqual(speech.word_count("Hey, Zhang Peng."), 3)

    def test_trim_keeps_a_margin_around_the_sound_and_refuses_silence(self):
        rate = 1000
        samples = [0] * 100 + [5000] * 10 + [0] * 100
        kept = speech.trim(samples, rate, keep=0.02)
        self.assertEqual(len(kept), 20 + 10 + 20)
        with self.assertRaises(ValueError):
            speech.trim([0] * 50, rate)


class Loudness(unittest.TestCase):
    def test_gain_reaches_the_target_unless_the_peak_would_pass_the_ceiling(self):
        self.assertAlmostEqual(loudness.gain_for(-24.0, -12.0, -18.0), 10 ** (6 / 20))
        # a sound with a sharp peak stops at the ceiling instead of clipping
        self.assertAlmostEqual(loudness.gain_for(-30.0, -2.0, -18.0), loudness.PEAK_CEILING / 10 ** (-2 / 20))
        with self.assertRaises(ValueError):
            loudness.gain_for(float("-inf"), float("-inf"), -18.0)

    def test_the_limiter_holds_peaks_at_the_ceiling_and_leaves_the_rest_at_full_gain(self):
        rate = 1000
        samples = [1000] * 100 + [30000] + [1000] * 100
        out = loudness.limited(samples, 2.0, rate, lookahead=0.01)
        self.assertLessEqual(max(abs(v) for v in out), loudness.PEAK_CEILING * 32767 + 1)
        self.assertEqual(out[:80], [2000] * 80)     # far from the peak: the full gain
        self.assertEqual(out[-80:], [2000] * 80)
        gains = [o / v for o, v in zip(out[80:121], samples[80:121])]
        steps = [abs(a - b) for a, b in zip(gains, gains[1:])]
        self.assertLess(max(steps), 0.15)  # eased down and up again, not a step
        self.assertEqual(loudness.limited([100, -200], 2.0, rate), [200, -400])

    def test_a_mono_file_measures_as_loud_as_the_same_sound_on_both_channels(self):
        buf = synth.Buffer(22050, 1.0)
        buf.add(0.0, synth.tone(22050, 1.0, 440), gain=0.3)
        with tempfile.TemporaryDirectory() as tmp:
            mono, stereo = Path(tmp) / "m.wav", Path(tmp) / "s.wav"
            synth.write_pcm(mono, buf, 1, 16)
            synth.write_pcm(stereo, buf, 2, 16)
            self.assertAlmostEqual(loudness.measure(mono)[0], loudness.measure(stereo)[0], delta=0.2)


if __name__ == "__main__":
    unittest.main()
