#!/usr/bin/env python3
"""Synthesises every sound of the game as a 16-bit mono 44.1 kHz WAV.

Usage: make_sounds.py OUTDIR [--list sounds.txt]

Sound path P (one per line of the list) becomes OUTDIR/P.wav, levelled to the
loudness loudness.py sets for it. The output is the same on every run: all
noise comes from generators seeded by the path.
"""

import argparse
import math
import multiprocessing
import os
import random
import struct
import sys
import wave

import loudness

RATE = 44100
TWO_PI = 2.0 * math.pi


class Clip:
    """A mono buffer of float samples; every writer adds into it."""

    def __init__(self, seconds, wrap=False):
        self.s = [0.0] * int(round(seconds * RATE))
        # A wrapping clip is a loop: whatever runs past the end continues at the start.
        self.wrap = wrap

    def put(self, i, v):
        n = len(self.s)
        if self.wrap:
            self.s[i % n] += v
        elif 0 <= i < n:
            self.s[i] += v


def seeded(name):
    return random.Random(sum((i + 1) * b for i, b in enumerate(name.encode())))


def midi(n):
    return 440.0 * 2.0 ** ((n - 69) / 12.0)


def tone(clip, start, dur, freq, amp, attack=0.004, decay=None, freq_end=None,
         partials=((1.0, 1.0, 1.0),), vibrato=(0.0, 0.0), release=0.01):
    """A pitched note: partials are (frequency ratio, amplitude, decay factor).

    The pitch glides exponentially from freq to freq_end over the note; the
    envelope rises linearly over attack, decays exponentially with time
    constant decay (held when None) and closes to silence over release.
    """
    n = int(dur * RATE)
    i0 = int(start * RATE)
    att_n = max(1, int(attack * RATE))
    rel_n = max(1, int(release * RATE))
    vib_rate, vib_depth = vibrato
    bend = None
    if freq_end or vib_depth:
        glide = math.log(freq_end / freq) / max(n, 1) if freq_end else 0.0
        bend = [math.exp(glide * k) * (1.0 + vib_depth * math.sin(TWO_PI * vib_rate * k / RATE))
                for k in range(n)]
    out = [0.0] * n
    for ratio, pamp, pdecay in partials:
        w = TWO_PI * freq * ratio / RATE
        if w >= math.pi * 0.9:
            continue  # above what the file can hold
        fall = math.exp(-1.0 / (decay * pdecay * RATE)) if decay is not None else 1.0
        ph = 0.0
        d = pamp
        sin = math.sin
        for k in range(n):
            ph += w * bend[k] if bend else w
            out[k] += d * sin(ph)
            if k >= att_n:
                d *= fall
                if d < 1e-5:
                    break
    for k in range(n):
        env = k / att_n if k < att_n else 1.0
        if k > n - rel_n:
            env *= (n - k) / rel_n
        clip.put(i0 + k, amp * env * out[k])


class SVF:
    """A state-variable filter in trapezoidal form, stable at any cut-off."""

    def __init__(self, q):
        self.k = 1.0 / q
        self.ic1 = self.ic2 = 0.0

    def step(self, x, fc):
        g = math.tan(math.pi * min(fc, 0.45 * RATE) / RATE)
        a1 = 1.0 / (1.0 + g * (g + self.k))
        a2 = g * a1
        a3 = g * a2
        v3 = x - self.ic2
        v1 = a1 * self.ic1 + a2 * v3
        v2 = self.ic2 + a2 * self.ic1 + a3 * v3
        self.ic1 = 2.0 * v1 - self.ic1
        self.ic2 = 2.0 * v2 - self.ic2
        return v2, x - self.k * v1 - v2  # low, high


def noise(clip, start, dur, amp, rng, attack=0.004, decay=None, lo=None, hi=None,
          q=0.7, env_fn=None, release=0.01):
    """Filtered white noise.

    lo and hi are (start, end) cut-off frequencies of a low-pass and a
    high-pass (or None); with both given the band between them is kept.
    """
    n = int(dur * RATE)
    i0 = int(start * RATE)
    lp = SVF(q)
    hp = SVF(q)
    rel_n = max(1, int(release * RATE))
    for k in range(n):
        t = k / RATE
        x = rng.uniform(-1.0, 1.0)
        frac = k / max(n - 1, 1)
        if lo:
            x = lp.step(x, lo[0] * (lo[1] / lo[0]) ** frac)[0]
        if hi:
            x = hp.step(x, hi[0] * (hi[1] / hi[0]) ** frac)[1]
        env = t / attack if t < attack else 1.0
        if decay is not None and t >= attack:
            env *= math.exp(-(t - attack) / decay)
        if env_fn:
            env *= env_fn(t)
        if k > n - rel_n:
            env *= (n - k) / rel_n
        clip.put(i0 + k, amp * env * x)


def gates(rng, count, density):
    """A rough on/off pattern for scraping and tearing noises, one step per 1/60 s."""
    pattern = [0.4 + 0.6 * (rng.random() < density) for _ in range(count)]
    return lambda t: pattern[min(int(t * 60), count - 1)]


def thud(clip, start, freq, amp, decay=0.06, drop=0.5):
    """A low body hit: a sine falling in pitch with a short decay."""
    tone(clip, start, decay * 6, freq, amp, attack=0.002, decay=decay, freq_end=freq * drop)


def click(clip, start, freq, amp, rng, length=0.012):
    noise(clip, start, length, amp * 0.6, rng, attack=0.0005, decay=length / 4, hi=(freq, freq))
    tone(clip, start, length * 2, freq, amp * 0.5, attack=0.0005, decay=length / 3)


MARIMBA = ((1.0, 1.0, 1.0), (3.93, 0.28, 0.35), (9.9, 0.06, 0.15))
BELL = ((1.0, 1.0, 1.0), (2.0, 0.6, 0.8), (2.76, 0.45, 0.6), (5.4, 0.3, 0.4), (8.9, 0.15, 0.25))
GLASS = ((1.0, 1.0, 1.0), (2.0, 0.35, 0.6), (3.0, 0.15, 0.4))


def marimba(clip, start, note, amp, decay=0.3, dur=None):
    tone(clip, start, dur or decay * 5, midi(note), amp, attack=0.002, decay=decay,
         partials=MARIMBA, release=0.02)


def chime(clip, start, note, amp, decay=0.4, dur=None):
    tone(clip, start, dur or decay * 5, midi(note), amp, attack=0.003, decay=decay,
         partials=GLASS, release=0.02)


# --- the sounds -------------------------------------------------------------

def common_move(rng):
    c = Clip(0.32)
    noise(c, 0, 0.32, 0.8, rng, attack=0.09, lo=(600, 3000), hi=(300, 1200),
          env_fn=lambda t: max(0.0, 1.0 - t / 0.32))
    return c


def common_select(rng):
    c = Clip(0.09)
    tone(c, 0, 0.09, 1320, 0.8, attack=0.002, decay=0.02, freq_end=1500, partials=((1, 1, 1), (2, 0.2, 0.5)))
    return c


def game_select(rng):
    # a tick with a short ring to it: a bare click is all spike and no loudness
    c = Clip(0.12)
    noise(c, 0, 0.02, 0.3, rng, attack=0.001, decay=0.003, hi=(2400, 2400))
    tone(c, 0, 0.12, 2400, 0.6, attack=0.0015, decay=0.03, partials=((1, 1, 1), (1.5, 0.4, 0.6)))
    thud(c, 0, 420, 0.4, decay=0.025)
    return c


def touch(rng):
    c = Clip(0.1)
    tone(c, 0, 0.1, 700, 0.8, attack=0.001, decay=0.018, freq_end=1600)
    return c


def heart(rng):
    c = Clip(0.34)
    tone(c, 0, 0.14, 880, 0.6, attack=0.003, decay=0.06, freq_end=1320, vibrato=(30, 0.01))
    tone(c, 0.12, 0.22, 1175, 0.6, attack=0.003, decay=0.07, freq_end=1760, vibrato=(30, 0.01))
    return c


def hit(rng):
    c = Clip(0.28)
    thud(c, 0, 150, 1.0, decay=0.05, drop=0.45)
    noise(c, 0, 0.08, 0.5, rng, attack=0.001, decay=0.015, lo=(2500, 600))
    return c


def exchange(rng):
    c = Clip(0.42)
    for k, note in enumerate((76, 83, 88)):
        chime(c, k * 0.08, note, 0.45, decay=0.08, dur=0.2)
    noise(c, 0, 0.4, 0.12, rng, attack=0.05, decay=0.12, hi=(5000, 7000))
    return c


def correct(rng):
    c = Clip(0.62)
    chime(c, 0.0, 84, 0.55, decay=0.12, dur=0.2)
    chime(c, 0.12, 91, 0.6, decay=0.18, dur=0.5)
    marimba(c, 0.0, 72, 0.3, decay=0.1, dur=0.18)
    marimba(c, 0.12, 79, 0.3, decay=0.15, dur=0.5)
    return c


def get_item(rng):
    c = Clip(0.7)
    for k, note in enumerate((79, 84, 88, 91)):
        chime(c, k * 0.06, note, 0.4, decay=0.1 + 0.05 * k, dur=0.7 - k * 0.06)
    noise(c, 0.05, 0.6, 0.1, rng, attack=0.1, decay=0.15, hi=(6000, 8000))
    return c


def put_items(rng):
    c = Clip(0.3)
    noise(c, 0, 0.1, 0.5, rng, attack=0.005, decay=0.03, lo=(1500, 500))
    thud(c, 0.02, 220, 0.7, decay=0.03)
    click(c, 0.09, 1800, 0.5, rng)
    return c


def cushion(rng):
    c = Clip(0.35)
    noise(c, 0, 0.35, 0.9, rng, attack=0.02, decay=0.07, lo=(900, 200))
    thud(c, 0.01, 110, 0.5, decay=0.05)
    return c


def drawer(rng):
    c = Clip(0.55)
    # the wooden runner: rough noise through a resonant band, speeding up a little
    noise(c, 0, 0.38, 0.7, rng, attack=0.03, lo=(1400, 2000), hi=(350, 500), q=2.5,
          env_fn=lambda t: 0.6 + 0.4 * math.sin(TWO_PI * 38 * t) ** 2)
    thud(c, 0.38, 180, 0.9, decay=0.04)
    click(c, 0.38, 900, 0.5, rng, length=0.02)
    return c


def knife(rng):
    c = Clip(0.38)
    noise(c, 0, 0.3, 0.5, rng, attack=0.08, hi=(2500, 6000), lo=(5000, 9000),
          env_fn=lambda t: max(0.0, 1.0 - t / 0.3))
    for ratio, amp in ((1.0, 0.3), (2.71, 0.2), (4.3, 0.12)):
        tone(c, 0.05, 0.33, 2100 * ratio, amp, attack=0.03, decay=0.08, freq_end=2300 * ratio)
    return c


def shell(rng):
    c = Clip(0.3)
    tone(c, 0, 0.12, 480, 0.8, attack=0.001, decay=0.025, freq_end=900)
    click(c, 0.0, 1400, 0.6, rng, length=0.015)
    tone(c, 0.05, 0.25, 620, 0.3, attack=0.002, decay=0.05, partials=((1, 1, 1), (2.3, 0.4, 0.5)))
    return c


def bell(rng):
    c = Clip(1.6)
    tone(c, 0, 1.6, 1046.5, 0.6, attack=0.002, decay=0.45, partials=BELL, release=0.05)
    tone(c, 0.5, 1.1, 1046.5, 0.35, attack=0.002, decay=0.35, partials=BELL, release=0.05)
    return c


def splash(rng, seconds, amp=1.0, low=1800):
    c = Clip(seconds)
    noise(c, 0, seconds, amp, rng, attack=0.01, decay=seconds / 4, lo=(low * 3, low / 2))
    for _ in range(14):
        t = rng.uniform(0.02, seconds * 0.6)
        tone(c, t, 0.05, rng.uniform(700, 1800), 0.15, attack=0.002, decay=0.012, freq_end=rng.uniform(1800, 3000))
    return c


def fishing1(rng):
    return splash(rng, 0.9)


def fishing2(rng):
    return splash(rng, 0.4, amp=0.8, low=2500)


def fishing3(rng):
    c = Clip(1.0)
    # the reel: a fast ratchet, then a happy upward flourish
    for k in range(16):
        click(c, k * 0.035, 3000, 0.5 - k * 0.015, rng, length=0.008)
    for k, note in enumerate((72, 76, 79, 84)):
        marimba(c, 0.55 + k * 0.07, note, 0.45, decay=0.12, dur=0.45 - k * 0.07)
    return c


def fishing4(rng):
    c = splash(rng, 0.6, amp=1.0, low=1200)
    thud(c, 0, 120, 0.6, decay=0.07)
    return c


def goddess(rng, seconds, notes, spread, amp=0.35):
    c = Clip(seconds)
    for k, note in enumerate(notes):
        start = k * spread
        tone(c, start, seconds - start, midi(note), amp, attack=0.15, decay=seconds / 2,
             partials=GLASS, vibrato=(5.5 + k * 0.7, 0.004), release=0.1)
    noise(c, 0, seconds, 0.08, rng, attack=0.4, decay=seconds / 2, hi=(6000, 8000))
    return c


def goddess0(rng):
    return goddess(rng, 2.6, (72, 76, 79, 83, 88), 0.12)


def goddess1(rng):
    c = Clip(1.3)
    for k, note in enumerate((88, 84, 91, 86, 95)):
        chime(c, k * 0.1, note, 0.35, decay=0.25, dur=1.3 - k * 0.1)
    return c


def goddess2(rng):
    return goddess(rng, 1.3, (88, 83, 79, 76), 0.1, amp=0.4)


def motion(rng):
    c = Clip(0.3)
    noise(c, 0, 0.3, 0.8, rng, attack=0.06, lo=(1200, 5000), hi=(500, 2000),
          env_fn=lambda t: max(0.0, 1.0 - t / 0.3))
    return c


def slide(rng):
    c = Clip(2.3)
    noise(c, 0, 2.3, 0.7, rng, attack=0.3, lo=(4000, 900), hi=(1200, 250), q=1.2,
          env_fn=lambda t: 1.0 - 0.3 * t / 2.3)
    tone(c, 0, 1.2, 1400, 0.2, attack=0.05, decay=0.4, freq_end=500)
    return c


def fall(rng):
    c = Clip(0.85)
    tone(c, 0, 0.5, 1300, 0.4, attack=0.01, freq_end=300, vibrato=(12, 0.02), release=0.05)
    thud(c, 0.5, 110, 1.0, decay=0.06, drop=0.5)
    noise(c, 0.5, 0.3, 0.5, rng, attack=0.002, decay=0.05, lo=(1500, 300))
    return c


def pachinko(rng):
    c = Clip(0.45)
    tone(c, 0, 0.3, 180, 0.8, attack=0.002, decay=0.08, freq_end=110,
         partials=((1, 1, 1), (2, 0.5, 0.7), (3, 0.3, 0.5)), vibrato=(28, 0.05))
    noise(c, 0.02, 0.4, 0.5, rng, attack=0.03, lo=(3000, 8000), hi=(1500, 3000),
          env_fn=lambda t: max(0.0, 1.0 - t / 0.4))
    return c


def axe_chop(c, start, rng, amp=1.0):
    click(c, start, 1900, 0.8 * amp, rng, length=0.015)
    thud(c, start, 260, 0.9 * amp, decay=0.05, drop=0.6)
    noise(c, start, 0.2, 0.4 * amp, rng, attack=0.001, decay=0.04, lo=(2200, 800), hi=(300, 300))


def axe1(rng):
    c = Clip(0.5)
    axe_chop(c, 0, rng)
    return c


def axe2(rng):
    c = Clip(0.9)
    axe_chop(c, 0, rng)
    noise(c, 0.08, 0.45, 0.5, rng, attack=0.01, lo=(3000, 1500), hi=(600, 800),
          env_fn=gates(rng, 30, 0.3))
    thud(c, 0.4, 80, 1.0, decay=0.1, drop=0.6)
    return c


def axe3(rng):
    c = Clip(1.6)
    for k in range(3):
        axe_chop(c, k * 0.22, rng, amp=0.8 + 0.1 * k)
    tone(c, 0.7, 0.5, 95, 0.3, attack=0.05, freq_end=70, vibrato=(9, 0.05), release=0.1)
    thud(c, 1.15, 70, 1.0, decay=0.12, drop=0.6)
    noise(c, 1.15, 0.45, 0.6, rng, attack=0.003, decay=0.1, lo=(1800, 300))
    return c


def key(rng):
    c = Clip(0.45)
    click(c, 0.0, 2600, 0.4, rng)
    click(c, 0.09, 2200, 0.35, rng)
    click(c, 0.26, 1500, 0.45, rng, length=0.02)
    thud(c, 0.26, 320, 0.6, decay=0.03)
    # the bolt's metal rings on a little
    tone(c, 0.26, 0.18, 2900, 0.3, attack=0.002, decay=0.05, partials=((1, 1, 1), (2.7, 0.5, 0.6)))
    return c


def scoop(rng):
    c = Clip(0.5)
    noise(c, 0, 0.32, 0.8, rng, attack=0.02, lo=(2500, 1200), hi=(400, 600),
          env_fn=gates(rng, 30, 0.5))
    noise(c, 0.3, 0.2, 0.6, rng, attack=0.005, decay=0.05, lo=(1800, 600))
    thud(c, 0.3, 140, 0.5, decay=0.04)
    return c


def bonfire(rng):
    c = Clip(1.3)
    noise(c, 0, 1.3, 0.35, rng, attack=0.15, decay=0.9, lo=(900, 600))
    for _ in range(26):
        click(c, rng.uniform(0.0, 1.15), rng.uniform(1500, 4500), rng.uniform(0.2, 0.6), rng, length=0.006)
    return c


def bright(rng):
    c = Clip(0.9)
    noise(c, 0, 0.6, 0.8, rng, attack=0.12, decay=0.2, lo=(500, 3500), hi=(150, 400))
    for k, note in enumerate((84, 88, 91, 96)):
        chime(c, 0.15 + k * 0.06, note, 0.25, decay=0.12, dur=0.75 - k * 0.06)
    return c


def eat(rng):
    c = Clip(0.65)
    for k in range(4):
        t = k * 0.15
        noise(c, t, 0.09, 0.8, rng, attack=0.004, decay=0.025, lo=(3500, 1500), hi=(500, 500))
        thud(c, t, 200, 0.35, decay=0.02)
    return c


def run(rng):
    c = Clip(0.8)
    for k in range(8):
        t = k * 0.09
        thud(c, t, 170 + 30 * (k % 2), 0.7, decay=0.02)
        noise(c, t, 0.04, 0.4, rng, attack=0.002, decay=0.01, lo=(3000, 1500))
    return c


def walk(rng):
    c = Clip(1.0)
    for k in range(4):
        t = k * 0.22
        noise(c, t, 0.16, 0.7, rng, attack=0.01, decay=0.05, lo=(4000, 2000), hi=(600, 900))
        thud(c, t, 120, 0.5, decay=0.03)
    return c


def shark1(rng):
    c = Clip(0.32)
    # a chirpy "yay": two formant-like partials glide up together
    tone(c, 0, 0.32, 520, 0.7, attack=0.01, decay=0.12, freq_end=780,
         partials=((1, 1, 1), (2, 0.5, 1), (3, 0.25, 0.8)), vibrato=(18, 0.02), release=0.04)
    return c


def shark2(rng):
    c = Clip(0.3)
    tone(c, 0, 0.3, 260, 0.8, attack=0.003, decay=0.08, freq_end=620, vibrato=(20, 0.03))
    return c


def shark3(rng):
    c = Clip(1.2)
    tone(c, 0, 1.2, 640, 0.55, attack=0.03, decay=0.6, freq_end=520,
         partials=((1, 1, 1), (2, 0.35, 1), (3, 0.15, 0.8)), vibrato=(7, 0.035), release=0.08)
    tone(c, 0.3, 0.9, 860, 0.3, attack=0.05, decay=0.4, freq_end=700, vibrato=(7, 0.03), release=0.08)
    return c


def proud(rng):
    c = Clip(0.9)
    for k, (note, t) in enumerate(((72, 0.0), (76, 0.1), (79, 0.2), (84, 0.32))):
        marimba(c, t, note, 0.5, decay=0.1 if k < 3 else 0.25, dur=0.9 - t)
        marimba(c, t, note - 12, 0.25, decay=0.1 if k < 3 else 0.25, dur=0.9 - t)
    return c


def heli(rng):
    c = Clip(3.0)
    # rotor chop: low noise bursts at a steady rate over an engine hum
    for k in range(int(3.0 * 14)):
        t = k / 14.0
        noise(c, t, 0.06, 0.8, rng, attack=0.003, decay=0.02, lo=(700, 500))
        thud(c, t, 90, 0.3, decay=0.02)
    tone(c, 0, 3.0, 62, 0.25, attack=0.3, partials=((1, 1, 1), (2, 0.5, 1), (3, 0.3, 1)), release=0.3)
    return c


def splash_logo(rng):
    c = Clip(1.1)
    for k, note in enumerate((79, 84, 88)):
        chime(c, k * 0.09, note, 0.4, decay=0.25, dur=1.1 - k * 0.09)
    marimba(c, 0, 60, 0.3, decay=0.3, dur=1.0)
    return c


def title_start(rng):
    c = Clip(2.6)
    noise(c, 0, 0.5, 0.4, rng, attack=0.3, lo=(800, 6000), hi=(300, 2000),
          env_fn=lambda t: max(0.0, 1.0 - t / 0.5))
    for k, note in enumerate((72, 76, 79, 84, 88, 91)):
        chime(c, 0.25 + k * 0.07, note, 0.35, decay=0.5, dur=2.35 - k * 0.07)
    return c


def result(rng):
    c = Clip(2.2)
    melody = ((72, 0.0), (76, 0.15), (79, 0.3), (84, 0.45), (79, 0.75), (84, 0.9))
    for note, t in melody:
        marimba(c, t, note, 0.45, decay=0.12, dur=0.4)
    for note in (60, 64, 67, 72):
        marimba(c, 0.9, note, 0.25, decay=0.45, dur=1.3)
    chime(c, 0.9, 96, 0.2, decay=0.4, dur=1.3)
    return c


# --- the music --------------------------------------------------------------

BEAT = 0.6              # 100 beats a minute
EIGHTH = BEAT / 2
BARS = 8

# bar chords as MIDI notes (root first) in F major
CHORDS = (
    (41, (53, 57, 60)),   # F
    (45, (52, 57, 60)),   # Am
    (46, (53, 58, 62)),   # Bb
    (48, (52, 55, 60)),   # C
    (41, (53, 57, 60)),   # F
    (50, (53, 57, 62)),   # Dm
    (43, (55, 58, 62)),   # Gm
    (48, (52, 55, 58)),   # C7
)

# (eighth within the bar, note, length in eighths)
MELODY = (
    ((0, 72, 2), (2, 69, 1), (3, 72, 1), (4, 77, 2), (6, 76, 1), (7, 74, 1)),
    ((0, 72, 3), (3, 69, 1), (4, 76, 2), (6, 72, 2)),
    ((0, 74, 2), (2, 77, 1), (3, 74, 1), (4, 70, 2), (6, 72, 1), (7, 74, 1)),
    ((0, 76, 2), (2, 79, 2), (4, 76, 1), (5, 74, 1), (6, 72, 2)),
    ((0, 69, 1), (1, 72, 1), (2, 77, 2), (4, 81, 2), (6, 79, 1), (7, 77, 1)),
    ((0, 77, 2), (2, 74, 1), (3, 69, 1), (4, 74, 4)),
    ((0, 70, 2), (2, 74, 1), (3, 79, 1), (4, 77, 2), (6, 74, 2)),
    ((0, 76, 2), (2, 72, 2), (4, 67, 4)),
)


def theme_bar(c, bar, rng):
    """One bar of the game's theme: bass, off-beat chords, melody and a soft shaker."""
    t0 = bar * 4 * BEAT
    root, chord = CHORDS[bar]
    tone(c, t0, 1.1, midi(root), 0.42, attack=0.006, decay=0.35,
         partials=((1, 1, 1), (2, 0.25, 0.6)), release=0.05)
    tone(c, t0 + 2 * BEAT, 1.1, midi(root + 7), 0.32, attack=0.006, decay=0.3,
         partials=((1, 1, 1), (2, 0.25, 0.6)), release=0.05)
    for e in (1, 3, 5, 7):
        for note in chord:
            marimba(c, t0 + e * EIGHTH, note, 0.09, decay=0.16, dur=0.6)
    for e, note, length in MELODY[bar]:
        marimba(c, t0 + e * EIGHTH, note, 0.3, decay=0.18 + 0.06 * length, dur=0.5 + 0.3 * length)
    for e in range(8):
        noise(c, t0 + e * EIGHTH, 0.05, 0.05 if e % 2 else 0.025, rng, attack=0.004, decay=0.012,
              hi=(6000, 6000))


def bgm_game(rng):
    # The clip wraps, so the tails of the last bar ring on into the first and
    # the loop point is as smooth as any other moment of the piece.
    c = Clip(BARS * 4 * BEAT, wrap=True)
    for bar in range(BARS):
        theme_bar(c, bar, rng)
    return c


def bgm_ad(rng):
    """The theme's first two bars coming home to F: the house ads' video, a few seconds long
    (the whole looped theme would stay in memory as an effect)."""
    c = Clip(2 * 4 * BEAT + 1.8)
    for bar in range(2):
        theme_bar(c, bar, rng)
    t = 2 * 4 * BEAT
    root, chord = CHORDS[0]
    tone(c, t, 1.6, midi(root), 0.42, attack=0.006, decay=0.6,
         partials=((1, 1, 1), (2, 0.25, 0.6)), release=0.2)
    for note in chord + (77,):
        marimba(c, t, note, 0.22, decay=0.6, dur=1.7)
    return c


SOUNDS = {
    "BGM/BGM_Game": bgm_game,
    "BGM/BGM_Ad": bgm_ad,
    "SE/SE_Common_Move": common_move,
    "SE/SE_Common_Select": common_select,
    "SE/SE_Game_Axe1": axe1,
    "SE/SE_Game_Axe2": axe2,
    "SE/SE_Game_Axe3": axe3,
    "SE/SE_Game_Bell": bell,
    "SE/SE_Game_Bonfire": bonfire,
    "SE/SE_Game_Bright": bright,
    "SE/SE_Game_Correct": correct,
    "SE/SE_Game_Cushion": cushion,
    "SE/SE_Game_Drawer": drawer,
    "SE/SE_Game_Eat": eat,
    "SE/SE_Game_Exchange": exchange,
    "SE/SE_Game_Fall": fall,
    "SE/SE_Game_Fishing1": fishing1,
    "SE/SE_Game_Fishing2": fishing2,
    "SE/SE_Game_Fishing3": fishing3,
    "SE/SE_Game_Fishing4": fishing4,
    "SE/SE_Game_Goddess0": goddess0,
    "SE/SE_Game_Goddess1": goddess1,
    "SE/SE_Game_Goddess2": goddess2,
    "SE/SE_Game_Heart": heart,
    "SE/SE_Game_Hit": hit,
    "SE/SE_Game_Key": key,
    "SE/SE_Game_Knife": knife,
    "SE/SE_Game_Motion": motion,
    "SE/SE_Game_Pachinko": pachinko,
    "SE/SE_Game_Proud": proud,
    "SE/SE_Game_Run": run,
    "SE/SE_Game_Scoop": scoop,
    "SE/SE_Game_Select": game_select,
    "SE/SE_Game_Shark1": shark1,
    "SE/SE_Game_Shark2": shark2,
    "SE/SE_Game_Shark3": shark3,
    "SE/SE_Game_Shell": shell,
    "SE/SE_Game_Slide": slide,
    "SE/SE_Game_Touch": touch,
    "SE/SE_Game_Walk": walk,
    "SE/SE_Game_getItem": get_item,
    "SE/SE_Game_heli": heli,
    "SE/SE_Game_putItems": put_items,
    "SE/SE_Result": result,
    "SE/SE_Splash_Logo": splash_logo,
    "SE/SE_Title_Start": title_start,
}


LIMIT_AHEAD = 0.0015    # the gain starts down twice this long before a peak
# then comes back with this time constant: slowly under the music's bass, quicker
# after an effect's attack, which would otherwise hold the whole effect down
LIMIT_RELEASE = {True: 0.05, False: 0.02}
LIMIT_MOST = 6.0        # dB: a sound that needs more is too spiky to level and must be voiced anew
LOOP_CONTEXT = 0.5      # a loop is limited with this much of its other end on either side
# levelled a little under the ceiling: the MP3 of a sound peaks a little higher than its WAV
LEVEL_CEILING = loudness.PEAK_CEILING - 0.5


def sliding_min(values, reach):
    """The minimum of values[k - reach .. k + reach] for every k, in linear time."""
    n = len(values)
    size = 2 * reach + 1
    ahead = [0.0] * n  # minimum from k to the end of its block
    behind = [0.0] * n  # minimum from the start of its block to k
    for b in range(0, n, size):
        m = math.inf
        for k in range(b, min(b + size, n)):
            m = min(m, values[k])
            behind[k] = m
        m = math.inf
        for k in range(min(b + size, n) - 1, b - 1, -1):
            m = min(m, values[k])
            ahead[k] = m
    return [min(ahead[max(0, k - reach)], behind[min(n - 1, k + reach)]) for k in range(n)]


def limit(s, ceiling, release):
    """Gain that keeps the signal, between its samples too, within the ceiling: taken
    down smoothly before a peak and let back slowly, never above what a sample needs."""
    need = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in s]
    for k, v in loudness.between_peaks(s, ceiling):
        for j in (k, k + 1):
            if 0 <= j < len(s):
                need[j] = min(need[j], ceiling / v)
    reach = int(LIMIT_AHEAD * RATE)
    floor = sliding_min(need, reach)
    # each mean takes only minimums whose windows hold sample k, so it stays under need[k]
    sums = [0.0]
    for v in floor:
        sums.append(sums[-1] + v)
    n = len(s)
    smooth = [(sums[min(n, k + reach + 1)] - sums[max(0, k - reach)]) / (min(n, k + reach + 1) - max(0, k - reach))
              for k in range(n)]
    back = math.exp(-1.0 / (release * RATE))
    out = [0.0] * n
    g = 1.0
    for k in range(n):
        g = min(smooth[k], 1.0 - (1.0 - g) * back)
        out[k] = s[k] * g
    return out


def level(s, music, loop):
    """The sound at its target loudness with its true peak under the ceiling,
    limited where the gain alone would take it over."""
    r = loudness.Reading(s, RATE, music=music)
    gain = 10.0 ** ((r.target - r.level) / 20.0)
    if r.true_peak + 20.0 * math.log10(gain) <= LEVEL_CEILING:
        return [v * gain for v in s]

    context = int(LOOP_CONTEXT * RATE) if loop else 0

    def limited(gain, ceiling):
        x = [v * gain for v in s]
        if loop:
            x = x[-context:] + x + x[:context]
        x = limit(x, ceiling, LIMIT_RELEASE[music])
        return x[context:len(x) - context] if loop else x

    # the limiter takes some loudness away, more the harder it works: the gain is
    # found by secant steps on its slope in decibels
    ceiling = 10.0 ** (LEVEL_CEILING / 20.0)
    most = LEVEL_CEILING - r.true_peak + LIMIT_MOST
    db = min(most, 20.0 * math.log10(gain))
    tried = None
    for _ in range(8):
        out = limited(10.0 ** (db / 20.0), ceiling)
        r = loudness.Reading(out, RATE, music=music)
        off = r.target - r.level
        over = r.true_peak - LEVEL_CEILING
        if abs(off) < 0.05 and over <= 0.0:
            break
        slope = 1.0
        if tried and tried[0] != db:
            slope = min(1.0, max(0.05, (r.level - tried[1]) / (db - tried[0])))
        tried = (db, r.level)
        if db >= most and off > 0.0 and over <= 0.0:
            break  # as far as it goes: the sound test names it
        db = min(most, db + off / slope)
        if over > 0.0:
            ceiling *= 10.0 ** (-over / 20.0)
    return out


def prepared(clip):
    s = list(clip.s)
    top = max(1e-9, max(abs(v) for v in s))
    s = [v / top for v in s]
    if clip.wrap:
        # begin the loop on its first upward zero crossing, so it starts and ends there
        cut = next((k for k in range(1, len(s)) if s[k - 1] < 0.0 <= s[k]), 0)
        s = s[cut:] + s[:cut]
    else:
        # effects start and end exactly at silence
        ramp = min(len(s) // 4, int(0.003 * RATE))
        for k in range(ramp):
            w = k / ramp
            s[k] *= w
            s[-1 - k] *= w
    return s


def to_pcm(s):
    return struct.pack("<%dh" % len(s), *(int(round(max(-32767.0, min(32767.0, v * 32768.0)))) for v in s))


def write_wav(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    os.replace(tmp, path)


WORKERS = 3


def make(job):
    path, outdir = job
    clip = SOUNDS[path](seeded(path))
    s = level(prepared(clip), loudness.is_music(path), clip.wrap)
    write_wav(os.path.join(outdir, path + ".wav"), to_pcm(s))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("outdir")
    ap.add_argument("--list", default=os.path.join(here, "sounds.txt"))
    args = ap.parse_args()

    with open(args.list, encoding="utf-8") as f:
        paths = [line.strip() for line in f if line.strip()]
    unknown = [p for p in paths if p not in SOUNDS]
    unlisted = [p for p in SOUNDS if p not in paths]
    if unknown or unlisted:
        for p in unknown:
            print("no synthesis for " + p, file=sys.stderr)
        for p in unlisted:
            print("not in the list: " + p, file=sys.stderr)
        return 1

    # each sound on its own, so a few at a time (the music, the longest, goes first)
    with multiprocessing.Pool(min(WORKERS, os.cpu_count() or 1)) as pool:
        for _ in pool.imap_unordered(make, [(p, args.outdir) for p in paths]):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
