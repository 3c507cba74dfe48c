"""Recording the voices: festival (HTS voice) for English, espeak-ng for Mandarin.

A text is spoken phrase by phrase: it is cut after every comma and every full stop, question or
exclamation mark, each phrase is synthesised on its own, and the phrases are joined with pauses a
child can hear. Every recording is then brought to one loudness (see loudness.py).
"""

import array
import concurrent.futures
import hashlib
import re
import shutil
import subprocess
import sys
import wave
from pathlib import Path

import encode
import loudness

FESTIVAL_VOICE = "voice_cmu_us_slt_arctic_hts"
# The HTS engine's speed (below 1 is slower): with the pauses between phrases, 0.95 brings book
# sentences to about 2.5 words a second.
ENGLISH_RATE = 0.95
# Single words get more time still, so that short words are not swallowed.
WORD_RATE = 0.7
MANDARIN_WPM = "150"

PAUSE_COMMA = 0.30   # seconds after , ; :
PAUSE_STOP = 0.50    # seconds after . ? !
LEAD_IN = 0.12
TAIL = 0.18

# Phrases end at punctuation followed by a blank (or the end); the mark stays with its phrase so the
# voice keeps the rise of a question or the fall of a statement.
_PHRASE_END = re.compile(r"(?<=[,;:.?!，。？！；：])\s+")


def phrases(text):
    """[(phrase, pause after it in seconds)], the last pause being 0."""
    parts = [p for p in _PHRASE_END.split(text.strip()) if p]
    out = []
    for i, part in enumerate(parts):
        last = i == len(parts) - 1
        pause = 0.0 if last else (PAUSE_COMMA if part[-1] in ",;:，；：" else PAUSE_STOP)
        out.append((part, pause))
    return out


def word_count(text):
    return len(re.findall(r"[A-Za-z]+(?:'[A-Za-z]+)?", text))


def festival_works(tmp):
    """The English voice needs festival and the festvox-us-slt-hts package."""
    if not shutil.which("festival"):
        return False
    probe = Path(tmp) / "probe.wav"
    script = Path(tmp) / "probe.scm"
    script.write_text(f'({FESTIVAL_VOICE})\n(utt.save.wave (utt.synth (Utterance Text "Hello."))'
                      f' "{probe}" \'riff)\n', encoding="utf-8")
    done = subprocess.run(["festival", "--batch", str(script)], capture_output=True)
    return done.returncode == 0 and probe.exists() and probe.stat().st_size > 1000


def _scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _read_mono(path):
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f"{path}: expected 16-bit mono from the voice")
        rate = w.getframerate()
        samples = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return rate, samples


def _write_mono(path, rate, samples):
    out = array.array("h", samples)
    if sys.byteorder == "big":
        out.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())


def trim(samples, rate, threshold=0.004, keep=0.04):
    """Cuts the voice's own silence before and after a phrase, keeping `keep` seconds around the
    sound so that soft first and last consonants stay whole."""
    limit = threshold * 32767
    loud = [i for i in range(len(samples)) if abs(samples[i]) > limit]
    if not loud:
        raise ValueError("the voice produced silence")
    margin = int(keep * rate)
    return samples[max(0, loud[0] - margin):min(len(samples), loud[-1] + margin + 1)]


class Voices:
    def __init__(self, tmp, jobs=2):
        self.tmp = Path(tmp)
        self.jobs = jobs
        self.english_engine = "festival" if festival_works(tmp) else "espeak-ng"
        self.phrase_files = {}  # (voice, rate, phrase) → raw WAVE

    def _phrase_path(self, voice, rate, phrase):
        key = hashlib.sha256(f"{voice}\0{rate}\0{phrase}".encode("utf-8")).hexdigest()[:20]
        return self.tmp / f"phrase-{key}.wav"

    @staticmethod
    def _rate_for(text):
        return WORD_RATE if word_count(text) <= 2 else ENGLISH_RATE

    def prepare(self, items):
        """Synthesises every English phrase of the (voice, text) items in a few festival runs:
        starting festival costs more than speaking a sentence."""
        if self.english_engine != "festival":
            return
        wanted = {}
        for voice, text in items:
            if voice != "en":
                continue
            rate = self._rate_for(text)
            for phrase, _ in phrases(text):
                path = self._phrase_path("en", rate, phrase)
                if path not in self.phrase_files.values():
                    wanted[("en", rate, phrase)] = path
        keys = sorted(wanted)
        chunks = [keys[i::self.jobs] for i in range(self.jobs)]
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            list(pool.map(lambda n: self._festival_batch(chunks[n], wanted, n), range(self.jobs)))
        self.phrase_files.update(wanted)

    def _festival_batch(self, keys, paths, n):
        if not keys:
            return
        lines = [f"({FESTIVAL_VOICE})"]
        current = None
        for _, rate, phrase in keys:
            if rate != current:
                lines.append(f'(set! hts_engine_params (append cmu_us_slt_arctic_hts::hts_engine_params'
                             f' (list (list "-r" {rate}))))')
                current = rate
            lines.append(f"(utt.save.wave (utt.synth (Utterance Text {_scheme_string(phrase)}))"
                         f" {_scheme_string(str(paths[('en', rate, phrase)]))} 'riff)")
        script = self.tmp / f"batch{n}.scm"
        script.write_text("\n".join(lines) + "\n", encoding="utf-8")
        subprocess.run(["festival", "--batch", str(script)], check=True, capture_output=True)

    def _phrase(self, voice, text, rate, name):
        path = self._phrase_path(voice, rate, text)
        if path.exists():
            return path
        if voice == "zh":
            subprocess.run(["espeak-ng", "-v", "cmn", "-s", MANDARIN_WPM, "-w", str(path), text],
                           check=True)
        elif self.english_engine == "festival":
            self._festival_batch([("en", rate, text)], {("en", rate, text): path}, name)
        else:
            wpm = str(round(165 * rate))
            subprocess.run(["espeak-ng", "-v", "en-us", "-s", wpm, "-w", str(path), text], check=True)
        return path

    def compose(self, voice, text, name):
        """The whole text as one 16-bit mono WAVE: phrases, pauses, lead-in and tail."""
        rate = self._rate_for(text) if voice == "en" else 1.0
        out, out_rate = array.array("h"), None
        for phrase, pause in phrases(text):
            r, samples = _read_mono(self._phrase(voice, phrase, rate, name))
            if out_rate is None:
                out_rate = r
                out.extend([0] * int(LEAD_IN * r))
            elif r != out_rate:
                raise ValueError(f"{text!r}: phrases at {out_rate} and {r} Hz")
            out.extend(trim(samples, r))
            out.extend([0] * int(pause * r))
        out.extend([0] * int(TAIL * out_rate))
        composed = self.tmp / f"{name}.composed.wav"
        _write_mono(composed, out_rate, out)
        loudness.normalise_wave(composed, loudness.SPEECH_LUFS)
        return composed

    def book_clip(self, text, dst, name):
        """A sentence or word of the book: MS-ADPCM stereo 22,050 Hz."""
        raw = self.compose("en", text, name)
        encode.speech_adpcm(raw, dst)
        raw.unlink()

    def fixed_clip(self, voice, text, dst, name):
        """An instruction, praise or encouragement: MP3 in WAVE, mono 24 kHz."""
        raw = self.compose(voice, text, name)
        encode.mp3_wave(raw, dst, 24000, 1, "40k")
        raw.unlink()
