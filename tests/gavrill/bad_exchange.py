"""Misbehaving mutators in the exchanges of the fork, exec, thread, stat,
group, inferior-call, detach, temporary-detach and library mutatees,
without a debugger: a wrong record code, a connection closed early, an
answer that never comes (the peer waits, then goes).  Every run must end in
bounded time with its failure lines and never with a pass: with status 255,
or by SIGPIPE where the mutatee's next send meets the closed connection
(with SIGPIPE ignored, that send fails instead).  kr_groups' cases run with
workers: they end only because every thread reaches the cycle's closing
barrier after the initial thread's failed receive or send.  Then every
process-control mutatee with SIGPIPE ignored and the peer gone before one
of its sends: the failure path after the failed send, to the exact lines
on standard error and the end (one phase's failed sync in kr_hw_breakpoint
is only logged, so after the last phase it still passes)."""
import ctypes
import os
import signal
import socket
import struct
import sys
import threading
import time

import exchanges
import mutatee
import peer
import procstat

WRONG = peer.CODE_ALLOW_EXIT
# A wrong code on the other side of the expected one: every check wants
# its code exactly.
ABOVE = peer.CODE_THREADINFO
SIGPIPE = 13


def R(kind, times=1):
    """Receive `times` records of `kind` (None: one per thread)."""
    def step(s):
        n = s.mt + 1 if times is None else times
        for _ in range(n):
            s.recv(kind)
    return step


def S(kind, code):
    return lambda s: s.send(kind, code)


def CLOSE(s):
    s.close()


def NOT_READ(s):
    """The peer's end shut for reading: the mutatee's sends fail, and what
    the peer sends still arrives."""
    s.conn.shutdown(socket.SHUT_RD)


def LOGGED(text, times):
    """Wait, at most 10 s, until the mutatee has logged `text` `times` times."""
    def step(s):
        deadline = time.time() + 10
        while time.time() < deadline:
            with open(os.path.join(s.cwd, "peer.stderr")) as f:
                if f.read().count(text) >= times:
                    return
            time.sleep(0.01)
        raise peer.PeerError("%r not logged %d times" % (text, times))
    return step


def SILENT(s):
    time.sleep(2.5)
    s.close()


def STOPPED(*steps):
    """The steps while the mutatee is stopped: it goes on only after them."""
    def step(s):
        exchanges.stop(s)
        for inner in steps:
            inner(s)
        s.signal(signal.SIGCONT)
    return step


def AT_HANDSHAKE(*steps):
    """In place of the handshake: the mutatee, waiting for it, is stopped,
    gets it, and the steps run before it goes on, so nothing it does after
    the handshake can come before them (its first send after a close)."""
    def step(s):
        STOPPED(S("handshake", peer.CODE_HANDSHAKE), *steps)(s)
    step.replaces_handshake = True
    return step


def RELEASE(s):
    """kr_stat: write 1 into spin_here, whose address came first."""
    s.write_memory(s.spin_here, struct.pack("<I", 1))


def ADDR(s):
    s.spin_here = s.recv("send_addr")[2]


def script(steps):
    def play(s):
        s.connect(handshake=not (steps and getattr(steps[0], "replaces_handshake", False)))
        for step in steps:
            step(s)
    return play


PIPE = "Mutatee unable to send message: Broken pipe\n"
GONE = {"ignore": (SIGPIPE,)}
THREADINFO_FAILED = "Failed to send threadinfo message\n"
THREAD_FAILED = "Thread returned unexpected return code -1\n"
SYNC_UNEXPECTED = ["Recieved unexpected sync message\n"]
GROUPS = ["Mutatee received unexpected non-sync message\n"]
WRONG_HANDSHAKE = ["Received event that wasn't handshake\n"]

# test, what the peer does wrong, steps after the handshake, -mt,
# failure lines, the end: 255, SIGPIPE or 0 (a pass); and, where a case
# needs them, run_alone's keywords for how the mutatee is started (GONE:
# SIGPIPE ignored, and the lines are the whole of standard error).
CASES = [
    ("kr_fork", "wrong sync code", [R("send_addr"), S("syncloc", WRONG)], 2,
     SYNC_UNEXPECTED, 255),
    ("kr_fork", "closed instead of the sync", [R("send_addr"), CLOSE], 0, SYNC_UNEXPECTED, 255),
    ("kr_fork_exec", "closed after the handshake", [AT_HANDSHAKE(CLOSE)], 2, [], SIGPIPE),
    ("kr_thread", "wrong sync code", [R("threadinfo", None), S("syncloc", WRONG)], 3,
     SYNC_UNEXPECTED, 255),
    ("kr_thread", "silent, then closed", [R("threadinfo", None), SILENT], 0,
     SYNC_UNEXPECTED, 255),
    ("kr_thread_cont", "wrong stop handshake",
     [R("handshake"), S("handshake", WRONG), R("handshake"),
      S("allow_exit", peer.CODE_ALLOW_EXIT)], 2, WRONG_HANDSHAKE, 255),
    ("kr_thread_cont", "wrong allow_exit code",
     [R("handshake"), S("handshake", peer.CODE_HANDSHAKE), R("handshake"),
      S("allow_exit", peer.CODE_HANDSHAKE)], 2, ["Recieved event that wasn't allow_exit\n"], 255),
    ("kr_thread_cont", "stop handshake code below",
     [R("handshake"), S("handshake", peer.CODE_SEND_PID), R("handshake"),
      S("allow_exit", peer.CODE_ALLOW_EXIT)], 2, WRONG_HANDSHAKE, 255),
    ("kr_thread_cont", "allow_exit code above",
     [R("handshake"), S("handshake", peer.CODE_HANDSHAKE), R("handshake"),
      S("allow_exit", ABOVE)], 2, ["Recieved event that wasn't allow_exit\n"], 255),
    ("kr_thread_cont", "closed instead of the stop handshake", [R("handshake"), CLOSE], 2,
     WRONG_HANDSHAKE, SIGPIPE),
    ("kr_thread_cont", "closed instead of allow_exit", [CLOSE], 0,
     ["Recieved event that wasn't allow_exit\n"], 255),
    ("kr_stat", "closed after the first cycle", [ADDR, R("syncloc"), CLOSE, RELEASE], 2,
     [], SIGPIPE),
    ("kr_groups", "wrong code in the first cycle",
     [R("send_addr", 3), R("syncloc"), S("syncloc", WRONG)], 3, GROUPS, 255),
    ("kr_groups", "code above in the first cycle",
     [R("send_addr", 3), R("syncloc"), S("syncloc", ABOVE)], 3, GROUPS, 255),
    ("kr_groups", "closed in the second cycle",
     [R("send_addr", 3), R("syncloc"), S("syncloc", peer.CODE_SYNCLOC), R("syncloc"), CLOSE],
     3, GROUPS, 255),
    ("kr_groups", "silent in the third cycle, then closed",
     [R("send_addr", 3)] + [R("syncloc"), S("syncloc", peer.CODE_SYNCLOC)] * 2
     + [R("syncloc"), SILENT], 3, GROUPS, 255),
    # The answer is there before the close, so the mutatee's next send, in
    # the second cycle, is the first thing that fails.
    ("kr_groups", "closed after the first answer, SIGPIPE ignored",
     [R("send_addr", 3), R("syncloc"), STOPPED(S("syncloc", peer.CODE_SYNCLOC), CLOSE)], 3,
     [PIPE], 255, GONE),
    ("kr_irpc", "wrong sync code", [R("send_addr", 4), S("syncloc", WRONG)], 2,
     SYNC_UNEXPECTED, 255),
    ("kr_irpc", "closed instead of the sync", [R("send_addr", 4), CLOSE], 0,
     SYNC_UNEXPECTED, 255),
    ("kr_detach", "wrong sync code", [S("syncloc", peer.CODE_HANDSHAKE)], 2,
     ["Incorrect sync code: beef0002\n"], 255),
    ("kr_detach", "sync code above", [S("syncloc", ABOVE)], 2,
     ["Incorrect sync code: beef0007\n"], 255),
    ("kr_detach", "silent, then closed", [SILENT], 0, ["Incorrect sync code: 0\n"], 255),
    ("kr_temp_detach", "wrong first sync code", [S("syncloc", WRONG)], 2,
     ["Incorrect sync code\n"], 255),
    ("kr_temp_detach", "first sync code above", [S("syncloc", ABOVE)], 2,
     ["Incorrect sync code\n"], 255),
    ("kr_temp_detach", "closed instead of the first sync", [CLOSE], 0,
     ["Incorrect sync code\n"], 255),
    ("kr_temp_detach", "wrong last sync code",
     [S("syncloc", peer.CODE_SYNCLOC), R("send_addr"), R("syncloc"), S("syncloc", WRONG)], 2,
     ["Event count: ", "Incorrect sync code\n"], 255),
    ("kr_temp_detach", "last sync code above",
     [S("syncloc", peer.CODE_SYNCLOC), R("send_addr"), R("syncloc"), S("syncloc", ABOVE)], 2,
     ["Event count: ", "Incorrect sync code\n"], 255),
    ("kr_library", "wrong sync code", [R("syncloc"), S("syncloc", WRONG)], 2,
     SYNC_UNEXPECTED, 255),
    ("kr_library", "silent, then closed", [R("syncloc"), SILENT], 0, SYNC_UNEXPECTED, 255),
] + [
    # Gone before a send of the mutatee's, SIGPIPE ignored: the send fails
    # and the failure path runs to its end.  Standard error holds exactly
    # these lines (any order: the threads write their own), so a thread
    # that returns another code than the program should, or a step that logs
    # or fails where it should not, shows.
    (test, what, steps, mt, lines, end, GONE) for test, what, steps, mt, lines, end in [
        ("kr_breakpoint", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send breakpoint addresses\n"], 255),
        ("kr_singlestep", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send addr message for initial breakpoint func\n"], 255),
        # After the join: the chain ran right in every thread.
        ("kr_singlestep", "gone after the sync",
         [R("send_addr", 6), STOPPED(S("syncloc", peer.CODE_SYNCLOC), CLOSE)], 2,
         [PIPE, "Failed to send sync message\n"], 255),
        ("kr_hw_breakpoint", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send breakpoint addresses\n"], 255),
        # A phase's closing sync that fails is only logged; the next
        # phase's receive then finds the connection closed.
        ("kr_hw_breakpoint", "gone after phase 3's sync",
         [R("send_addr", 8)] + [S("syncloc", peer.CODE_SYNCLOC), R("syncloc")] * 2
         + [STOPPED(S("syncloc", peer.CODE_SYNCLOC), CLOSE)], 2,
         [PIPE, "Could not send sync message\n", "Received unexpected non-sync message\n"], 255),
        # The last phase's: nothing marks the test failed, and it passes.
        ("kr_hw_breakpoint", "gone after phase 8's sync",
         [R("send_addr", 8)] + [S("syncloc", peer.CODE_SYNCLOC), R("syncloc")] * 7
         + [STOPPED(S("syncloc", peer.CODE_SYNCLOC), CLOSE)], 2,
         [PIPE, "Could not send sync message\n"], 0),
        ("kr_fork", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send addr message\n"], 255),
        # After the forks and the join: every child was collected.
        ("kr_fork", "gone after the sync",
         [R("send_addr"), STOPPED(S("syncloc", peer.CODE_SYNCLOC), CLOSE)], 2,
         [PIPE, "Failed to send fork message\n"], 255),
        ("kr_fork_exec", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send addr message\n"], 255),
        # The peer stops reading but still answers: every thread's record
        # fails, the workers' -1 fails the finish after the sync, and the
        # initial thread's alone fails the test.
        ("kr_thread", "not read", [AT_HANDSHAKE(NOT_READ), LOGGED(THREADINFO_FAILED, 4),
                                   S("syncloc", peer.CODE_SYNCLOC)], 3,
         [PIPE, THREADINFO_FAILED] * 4 + [THREAD_FAILED] * 3 + ["Finalization failed\n"], 255),
        ("kr_thread", "not read", [AT_HANDSHAKE(NOT_READ), LOGGED(THREADINFO_FAILED, 1),
                                   S("syncloc", peer.CODE_SYNCLOC)], 0,
         [PIPE, THREADINFO_FAILED], 255),
        # Both handshakes' sends are ignored; each receive finds no record.
        ("kr_thread_cont", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE] * 2 + WRONG_HANDSHAKE + ["Recieved event that wasn't allow_exit\n"], 255),
        # The failed address goes on to the first cycle, whose failed sync
        # lets every thread go at once (no wait for spin_here).
        ("kr_stat", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Send addr code failed" + PIPE], 255),
        ("kr_groups", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 3,
         [PIPE] + ["Send addr code failed" + PIPE] * 3, 255),
        ("kr_irpc", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send func addr message\n"], 255),
        ("kr_terminate", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send syncloc_msg\n"], 255),
        ("kr_terminate_stopped", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send syncloc_msg\n"], 255),
        # After the signals were counted right.
        ("kr_detach", "gone after the sync", [STOPPED(S("syncloc", peer.CODE_SYNCLOC), CLOSE)],
         2, [PIPE, "Failed to send sync message\n"], 255),
        ("kr_temp_detach", "gone after the sync",
         [STOPPED(S("syncloc", peer.CODE_SYNCLOC), CLOSE)], 2,
         [PIPE, "Failed to send addr message\n"], 255),
        # The threads sleep a second after the address: gone well before the count's sync.
        ("kr_temp_detach", "gone after the address",
         [S("syncloc", peer.CODE_SYNCLOC), R("send_addr"), CLOSE], 2,
         [PIPE, "Failed to send sync message\n"], 255),
        ("kr_library", "gone at the handshake", [AT_HANDSHAKE(CLOSE)], 2,
         [PIPE, "Failed to send sync message\n"], 255),
    ]
]


PR_SET_CHILD_SUBREAPER = 36


def orphans():
    """The processes the mutatees left behind, which end up as this
    process's children (it is their subreaper); each is killed and reaped."""
    left = procstat.children(os.getpid())
    for pid in left:
        try:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        except OSError:
            pass
    return left


def main(prog):
    c = mutatee.Checks()
    # A mutatee's children that outlive it come back to this process.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    for test, what, steps, mt, lines, end, *start in CASES:
        what = "%s, %s, -mt %d" % (test, what, mt)
        target = exchanges.sibling(prog, test)
        cwd = exchanges.lay_out(mutatee.scratch_dir(), prog)
        argv0 = "kr_fork_exec" + exchanges.build_of(prog) if test == "kr_fork_exec" else None
        o = peer.run_alone(target, test, script(steps), mt=mt, timeout=30, cwd=cwd, argv0=argv0,
                           **(start[0] if start else {}))
        c.equal(o.error, None, what + ": peer failure")
        if test == "kr_fork_exec":
            # The exec targets' own lines, one per child.
            o.resume = [line for line in o.resume if line != "kr_exec_targ"]
        if start and start[0] is GONE:
            c.equal(sorted(o.stderr.splitlines(True)), sorted(lines), what + ": standard error")
        if end == 0:
            peer.expect_pass(c, o, test, what)
        elif end == SIGPIPE:
            c.equal((o.status, o.sig), (None, SIGPIPE), what + ": ended by SIGPIPE")
            for line in lines:
                c.contains(o.stderr, line, what + ": failure line")
            c.check("All tests passed." not in o.stdout, what + ": no pass line", o.stdout)
        else:
            peer.expect_fail(c, o, test, lines, what)
        c.check(o.elapsed < 15, what + ": ended in bounded time", "%.1f s" % o.elapsed)
        if test == "kr_fork":
            # Failed before its forks: no thread forks while the process ends
            # (a child forked inside its exit would hang in its own).
            c.equal(orphans(), [], what + ": no child forked")
    held_after_failure(c, prog)
    c.done()


def held_after_failure(c, prog):
    """kr_fork with workers fails at the sync; its initial thread is then
    held in the runtime, whose resume log is a pipe that nobody reads
    after the test's first line, for a second: the workers, let go, still
    fork nothing (a child forked while the process ends would inherit the
    runtime's locks held)."""
    what = "kr_fork, wrong sync code, -mt 2, held at the resume log"
    cwd = exchanges.lay_out(mutatee.scratch_dir(), prog)
    fifo = os.path.join(cwd, "resume.fifo")
    os.mkfifo(fifo)
    lines = []

    def read_line():
        with open(fifo) as f:
            lines.append(f.read())
    first = threading.Thread(target=read_line)
    first.start()
    state = {}

    def play(s):
        s.connect()
        s.recv("send_addr")
        s.send("syncloc", WRONG)
        time.sleep(1)       # the workers' time to fork, were they to
        # A worker whose child has come and gone has noted it there.
        table = exchanges.read_memory(s, peer.symbol_address(s.prog, "fork_results"), 8 * 3)
        state["forked"] = [pid for pid, _ in struct.iter_unpack("<ii", table) if pid]
        last = threading.Thread(target=read_line)
        last.start()
        last.join(10)
    o = peer.run_alone(exchanges.sibling(prog, "kr_fork"), "kr_fork", play, mt=2, timeout=30,
                       cwd=cwd, args=("-resumelog", fifo))
    first.join(10)
    c.equal(o.error, None, what + ": peer failure")
    c.equal(state.get("forked"), [], what + ": no child forked while the process ends")
    c.equal(lines, ["kr_fork\n", "0\n"], what + ": resume log")
    c.equal(o.status, 255, what + ": status")
    c.equal(orphans(), [], what + ": nothing left behind")


if __name__ == "__main__":
    main(sys.argv[1])
