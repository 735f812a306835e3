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


def start_display(size):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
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


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    server, display = start_display(sys.argv[1])
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    command = sys.argv[2:]
    bus = shutil.which("dbus-run-session")
    if bus:
        command = [bus, "--"] + command
    try:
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
