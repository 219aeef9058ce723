"""Start-up of a process-control mutatee, without a debugger: the ready
byte "X", the "-mt" workers already running before the address is written
and held at their start gate until the handshake,
the address text the mutator writes, and the counts that cannot be served.
Played with kr_breakpoint, whose peer only has to send the sync record."""
import socket
import struct
import sys

import mutatee
import peer

TEST = "kr_breakpoint"
FAILED_CONNECT = ["Error initializing connection to mutator\n", "Initialization failed\n"]
FAILED_HANDSHAKE = ["Could not handshake with server\n", "Initialization failed\n"]


def serve(s):
    """Write the address, connect and play kr_breakpoint's records."""
    s.write_address()
    s.accept()
    s.recv_pid()
    s.held_at_gate()
    s.send("handshake", peer.CODE_HANDSHAKE)
    s.recv_addrs(4)
    s.send_sync()


def starting(s):
    """Connect, noting the ready byte and the threads before the address."""
    ready = s.wait_ready()
    tasks = s.tasks()
    if ready != b"X":
        return {"ready": ready.decode(errors="replace"), "tasks": tasks}
    serve(s)
    return {"ready": "X", "tasks": tasks}


def with_text(text):
    """A peer that writes `text` as the address (None: the real one with a
    path too long for a socket address)."""
    def script(s):
        if s.wait_ready() != b"X":
            raise peer.PeerError("no ready byte")
        s.write_address(text if text is not None else "un_socket /tmp/" + "p" * 300)
        return None
    return script


def impostor_first(s):
    """Another process (the peer's own) connects before the mutatee and
    claims its pid: the
    peer must refuse that connection, then serve the mutatee's."""
    if s.wait_ready() != b"X":
        raise peer.PeerError("no ready byte")
    fake = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    fake.connect(s.path)
    fake.sendall(struct.pack(peer.FORMATS["send_pid"], peer.CODE_SEND_PID, s.pid))
    s.accept()
    try:
        s.recv_pid()
        refused = None
    except peer.PeerError as e:
        refused = str(e)
    s.close()
    fake.close()
    serve(s)
    return {"refused": refused}


# "-mt" arguments after "-run": threads before the address is written.
WORKERS = [
    (["-mt", "4"], 5),
    (["-mt", "0"], 1),
    ([], 1),
    (["-mt", "-3"], 1),                 # negative: no workers
    (["-mt"], 1),                       # last argument: no count, no workers
    (["-mt", "many"], 1),               # read as a number: 0
    (["-mtx", "4"], 1),                 # the whole argument must match
    (["-mt", "2", "-mt", "5"], 3),      # the first occurrence counts
]

# Address texts that must fail the connection cleanly: text, stderr lines.
TEXTS = [
    ("un_socket", ["Failed to connect to server: No such file or directory\n"]
     + FAILED_CONNECT),                                                   # no blank
    ("un_socket ", ["Failed to connect to server: No such file or directory\n"]
     + FAILED_CONNECT),                                                   # empty address
    ("un_socket /nonexistent/peer.sock", ["Failed to connect to server: "] + FAILED_CONNECT),
    (None, ["Failed to connect to server: File name too long\n"] + FAILED_CONNECT),
    ("tcp_socket 127.0.0.1:7", ["Unknown mutator connection kind tcp_socket\n"] + FAILED_CONNECT),
    # Connects nothing: the handshake's receive brings no record.
    ("named_pipe pipe0", ["Recieved unexpected message.  0 ("] + FAILED_HANDSHAKE),
]


def main(prog):
    c = mutatee.Checks()
    for args, tasks in WORKERS:
        what = "args %r" % args
        o = peer.run_alone(prog, TEST, starting, args=args)
        peer.expect_pass(c, o, TEST, what)
        c.equal(o.data, {"ready": "X", "tasks": tasks}, what + ": ready byte and threads")

    # With small stacks all 512 workers fit, and one more would: the tables
    # hold 512, so 513 fails the start-up before the ready byte.
    small = {"RLIMIT_STACK": 256 * 1024}
    o = peer.run_alone(prog, TEST, starting, mt=512, limits=small)
    peer.expect_pass(c, o, TEST, "-mt 512")
    c.equal(o.data, {"ready": "X", "tasks": 513}, "-mt 512: ready byte and threads")
    o = peer.run_alone(prog, TEST, starting, mt=513, limits=small)
    peer.expect_fail(c, o, TEST, ["Error initializing threads\n", "Initialization failed\n"],
                     "-mt 513")
    c.equal(o.data and o.data["ready"], "", "-mt 513: no ready byte")
    # A count the system cannot serve fails the start-up instead of joining
    # threads that were never made.
    o = peer.run_alone(prog, TEST, starting, mt=100, limits={"RLIMIT_AS": 96 << 20})
    peer.expect_fail(c, o, TEST, ["Error initializing threads\n", "Initialization failed\n"],
                     "-mt 100 in 96 MB")

    # 108 characters fill the socket address without a terminating NUL.  The
    # text splits at its first blank: blanks in the path belong to the
    # address, also in one at the limit.
    for length, name in ((107, "s"), (108, "s"), (None, "a b"), (108, "a  b")):
        what = "socket path %r of %s characters" % (name, length or "fewer")
        o = peer.run_alone(prog, TEST, starting, mt=2, path_len=length, socket_name=name)
        peer.expect_pass(c, o, TEST, what)
        c.equal(o.data and o.data["ready"], "X", what + ": served")

    o = peer.run_alone(prog, TEST, impostor_first, mt=2)
    peer.expect_pass(c, o, TEST, "impostor first")
    c.check(o.data is not None and "the connection comes from pid" in (o.data["refused"] or ""),
            "impostor first: its send_pid refused", o.data)

    for text, lines in TEXTS:
        what = "address %r" % (text if text is not None else "un_socket <300 characters>")
        o = peer.run_alone(prog, TEST, with_text(text), mt=2)
        c.equal(o.error, None, what + ": peer failure")
        peer.expect_fail(c, o, TEST, lines, what)
    c.done()


if __name__ == "__main__":
    main(sys.argv[1])
