#!/usr/bin/env python3
"""Runs a Qt Test executable without some of its test functions.

Usage: runexcept.py <executable> <function>... -- [argument...]

Asks the executable for its test functions (-functions) and runs it with every
one of them but the named ones, followed by the arguments after "--". A named
function the executable does not have is an error, so that a renamed function
is not run nowhere; an executable with no function left is an error too.
The exit status is the executable's.
"""
import subprocess
import sys


def functions(executable):
    listed = subprocess.run([executable, "-functions"], capture_output=True, text=True, check=False)
    if listed.returncode != 0:
        sys.stderr.write(listed.stdout + listed.stderr)
        sys.exit(f"{executable} -functions failed with status {listed.returncode}")
    # Qt Test prints one "name()" a line; data-driven ones are listed once.
    return [line.strip()[:-2] for line in listed.stdout.splitlines() if line.strip().endswith("()")]


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    executable, rest = argv[1], argv[2:]
    split = rest.index("--") if "--" in rest else len(rest)
    left_out, extra = rest[:split], rest[split + 1:]
    available = functions(executable)
    unknown = [name for name in left_out if name not in available]
    if unknown:
        sys.exit(f"{executable} has no test function {', '.join(unknown)}")
    chosen = [name for name in available if name not in left_out]
    if not chosen:
        sys.exit(f"{executable} has no test function besides {', '.join(left_out)}")
    sys.stdout.flush()
    return subprocess.run([executable, *chosen, *extra], check=False).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
