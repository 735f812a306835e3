#!/usr/bin/env python3
"""Runs a test on a desktop of its own: an X display of its own (Xvfb, which
picks a free display number itself, so that parallel runs stay apart) with
the openbox window manager, which frames the windows as a user's desktop does,
and a session bus of its own as a desktop session has (without one, the first
window shown makes D-Bus look for a bus program to start, a fork of the whole
process).

    desktop.py WIDTHxHEIGHT command [arguments...]
"""
import os
import select
import shutil
import subprocess
import sys
import time


def start_display(size):
    read_end, write_end = os.pipe()
    # -noreset: by default the server starts afresh each time its last client
    # leaves, and hangs up on a client still making its connection. The first
    # key below is such a client, and on a busy machine openbox was at times
    # still connecting when it left: openbox gave up on the display, and the
    # desktop had no window manager.
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", size + "x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    # The server writes its display number once it accepts connections.
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], 30)
        chunk = os.read(read_end, 16) if ready else b""
        if not chunk:
            server.kill()
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def current_desktop(env):
    run = subprocess.run(["xdotool", "get_desktop"], env=env, capture_output=True, text=True)
    answer = run.stdout.strip()
    return int(answer) if run.returncode == 0 and answer.isdigit() else -1


def go_to_desktop(env, manager, key, number):
    """Presses one of openbox's bindings (going to a desktop: pressing it
    again does no harm) until the window manager has acted on it."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if manager.poll() is not None:
            sys.exit("openbox ended (status %d) before the test" % manager.returncode)
        subprocess.call(["xdotool", "key", key], env=env)
        answered = time.monotonic() + 2
        while time.monotonic() < answered:
            if current_desktop(env) == number:
                return True
            time.sleep(0.02)
    return False


def settle_keyboard(env, manager):
    """The first key sent to a new display moves the server's keyboard over
    to the device xdotool sends through, a change of keyboard map to the
    window manager: openbox lets go of its key bindings and takes them again,
    and a binding pressed in between (Alt+F4) reaches the window in front as
    a plain key. That happens here, before the test, until a binding is seen
    to act; the bindings hold from then on."""
    if not (go_to_desktop(env, manager, "super+F2", 1) and go_to_desktop(env, manager, "super+F1", 0)):
        sys.exit("openbox does not act on its key bindings")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    server, display = start_display(sys.argv[1])
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    # Its complaints stay in the log, which tells why a desktop had none.
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL)
    command = sys.argv[2:]
    bus = shutil.which("dbus-run-session")
    if bus:
        command = [bus, "--"] + command
    try:
        settle_keyboard(env, manager)
        return subprocess.call(command, env=env)
    finally:
        for process in (manager, server):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


if __name__ == "__main__":
    sys.exit(main())
