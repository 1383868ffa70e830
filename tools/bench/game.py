"""The game under playtest, as a player who is past the guide, owns every song and meets no pop-up or advertisement."""

import json
import os
import subprocess
import tempfile
from pathlib import Path

LEVELS = "Assets/_Resources/Level/Data"
HOME = "InternalStartPlayUIPanel"
FRAME = 1 / 60
SCENES = 3

DONE_ONCE = """ExternalResurrectionGuide GuideInternalStart MusicGuide_ RateUsNumber_ LuckyDrawStartShow_ AdDisableData_
    ChallengeLevelStartShow_ GoLuckyDrawStartUIShow_ ChallengeLevelStartUIShow_""".split()
NO_OFFERS = "_".join("0" * 500)  # each visit home uses up one code, and these name no offer


class Build:
    """The programs and the content to measure, and a folder for all that they write."""

    def __init__(self, folder, scratch):
        self.bin, self.content, self.scratch = folder / "bin", folder / "content", scratch
        self.levels = {path.stem: json.loads(path.read_text()) for path in sorted((self.content / LEVELS).iterdir())}
        self.busiest = max(self.levels, key=lambda song: len(self.levels[song]["elements"]))
        self.shader_cache = self.new_folder()

    def new_folder(self):
        return Path(tempfile.mkdtemp(dir=self.scratch))

    def environment(self, shader_cache=None):
        cache = shader_cache or self.shader_cache
        return {**os.environ, "LIBGL_ALWAYS_SOFTWARE": "1", "MESA_SHADER_CACHE_DIR": str(cache)}

    def prefs(self):
        prefs = {key: 1 for key in DONE_ONCE}
        prefs.update(ExternalGuide=4, NewRoleOnTrialData_=2, AutoLoginUIPanelTimer_="2027_3_1")
        prefs.update(_PushAutoOrder_=NO_OFFERS, _HomePushAutoOrder_=NO_OFFERS, PlayerPlayMusicID_=self.busiest)
        for song in self.levels:
            prefs.update({f"MusicUnlock_{song}": 1, f"MusicStarCrownCount_{song}": 3})
        return prefs


def process_figure(process, file, name):
    """One number of the kernel's account of a process."""
    rows = (line.split() for line in Path(f"/proc/{process.pid}/{file}").read_text().splitlines())
    return next(int(row[1]) for row in rows if row[0] == name + ":")


def megabytes(process, name="VmRSS"):
    return process_figure(process, "status", name) * 1024 / 1e6


class Game:
    def __init__(self, build, scene=None, content=None, shader_cache=None, data=None, settings=None):
        data = data or build.new_folder()
        settings = dict(settings or {})
        if scene is not None:
            settings["developer"] = {"isDebug": True, "themeIndex": scene}
        if settings:
            (data / "settings.json").write_text(json.dumps(settings))
        options = ["--data", data, "--prefs", json.dumps(build.prefs()), "--content", content or build.content]
        self.process = subprocess.Popen([build.bin / "playtest", *options], env=build.environment(shader_cache),
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.bytes_sent = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()

    def attempt(self, command):
        self.bytes_sent += self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game has ended"}')

    def do(self, command):
        reply = self.attempt(command)
        if not reply["ok"]:
            raise RuntimeError(f"`{command}` failed: {reply['error']}")
        return reply

    def state(self):
        return self.do("state")

    def times(self):
        return self.do("times")["frames"]

    def bytes_read(self):
        """From any file, by any thread, apart from our own commands."""
        return process_figure(self.process, "io", "rchar") - self.bytes_sent

    def wait_until(self, holds, what):
        for _ in range(1200):
            if holds():
                return
            self.do(f"wait {FRAME}")
        raise RuntimeError(f"gave up waiting for {what}: {self.state()}")

    def tap(self, path):
        self.wait_until(lambda: self.attempt(f"tap {path}")["ok"], path)

    def wait_for_home(self):
        def is_home():
            screens = self.state()["screens"]
            return HOME in screens and "LoadingUIPanel" not in screens

        self.wait_until(is_home, "the home screen")

    def start_run(self):
        self.wait_until(lambda: self.attempt(f"tap {HOME}/playButton")["ok"] and self.state()["playing"], "the run")
