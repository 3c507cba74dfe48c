#!/usr/bin/env python3
"""Builds content/assets from content/source. Run through generate.sh, which builds the tool.

Only what changed is made again: every asset's inputs are hashed into asset-inputs.tsv beside
this script, and an asset whose file exists with the same input hash is kept (--force makes
everything again). Clips whose text is no longer in the book are removed.
"""

import argparse
import os
import concurrent.futures
import hashlib
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import effects
import encode
import loudness
import music
import speech
import synth

HERE = Path(__file__).resolve().parent
MANIFEST = HERE / "asset-inputs.tsv"
MEASURES = HERE / "sound-measures.tsv"
TYPE_SIZES = HERE / "type-sizes.tsv"
PAGES = 36
# Public-domain clip art packaged by Debian (openclipart-svg); only needed to draw the scenes.
CLIP_ART = Path("/usr/share/openclipart/svg")


def scene_lines(text):
    """page → the lines of scenes.txt that belong to its scenes (a scene line and its items)."""
    pages, current = {}, None
    for line in text.splitlines():
        fields = line.split()
        if not fields or fields[0].startswith("#"):
            continue
        if fields[0] == "scene":
            current = int(fields[1])
        if current is not None:
            pages.setdefault(current, []).append(line.strip())
    return pages


def digest(*parts):
    h = hashlib.sha256()
    for part in parts:
        h.update(part if isinstance(part, bytes) else str(part).encode("utf-8"))
        h.update(b"\0")
    return h.hexdigest()[:16]


def files_digest(patterns):
    return digest(*[p.read_bytes() for pattern in patterns for p in sorted(HERE.glob(pattern))])


# What each asset is made from; the content checker uses the same functions to tell a current
# asset from a stale one.
def drawing_digest():
    return files_digest(["*.cpp", "*.h"])


def recording_digest():
    return files_digest(["speech.py", "encode.py", "loudness.py"])


def clip_inputs(recording, engine, voice, text):
    return digest(recording, engine, voice, text)


def scene_svgs(lines):
    return sorted({line.split()[1][4:] for line in lines
                   if line.split()[0].startswith("item") and line.split()[1].startswith("svg:")})


def spread_inputs(drawing, page_bytes, lines, cast_bytes):
    """cast_bytes: content/source/characters.txt, whose looks every spread's characters take."""
    svgs = scene_svgs(lines)
    return digest(drawing, page_bytes, cast_bytes, *lines,
                  *[(CLIP_ART / svg).read_bytes() if (CLIP_ART / svg).exists() else svg
                    for svg in svgs])


class Manifest:
    """asset path → hash of what it was made from, kept beside this script."""

    def __init__(self, assets, path):
        self.assets = assets
        self.path = path
        self.entries = self._read()
        self.changes = {}  # this run's records (a hash) and removals (None)

    def _read(self):
        if not self.path.exists():
            return {}
        return dict(line.split("\t") for line in self.path.read_text(encoding="utf-8").splitlines())

    def fresh(self, rel, inputs, force):
        """True when rel exists and was made from the same inputs."""
        if force or not (self.assets / rel).exists():
            return False
        return self.entries.get(rel) == inputs

    def record(self, rel, inputs):
        self.entries[rel] = self.changes[rel] = inputs

    def forget(self, rel):
        self.entries.pop(rel, None)
        self.changes[rel] = None

    def save(self):
        # merge into what is on disk now, so that runs of different parts side by side keep
        # each other's records
        entries = self._read()
        for rel, inputs in self.changes.items():
            if inputs is None:
                entries.pop(rel, None)
            else:
                entries[rel] = inputs
        lines = [f"{k}\t{v}" for k, v in sorted(entries.items()) if (self.assets / k).exists()]
        self.path.write_text("\n".join(lines) + "\n", encoding="utf-8")


class Generator:
    def __init__(self, args):
        self.tool = Path(args.tool).resolve()
        self.source = Path(args.source).resolve()
        self.assets = Path(args.assets).resolve()
        self.force = args.force
        self.jobs = args.jobs
        self.manifest = Manifest(self.assets, Path(args.manifest).resolve())
        self.type_sizes = Path(args.type_sizes).resolve()
        self.tmp = Path(tempfile.mkdtemp(prefix="contentgen-"))
        self.type_rows = {}  # page → [(hotspot, kind, ink height)] of the spreads drawn now
        self.made = 0
        self.kept = 0
        self.warnings = []

    def run_tool(self, *args):
        done = subprocess.run([str(self.tool), *map(str, args)], capture_output=True, text=True)
        for line in done.stderr.splitlines():
            if line.startswith("warning:"):
                self.warnings.append(line)
        if done.returncode != 0:
            raise RuntimeError(f"contentgen {' '.join(map(str, args))}: {done.stderr.strip()}")
        return done.stdout

    def make(self, rel, inputs, build):
        """Builds one asset into a temporary file and moves it in place when it succeeded."""
        if self.manifest.fresh(rel, inputs, self.force):
            self.kept += 1
            return
        target = self.assets / rel
        target.parent.mkdir(parents=True, exist_ok=True)
        partial = self.tmp / rel.replace("/", "__")
        build(partial)
        shutil.move(str(partial), str(target))
        self.manifest.record(rel, inputs)
        self.made += 1

    def parallel(self, tasks):
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            for future in [pool.submit(task) for task in tasks]:
                future.result()

    # pictures -------------------------------------------------------------------------------

    def pictures(self):
        drawing = drawing_digest()
        scenes_file = self.source / "scenes.txt"
        scenes = scene_lines(scenes_file.read_text(encoding="utf-8")) if scenes_file.exists() else {}
        cast_file = self.source / "characters.txt"
        cast_bytes = cast_file.read_bytes() if cast_file.exists() else b""
        clip_art = self.tmp / "clipart"
        clip_art.mkdir()
        tasks = []
        for k in range(PAGES):
            page = self.source / "pages" / f"p{k:02d}.txt"
            if not page.exists():
                self.warnings.append(f"warning: {page.name} is missing; spread{k:02d} not drawn")
                continue
            rel = f"pictures/spread{k:02d}.jpg"
            lines = scenes.get(k, [])
            svgs = scene_svgs(lines)
            inputs = spread_inputs(drawing, page.read_bytes(), lines, cast_bytes)
            tasks.append(lambda rel=rel, inputs=inputs, k=k, svgs=svgs: self.make(
                rel, inputs, lambda out, k=k, svgs=svgs: self.spread(k, svgs, clip_art, out)))
        for line in self.run_tool("names").splitlines():
            kind, name = line.split("\t")
            if kind == "picture":
                rel = f"pictures/{name}.{'png' if name == 'design' else 'jpg'}"
                tasks.append(lambda rel=rel, name=name: self.make(
                    rel, drawing, lambda out, name=name: self.picture(name, out)))
            else:
                rel = f"pictures/{name}.gif"
                tasks.append(lambda rel=rel, name=name: self.make(
                    rel, drawing, lambda out, name=name: self.animation(name, out)))
        self.parallel(tasks)
        self.save_type_sizes()

    def save_type_sizes(self):
        """The ink height of every printed text, with the bytes of the spread it was measured on,
        for the content checker. Spreads kept from an earlier run keep their rows."""
        rows = {}
        if self.type_sizes.exists():
            for line in self.type_sizes.read_text(encoding="utf-8").splitlines()[1:]:
                rows.setdefault(int(line.split("\t")[0]), []).append(line)
        for k, samples in self.type_rows.items():
            sha = hashlib.sha256((self.assets / f"pictures/spread{k:02d}.jpg").read_bytes()).hexdigest()[:16]
            rows[k] = [f"{k}\t{sha}\t" + "\t".join(sample) for sample in samples]
        text = "page\tspread_sha256_16\thotspot\tkind\tink_px\n"
        text += "".join(line + "\n" for k in sorted(rows) for line in rows[k])
        self.type_sizes.write_text(text, encoding="utf-8")

    def spread(self, k, svgs, clip_art, out):
        for svg in svgs:
            png = clip_art / (svg[:-4].replace("/", "__") + ".png")
            if not png.exists():
                if not (CLIP_ART / svg).exists():
                    raise RuntimeError(f"scenes.txt names {svg}, which is not in {CLIP_ART} "
                                       "(install openclipart-svg)")
                # spreads are drawn side by side: write aside, then move in place
                part = png.with_suffix(f".{k}.part")
                subprocess.run(["rsvg-convert", "-h", "480", "-o", str(part), str(CLIP_ART / svg)],
                               check=True)
                os.replace(part, png)
        listing = self.run_tool("spread", self.source, k, out, clip_art)
        self.type_rows[k] = [line.split("\t")[1:] for line in listing.splitlines()
                             if line.startswith("type\t")]

    def picture(self, name, out):
        self.run_tool("picture", name, out)

    def animation(self, name, out):
        frames = self.tmp / f"frames-{name}"
        self.run_tool("frames", name, frames)
        delay = "8" if name == "loading" else "12"
        subprocess.run(["convert", "-delay", delay, "-loop", "0", "-dispose", "previous",
                        *sorted(str(p) for p in frames.glob("frame*.png")), f"gif:{out}"],
                       check=True)
        shutil.rmtree(frames)

    # sounds ---------------------------------------------------------------------------------

    def sounds(self):
        synthesis = files_digest(["synth.py", "effects.py", "encode.py", "loudness.py"])
        tasks = []
        for effect in effects.EFFECTS:
            role = effect[0]
            tasks.append(lambda effect=effect, role=role: self.make(
                f"effects/{role}.wav", synthesis, lambda out, effect=effect: self.effect(effect, out)))
        tasks.append(lambda: self.make("music/background.wav",
                                       files_digest(["synth.py", "music.py", "encode.py", "loudness.py"]),
                                       self.music))
        self.parallel(tasks)

    def at_loudness(self, buf, channels, target, name):
        """The buffer scaled to the target loudness, measured as it will be written."""
        probe = self.tmp / f"{name}.probe.wav"
        synth.write_pcm(probe, buf, channels, 16)
        gain = loudness.gain_for(*loudness.measure(probe), target)
        probe.unlink()
        buf.left = [x * gain for x in buf.left]
        buf.right = [x * gain for x in buf.right]
        return buf

    def effect(self, effect, out):
        role, rate, seconds, channels, bits, _ = effect
        buf = self.at_loudness(effects.render(effect), channels, loudness.EFFECTS_LUFS, role)
        if bits:
            synth.write_pcm(out, buf, channels, bits)
        else:
            pcm = self.tmp / f"{role}.pcm.wav"
            synth.write_pcm(pcm, buf, channels, 16)
            encode.mp3_wave(pcm, out, rate, channels, "32k")
            pcm.unlink()

    def music(self, out):
        pcm = self.tmp / "music.pcm.wav"
        synth.write_pcm(pcm, self.at_loudness(music.render(), 2, loudness.MUSIC_LUFS, "music"), 2, 16)
        encode.mp3_wave(pcm, out, music.RATE, 2, "32k")
        pcm.unlink()

    # clips ----------------------------------------------------------------------------------

    def clips(self):
        voices = speech.Voices(self.tmp, self.jobs)
        if voices.english_engine != "festival":
            self.warnings.append("warning: festival's HTS voice does not work; English is "
                                 "spoken by espeak-ng (en-us)")
        recording = recording_digest()
        wanted = set()
        tasks = []
        stale = []
        for i, line in enumerate(self.run_tool("clips", self.source).splitlines()):
            kind, name, voice, text = line.split("\t", 3)
            folder = "clips" if kind == "clip" else "fixed"
            rel = f"{folder}/{name}.wav"
            wanted.add(rel)
            engine = voices.english_engine if voice == "en" else "espeak-ng-cmn"
            inputs = clip_inputs(recording, engine, voice, text)
            if kind == "clip":
                build = lambda out, text=text, i=i: voices.book_clip(text, out, f"c{i}")
            else:
                build = lambda out, v=voice, text=text, i=i: voices.fixed_clip(v, text, out, f"f{i}")
            if not self.manifest.fresh(rel, inputs, self.force):
                stale.append((voice, text))
            tasks.append(lambda rel=rel, inputs=inputs, build=build: self.make(rel, inputs, build))
        voices.prepare(stale)
        self.parallel(tasks)
        for folder in ("clips", "fixed"):
            for path in sorted((self.assets / folder).glob("*.wav")):
                rel = f"{folder}/{path.name}"
                if rel not in wanted:
                    path.unlink()
                    self.manifest.forget(rel)
                    print(f"removed {rel} (no longer spoken)")


def wave_seconds(path):
    """Playing time from the RIFF header: data bytes over the average byte rate."""
    data = path.read_bytes()
    pos, rate, size = 12, None, None
    while pos + 8 <= len(data):
        cid, length = data[pos:pos + 4], int.from_bytes(data[pos + 4:pos + 8], "little")
        if cid == b"fmt ":
            rate = int.from_bytes(data[pos + 16:pos + 20], "little")
        elif cid == b"data":
            size = length
        pos += 8 + length + (length & 1)
    if not rate or size is None:
        raise ValueError(f"{path}: no fmt or data chunk")
    return size / rate


def measure_sounds(assets, path, jobs):
    """Writes the loudness and length of every sound into `path`, keyed by the file's bytes, so
    that the content checker can tell a measured file from one changed since. Files measured
    before with the same bytes keep their row."""
    old = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines()[1:]:
            rel, sha = line.split("\t")[:2]
            old[(rel, sha)] = line
    files = sorted(p for folder in ("clips", "fixed", "effects", "music")
                   for p in (assets / folder).glob("*.wav"))

    def row(p):
        rel = p.relative_to(assets).as_posix()
        sha = hashlib.sha256(p.read_bytes()).hexdigest()[:16]
        if (rel, sha) in old:
            return old[(rel, sha)]
        lufs, peak = loudness.measure(p)
        return f"{rel}\t{sha}\t{wave_seconds(p):.3f}\t{lufs:.1f}\t{peak:.1f}"

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        rows = list(pool.map(row, files))
    path.write_text("asset\tsha256_16\tseconds\tlufs\tpeak_dbfs\n" + "\n".join(rows) + "\n",
                    encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", required=True, help="the built contentgen program")
    parser.add_argument("--source", default=str(HERE.parent.parent / "content" / "source"))
    parser.add_argument("--assets", default=str(HERE.parent.parent / "content" / "assets"))
    parser.add_argument("--manifest", default=str(MANIFEST),
                        help="where the input hashes of the assets are kept")
    parser.add_argument("--measures", default=str(MEASURES),
                        help="where the loudness and length of every sound are kept")
    parser.add_argument("--type-sizes", default=str(TYPE_SIZES),
                        help="where the ink height of every printed text is kept")
    parser.add_argument("--force", action="store_true", help="make every asset again")
    parser.add_argument("--jobs", type=int, default=2)
    parts = ["pictures", "sounds", "clips"]
    parser.add_argument("parts", nargs="*", metavar="part", help=f"one of {', '.join(parts)} (all by default)")
    args = parser.parse_args()
    for part in args.parts:
        if part not in parts:
            parser.error(f"unknown part {part!r}: choose from {', '.join(parts)}")
    args.parts = args.parts or parts
    gen = Generator(args)
    started = time.monotonic()
    try:
        for part in args.parts:
            part_started = time.monotonic()
            getattr(gen, part)()
            print(f"{part}: done in {time.monotonic() - part_started:.1f} s", flush=True)
        if {"sounds", "clips"} & set(args.parts):
            measure_started = time.monotonic()
            measure_sounds(gen.assets, Path(args.measures).resolve(), args.jobs)
            print(f"measures: done in {time.monotonic() - measure_started:.1f} s", flush=True)
    finally:
        gen.manifest.save()
        shutil.rmtree(gen.tmp, ignore_errors=True)
    for w in gen.warnings:
        print(w, file=sys.stderr)
    print(f"made {gen.made}, kept {gen.kept}, {len(gen.warnings)} warnings, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
