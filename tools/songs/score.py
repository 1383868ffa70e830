"""Reads a score into its settings, voices and sections."""

import re
from contextlib import contextmanager
from dataclasses import dataclass, field, replace
from fractions import Fraction

from notation import NotationError, key_signature


class ScoreError(Exception):
    """A fault in a score, worded as a compiler would: file, line, message."""


@dataclass(frozen=True)
class Line:
    path: str
    number: int
    text: str
    sign: str = ""

    def error(self, message):
        return ScoreError(f"{self.path}:{self.number}: error: {message}")

    @contextmanager
    def blamed(self):
        try:
            yield
        except (NotationError, ValueError, ZeroDivisionError) as fault:
            raise self.error(fault) from None


@dataclass(frozen=True)
class Voice:
    name: str = ""
    program: int = 0  # General MIDI, counted from 0; for the drums, the kit
    role: str = ""
    level: float = 0  # decibels beside a lead
    reverb: float = -3  # decibels; below -10 it is dry
    cut: int = 140  # hertz below which the voice makes room for the bass
    pan: int = 0  # -63 to 63
    low: int = 55  # the lowest pitch of its chords and roots
    octave: int = 0
    gate: float = 0.92  # the share of its length for which a note sounds
    strum: int = 0  # milliseconds between the notes of a chord
    echo: float = 0  # quarter notes
    pump: int = 0  # 1 to duck under every beat


ROLES = {
    "lead": Voice(),
    "double": Voice(level=-6.5, reverb=-1),
    "comp": Voice(level=-6.5, reverb=-5, cut=120),
    "pad": Voice(level=-10.5, reverb=2, cut=180, gate=1),
    "sparkle": Voice(level=-11, reverb=2, cut=250, low=72),
    "bass": Voice(level=-3, reverb=-40, cut=32, low=33, gate=0.88),
    "drums": Voice(level=-2, reverb=-10, cut=32),
}


def positive(text):
    if not 0 < float(text) < 1000:
        raise NotationError(f"{text} is out of range")
    return float(text)


# A setting before the first section holds for the song; inside a section, for that section.
SETTINGS = {
    "tempo": positive,
    "meter": lambda text: 4 * Fraction(text),
    "unit": lambda text: Fraction(4, int(text)),
    "key": key_signature,
    "swing": positive,
    "transpose": int,
    "force": positive,
    "width": positive,
    "hand": positive,
    "speed": positive,
    "speed2d": positive,
}
DEFAULTS = {
    "tempo": 120, "meter": Fraction(4), "unit": Fraction(1, 2), "key": {}, "swing": 0.5, "transpose": 0, "force": 1,
    "width": 1.5, "hand": 4, "speed": 10, "speed2d": 8,
}


@dataclass
class Section:
    name: str
    bars: int
    heading: Line
    settings: dict
    lines: dict = field(default_factory=dict)  # by voice, "chords" or "chart": a list of Line


@dataclass
class Score:
    settings: dict = field(default_factory=DEFAULTS.copy)
    voices: dict = field(default_factory=dict)
    grooves: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)
    order: list = field(default_factory=list)
    preview: Section = None


def lines_of(path):
    for number, text in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        text = re.sub(r"(^|\s)#.*", "", text).strip()
        if text:
            yield Line(str(path), number, text)


def look_up(table, name, kind):
    if name not in table:
        raise NotationError(f"there is no {kind} '{name}'")
    return table[name]


class Reader:
    def __init__(self):
        self.score = Score()
        self.section = None
        self.written = set()  # the lines that the open section has of its own

    def read(self, line):
        part = re.fullmatch(r"(\w+)\s*([:@=<])\s*(.+)", line.text)
        if part:
            return self.read_part(part[1], replace(line, sign=part[2], text=part[3]))
        word, *rest = line.text.split()
        if word in SETTINGS:
            (self.section or self.score).settings[word] = SETTINGS[word](" ".join(rest))
        elif word == "voice" and len(rest) >= 3:
            self.read_voice(*rest)
        elif word == "groove" and len(rest) >= 2:
            self.score.grooves[rest[0]] = replace(line, text=" ".join(rest[1:]))
        elif word == "section" and (len(rest) == 2 or len(rest) == 4 and rest[2] == "from"):
            self.open_section(line, rest[0], int(positive(rest[1])), rest[3:])
        elif word == "play":
            self.score.order += [look_up(self.score.sections, name, "section") for name in rest]
        elif word == "preview":
            self.score.preview = look_up(self.score.sections, " ".join(rest), "section")
        else:
            raise NotationError(f"cannot read '{line.text}'")

    def read_voice(self, name, program, role, *options):
        voice = replace(look_up(ROLES, role, "role"), name=name, program=int(program), role=role)
        if name in ("chords", "chart"):
            raise NotationError(f"a voice cannot be called '{name}'")
        if not 0 <= voice.program < 128:
            raise NotationError(f"there is no instrument {program}")
        for option in options:
            key, _, value = option.partition("=")
            voice = replace(voice, **{key: look_up(Voice.__annotations__, key, "voice option")(value)})
        self.score.voices[name] = voice

    def open_section(self, line, name, bars, parents):
        parent = look_up(self.score.sections, parents[0], "section") if parents else None
        settings = dict((parent or self.score).settings)
        self.section = Section(name, bars, line, settings, dict(parent.lines) if parent else {})
        self.score.sections[name] = self.section
        self.written = set()

    def read_part(self, name, line):
        if not self.section:
            raise NotationError("music comes before the first section")
        if name not in ("chords", "chart"):
            look_up(self.score.voices, name, "voice")
        if line.text == "off":
            self.section.lines.pop(name, None)
        else:
            self.section.lines[name] = (self.section.lines[name] if name in self.written else []) + [line]
            self.written.add(name)


def read_score(path, grooves_path):
    reader = Reader()
    last = Line(str(path), 1, "")
    for line in [*lines_of(grooves_path), *lines_of(path)]:
        with line.blamed():
            reader.read(line)
        last = line if line.path == last.path else last
    if reader.score.preview not in reader.score.order:
        raise last.error("a score ends with 'play' and its sections, and 'preview' and one of them")
    return reader.score
