#!/usr/bin/env python3
"""Measures every shipped sound and fails when one is off its loudness target.

Usage: check_sounds.py SOUNDS_DIR [--list sounds.txt] [--no-mp3]

First the meter reads a few tones whose readings are known; then each sound
of the list, as the native build's WAV and as the MP3 the web build makes
of it (the same lame command), is read and printed in one table.
"""

import argparse
import math
import multiprocessing
import os
import subprocess
import sys
import tempfile

import loudness

RATE = 44100
WORKERS = 3
# a sine at 0 dBFS reads -3.01 LUFS; this one, at 1 kHz, is K-weighted by +0.69 dB
FULL_SCALE_SINE = -3.01


def sine(seconds, amplitude, freq=997.0, phase=0.0):
    return [amplitude * math.sin(2.0 * math.pi * freq * k / RATE + phase) for k in range(int(seconds * RATE))]


def reference_cases():
    """(what, tone, music, reading's field, expected value, tolerance)."""
    low = 10.0 ** (-36.0 / 20.0)
    mid = 10.0 ** (-23.0 / 20.0)
    return [
        ("a 0 dBFS tone, integrated", sine(4.0, 1.0), True, "integrated", FULL_SCALE_SINE, 0.1),
        # ungated, the quiet third would take 1.8 LU off; the blocks across the step take a little
        ("a part 13 dB under the rest is gated out", sine(3.0, low) + sine(6.0, mid), True, "integrated",
         FULL_SCALE_SINE - 23.0, 0.3),
        # readings come every 100 ms: only a window reaching past its end holds all of it
        ("a 0.25 s burst, loudest 400 ms", sine(0.25, 1.0), False, "max_momentary",
         FULL_SCALE_SINE + 10.0 * math.log10(0.25 / 0.4), 0.1),
        ("a 0.25 s burst, loudest 3 s", sine(0.25, 1.0), False, "max_short_term",
         FULL_SCALE_SINE + 10.0 * math.log10(0.25 / 3.0), 0.1),
        # a quarter of the rate, sampled 45 degrees off its crests: every sample is at -3 dB
        ("the peak between samples", sine(0.5, 1.0, RATE / 4.0, math.pi / 4.0), False, "true_peak", 0.0, 0.1),
    ]


def check_meter():
    failed = []
    for what, tone, music, field, expected, tolerance in reference_cases():
        got = getattr(loudness.Reading(tone, RATE, music=music), field)
        if abs(got - expected) > tolerance:
            failed.append("meter: %s reads %.2f, not %.2f" % (what, got, expected))
    return failed


def as_mp3(wav, workdir):
    """The WAV as the web build ships it, decoded again."""
    mp3 = os.path.join(workdir, "sound.mp3")
    decoded = os.path.join(workdir, "sound.wav")
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "6", wav, mp3], check=True)
    subprocess.run(["lame", "--quiet", "--decode", mp3, decoded], check=True)
    return decoded


def measure(job):
    """The printed readings of one sound in each form, and its problems."""
    path, wav, forms = job
    if not os.path.isfile(wav):
        return [], ["%s: no %s" % (path, wav)]
    lines, problems = [], []
    with tempfile.TemporaryDirectory() as workdir:
        for form in forms:
            samples, rate = loudness.read_wav(wav if form == "wav" else as_mp3(wav, workdir))
            r = loudness.Reading(samples, rate, music=loudness.is_music(path))
            lines.append("%-22s %-4s %8.1f %8.1f %8.1f %8.2f" % (path, form, r.integrated, r.max_momentary,
                                                               r.max_short_term, r.true_peak))
            problems += ["%s (%s): %s" % (path, form, problem) for problem in r.problems()]
    return lines, problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sounds_dir")
    ap.add_argument("--list", default=os.path.join(here, "sounds.txt"))
    ap.add_argument("--no-mp3", action="store_true", help="read the WAVs only")
    args = ap.parse_args()

    failed = check_meter()
    with open(args.list, encoding="utf-8") as f:
        paths = [line.strip() for line in f if line.strip()]
    forms = ("wav",) if args.no_mp3 else ("wav", "mp3")
    print("%-22s %-4s %8s %8s %8s %8s   (LUFS; peak dBTP; target: music I %.0f, effects M %.0f, peak <= %.0f)"
          % ("sound", "form", "I", "M max", "S max", "peak",
             loudness.MUSIC_TARGET, loudness.EFFECT_TARGET, loudness.PEAK_CEILING))
    jobs = [(p, os.path.join(args.sounds_dir, p + ".wav"), forms) for p in paths]
    with multiprocessing.Pool(min(WORKERS, os.cpu_count() or 1)) as pool:
        for lines, problems in pool.imap(measure, jobs):
            print("\n".join(lines))
            failed += problems
    for line in failed:
        print(line, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
