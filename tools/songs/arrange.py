"""Plays a score through: every note of every voice, in seconds."""

import random
from dataclasses import dataclass, replace
from fractions import Fraction

from notation import NotationError, Step, fill, join_held, read_chords, read_steps, read_tune
from score import Section, look_up

LEAD_IN = 0.05  # seconds of silence, so that the file does not open on a transient
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "swish": 40, "floor": 43, "hat": 42, "pedal": 44, "low": 45,
    "open": 46, "mid": 47, "crash": 49, "high": 50, "ride": 51, "bell": 53, "tambourine": 54, "splash": 55,
    "cowbell": 56, "bongo": 60, "slap": 62, "conga": 63, "tumba": 64, "timbale": 65, "shaker": 70, "clave": 75,
    "block": 76, "lowblock": 77, "triangle": 81, "sleigh": 83, "castanet": 85,
}
STROKES = {"X": 120, "x": 98, "o": 66, **{str(level): 38 + 9 * level for level in range(1, 10)}}


@dataclass(frozen=True)
class Note:
    start: float
    length: float
    pitch: int
    velocity: int


@dataclass
class Passage:
    """One playing of a section."""

    section: Section
    start: float
    notes: dict  # by voice

    def seconds(self, quarters):
        settings = self.section.settings
        swung = settings["swing"] - 0.5 if quarters % 1 == Fraction(1, 2) else 0
        return self.start + (float(quarters) + swung) * 60 / settings["tempo"]

    @property
    def quarters(self):
        return self.section.bars * self.section.settings["meter"]

    @property
    def end(self):
        return self.seconds(self.quarters)


def bar_count(line, separator=None):
    return sum(int(bar.partition("*")[2] or 1) for bar in line.text.split(separator))


def read_lines(section, name, separator, read):
    """Reads a part that may be written over several lines. A fault is blamed on the line that has it."""
    lines = section.lines[name]
    for line in lines:
        with line.blamed():
            read(line.text, bar_count(line, separator))
    with lines[-1].blamed():
        return read((separator or " ").join(line.text for line in lines), section.bars)


def read_grid(section, name):
    def read(text, bars):
        return read_steps(fill(text.split(), bars), section.settings["meter"])

    return read_lines(section, name, None, read)


class Band:
    """Works out what each voice plays in one section, as steps whose value is (pitches, velocity)."""

    def __init__(self, score, section):
        self.score, self.section, self.meter = score, section, section.settings["meter"]
        if "chords" not in section.lines:
            raise section.heading.error("the section has no chords")
        self.chords = read_lines(section, "chords", "|", lambda text, bars: read_chords(text, bars, self.meter))

    def chord_at(self, time):
        return [step.value for step in self.chords if step.start <= time][-1]

    def stress(self, time):
        return 104 if time % self.meter == 0 else 98 if time % 1 == 0 else 92 if time % Fraction(1, 2) == 0 else 84

    def play(self, voice):
        line = self.section.lines[voice.name][0]
        with line.blamed():
            if voice.role == "drums":
                return self.drums(voice)
            if line.sign == "@":
                return [self.figure(voice, step) for step in join_held(read_grid(self.section, voice.name))]
            if line.sign == ":":
                return self.tune(voice.name)
            if look_up(self.section.lines, line.text, "tune")[0].sign != ":":
                raise NotationError(f"'{line.text}' has no tune of its own here")
            return [step if line.sign == "=" else self.harmony(step) for step in self.tune(line.text)]

    def tune(self, name):
        def read(text, bars):
            return read_tune(text, bars, self.meter, self.section.settings["unit"], self.section.settings["key"])

        steps = read_lines(self.section, name, "|", read)
        return [replace(step, value=(step.value, self.stress(step.start))) for step in steps]

    def harmony(self, step):
        """The nearest note of the chord that is a third or more below the tune."""
        pitches, velocity = step.value
        return replace(step, value=(self.chord_at(step.start).voiced_from(min(pitches) - 14)[-1:], velocity))

    def figure(self, voice, step):
        chord, mark = self.chord_at(step.start), step.value
        root, bass = (voice.low + (note - voice.low) % 12 for note in (chord.root, chord.bass))
        coming = voice.low + (self.chord_at((step.start + step.length) % self.length).bass - voice.low) % 12
        third, fifth, seventh = (*chord.intervals, 12)[1:4]
        voiced = chord.voiced_from(voice.low)
        marks = {
            "1": [bass], "2": [root + 2], "3": [root + third], "4": [root + 5], "5": [root + fifth], "6": [root + 9],
            "7": [root + seventh], "8": [bass + 12], "t": [root + 12 + third], "v": [root + fifth - 12],
            "<": [coming - 1], ">": [coming + 1], "p": [root, root + 7, root + 12], "x": voiced, "X": voiced,
            **{name: [voiced[n % len(voiced)] + 12 * (n // len(voiced))] for n, name in enumerate("abcdefg")},
        }
        velocity = self.stress(step.start) + {"x": -10, "X": 10}.get(mark, 0)
        return replace(step, value=(look_up(marks, mark, "figure mark"), velocity))

    @property
    def length(self):
        return self.section.bars * self.meter

    def drums(self, voice):
        bars = fill(" ".join(line.text for line in self.section.lines[voice.name]).split(), self.section.bars)
        return [
            replace(step, start=step.start + number * self.meter)
            for number, bar in enumerate(bars)
            for name in bar.split("+")
            if name != "."
            for step in self.groove(look_up(self.score.grooves, name, "groove"))
        ]

    def groove(self, line):
        with line.blamed():
            return [
                Step(step.start, step.length, ([look_up(DRUMS, drum, "drum")], look_up(STROKES, step.value, "stroke")))
                for drum, _, grid in (row.partition("=") for row in line.text.split())
                for step in read_steps([grid], self.meter)
            ]


def perform(passage, voice, steps, touch):
    settings = passage.section.settings
    shift = 0 if voice.role == "drums" else settings["transpose"] + 12 * voice.octave
    for step in steps:
        pitches, velocity = step.value
        start = passage.seconds(step.start)
        length = (passage.seconds(step.start + step.length) - start) * voice.gate
        for place, pitch in enumerate(pitches):
            if not 0 <= pitch + shift < 128:
                raise passage.section.lines[voice.name][0].error("a note is out of range")
            late = place * voice.strum / 1000
            struck = round(velocity * settings["force"]) + touch.randint(-4, 4)
            yield Note(start + late, max(length - late, 0.02), pitch + shift, max(1, min(struck, 127)))


def arrange(score):
    passages = []
    touch = random.Random(0)  # uneven as a player is, yet the same in every build
    for section in score.order:
        passage = Passage(section, passages[-1].end if passages else LEAD_IN, {})
        band = Band(score, section)
        for voice in score.voices.values():
            if voice.name in section.lines:
                passage.notes[voice.name] = list(perform(passage, voice, band.play(voice), touch))
        passages.append(passage)
    return passages
