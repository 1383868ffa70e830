"""Renders a sound effect from its recipe to a WAV file.

usage: make_sound.py RECIPE OUTPUT

A recipe has one line for each note, and may set its loudness and an echo:

    peak -12                     the loudest sample, in dB below full scale
    echo 0.09 0.25               delay in seconds, and how much comes back
    bell 0.05 0.3 E6 0.8         timbre, start, length, pitch, and level (1 if left out)
    meow 0 0.4 A4>E5>C5          a pitch is a note or hertz, and glides through each that ">" adds
"""
import math
import random
import re
import struct
import sys
import wave

RATE = 44100
TAU = 2 * math.pi

# For each partial: its multiple of the pitch, its level, and how fast it dies away.
STRUCK = {
    "sine": [(1, 1, 4)],
    "pluck": [(1, 1, 5), (2, 0.45, 8), (3, 0.22, 11), (4, 0.1, 15)],
    "bell": [(1, 1, 5), (2, 0.3, 7), (3.01, 0.14, 11), (4.2, 0.07, 16)],
    "wood": [(1, 1, 7), (3.9, 0.3, 22), (9.2, 0.06, 40)],
    "brass": [(n, 1 / n**1.3, 1.2 + 0.5 * n) for n in range(1, 8)],
}


def hertz(pitch):
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not note:
        return float(pitch)
    semitone = "C D EF G A B".index(note[1]) + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * (int(note[3]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def glide(values, share):
    place = share * (len(values) - 1)
    index = min(int(place), len(values) - 2)
    if index < 0:
        return values[0]
    return values[index] * (values[index + 1] / values[index]) ** ((1 - math.cos(math.pi * (place - index))) / 2)


def struck(partials, pitches, count):
    phase = 0
    for i in range(count):
        share = i / count
        phase += TAU * glide(pitches, share) / RATE
        yield sum(level * math.exp(-decay * share) * math.sin(phase * n) for n, level, decay in partials)


def noise(pitches, count):
    """A breath of noise around the pitch."""
    source, low, band = random.Random(1), 0, 0
    for i in range(count):
        tuning = 2 * math.sin(math.pi * min(glide(pitches, i / count), 6000) / RATE)
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - 0.6 * band)
        yield band * math.sin(math.pi * (i / count) ** 0.6) ** 2


def meow(pitches, count):
    """A voice whose mouth goes from "m" through "ee" and "ah" to "oo"."""
    phase = 0
    for i in range(count):
        share = i / count
        pitch = glide(pitches, share) * (1 + 0.012 * math.sin(TAU * 7 * i / RATE))
        phase += TAU * pitch / RATE
        if i % 64 == 0:
            formants = glide([450, 800, 1300, 1100, 600], share), glide([2400, 3000, 2300, 1700, 1200], share)
            levels = [sum(1 / (1 + ((n * pitch - f) / 330) ** 2) for f in formants) / n**0.7 for n in range(1, 9)]
        yield math.sin(math.pi * share**0.7) * sum(level * math.sin(phase * n) for n, level in enumerate(levels, 1))


def add_note(samples, timbre, start, length, pitch, level="1"):
    first, count = int(float(start) * RATE), int(float(length) * RATE)
    pitches = [hertz(each) for each in pitch.split(">")]
    voices = {"noise": noise, "meow": meow}
    note = voices[timbre](pitches, count) if timbre in voices else struck(STRUCK[timbre], pitches, count)
    samples.extend([0] * (first + count - len(samples)))
    for i, value in enumerate(note):
        samples[first + i] += float(level) * value * min(1, i / 60, (count - i) / 400)  # No click at either end.


def add_echo(samples, delay, feedback):
    distance = int(delay * RATE)
    samples.extend([0] * (4 * distance))
    for i in range(distance, len(samples)):
        samples[i] += feedback * samples[i - distance]


def main(recipe, output):
    samples, settings = [], {"peak": [-12]}
    for number, line in enumerate(open(recipe, encoding="utf-8"), 1):
        words = re.sub(r"(^|\s)#.*", "", line).split()
        try:
            if words and words[0] in ("peak", "echo"):
                settings[words[0]] = [float(word) for word in words[1:]]
            elif words:
                add_note(samples, *words)
        except (KeyError, TypeError, ValueError):
            sys.exit(f"{recipe}:{number}: cannot read this line")
    if "echo" in settings:
        add_echo(samples, *settings["echo"])
    gain = 32767 * 10 ** (settings["peak"][0] / 20) / max(map(abs, samples))
    with wave.open(output, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(gain * value) for value in samples)))


if __name__ == "__main__":
    main(*sys.argv[1:])
