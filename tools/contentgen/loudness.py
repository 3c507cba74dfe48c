"""One loudness for every sound: EBU R128 integrated loudness, measured by ffmpeg's ebur128.

Speech (book clips and fixed clips) is brought to SPEECH_LUFS, the game effects a little lower and
the background music lower still, so that nothing the pupil hears jumps out of the rest. A mono
file is measured as if played on both speakers at full level, which is how the program plays it, so
a mono and a stereo recording at the same figure sound equally loud.
"""

import array
import math
import re
import subprocess
import sys
import wave

SPEECH_LUFS = -18.0
EFFECTS_LUFS = -21.0
MUSIC_LUFS = -24.0
PEAK_CEILING = 10 ** (-1.0 / 20)  # −1 dBFS: no gain pushes a sample above this
# Integrated loudness is measured over 400 ms blocks; shorter sounds are padded with silence.
SHORTEST_MEASURED = 0.5


def measure(path):
    """(integrated loudness in LUFS, sample peak in dBFS) of any file ffmpeg decodes."""
    probe = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                            "stream=channels", "-of", "csv=p=0", str(path)],
                           capture_output=True, text=True, check=True)
    mono = probe.stdout.strip() == "1"
    # a mono file is measured as the program plays it: on both channels at full level
    af = (("pan=stereo|c0=c0|c1=c0," if mono else "")
          + f"apad=whole_dur={SHORTEST_MEASURED},ebur128=peak=sample:framelog=verbose")
    done = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-i", str(path), "-af", af,
                           "-f", "null", "-"], capture_output=True, text=True, check=True)
    summary = done.stderr[done.stderr.rfind("Summary:"):]
    lufs = re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary)
    peak = re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    if not lufs or not peak:
        raise ValueError(f"{path}: ffmpeg printed no loudness summary")
    return float(lufs.group(1)), float(peak.group(1))


def gain_for(lufs, peak_dbfs, target):
    """The linear gain that brings a sound to the target loudness without passing the ceiling."""
    if math.isinf(lufs) or lufs < -69:
        raise ValueError("the sound is silent")
    gain = 10 ** ((target - lufs) / 20)
    peak = 10 ** (peak_dbfs / 20)
    return min(gain, PEAK_CEILING / peak) if peak > 0 else gain


def limited(samples, gain, rate, lookahead=0.005):
    """The samples times `gain`, with the gain lowered smoothly (ramping down over `lookahead`
    seconds before a peak and back up after it) wherever a sample would pass the ceiling. A short
    exclamation keeps its loudness instead of the whole clip being turned down for one peak."""
    ceiling = PEAK_CEILING * 32767
    wanted = [min(gain, ceiling / abs(v)) if v else gain for v in samples]
    if min(wanted) >= gain:
        return [round(v * gain) for v in samples]
    ramp = max(1, int(lookahead * rate))
    # lowest gain any peak within `ramp` samples asks for, eased in linearly (and out again)
    g = [gain] * len(samples)
    for j, w in enumerate(wanted):
        if w >= gain:
            continue
        for i in range(max(0, j - ramp), min(len(samples), j + ramp + 1)):
            eased = w + (gain - w) * abs(i - j) / ramp
            if eased < g[i]:
                g[i] = eased
    return [max(-32768, min(32767, round(v * k))) for v, k in zip(samples, g)]


def normalise_wave(path, target):
    """Scales a 16-bit PCM WAVE in place to the target loudness; peaks that would pass the ceiling
    are limited rather than holding the whole sound down."""
    lufs, peak = measure(path)
    if math.isinf(lufs) or lufs < -69:
        raise ValueError(f"{path}: the sound is silent")
    with wave.open(str(path), "rb") as w:
        params = w.getparams()
        original = array.array("h", w.readframes(params.nframes))
    if params.sampwidth != 2:
        raise ValueError(f"{path}: expected 16-bit samples")
    if sys.byteorder == "big":
        original.byteswap()
    gain = 10 ** ((target - lufs) / 20)
    for _ in range(3):  # limiting takes a little loudness away: measure and make up for it
        samples = array.array("h", limited(original, gain, params.framerate))
        if sys.byteorder == "big":
            samples.byteswap()
        with wave.open(str(path), "wb") as w:
            w.setparams(params)
            w.writeframes(samples.tobytes())
        reached, _ = measure(path)
        if abs(reached - target) <= 0.2:
            break
        gain *= 10 ** ((target - reached) / 20)
