"""The attach handshake with the stand-in attaching as the mutator does:
read "T" from the "-attach" pipe (and then its end, which the program
closes before it waits), attach, set isAttached.  The delayed form
is made by the test itself (rt_late_attach); the custom form makes none.
The wait's limit exactly, with the clock it reads moved on: more than 30
whole seconds, and a last look at isAttached then."""
import os
import select

import standin
from mutatee import Checks, program

WAITING = "mutatee %d: Waiting for mutator to attach...\n"
ATTACHED = "Mutator attached.  Mutatee continuing.\n"


def companion(solo, name):
    return program(name + os.path.basename(solo)[len("rt_solo"):])


def read_byte(fd, seconds=10):
    ready, _, _ = select.select([fd], [], [], seconds)
    return os.read(fd, 1) if ready else None


def held_until_attached(m, c, what):
    """Attached but isAttached still clear: the mutatee keeps waiting."""
    m.interrupt(0.5)
    stop = m.cont()
    c.equal(stop.signal, "SIGINT", what + ": still running until interrupted")
    c.equal(m.read("passedTest[0]"), 0, what + ": test has not run")
    c.contains(m.cmd("bt"), "handleAttach", what + ": waiting in the handshake")


FD = "<pipe>"

# (what, program, attach options, "T" expected, first line before the handshake)
CASES = [
    ("-attach", "rt_solo", ["-attach", FD], True, None),
    ("-delayedattach, handshake by the test", "rt_late_attach",
     ["-attach", FD, "-delayedattach"], True, "rt_late_attach: ready for the mutator\n"),
    ("-delayedattach, no handshake in the test", "rt_solo",
     ["-attach", FD, "-delayedattach"], False, None),
    ("-customattach", "rt_solo", ["-attach", FD, "-customattach"], False, None),
    ("-customattach before -attach", "rt_solo", ["-customattach", "-attach", FD], False, None),
]


# The wait's limit, the wall clock moved on by the stand-in at each read
# in the wait: (what, seconds past the start at each read, isAttached set
# at the last read, status, the line of the end)
LIMIT = [
    ("30 s past: still waiting, 31 s: given up", [30, 31], False, 255,
     "mutatee: mutator attach problem, failing...\n"),
    ("31 s past and isAttached set just then: the last look finds it", [31], True, 0, ATTACHED),
]


def time_limit(m, c):
    """-attach with a mutator that attaches and then sets isAttached late
    or never: the wait ends when the clock's whole seconds have gone more
    than 30 past the start's, unless one more look finds isAttached set."""
    for what, seconds, late, status, line in LIMIT:
        m.cmd("delete")
        r_fd, w_fd = os.pipe()
        proc = m.spawn("-attach", str(w_fd), "-run", "rt_solo", log=True, pass_fds=(w_fd,))
        os.close(w_fd)
        c.equal(read_byte(r_fd), b"T", what + ": handshake byte")
        os.close(r_fd)
        m.attach(proc.pid)
        reads = list(seconds)

        def clock(m):
            if reads:
                m.write("now.tv_sec", "start.tv_sec + %d" % reads.pop(0))
                if late and not reads:
                    m.write("isAttached", 1)
        _, back = m.call_sites("handleAttach", "gettimeofday")[-1]
        m.at_address(back, clock)
        r = m.finish()
        c.equal((r.status, reads), (status, []), what + ": status, every read made")
        c.contains(r.log or "", line, what + ": the end's line")
def session(m):
    c = Checks()
    solo = m.program
    for what, name, options, handshake, before in CASES:
        m.program = companion(solo, name)
        r_fd, w_fd = os.pipe()
        args = [str(w_fd) if a == FD else a for a in options]
        proc = m.spawn(*args + ["-run", name], log=True, resumelog=True, pass_fds=(w_fd,))
        os.close(w_fd)
        if handshake:
            c.equal(read_byte(r_fd), b"T", what + ": handshake byte")
            # The program's end is closed after the byte, while it still
            # waits for the attach.
            c.equal(read_byte(r_fd), b"", what + ": end of file after the byte")
            m.attach(proc.pid)
            if not before:
                held_until_attached(m, c, what)
            m.write("isAttached", 1)
        r = m.finish()
        c.equal(os.read(r_fd, 16), b"", what + ": nothing more on the pipe")
        os.close(r_fd)
        c.equal(r.status, 0, what + ": status")
        c.equal(r.resume, [name, "1"], what + ": resume log")
        lines = [before] if before else []
        if handshake:
            lines += [WAITING % proc.pid, ATTACHED]
        lines += ["Passed %s\n" % name, "All tests passed.\n"]
        c.equal([l for l in (r.log or "").splitlines(True) if l in lines], lines,
                what + ": log lines in order")
    m.program = solo
    time_limit(m, c)
    c.done()


standin.scenario(session)
