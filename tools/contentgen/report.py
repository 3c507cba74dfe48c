#!/usr/bin/env python3
"""Summary of content/assets: clips by encoding, durations, picture sizes, bytes in all.

    python3 tools/contentgen/report.py [content/assets]
"""

import collections
import struct
import sys
from pathlib import Path

TAGS = {1: "PCM", 2: "MS-ADPCM", 0x55: "MP3"}


def wave_info(path):
    """(format tag, channels, rate, bits, seconds) from the RIFF chunks."""
    data = path.read_bytes()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError(f"{path}: not a RIFF/WAVE file")
    pos, fmt, samples, data_len = 12, None, None, 0
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack_from("<I", data, pos + 4)[0]
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", body)
        elif cid == b"fact":
            samples = struct.unpack_from("<I", body)[0]
        elif cid == b"data":
            data_len = size
        pos += 8 + size + (size & 1)
    tag, channels, rate, byte_rate, align, bits = fmt
    if tag == 1:
        seconds = data_len / (rate * align)
    elif samples is not None:
        seconds = samples / rate
    else:
        seconds = data_len / byte_rate
    return tag, channels, rate, bits, seconds


def image_size(path):
    data = path.read_bytes()
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", data[16:24])
    if data[:6] in (b"GIF87a", b"GIF89a"):
        return struct.unpack("<HH", data[6:10])
    pos = 2  # JPEG: walk the markers to the frame header
    while pos < len(data):
        marker, length = data[pos + 1], struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[pos + 5:pos + 9])
            return w, h
        pos += 2 + length
    raise ValueError(f"{path}: no image size found")


def main():
    assets = Path(sys.argv[1] if len(sys.argv) > 1 else "content/assets")
    total = sum(p.stat().st_size for p in assets.rglob("*") if p.is_file())
    print(f"assets: {total / 1e6:.1f} MB in {sum(1 for p in assets.rglob('*') if p.is_file())} files")
    for folder in ("clips", "fixed", "effects", "music"):
        kinds = collections.Counter()
        seconds, shortest, size = 0.0, None, 0
        for path in sorted((assets / folder).glob("*.wav")):
            tag, channels, rate, bits, secs = wave_info(path)
            kinds[f"{TAGS.get(tag, hex(tag))} {channels} ch {rate} Hz" + (f" {bits}-bit" if tag == 1 else "")] += 1
            seconds += secs
            size += path.stat().st_size
            if shortest is None or secs < shortest[0]:
                shortest = (secs, path.name)
        count = sum(kinds.values())
        if not count:
            continue
        print(f"{folder}: {count} files, {size / 1e6:.1f} MB, {seconds:.1f} s in all, "
              f"shortest {shortest[0]:.2f} s ({shortest[1]})")
        for kind, n in sorted(kinds.items()):
            print(f"    {n:4d} × {kind}")
    sizes = collections.Counter()
    for path in sorted((assets / "pictures").iterdir()):
        w, h = image_size(path)
        sizes[f"{path.suffix[1:]} {w}×{h}"] += 1
    print(f"pictures: {sum(sizes.values())} files")
    for kind, n in sorted(sizes.items()):
        print(f"    {n:4d} × {kind}")


if __name__ == "__main__":
    main()
