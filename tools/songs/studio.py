"""Records each voice, balances the voices by their measured loudness, and masters the song and its preview."""

import fcntl
import hashlib
import os
import re
import shutil
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

STEM_LOUDNESS = -30  # decibels of a lead, with headroom for the sum
SONG_LOUDNESS = -14.5
EAR = "highpass 60 treble 4 1700"  # roughly how the ear weighs frequencies
POLISH = "equalizer 320 1q -1.5 treble 2.5 7000"
GLUE = "compand 0.004,0.15 6:-70,-70,-26,-26,0,-12 0 -34"
CEILING = -1.5  # MP3 coding overshoots a little
FADE_OUT = 0.6
DRIEST = -10  # sox has no weaker reverb


@dataclass(frozen=True)
class Recording:
    """All that decides the sound."""

    voices: tuple
    midi: bytes
    take: int  # seconds from one voice's start in the MIDI file to the next one's
    tempo: float
    seconds: float
    preview: tuple  # start and length
    soundfont: Path


def run(folder, command, *paths):
    done = subprocess.run([*command.split(), *paths], cwd=folder, capture_output=True, text=True)
    if done.returncode:
        raise RuntimeError(f"{command}: {done.stderr}")
    return done.stderr


def measure(folder, wave, effects, row):
    return float(re.search(row + r" dB\s+(\S+)", run(folder, f"sox {wave} -n {effects} stats -w 1.5"))[1])


def loudness(folder, wave):
    """Of the loudest few seconds, so that a voice's rests do not count."""
    return measure(folder, wave, EAR, "RMS Pk")


def record_takes(folder, recording):
    """All in one go, since starting the synthesiser costs more than playing a voice."""
    (folder / "takes.mid").write_bytes(recording.midi)
    run(folder, "fluidsynth -niq -R0 -C0 -g 0.5 -r 44100 -O s24 -o synth.dynamic-sample-loading=1 -F takes.wav",
        recording.soundfont.resolve(), "takes.mid")


def make_stem(folder, recording, number, voice):
    """Gives the sox arguments that put the voice into the mix at its level."""
    name = f"stem{number}"
    take = f"trim {number * recording.take} {recording.seconds}"
    delay = voice.echo * 60000 / recording.tempo
    echo = f"echo 1 0.6 {delay:.0f} 0.24 {2 * delay:.0f} 0.09" if delay else ""
    reverb = f"reverb 58 55 85 100 22 {voice.reverb}" if voice.reverb >= DRIEST else ""
    run(folder, f"sox takes.wav {name}.wav {take} highpass {voice.cut} {echo} {reverb}")
    gain = STEM_LOUDNESS + voice.level - loudness(folder, f"{name}.wav")
    return f"-v {10 ** (gain / 20):.4f} {name}.wav"


def master(folder, recording):
    record_takes(folder, recording)
    inputs = [make_stem(folder, recording, number, voice) for number, voice in enumerate(recording.voices)]
    run(folder, f"sox {'-m' if len(inputs) > 1 else ''} {' '.join(inputs)} mix.wav {POLISH} {GLUE}")
    gain = SONG_LOUDNESS - loudness(folder, "mix.wav")
    # sox clips at full scale between its effects, so the limiter's own gain stage does the raising.
    run(folder, f"sox mix.wav loud.wav {limiter(gain)}")
    trim = min(0, CEILING - measure(folder, "loud.wav", "", "Pk lev"))
    run(folder, f"sox -R loud.wav -b 16 song.wav gain {trim:.2f} fade h 0 {recording.seconds} {FADE_OUT}")
    start, length = recording.preview
    run(folder, f"sox -R song.wav preview.wav trim {start} {length} fade h 0.01 {length} 0.25")
    run(folder, "lame --quiet -V 3 song.wav song.mp3")
    run(folder, "lame --quiet -V 5 preview.wav preview.mp3")


def limiter(gain):
    knee = -6 - gain
    return f"compand 0.0001,0.06 2:-90,{gain - 90:.2f},{knee:.2f},-6,0,-3 0 -90 0.002"


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quorvina-songs"


def produce(recording, song_path, preview_path):
    """Writes both MP3 files. What any build folder has rendered before is taken from the user's cache."""
    recipe = repr(recording).encode() + Path(__file__).read_bytes() + str(recording.soundfont.stat().st_size).encode()
    entry = cache_folder() / hashlib.sha256(recipe).hexdigest()[:32]
    entry.mkdir(parents=True, exist_ok=True)
    with open(entry / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not (entry / "complete").exists():
            with tempfile.TemporaryDirectory() as folder:
                master(Path(folder), recording)
                for name in ("song.mp3", "preview.mp3"):
                    shutil.copyfile(Path(folder) / name, entry / name)
            (entry / "complete").touch()
    shutil.copyfile(entry / "song.mp3", song_path)
    shutil.copyfile(entry / "preview.mp3", preview_path)
