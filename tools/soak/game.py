"""One install of the game, played through playtest over many launches."""

import json
import select
import shlex
import shutil
import sqlite3
import subprocess

# The game logs these when an advertisement fails, as it is made to here.
EXPECTED_ERRORS = ("error: App open ad failed",)
LONGEST_REPLY = 300  # real seconds; a sanitizer on a busy machine is slow


class Fault(Exception):
    """The game did something that it must never do."""


class Game:
    """Keeps what it takes to repeat the latest launch: the save as it was, the arguments and the commands."""

    def __init__(self, program, folder):
        self.program, self.folder = program, folder
        self.data = folder / "data"
        self.data.mkdir(parents=True)
        self.process = None

    def launch(self, options):
        before = self.folder / "data-before"
        shutil.rmtree(before, ignore_errors=True)
        shutil.copytree(self.data, before)
        self.options, self.commands = options, []
        self.store, self.store_version = None, None
        with open(self.folder / "log", "w") as log:
            self.process = subprocess.Popen(
                [self.program, "--data", self.data, *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log
            )
        self.log = open(self.folder / "log", errors="replace")

    def send(self, command):
        self.commands.append(command)
        self.process.stdin.write(command.encode() + b"\n")
        self.process.stdin.flush()

    def ask(self, command):
        self.send(command)
        if not self.has_replied(within=LONGEST_REPLY):
            raise Fault(f"the game hangs at `{command}`")
        line = self.process.stdout.readline()
        if not line:
            raise Fault(f"the game ended with status {self.process.wait()} at `{command}`\n{self.log.read()[-4000:]}")
        return json.loads(line)

    def has_replied(self, within):
        return bool(select.select([self.process.stdout], [], [], within)[0])

    def saved(self):
        """The values as they are on the disk now, which is what a kill would leave."""
        if not self.store:
            self.store = sqlite3.connect(f"{(self.data / 'prefs.db').as_uri()}?mode=ro", uri=True)
        version = self.store.execute("PRAGMA data_version").fetchone()
        if version != self.store_version:
            self.store_version, self.values = version, dict(self.store.execute("SELECT key, value FROM prefs"))
        return self.values

    def check_log(self):
        for line in self.log.read().splitlines():
            if line.startswith(("error:", "warning:")) and not line.startswith(EXPECTED_ERRORS):
                raise Fault(f"the game logged `{line}`")

    def quit(self):
        self.close_store()
        self.process.communicate()
        if self.process.returncode != 0:
            raise Fault(f"the game quit with status {self.process.returncode}\n{self.log.read()[-4000:]}")
        self.check_log()

    def kill(self, command=None, after=0):
        """Ends the game without warning, so many real seconds into a command or else at its end."""
        self.close_store()
        if command:
            self.send(command)
        if after:
            self.has_replied(within=after)
        self.process.kill()
        self.process.wait()

    # An open reader would keep the store's log alive, and spare the next launch its recovery.
    def close_store(self):
        if self.store:
            self.store.close()
        self.store = None

    def write_replay(self):
        (self.folder / "commands").write_text("".join(command + "\n" for command in self.commands))
        script = self.folder / "replay"
        script.write_text(
            '#!/bin/sh\ncd "$(dirname "$0")" && rm -rf data && cp -r data-before data\n'
            f"{shlex.join([str(self.program), '--data', 'data', *self.options])} < commands\n"
        )
        script.chmod(0o755)
        return script
