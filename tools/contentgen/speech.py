"""Recording the voices: festival (HTS voice) for English, espeak-ng for Mandarin."""

import array
import shutil
import subprocess
import sys
import wave
from pathlib import Path

import encode

FESTIVAL_VOICE = "voice_cmu_us_slt_arctic_hts"


def festival_works(tmp):
    """The English voice needs festival and the festvox-us-slt-hts package."""
    if not shutil.which("text2wave"):
        return False
    probe_txt, probe_wav = Path(tmp) / "probe.txt", Path(tmp) / "probe.wav"
    probe_txt.write_text("Hello.\n", encoding="utf-8")
    done = subprocess.run(["text2wave", "-eval", f"({FESTIVAL_VOICE})", str(probe_txt),
                           "-o", str(probe_wav)], capture_output=True)
    return done.returncode == 0 and probe_wav.exists() and probe_wav.stat().st_size > 1000


PEAK = 0.8  # −2 dBFS: both voices end up as loud as each other and as the effects


def normalise_peak(path):
    """Scales a 16-bit PCM WAVE so that its loudest sample reaches PEAK."""
    with wave.open(str(path), "rb") as w:
        params = w.getparams()
        samples = array.array("h", w.readframes(params.nframes))
    if params.sampwidth != 2:
        raise ValueError(f"{path}: expected 16-bit samples from the voice")
    if sys.byteorder == "big":
        samples.byteswap()
    peak = max((abs(s) for s in samples), default=0)
    if peak == 0:
        raise ValueError(f"{path}: the voice produced silence")
    gain = PEAK * 32767 / peak
    samples = array.array("h", (max(-32768, min(32767, round(s * gain))) for s in samples))
    if sys.byteorder == "big":
        samples.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setparams(params)
        w.writeframes(samples.tobytes())


class Voices:
    def __init__(self, tmp):
        self.tmp = Path(tmp)
        self.english_engine = "festival" if festival_works(tmp) else "espeak-ng"

    def _raw(self, voice, text, name):
        raw = self.tmp / f"{name}.raw.wav"
        if voice == "zh":
            subprocess.run(["espeak-ng", "-v", "cmn", "-s", "150", "-w", str(raw), text],
                           check=True)
        elif self.english_engine == "festival":
            txt = self.tmp / f"{name}.txt"
            txt.write_text(text + "\n", encoding="utf-8")
            subprocess.run(["text2wave", "-eval", f"({FESTIVAL_VOICE})", str(txt), "-o",
                            str(raw)], check=True, capture_output=True)
            txt.unlink()
        else:
            subprocess.run(["espeak-ng", "-v", "en-us", "-s", "140", "-w", str(raw), text],
                           check=True)
        normalise_peak(raw)
        return raw

    def book_clip(self, text, dst, name):
        """A sentence or word of the book: MS-ADPCM stereo 22,050 Hz."""
        raw = self._raw("en", text, name)
        encode.speech_adpcm(raw, dst)
        raw.unlink()

    def fixed_clip(self, voice, text, dst, name):
        """An instruction, praise or encouragement: MP3 in WAVE, mono 24 kHz."""
        raw = self._raw(voice, text, name)
        encode.mp3_wave(raw, dst, 24000, 1, "40k", speech=True)
        raw.unlink()
