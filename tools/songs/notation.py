"""The small languages inside a score: chord symbols, tunes and step grids. docs/songs.md describes them.

Times are fractions of a bar's quarter notes, so that triplets add up exactly.
"""

import re
from dataclasses import dataclass
from fractions import Fraction

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1, "^": 1, "_": -1, "=": 0}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6, 9), "aug": (0, 4, 8), "sus": (0, 5, 7),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10), "7sus": (0, 5, 7, 10), "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14),
}
CHORD = re.compile(r"([A-G][#b]?)([^/]*)(?:/([A-G][#b]?))?")
PITCH = re.compile(r"([\^_=]?)([A-Ga-g])([,']*)")
NOTE = re.compile(r"\s*(\(3)?(\.)?(z|\[[^\]]+\]|[\^_=]?[A-Ga-g][,']*)(\d*)(/\d*)?(-)?")


class NotationError(Exception):
    """Something that cannot be read. Whoever knows the line adds it."""


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple
    bass: int

    def voiced_from(self, low):
        """The inversion within the octave above `low`, so that one chord leads to the next by small steps."""
        rootless = len(self.intervals) > 4
        return sorted(low + (self.root + step - low) % 12 for step in self.intervals[rootless:])


@dataclass
class Step:
    """Something that starts at a time and lasts: a chord, a tune's pitches or a grid's mark."""

    start: Fraction
    length: Fraction
    value: object


def pitch_class(name):
    return (LETTERS[name[0]] + ACCIDENTALS[name[1:]]) % 12


def key_signature(key):
    """What the key adds to each letter: 'Gm' gives {'B': -1, 'E': -1}."""
    match = re.fullmatch(r"([A-G])([#b]?)(m?)", key)
    if not match:
        raise NotationError(f"'{key}' is not a key")
    sharps = "FCGDAEB".index(match[1]) - 1 + 7 * ACCIDENTALS[match[2]] - 3 * len(match[3])
    return dict.fromkeys("FCGDAEB"[:sharps], 1) if sharps >= 0 else dict.fromkeys("BEADGCF"[:-sharps], -1)


def fill(bars, count):
    """Expands 'bar*3', then goes round the bars until there are `count`."""
    written = []
    for bar in bars:
        match = re.fullmatch(r"(.*?)\s*\*(\d+)", bar.strip())
        written += [match[1]] * int(match[2]) if match else [bar.strip()]
    if not written or count % len(written):
        raise NotationError(f"{len(written)} bars do not fill a section of {count}")
    return written * (count // len(written))


def read_steps(bars, bar_length):
    """Shares each bar evenly among its marks. '.' is a rest."""
    if not all(bars):
        raise NotationError("a bar is empty")
    return [
        Step((number + Fraction(place, len(bar))) * bar_length, bar_length / len(bar), mark)
        for number, bar in enumerate(bars)
        for place, mark in enumerate(bar)
        if mark != "."
    ]


def join_held(steps):
    """Lets each '-' lengthen the step before it."""
    joined = []
    for step in steps:
        if step.value != "-":
            joined.append(step)
        elif joined and joined[-1].start + joined[-1].length == step.start:
            joined[-1].length += step.length
        else:
            raise NotationError("a '-' has nothing to hold")
    return joined


def read_chord(symbol):
    match = CHORD.fullmatch(symbol)
    if not match or match[2] not in QUALITIES:
        raise NotationError(f"'{symbol}' is not a chord")
    return Chord(pitch_class(match[1]), QUALITIES[match[2]], pitch_class(match[3] or match[1]))


def read_chords(text, count, bar_length):
    steps = join_held(read_steps([bar.split() for bar in fill(text.split("|"), count)], bar_length))
    return [Step(step.start, step.length, read_chord(step.value)) for step in steps]


def read_pitches(text, signature):
    return tuple(
        (72 if letter.islower() else 60)
        + LETTERS[letter.upper()]
        + (ACCIDENTALS[accidental] if accidental else signature.get(letter.upper(), 0))
        + 12 * (octaves.count("'") - octaves.count(","))
        for accidental, letter, octaves in PITCH.findall(text)
    )


def read_bar(bar, unit):
    """Yields (pitches as written, length, staccato, tied) for each note or rest."""
    place = triplet = 0
    while place < len(bar):
        match = NOTE.match(bar, place)
        if not match:
            raise NotationError(f"cannot read '{bar[place:].strip()}'")
        place = match.end()
        length = unit * int(match[4] or 1) / (int(match[5][1:] or 2) or 1 if match[5] else 1)
        triplet = 3 if match[1] else triplet - 1
        yield match[3], length * Fraction(2, 3) if triplet > 0 else length, bool(match[2]), bool(match[6])


def read_tune(text, count, bar_length, unit, signature):
    steps, time, tied = [], Fraction(0), False
    for number, bar in enumerate(fill(text.split("|"), count), 1):
        for written, length, staccato, ties in read_bar(bar, unit):
            if tied and steps:
                steps[-1].length += length
            elif written != "z":
                steps.append(Step(time, length / 2 if staccato else length, read_pitches(written, signature)))
            time, tied = time + length, ties
        if time != number * bar_length:
            units = (time - (number - 1) * bar_length) / unit
            raise NotationError(f"the bar '{bar}' has {units} units, not {bar_length / unit}")
    return steps
