#!/usr/bin/env python3
"""Writes cmake/start-order.ld, the linker script that puts the code a start runs at the front
of the program's code, from the program itself:

  tools/start-order.py BINARY > cmake/start-order.ld

BINARY is the Linux program as the release builds it (statically linked, with symbols). The
tool runs it twice under valgrind's callgrind, which lists every function a run executes: on a
pseudo-terminal from its start until the title shows (what runs after it is left out), and as
`BINARY 5.1`. Each function becomes one line of the script: the program's own by its section
(the build puts each function in a section of its own), a library's by the archive member that
holds it, with every variant of a string function the library picks by processor.

Why: a start maps the program file's pages 64 KB at a time around each page it touches, and
the C library's start-up functions lie spread between the members the rest of the program
pulls in. Gathered in one place they take a few of those windows instead of a dozen, and the
start maps far fewer pages (and, once the file's pages were read back from disk, costs
accordingly less). A line that matches nothing (code renamed since) moves nothing; the
script only orders, it never adds or drops code.
"""
import fcntl
import os
import pty
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
from pathlib import Path

ARCHIVES = ["libc.a", "libstdc++.a", "libgcc.a", "libgcc_eh.a", "libm.a"]
# What the C library runs at every start that valgrind's run cannot show: valgrind gives the
# program no vDSO, whose link map the library sets up at the start (a new object, under a lock,
# and its symbols looked up).
NATIVE_ONLY = ["_dl_new_object", "_dl_add_to_namespace_list", "_dl_setup_hash",
               "_dl_lookup_symbol_x", "__pthread_mutex_lock", "__pthread_mutex_unlock"]
TITLE = b"for help)?"


def profiled_start(binary, out):
    """The terminal start, on a pseudo-terminal of 80 by 25, until the title is shown."""
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        os.environ["TERM"] = "xterm"
        os.execvp("valgrind", ["valgrind", "--tool=callgrind", "--demangle=no",
                               "--callgrind-out-file=" + out, binary])
    seen = b""
    deadline = time.time() + 120
    while time.time() < deadline and TITLE not in seen:
        if select.select([fd], [], [], 1)[0]:
            try:
                seen += os.read(fd, 65536)
            except OSError:
                break
    if TITLE not in seen:
        sys.exit("start-order: the title never showed")
    # What ran up to here is the start; what the end runs is left out.
    subprocess.run(["callgrind_control", "--dump", str(pid)], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    os.kill(pid, signal.SIGTERM)
    while not os.waitpid(pid, os.WNOHANG)[0]:
        if select.select([fd], [], [], 0.2)[0]:
            try:
                os.read(fd, 65536)
            except OSError:
                pass


def profiled_answer(binary, out):
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no",
                    "--callgrind-out-file=" + out, binary, "5.1"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)


def family(member):
    """The string function a variant's member implements ("strlen" for strlen-evex.o), or None."""
    match = re.match(r"([a-z0-9_]+)-(sse2|ssse3|sse4|avx|evex|erms)", member)
    return match.group(1) if match else None


def functions_run(profile):
    """The names of every function a callgrind profile saw run."""
    names = set()
    for line in Path(profile).read_text(errors="replace").splitlines():
        match = re.match(r"c?fn=\(\d+\) ([^' ]+)", line)  # without callgrind's 'N of recursion
        if match:
            names.add(match.group(1))
    return names


def library_members():
    """Which member of which archive defines each function, for the archives the build links."""
    members = {}
    compiler = os.environ.get("CXX", "g++")
    for archive in ARCHIVES:
        path = subprocess.run([compiler, "-print-file-name=" + archive],
                              capture_output=True, text=True).stdout.strip()
        if not os.path.isabs(path):
            continue
        listing = subprocess.run(["nm", "-A", "--defined-only", path],
                                 capture_output=True, text=True).stdout
        for line in listing.splitlines():
            fields = line.split()
            if len(fields) == 3 and fields[1] in "TtWiu":
                member = fields[0].rsplit(":", 2)[-2]
                members.setdefault(fields[2], (archive, member))
    return members


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    binary = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        profiled_start(binary, os.path.join(work, "start"))
        profiled_answer(binary, os.path.join(work, "answer"))
        # The start's first dump (".1") is what ran until the title.
        run = functions_run(os.path.join(work, "start.1"))
        run |= functions_run(os.path.join(work, "answer"))
    run |= set(NATIVE_ONLY)
    members = library_members()
    own = sorted(name for name in run if name not in members and name[0] not in "0(")
    used = {members[name] for name in run if name in members}
    # The C library picks a string function's variant for the processor at the start (strlen
    # in SSE2, AVX2, EVEX...), and valgrind's processor is not the one the program meets: with
    # one variant, every variant of its family comes along (strlen-avx2.o, strlen-evex.o, ...).
    families = {(archive, family(member)) for archive, member in used if family(member)}
    used |= {(archive, member) for archive, member in set(members.values())
             if family(member) and (archive, family(member)) in families}
    used = sorted(used)
    print("/* The code a start runs, at the front of the program's code: written by")
    print("   tools/start-order.py from the program itself, which says why. */")
    print("SECTIONS")
    print("{")
    print("  .text.start :")
    print("  {")
    for name in own:
        # A constructor's or destructor's section is named after one of its two symbols (C1, C2).
        section = re.sub(r"([CD])[12](?=[EI])", r"\1?", name)
        print("    *(.text.%s .text.startup.%s)" % (section, section))
    print("    *crt1.o(.text .text.*)")
    for archive, member in used:
        print("    *%s:%s(.text .text.*)" % (archive, member))
    print("  }")
    print("}")
    print("INSERT BEFORE .text;")


if __name__ == "__main__":
    main()
