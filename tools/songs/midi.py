"""Writes the voices as a standard MIDI file whose ticks are milliseconds."""

import struct

TICKS_PER_QUARTER = 500  # at the default tempo a quarter lasts 500 ms
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
PAN, EXPRESSION, ALL_SOUND_OFF = 10, 11, 120
END_OF_TRACK = b"\x00\xff\x2f\x00"
DRUM_CHANNEL = 9
PUMP = (72, 84, 100, 116, 127)  # the expression at each eighth of a beat


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def voice_events(voice, notes, beats):
    events = [(0, PROGRAM, voice.program), (0, CONTROL, PAN, 64 + max(-63, min(voice.pan, 63)))]
    for note in notes:
        events.append((note.start, NOTE_ON, note.pitch, note.velocity))
        events.append((note.start + note.length, NOTE_OFF, note.pitch, 0))
    for beat, following in zip(beats, beats[1:]) if voice.pump else []:
        events += [(beat + (following - beat) * n / 8, CONTROL, EXPRESSION, level) for n, level in enumerate(PUMP)]
    return events


def takes_file(parts, beats, take_seconds):
    """Each (voice, notes) plays alone in a take of its own, one take after another."""
    events = []
    for number, (voice, notes) in enumerate(parts):
        channel = DRUM_CHANNEL if voice.role == "drums" else 0
        take = [*voice_events(voice, notes, beats), (take_seconds - 0.5, CONTROL, ALL_SOUND_OFF, 0)]
        events += [(number * take_seconds + time, status | channel, *data) for time, status, *data in take]

    track, now = bytearray(), 0
    # Sorted by status too: a note that ends where the same pitch starts again must end first.
    for tick, *message in sorted((round(time * 1000), *message) for time, *message in events):
        track += variable_length(tick - now) + bytes(message)
        now = tick
    track += END_OF_TRACK
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_QUARTER) + b"MTrk" + struct.pack(">I", len(track)) + track
