#!/usr/bin/python3
"""The command line as a user meets it. With no display at all, --help and
--version answer, also behind Qt's own options. On a private X screen,
every option that Qt and its X platform plugin document passes through to
them, and the program shows its window; what nobody knows is refused with
exit code 2 and says what it refused.

    command_line_test.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from desktop_session import check, start_screen, summary, wait_for, xdotool  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
ENGLISH = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": ""}
WINDOW_SYSTEM = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")

# Answered before any window system is reached.
ANSWERED = [
    (["--version"], "cartouchery 1.00"),
    (["-v"], "cartouchery 1.00"),
    (["--help"], "--version"),
    (["-h"], "--version"),
    (["-title", "foo", "--version"], "cartouchery 1.00"),
    (["-platform", "xcb", "-style", "fusion", "--help"], "--version"),
]

# Qt's own options (QGuiApplication, QApplication) and those of its X
# platform plugin, each of which must reach Qt and start the program.
PASSED_THROUGH = [
    ["-title", "foo"], ["--title", "foo"], ["-qwindowtitle", "foo"],
    ["-name", "foo"],
    ["-icon", "x.png"], ["-qwindowicon", "x.png"],
    ["-testability"],
    ["-geometry", "+10+10"], ["-qwindowgeometry", "+10+10"],
    ["-display", "DISPLAY"],
    ["-platform", "xcb"], ["-platformpluginpath", "/nonexistent"],
    ["-style", "fusion"], ["-stylesheet", "/nonexistent.qss"],
    ["-reverse"], ["-widgetcount"], ["-session", "foo"],
    ["-nograb"], ["-dograb"],
    ["-title", "foo", "-name", "bar", "-style", "fusion", "-icon", "x.png"],
]

# What neither Qt nor the program knows.
REFUSED = [
    (["--bogus"], "Unknown option 'bogus'"),
    (["-title", "foo", "--bogus"], "Unknown option 'bogus'"),
    (["ANNA.bmp"], "opens no files: ANNA.bmp"),
    (["-title", "foo", "ANNA.bmp", "-style", "fusion"], "opens no files: ANNA.bmp"),
]


# The first of the user's languages that the program speaks, English
# included, answers --help, in Qt's words (the usage line) as in its own.
LANGUAGES = [
    ({"LANG": "de_DE.UTF-8"}, "Aufruf:", "Schreibt"),
    ({"LANG": "de_DE.UTF-8", "LANGUAGE": "en:de"}, "Usage:", "Writes"),
    ({"LANG": "it_IT.UTF-8", "LANGUAGE": "it:fr:en"}, "Utilisation :", "Écrit"),
]


def without_display():
    env = {k: v for k, v in os.environ.items() if k not in WINDOW_SYSTEM}
    for wanted, usage, own in LANGUAGES:
        speaking = {k: v for k, v in env.items() if k not in ("LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
        ran = subprocess.run([PROGRAM, "--help"], env={**speaking, **wanted}, capture_output=True, text=True,
                             timeout=20)
        lines = ran.stdout.splitlines() + ["", ""]
        check(lines[0].startswith(usage) and lines[1].startswith(own),
              f"--help with {wanted} says {usage!r} and {own!r}: {lines[:2]!r}")
    env.update(ENGLISH)
    for args, says in ANSWERED:
        ran = subprocess.run([PROGRAM, *args], env=env, capture_output=True, text=True, timeout=20)
        shown = " ".join(args)
        check(ran.returncode == 0, f"{shown} with no display ends with 0, ended with {ran.returncode}: "
              f"{ran.stderr[-300:]!r}")
        check(says in ran.stdout, f"{shown} says {says!r}: {ran.stdout + ran.stderr!r}")


# Help that only Qt's application can give: its own options and its
# platform plugin's.
HELP_ALL = (["--help-all"], ["-platform", "-qwindowtitle", "--version"])


def on_screen(home):
    env = {k: v for k, v in os.environ.items() if k not in WINDOW_SYSTEM}
    env.update(ENGLISH, DISPLAY=os.environ["DISPLAY"], HOME=home)
    for args in PASSED_THROUGH:
        args = [os.environ["DISPLAY"] if a == "DISPLAY" else a for a in args]
        shown = " ".join(args)
        program = subprocess.Popen([PROGRAM, *args], env=env, cwd=home, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=True)
        try:
            window = wait_for(f"the window of {shown}", lambda: program.poll() is not None or
                              (xdotool("search", "--onlyvisible", "--pid", str(program.pid)) or [None])[0],
                              20)
        except RuntimeError:
            window = None
        running = program.poll() is None
        program.terminate()
        _, err = program.communicate(timeout=20)
        check(running and window, f"{shown}: passes through to Qt and the window shows "
              f"(ended with {program.returncode}: {err[-300:]!r})")
    args, says = HELP_ALL
    ran = subprocess.run([PROGRAM, *args], env=env, cwd=home, capture_output=True, text=True, timeout=20)
    check(ran.returncode == 0 and all(word in ran.stdout for word in says),
          f"--help-all lists Qt's options {says} and ends with 0, ended with {ran.returncode}: "
          f"{ran.stdout + ran.stderr!r}")
    for args, says in REFUSED:
        ran = subprocess.run([PROGRAM, *args], env=env, cwd=home, capture_output=True, text=True,
                             timeout=20)
        shown = " ".join(args)
        check(ran.returncode == 2, f"{shown} ends with 2, ended with {ran.returncode}: {ran.stderr[-300:]!r}")
        check(says in ran.stderr and "--version" in ran.stderr,
              f"{shown} says {says!r} and the usage: {ran.stderr!r}")


def main():
    without_display()
    screen = start_screen()
    try:
        with tempfile.TemporaryDirectory(prefix="cartouchery-command-line-") as home:
            on_screen(home)
    finally:
        screen.terminate()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
