#!/usr/bin/env bash
# The rooms of calc/ and the arrows between them.
#
# Prints how often each room includes a header of another room (room -> room, with the count), then
# fails on:
#   - a back arrow: a file of a room including a header of a room above it, by the order below;
#   - an include circle whose files lie in more than one room (a file counts with its header: x.cpp
#     and x.h are one unit);
#   - a source file under calc/ that lies in no room.
# The parts of the house above calc/ (cases/, schedule/, report/, ui/, tools/) are printed too and
# checked for circles between them and for arrows from calc/ up into them.
#
# Last, it fails on a place in calc/ or the house above that turns a decimal point into a comma by
# hand: each figure gets its comma from the one writer, in the file decimal_swap_home names. Run with
# KVARSET_DECIMAL_SWAP_FATAL=0 to have such places listed without failing.
set -euo pipefail
cd "$(dirname "$0")/.."

# The rooms from the bottom up: a room may include the headers of the rooms before it, never after.
rooms="norms core sp61 regimes product trail command"
# The parts of the house above the calculation, in no order among themselves.
house="cases schedule report ui tools"

decimal_swap_fatal="${KVARSET_DECIMAL_SWAP_FATAL:-1}"
# The one place allowed to swap the mark: the writer of a number with a decimal comma.
decimal_swap_home="calc/core/number_text.cpp"

ROOMS="$rooms" HOUSE="$house" SWAP_FATAL="$decimal_swap_fatal" SWAP_HOME="$decimal_swap_home" \
  python3 - <<'PY'
import collections
import os
import re
import sys

rooms = os.environ["ROOMS"].split()
house = os.environ["HOUSE"].split()
swap_fatal = os.environ["SWAP_FATAL"] == "1"
swap_home = set(os.environ["SWAP_HOME"].split())

order = {room: i for i, room in enumerate(rooms)}
sources = (".h", ".cpp")
failed = False


def fail(message):
    global failed
    failed = True
    print("FAIL: " + message)


# Every source file by part: "calc/<room>" parts are the rooms, the others the folders above.
files = {}  # path -> part
for room in rooms:
    for dirpath, _, names in os.walk(os.path.join("calc", room)):
        for name in names:
            if name.endswith(sources):
                files[os.path.join(dirpath, name)] = room
for part in house:
    for dirpath, _, names in os.walk(part):
        for name in names:
            if name.endswith(sources):
                files[os.path.join(dirpath, name)] = part

for dirpath, _, names in os.walk("calc"):
    for name in names:
        path = os.path.join(dirpath, name)
        if name.endswith(sources) and path not in files:
            fail(f"{path} lies in no room")

by_name = collections.defaultdict(list)
for path in files:
    by_name[os.path.basename(path)].append(path)

include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def resolve(path, target):
    """The file an include names: beside the includer first, else the one file of that name."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), target))
    if beside in files:
        return beside
    found = by_name.get(os.path.basename(target), [])
    same_part = [f for f in found if files[f] == files[path]]
    if same_part:
        return same_part[0]
    return found[0] if len(found) == 1 else None


def unit(path):
    return os.path.splitext(path)[0]


arrows = collections.Counter()
unit_edges = collections.defaultdict(set)
for path, part in sorted(files.items()):
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            match = include.match(line)
            if not match:
                continue
            target = resolve(path, match.group(1))
            if target is None:
                continue
            to = files[target]
            if unit(target) != unit(path):
                unit_edges[unit(path)].add(unit(target))
            if to == part:
                continue
            arrows[(part, to)] += 1
            if part in order and to in order and order[to] > order[part]:
                fail(f"back arrow {part} -> {to}: {path}:{number} includes {match.group(1)}")
            if part in order and to not in order:
                fail(f"calc/ reaches up into {to}/: {path}:{number} includes {match.group(1)}")

print("Include arrows between the rooms of calc/ (from the bottom up: " + " ".join(rooms) + "):")
for (frm, to), count in sorted(arrows.items(), key=lambda a: (order.get(a[0][0], len(rooms)), a[0])):
    if frm in order:
        print(f"  {frm:>8} -> {to:<8} {count:4}")
print("Include arrows of the house above:")
for (frm, to), count in sorted(arrows.items()):
    if frm not in order:
        shown = to if to not in order else "calc/" + to
        print(f"  {frm:>8} -> {shown:<13} {count:4}")

# Include circles: the strongly connected units (Tarjan), failing on any that spans two parts.
index, low, stack, on_stack, circles = {}, {}, [], set(), []
counter = [0]
sys.setrecursionlimit(100000)


def connect(v):
    index[v] = low[v] = counter[0]
    counter[0] += 1
    stack.append(v)
    on_stack.add(v)
    for w in unit_edges.get(v, ()):
        if w not in index:
            connect(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        circle = []
        while True:
            w = stack.pop()
            on_stack.discard(w)
            circle.append(w)
            if w == v:
                break
        circles.append(circle)


units = {unit(path): part for path, part in files.items()}
for v in sorted(units):
    if v not in index:
        connect(v)
for circle in circles:
    parts = sorted({units[v] for v in circle})
    if len(parts) > 1:
        fail("an include circle spans " + ", ".join(parts) + ": " + " ".join(sorted(circle)))

# A decimal point turned into a comma by hand: a replace of '.' by ',', or a test for '.' followed
# closely by an assignment of ','.
swaps = [
    re.compile(r"[Rr]eplace\w*\s*\([^;]*'\.'[^;]*','"),
]
point_test = re.compile(r"==\s*'\.'|'\.'\s*==")
comma_set = re.compile(r"(?<![=!<>])=\s*','")
places = []
for path in sorted(files):
    with open(path, encoding="utf-8") as text:
        lines = text.readlines()
    for i, line in enumerate(lines):
        hit = any(s.search(line) for s in swaps)
        if not hit and point_test.search(line):
            hit = any(comma_set.search(later) for later in lines[i : i + 3])
        if hit and path not in swap_home:
            places.append(f"{path}:{i + 1}: {line.strip()}")
if places:
    print(f"Places that turn a decimal point into a comma by hand ({len(places)}):")
    for place in places:
        print("  " + place)
    if swap_fatal:
        fail("a figure gets its decimal comma outside the figure writer")
    else:
        print("  (listed, not failing: KVARSET_DECIMAL_SWAP_FATAL=1 makes them fail)")

if failed:
    sys.exit(1)
print("Rooms: no back arrow, no include circle across rooms.")
PY
