"""Loudness of a mono sound as an EBU R128 meter reads it.

K-weighted power over sliding windows (momentary 400 ms, short-term 3 s,
one reading every 100 ms), the gated integrated loudness, and the true peak
from the signal oversampled four times. Standard library only: the sound
generator levels with it and check_sounds.py checks with it.
"""

import math
import operator
import struct
import wave

HOP = 0.1
MOMENTARY = 0.4
SHORT_TERM = 3.0
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
OVERSAMPLE = 4
TAPS = 48  # samples around each point worked out between two samples

# What every shipped sound is levelled to: the music by its integrated
# loudness, an effect by its loudest 400 ms (the 3 s short-term window is
# longer than nearly every effect and would rank them by their length).
MUSIC_TARGET = -16.0
EFFECT_TARGET = -18.0
MUSIC_TOLERANCE = 0.5
EFFECT_TOLERANCE = 1.0
PEAK_CEILING = -1.0


def k_weighting(rate):
    """The two biquads (b, a) of the K-weighting: a high shelf of +4 dB above
    about 1.7 kHz, then a high-pass at about 38 Hz, designed for this rate."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10.0 ** (3.999843853973347 / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1.0 + k / q + k * k
    highpass = (1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0)
    return shelf, highpass


def k_weighted(samples, rate):
    (b0, b1, b2, a1, a2), (c0, c1, c2, d1, d2) = k_weighting(rate)
    out = [0.0] * len(samples)
    x1 = x2 = y1 = y2 = z1 = z2 = 0.0
    for i, x in enumerate(samples):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        z = c0 * y + c1 * y1 + c2 * y2 - d1 * z1 - d2 * z2
        x2, x1, y2, y1, z2, z1 = x1, x, y1, y, z1, z
        out[i] = z
    return out


def lufs(power):
    return -0.691 + 10.0 * math.log10(power) if power > 0.0 else -math.inf


def window_powers(energy, rate, seconds, tail, whole=False):
    """Mean K-weighted power of the windows of that length ending every 100 ms.

    energy is the running sum of squares (energy[i]: the first i samples).
    Before the start lies silence, unless whole keeps only the windows that
    begin at the start or later; with tail, the sound is followed by silence
    too and the windows run on until the last one has passed its end."""
    n = len(energy) - 1
    hop = int(round(HOP * rate))
    width = int(round(seconds * rate))
    last = n + width if tail else n
    first = -(-width // hop) * hop if whole else hop
    return [(energy[min(end, n)] - energy[max(0, min(end - width, n))]) / width
            for end in range(first, last + 1, hop)]


def integrated(block_powers):
    """Gated loudness: blocks under -70 LUFS go, then those 10 LU under the rest's mean."""
    kept = [p for p in block_powers if lufs(p) > ABSOLUTE_GATE]
    if not kept:
        return -math.inf
    gate = lufs(sum(kept) / len(kept)) + RELATIVE_GATE
    kept = [p for p in kept if lufs(p) > gate]
    return lufs(sum(kept) / len(kept))


def interpolators():
    """Hann-windowed sinc filters for the points a quarter, a half and three quarters
    between two samples, each taking the TAPS samples around its point."""
    half = TAPS // 2
    phases = []
    for p in range(1, OVERSAMPLE):
        f = p / OVERSAMPLE
        h = []
        for m in range(-half + 1, half + 1):
            t = m - f
            sinc = math.sin(math.pi * t) / (math.pi * t)
            h.append(sinc * 0.5 * (1.0 + math.cos(math.pi * t / half)))
        total = sum(h)
        phases.append([v / total for v in h])
    return phases


PHASES = interpolators()
PHASE_REACH = max(sum(abs(v) for v in h) for h in PHASES)  # the most a filter can multiply by


def between_peaks(samples, above):
    """(k, v) for the points between samples k and k + 1 (k from -1, the silence
    before the start, to the last sample) where the signal oversampled four times
    reaches above that value; v is the highest it reaches there.

    A point is worked out only where the samples around it could, by the
    filters' absolute sum, reach above; every point that does is found."""
    n = len(samples)
    half = TAPS // 2
    x = [0.0] * TAPS + list(samples) + [0.0] * TAPS
    tops = [max(abs(v) for v in x[b:b + TAPS]) for b in range(0, len(x), TAPS)]
    found = []
    for b in range(len(tops)):
        if max(tops[max(0, b - 1):b + 2]) * PHASE_REACH <= above:
            continue
        for k in range(max(b * TAPS, TAPS - 1), min((b + 1) * TAPS, n + TAPS)):
            around = x[k - half + 1:k + half + 1]
            v = max(abs(sum(map(operator.mul, around, h))) for h in PHASES)
            if v > above:
                found.append((k - TAPS, v))
    return found


def true_peak(samples):
    """The highest absolute value of the signal oversampled four times."""
    top = max((abs(v) for v in samples), default=0.0)
    return max([top] + [v for _, v in between_peaks(samples, top)])


def is_music(path):
    return path.startswith("BGM/")


def dbfs(value):
    return 20.0 * math.log10(value) if value > 0.0 else -math.inf


class Reading:
    """integrated, max_momentary, max_short_term in LUFS; true_peak in dBTP.

    An effect is read as played once into silence; the music as it stands
    (its loop plays on)."""

    def __init__(self, samples, rate, music=False):
        tail = not music
        kw = k_weighted(samples, rate)
        energy = [0.0]
        total = 0.0
        for v in kw:
            total += v * v
            energy.append(total)
        blocks = window_powers(energy, rate, MOMENTARY, tail)
        self.integrated = integrated(window_powers(energy, rate, MOMENTARY, tail, whole=True))
        self.max_momentary = lufs(max(blocks, default=0.0))
        self.max_short_term = lufs(max(window_powers(energy, rate, SHORT_TERM, tail), default=0.0))
        self.true_peak = dbfs(true_peak(samples))
        self.level = self.integrated if music else self.max_momentary
        self.target = MUSIC_TARGET if music else EFFECT_TARGET
        self.tolerance = MUSIC_TOLERANCE if music else EFFECT_TOLERANCE

    def problems(self):
        """What keeps this sound from shipping, in words; empty when it is on target."""
        found = []
        if abs(self.level - self.target) > self.tolerance:
            found.append("loudness %.1f LUFS, not %.1f +- %.1f" % (self.level, self.target, self.tolerance))
        if self.true_peak > PEAK_CEILING:
            found.append("true peak %.2f dBTP above %.1f" % (self.true_peak, PEAK_CEILING))
        return found


def read_wav(path):
    """The samples of a mono 16-bit PCM WAV as floats in [-1, 1], and its rate."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(path + ": not mono 16-bit PCM")
        rate = w.getframerate()
        frames = w.readframes(w.getnframes())
    return [v / 32768.0 for v in struct.unpack("<%dh" % (len(frames) // 2), frames)], rate
