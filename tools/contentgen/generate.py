#!/usr/bin/env python3
"""Builds content/assets from content/source. Run through generate.sh, which builds the tool.

Only what changed is made again: every asset's inputs are hashed into asset-inputs.tsv beside
this script, and an asset whose file exists with the same input hash is kept (--force makes
everything again). Clips whose text is no longer in the book are removed.
"""

import argparse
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
import music
import speech
import synth

HERE = Path(__file__).resolve().parent
MANIFEST = HERE / "asset-inputs.tsv"
PAGES = 36


def digest(*parts):
    h = hashlib.sha256()
    for part in parts:
        h.update(part if isinstance(part, bytes) else str(part).encode("utf-8"))
        h.update(b"\0")
    return h.hexdigest()[:16]


def files_digest(patterns):
    return digest(*[p.read_bytes() for pattern in patterns for p in sorted(HERE.glob(pattern))])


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
        self.tmp = Path(tempfile.mkdtemp(prefix="contentgen-"))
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
        drawing = files_digest(["*.cpp", "*.h"])
        tasks = []
        for k in range(PAGES):
            page = self.source / "pages" / f"p{k:02d}.txt"
            if not page.exists():
                self.warnings.append(f"warning: {page.name} is missing; spread{k:02d} not drawn")
                continue
            rel = f"pictures/spread{k:02d}.jpg"
            inputs = digest(drawing, page.read_bytes())
            tasks.append(lambda rel=rel, inputs=inputs, k=k: self.make(
                rel, inputs, lambda out, k=k: self.run_tool("spread", self.source, k, out)))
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
        synthesis = files_digest(["synth.py", "effects.py", "encode.py"])
        tasks = []
        for effect in effects.EFFECTS:
            role = effect[0]
            tasks.append(lambda effect=effect, role=role: self.make(
                f"effects/{role}.wav", synthesis, lambda out, effect=effect: self.effect(effect, out)))
        tasks.append(lambda: self.make("music/background.wav",
                                       files_digest(["synth.py", "music.py", "encode.py"]),
                                       self.music))
        self.parallel(tasks)

    def effect(self, effect, out):
        role, rate, seconds, channels, bits, _ = effect
        buf = effects.render(effect)
        if bits:
            synth.write_pcm(out, buf, channels, bits)
        else:
            pcm = self.tmp / f"{role}.pcm.wav"
            synth.write_pcm(pcm, buf, channels, 16)
            encode.mp3_wave(pcm, out, rate, channels, "32k")
            pcm.unlink()

    def music(self, out):
        pcm = self.tmp / "music.pcm.wav"
        synth.write_pcm(pcm, music.render(), 2, 16)
        encode.mp3_wave(pcm, out, music.RATE, 2, "32k")
        pcm.unlink()

    # clips ----------------------------------------------------------------------------------

    def clips(self):
        voices = speech.Voices(self.tmp)
        if voices.english_engine != "festival":
            self.warnings.append("warning: festival's HTS voice does not work; English is "
                                 "spoken by espeak-ng (en-us)")
        recording = files_digest(["speech.py", "encode.py"])
        wanted = set()
        tasks = []
        for i, line in enumerate(self.run_tool("clips", self.source).splitlines()):
            kind, name, voice, text = line.split("\t", 3)
            folder = "clips" if kind == "clip" else "fixed"
            rel = f"{folder}/{name}.wav"
            wanted.add(rel)
            engine = voices.english_engine if voice == "en" else "espeak-ng-cmn"
            inputs = digest(recording, engine, voice, text)
            if kind == "clip":
                build = lambda out, text=text, i=i: voices.book_clip(text, out, f"c{i}")
            else:
                build = lambda out, v=voice, text=text, i=i: voices.fixed_clip(v, text, out, f"f{i}")
            tasks.append(lambda rel=rel, inputs=inputs, build=build: self.make(rel, inputs, build))
        self.parallel(tasks)
        for folder in ("clips", "fixed"):
            for path in sorted((self.assets / folder).glob("*.wav")):
                rel = f"{folder}/{path.name}"
                if rel not in wanted:
                    path.unlink()
                    self.manifest.forget(rel)
                    print(f"removed {rel} (no longer spoken)")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", required=True, help="the built contentgen program")
    parser.add_argument("--source", default=str(HERE.parent.parent / "content" / "source"))
    parser.add_argument("--assets", default=str(HERE.parent.parent / "content" / "assets"))
    parser.add_argument("--manifest", default=str(MANIFEST),
                        help="where the input hashes of the assets are kept")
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
    finally:
        gen.manifest.save()
        shutil.rmtree(gen.tmp, ignore_errors=True)
    for w in gen.warnings:
        print(w, file=sys.stderr)
    print(f"made {gen.made}, kept {gen.kept}, {len(gen.warnings)} warnings, "
          f"{time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
