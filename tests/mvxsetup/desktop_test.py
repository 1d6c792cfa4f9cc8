#!/usr/bin/env python3
"""Uses the installed mvxsetup on a real X server, with real pointer and key events.

usage: desktop_test.py CMAKE BUILD_DIRECTORY

Each step waits for its effect to show, however long a busy machine takes over it.
"""

import contextlib
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE = 120  # seconds

# Places in the setup window, as shares of its width and height. They follow zdsetup.dat.
PREFERENCES = (0.13, 0.27)
LANGUAGE = (0.64, 0.11)
INCHES = (0.80, 0.18)
BATCH_SERVER = (0.70, 0.55)
SAVE = (0.76, 0.94)
EXIT = (0.91, 0.94)


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            sys.exit(f"gave up waiting for {what}")
        time.sleep(0.05)
    return result


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout


def visible_windows():
    return xdotool("search", "--onlyvisible", "--class", "mvxsetup").split()


class Window:
    """The setup window, on a screen that Xvfb keeps in a file as an X window dump."""

    def __init__(self, screen_file):
        self.screen_file = screen_file
        (window,) = wait_for("the window", visible_windows)
        shell = xdotool("getwindowgeometry", "--shell", window)
        self.geometry = {k: int(v) for k, v in (line.split("=") for line in shell.split())}

    def point(self, place):
        g = self.geometry
        return g["X"] + int(place[0] * g["WIDTH"]), g["Y"] + int(place[1] * g["HEIGHT"])

    def click(self, place):
        xdotool("mousemove", *self.point(place), "click", 1)

    def has_control_at(self, place):
        """True when the column of pixels around `place` crosses an edge."""
        dump = self.screen_file.read_bytes()
        header = struct.unpack(">25I", dump[:100])
        header_size, row_size, colours = header[0], header[12], header[19]
        x, y = self.point(place)
        reach = self.geometry["HEIGHT"] // 25
        column = header_size + 12 * colours + 4 * x
        starts = (column + row * row_size for row in range(y - reach, y + reach))
        return len({dump[start : start + 3] for start in starts}) > 1


def choose_french_and_inches(window, site_file):
    wait_for("the first page", lambda: window.has_control_at(LANGUAGE))
    assert not window.has_control_at(BATCH_SERVER)
    window.click(PREFERENCES)
    wait_for("the preferences", lambda: window.has_control_at(BATCH_SERVER))
    window.click(INCHES)
    # The button stays down: a release that came late would pick the entry under the pointer.
    xdotool("mousemove", *window.point(LANGUAGE), "mousedown", 1)
    wait_for("the list of languages", lambda: len(visible_windows()) == 2)
    xdotool("key", "Down", "Down", "Return")
    wait_for("the list to close", lambda: len(visible_windows()) == 1)
    xdotool("mouseup", 1)
    window.click(SAVE)
    wait_for("the saved file", lambda: "MVXUNITS" in site_file.read_text())
    window.click(EXIT)


def first_words_of_setmvx(home, directory):
    result = subprocess.run([home / "bin/setmvx"], cwd=directory, input="\n", encoding="utf-8",
                            capture_output=True, timeout=PATIENCE, check=False)
    return result.stdout


def main(cmake, build, scratch):
    home = scratch / "molvex"
    site_file = home / "client/instsite/environ.cfg"
    subprocess.run([cmake, "--install", build, "--prefix", home], check=True,
                   stdout=subprocess.DEVNULL)
    for name in list(os.environ):
        if name.startswith(("MVX", "QT_", "WAYLAND_", "XDG_")):
            del os.environ[name]
    os.environ.update(MVXHOME=str(home), HOME=str(scratch))
    # For a build with sanitizers: the desktop's message bus keeps a block to the end.
    (scratch / "leaks").write_text("leak:libdbus\n")
    os.environ["LSAN_OPTIONS"] = f"suppressions={scratch / 'leaks'}"

    # Without -noreset the server would start afresh whenever its last client leaves.
    with running("Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset",
                 "-fbdir", scratch, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                 text=True) as server:
        number = server.stdout.readline().strip()
        assert number, "Xvfb did not start"
        os.environ["DISPLAY"] = ":" + number
        with running(home / "bin/mvxsetup") as program:
            choose_french_and_inches(Window(scratch / "Xvfb_screen0"), site_file)
            assert program.wait(PATIENCE) == 0

    settings = site_file.read_text().splitlines()
    assert "MVXUNITS=inch" in settings and "MVXLANG=fra" in settings, settings
    question = first_words_of_setmvx(home, scratch)
    assert "Fichier SET à traduire" in question, question


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(sys.argv[1], sys.argv[2], Path(temporary))
