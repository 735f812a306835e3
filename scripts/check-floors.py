#!/usr/bin/env python3
"""Checks that every folder of src/ includes only its own floor or lower ones.

The floors, lowest first, are listed below; a folder that is on no floor is an
error, so that a new folder is placed on purpose. Besides the floors: only the
main window's own files and main.cpp include mainwindow/, and a secondary
window under windows/ includes no other window.

Folders of one floor may include one another, but never in a ring (two
folders that include each other, or three or more that come round to the
first): the order between them is then hidden, since the floors no longer tell
which stands below which, and none of them can be tested, moved or reused
without all the others.

Exit status 0 when the tree keeps to its floors, 1 with a list otherwise.
"""
import os
import re
import sys

FLOORS = [
    ["localization", "fileio", "typefaces", "settings"],
    ["scripture/store", "scripture/references", "speech"],
    ["search", "concordance", "passages", "introductions", "versions", "userdata", "statistics"],
    ["controls", "pagekit", "windowkit", "refwindows"],
    ["shell"],
    ["mainwindow", "windows"],
    [""],  # main.cpp
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The floor folder a source path belongs to, '' for src/ itself."""
    best = None
    for floor in FLOORS:
        for folder in floor:
            if folder and (path == folder or path.startswith(folder + "/")):
                if best is None or len(folder) > len(best):
                    best = folder
    if best is None and "/" not in path:
        return ""
    return best


def floor_of(folder):
    for number, floor in enumerate(FLOORS):
        if folder in floor:
            return number
    return None


def window_of(path):
    """The secondary window a path under windows/ belongs to, else None."""
    parts = path.split("/")
    return parts[1] if parts[0] == "windows" and len(parts) > 2 else None


def resolve(src, including, name):
    local = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.exists(os.path.join(src, local)):
        return local
    if os.path.exists(os.path.join(src, name)):
        return name
    return None


def check(src):
    faults = []
    # (including folder, included folder) -> the first include line between
    # two folders of one floor
    sideways = {}
    for root, folders, files in os.walk(src):
        # A fixed walk names the same include line on every machine.
        folders.sort()
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(root, file), src)
            source = folder_of(path)
            if source is None:
                faults.append(f"{path}: its folder is on no floor")
                continue
            with open(os.path.join(src, path), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    name = match.group(1)
                    target = resolve(src, path, name)
                    if target is None:
                        if not name.endswith(".moc"):
                            faults.append(f"{path}:{number}: includes {name}, which is not in the tree")
                        continue
                    fault = judge(path, source, target)
                    if fault:
                        faults.append(f"{path}:{number}: includes {target}: {fault}")
                        continue
                    folder = folder_of(target)
                    if folder != source and floor_of(folder) == floor_of(source):
                        sideways.setdefault((source, folder), f"{path}:{number}: includes {target}")
    return faults + rings(sideways)


def rings(sideways):
    """Faults for folders of one floor that reach one another by includes."""
    reach = {}
    for source, folder in sideways:
        reach.setdefault(source, set()).add(folder)
    changed = True
    while changed:
        changed = False
        for source, folders in reach.items():
            further = set().union(*(reach.get(folder, set()) for folder in folders)) - folders
            if further:
                folders |= further
                changed = True
    faults = []
    seen = set()
    for source in sorted(reach):
        if source in seen or source not in reach[source]:
            continue
        ring = sorted(f for f in reach[source] if source in reach.get(f, set()))
        seen.update(ring)
        lines = [sideways[pair] for pair in sorted(sideways) if pair[0] in ring and pair[1] in ring]
        faults.append(f"{', '.join(ring)} include each other, which hides the order between them: "
                      + "; ".join(lines))
    return faults


def judge(path, source, target):
    folder = folder_of(target)
    if folder is None:
        return "its folder is on no floor"
    if floor_of(folder) > floor_of(source):
        return f"floor {floor_of(folder) + 1} above floor {floor_of(source) + 1}"
    if folder == "mainwindow" and source not in ("mainwindow", ""):
        return "only the main window and main.cpp include the main window"
    # main.cpp registers the windows, so it alone may include any of them.
    if window_of(target) and source != "" and window_of(target) != window_of(path):
        return "a window includes no other window"
    return None


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    faults = check(os.path.normpath(src))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
