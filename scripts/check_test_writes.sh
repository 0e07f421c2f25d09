#!/usr/bin/env bash
# Runs the tests of a build under strace and lists every file they create, write, rename, remove or
# mount outside the temporary folder they were given (TMPDIR), so that a test that writes into the
# user's home, a device or a system path shows. What ctest writes itself (build/*/Testing) and the
# screenshots the window_screenshots program makes for people to look at are left out of the list.
#   bash scripts/check_test_writes.sh [build folder, default build/dev]
# Exits 1 when anything else was written.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build/dev}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
calls=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,symlink,symlinkat
calls=$calls,link,linkat,truncate,chmod,fchmodat,mknod,mknodat,mount,umount2,chdir,clone,clone3,fork,vfork
(cd "$build" && TMPDIR="$work/tmp" QT_QPA_PLATFORM=offscreen \
  strace -f -q -o "$work/trace" -e trace="$calls" -e status=successful ctest -j 5 >"$work/ctest.log" 2>&1) ||
  {
    tail -n 20 "$work/ctest.log"
    exit 1
  }

python3 - "$work" "$build" <<'EOF'
import collections, os, re, sys

work, build = sys.argv[1], sys.argv[2]
# A call that another process interrupts is traced in two lines, «… <unfinished ...>» and «<... call
# resumed> …» (a vfork's end comes on a line of its own, without the process id): they are joined into
# one at the place where the call ended, which is when it took effect.
lines = []
unfinished = {}
last_unfinished = None
for line in open(os.path.join(work, "trace"), errors="replace").read().splitlines():
    m = re.match(r"(\d+)\s+(.*) <unfinished \.\.\.>$", line)
    if m:
        unfinished[m.group(1)] = m.group(2)
        last_unfinished = m.group(1)
        continue
    m = re.match(r"(\d+)\s+<\.\.\. \w+ resumed>(.*)$", line)
    if m and m.group(1) in unfinished:
        line = m.group(1) + " " + unfinished.pop(m.group(1)) + m.group(2)
    elif not re.match(r"\d+\s", line) and last_unfinished in unfinished:
        line = last_unfinished + " " + unfinished.pop(last_unfinished) + line
    lines.append(line)
# A long run reuses process ids, so a process is its id from the line that made it (a clone's result)
# to its exit. Its first lines may come before that clone's line: a vfork child runs while its parent
# waits in the call.
made = collections.defaultdict(list)   # pid: indexes of the clone lines that gave it
exits = collections.defaultdict(list)  # pid: indexes of its exits
for at, line in enumerate(lines):
    m = re.match(r"(\d+)\s+(?:clone3?|fork|vfork)\(.*\)\s+=\s+(\d+)", line)
    if m:
        made[int(m.group(2))].append((at, int(m.group(1))))
    m = re.match(r"(\d+)\s+\+\+\+ (?:exited|killed)", line)
    if m:
        exits[int(m.group(1))].append(at)
moves = collections.defaultdict(list)  # pid: (line, folder) of each chdir

def born(pid, at):
    """The line after which the process `pid` running at line `at` began."""
    ended = [index for index in exits[pid] if index < at]
    return ended[-1] if ended else -1

def folder_of(pid, at):
    start = born(pid, at)
    for index, folder in reversed(moves[pid]):
        if start < index < at:
            return folder
    # The latest clone that gave the id before this line, else the next one: the one still waiting for
    # the vfork child it gave. A thread's end is not always traced, so the latest beats the first.
    before = [(index, by) for index, by in made[pid] if start < index < at]
    after = [(index, by) for index, by in made[pid] if index > at]
    if before or after:
        index, by = before[-1] if before else after[0]
        return folder_of(by, index)
    return build

allowed = (work, "/dev/null", "/dev/tty", "/dev/stdout", "/dev/stderr", "/dev/pts/", "/proc/self/fd/",
           os.path.join(build, "Testing"), os.path.join(build, "tests/ui/screenshots"))
found = collections.Counter()
for at, line in enumerate(lines):
    m = re.match(r"(\d+)\s+(\w+)\((.*)\)\s+=\s+(-?\d+)", line)
    if not m:
        continue
    pid, call, args = int(m.group(1)), m.group(2), m.group(3)
    paths = re.findall(r'"((?:[^"\\]|\\.)*)"', args)
    if call in ("clone", "clone3", "fork", "vfork"):
        continue
    if call == "chdir":
        moves[pid].append((at, os.path.normpath(os.path.join(folder_of(pid, at), paths[0]))))
        continue
    if call in ("open", "openat") and not re.search(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC", args):
        continue
    if call.endswith("at") and "AT_FDCWD" not in args and not (paths and paths[-1].startswith("/")):
        continue  # relative to a folder the program opened: its own walk through a folder it made
    if call == "mount":
        paths = paths[1:2]
    elif call in ("link", "linkat", "symlink", "symlinkat"):
        paths = paths[1:]
    for path in paths:
        full = os.path.normpath(os.path.join(folder_of(pid, at), path))
        if not full.startswith(allowed):
            found[(call, full)] += 1
for (call, path), times in sorted(found.items()):
    print(f"{times:5} {call} {path}")
print(f"{len(found)} places outside the tests' temporary folder")
sys.exit(1 if found else 0)
EOF
