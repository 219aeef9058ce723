"""Misbehaving mutators, without a debugger: a wrong record code, a
connection closed early, an answer that never comes.  Each run must end in
bounded time with the failure lines and a failing status, never with a
pass.  A record that arrives in pieces around a stop and continue of the
mutatee is still one record.  A stop of the mutatee that never comes fails
the exchange that relies on it."""
import os
import signal
import sys
import time

import exchanges
import mutatee
import peer
import procstat

HANDSHAKE_FAILED = ["Could not handshake with server\n", "Initialization failed\n"]


def handshake_code(code):
    def script(s):
        s.wait_ready()
        s.write_address()
        s.accept()
        s.recv_pid()
        s.send("handshake", code)
    return script


def close_after_pid(delay):
    def script(s):
        s.wait_ready()
        s.write_address()
        s.accept()
        s.recv_pid()
        time.sleep(delay)           # the answer never comes; then the peer goes
        s.close()
    return script


def sync_code(naddrs, code, phases_first=0):
    """Handshake, take the addresses, play `phases_first` good phases, then
    send `code` where the sync record belongs (None: close instead)."""
    def script(s):
        s.connect()
        s.recv_addrs(naddrs)
        for _ in range(phases_first):
            s.send_sync()
            s.recv("syncloc")
        if code is None:
            s.close()
        else:
            s.send("syncloc", code)
    return script


def sync_in_pieces(s):
    """The sync record in two pieces, the mutatee stopped and continued
    while it holds the first."""
    s.connect()
    s.recv_addrs(4)
    data = peer.struct.pack("<I", peer.CODE_SYNCLOC)
    s.conn.sendall(data[:2])
    time.sleep(0.3)
    s.signal(signal.SIGSTOP)
    time.sleep(0.1)
    s.signal(signal.SIGCONT)
    time.sleep(0.3)
    s.conn.sendall(data[2:])


def stop_after_end(s):
    """The mutatee has ended (a wrong handshake code) and is not reaped yet
    when the peer stops it: the stop cannot come."""
    handshake_code(peer.CODE_SYNCLOC)(s)
    deadline = time.monotonic() + 10
    while procstat.state(s.pid) != "Z" and time.monotonic() < deadline:
        time.sleep(0.02)
    exchanges.stop(s, timeout=1)


# program, what the peer does wrong, script, -mt, expected stderr lines.
CASES = [
    ("kr_breakpoint", "wrong handshake code", handshake_code(peer.CODE_SYNCLOC), 2,
     ["Recieved unexpected message.  beef0005 (", ") is no beef0002\n"] + HANDSHAKE_FAILED),
    ("kr_breakpoint", "closed instead of the handshake", close_after_pid(0), 2,
     ["Recieved unexpected message.  0 ("] + HANDSHAKE_FAILED),
    ("kr_breakpoint", "handshake never sent, then closed", close_after_pid(2.5), 0,
     ["Recieved unexpected message.  0 ("] + HANDSHAKE_FAILED),
    ("kr_breakpoint", "wrong sync code", sync_code(4, peer.CODE_HANDSHAKE), 2,
     ["Recieved unexpected non-sync message\n"]),
    ("kr_breakpoint", "sync code above", sync_code(4, peer.CODE_THREADINFO), 2,
     ["Recieved unexpected non-sync message\n"]),
    ("kr_breakpoint", "closed instead of the sync", sync_code(4, None), 0,
     ["Recieved unexpected non-sync message\n"]),
    ("kr_singlestep", "wrong sync code", sync_code(6, peer.CODE_ALLOW_EXIT), 2,
     ["Received unexpected sync message (singlestep)\n"]),
    ("kr_hw_breakpoint", "wrong code before phase 3", sync_code(8, peer.CODE_ALLOW_EXIT, 2), 3,
     ["Received unexpected non-sync message\n"]),
    ("kr_hw_breakpoint", "code above before phase 3", sync_code(8, peer.CODE_THREADINFO, 2), 3,
     ["Received unexpected non-sync message\n"]),
    ("kr_hw_breakpoint", "closed before phase 5", sync_code(8, None, 4), 0,
     ["Received unexpected non-sync message\n"]),
]


def sibling(prog, name):
    """The same build of another deliverable."""
    base = os.path.basename(prog)
    return os.path.join(os.path.dirname(prog), name + base[len("kr_breakpoint"):])


def main(prog):
    c = mutatee.Checks()
    for name, what, script, mt, lines in CASES:
        what = "%s, %s, -mt %d" % (name, what, mt)
        o = peer.run_alone(sibling(prog, name), name, script, mt=mt, timeout=20)
        c.equal(o.error, None, what + ": peer failure")
        peer.expect_fail(c, o, name, lines, what)
        c.check(o.elapsed < 10, what + ": ended in bounded time", "%.1f s" % o.elapsed)

    o = peer.run_alone(prog, "kr_breakpoint", sync_in_pieces, mt=2)
    peer.expect_pass(c, o, "kr_breakpoint", "sync record in two pieces")

    o = peer.run_alone(prog, "kr_breakpoint", stop_after_end, mt=0, timeout=20)
    c.contains(o.error, "the mutatee did not stop within 1 s of SIGSTOP (state Z)",
               "a stop that does not come fails the exchange")
    c.done()


if __name__ == "__main__":
    main(sys.argv[1])
