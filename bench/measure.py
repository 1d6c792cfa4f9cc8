"""What every benchmark shares: a scratch installation, timing, and the rows of the table."""

import os
import shutil
import subprocess
import time
from dataclasses import dataclass
from pathlib import Path

BUILD = Path(__file__).resolve().parent.parent / "build" / "release"
REPEATS = 3


@dataclass
class Timing:
    seconds: float
    peak_mib: float


@dataclass
class Row:
    """One comparison: how many times as fast as `peer` the suite's program was."""

    work: str
    peer: str
    ours: Timing
    theirs: Timing
    target: float  # the least ratio wanted
    memory_target: int  # the most memory wanted, in MiB

    @property
    def ratio(self):
        return self.theirs.seconds / self.ours.seconds


class Workbench:
    """A fresh installation under build/bench, and a directory `work` for inputs and results."""

    def __init__(self):
        self.root = BUILD.parent / "bench"
        self.home = self.root / "molvex"
        self.work = self.root / "work"
        shutil.rmtree(self.root, ignore_errors=True)
        self.work.mkdir(parents=True)
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.home],
                       check=True, stdout=subprocess.DEVNULL)

    def program(self, name):
        return self.home / "bin" / name

    def time(self, command, answers="", variables=None, output=os.devnull, repeats=REPEATS):
        """Runs `command` in `work`; gives its best wall-clock time and its highest peak memory."""
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith("MVX")}
        environment.update(MVXHOME=str(self.home), **(variables or {}))
        # GNU time reads the peak: a child of this process would start with Python's own.
        peak_file = self.root / "peak"
        seconds, peaks = [], []
        for _ in range(repeats):
            with open(self.work / output, "wb") as sink:
                start = time.perf_counter()
                subprocess.run(["time", "-f", "%M", "-o", peak_file, *command], check=True,
                               input=answers.encode(), stdout=sink, cwd=self.work, env=environment)
                seconds.append(time.perf_counter() - start)
            peaks.append(int(peak_file.read_text()) / 1024)
        return Timing(min(seconds), max(peaks))
