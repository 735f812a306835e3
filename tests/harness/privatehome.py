#!/usr/bin/env python3
"""Runs a test in a private home made for this run alone.

    privatehome.py command [arguments...]

Makes a new, empty folder in the temporary folder (TMPDIR, else /tmp) with
the home and each XDG folder in it, points HOME, XDG_CONFIG_HOME,
XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR there, names
the folder in VERSILO_TEST_HOME, and runs the command. No two runs share a
home, so two ctest runs of one build folder at once stay apart, and no run
finds what an earlier one left.

The home goes when the command passes; a failed run's home is kept for
whoever looks into the failure, and its place is printed. The exit status is
the command's; a command ended by a signal ends this launcher by the same
signal, so that ctest reports it as such.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile

FOLDERS = {
    "HOME": "home",
    "XDG_CONFIG_HOME": "config",
    "XDG_DATA_HOME": "data",
    "XDG_CACHE_HOME": "cache",
    "XDG_STATE_HOME": "state",
    "XDG_RUNTIME_DIR": "runtime",
}


def make_home():
    # The name stays short: local sockets live in the runtime folder, and
    # their paths may not pass 107 bytes.
    root = tempfile.mkdtemp(prefix="versilo-test-")
    for folder in FOLDERS.values():
        # Qt refuses a runtime folder that others can enter; the rest are
        # the owner's alone too, as a home is.
        os.mkdir(os.path.join(root, folder), 0o700)
    return root


def remove_home(root):
    # A test may have taken the write permission from a folder of its own.
    def retry(function, path, _):
        os.chmod(os.path.dirname(path), 0o700)
        function(path)

    shutil.rmtree(root, onerror=retry)


def end_with_parent():
    # Should ctest kill this launcher (its timeout kills only the process it
    # started), the test goes with it instead of running on unwatched.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    root = make_home()
    env = dict(os.environ, VERSILO_TEST_HOME=root)
    env.update({variable: os.path.join(root, folder) for variable, folder in FOLDERS.items()})
    status = subprocess.call(sys.argv[1:], env=env, preexec_fn=end_with_parent)
    if status == 0:
        try:
            remove_home(root)
        except OSError as error:
            print(f"The private home {root} could not be removed: {error}", file=sys.stderr)
    else:
        sys.stdout.flush()
        print(f"The private home of this run is kept: {root}", file=sys.stderr, flush=True)
    if status < 0:
        signal.signal(-status, signal.SIG_DFL)
        os.kill(os.getpid(), -status)
    return status


if __name__ == "__main__":
    sys.exit(main())
