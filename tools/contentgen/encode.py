"""ffmpeg encodings of the clips, with nothing in the files that changes from run to run."""

import struct
import subprocess

BITEXACT = ["-fflags", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1"]

# A mono voice goes to both channels at its full level (ffmpeg's own upmix lowers each by 3 dB).
MONO_TO_STEREO = "pan=stereo|c0=c0|c1=c0"


def ffmpeg(args):
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", *args], check=True)


def adpcm_bytes_per_second(rate, channels, block_align):
    samples_per_block = (block_align - 7 * channels) * 2 // channels + 2
    return round(rate * block_align / samples_per_block)


def fix_adpcm_byte_rate(path, rate=22050, channels=2, block_align=1024):
    """ffmpeg fills the average byte rate from a nominal bit rate (16,000 bytes/s); the true rate
    of MS-ADPCM at this block size is 22,311 bytes/s, which players use to estimate length."""
    with open(path, "r+b") as f:
        head = f.read(36)
        if head[12:16] != b"fmt " or struct.unpack_from("<H", head, 20)[0] != 2:
            raise ValueError(f"{path}: not an MS-ADPCM WAVE")
        f.seek(28)
        f.write(struct.pack("<I", adpcm_bytes_per_second(rate, channels, block_align)))


def speech_adpcm(src, dst):
    ffmpeg(["-i", str(src), "-af", MONO_TO_STEREO, "-ar", "22050",
            "-c:a", "adpcm_ms", "-block_size", "1024", *BITEXACT, "-f", "wav", str(dst)])
    fix_adpcm_byte_rate(dst)


def mp3_wave(src, dst, rate, channels, bitrate):
    ffmpeg(["-i", str(src), "-c:a", "libmp3lame", "-b:a", bitrate, "-ar", str(rate),
            "-ac", str(channels), *BITEXACT, "-f", "wav", str(dst)])
    with open(dst, "rb") as f:
        head = f.read(22)
    if head[12:16] != b"fmt " or struct.unpack_from("<H", head, 20)[0] != 0x55:
        raise ValueError(f"{dst}: ffmpeg did not write an MPEG Layer-3 WAVE (tag 0x55)")
