"""Attaching as the mutator does to a test started with "-attach <fd>
-delayedattach": the test makes the handshake itself once its threads run;
the stand-in waits for the "T" on the pipe and attaches.  The process is
stopped afterwards and waits for isAttached.  With relay, the mutatee runs
as the child of status_relay.py, so that its status survives a detach (the
session may then `detach` and `finish`)."""
import os
import select

from standin import StandinError


RELAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "status_relay.py")


def attach_when_ready(m, test, *args, seconds=40, relay=False):
    """Start test outside gdb, attach once it has written "T"; the Popen
    (with relay, of the relay)."""
    r_fd, w_fd = os.pipe()
    options = ("-attach", str(w_fd), "-delayedattach", "-run", test) + args
    if relay:
        mutatee, m.program = m.program, RELAY
        try:
            proc = m.spawn(*options, log=True, pass_fds=(w_fd,),
                           env={"STATUS_RELAY_PROGRAM": mutatee})
        finally:
            m.program = mutatee
    else:
        proc = m.spawn(*options, log=True, pass_fds=(w_fd,))
    os.close(w_fd)
    try:
        ready, _, _ = select.select([r_fd], [], [], seconds)
        byte = os.read(r_fd, 1) if ready else None
    finally:
        os.close(r_fd)
    if byte != b"T":
        raise StandinError("no handshake byte from %s within %d s: %r" % (test, seconds, byte))
    m.attach(_child(proc.pid) if relay else proc.pid)
    return proc


def _child(pid):
    with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
        return int(f.read().split()[0])


def held_worker(m, c, test, entries, seconds=2):
    """The start-up wait itself, under the stand-in: the first worker to
    reach init_func calls sleep(seconds) there first (the stand-in makes
    the thread call it, so the others run on meanwhile), and the handshake
    must come only once that worker has set its threads_running entry too:
    at the entry of handleAttach every entry in `entries` reads 1.  Run
    without "-attach" (the handshake returns at once); the process is
    killed afterwards."""
    import gdb  # the session runs inside gdb
    m.cmd("delete")
    m.start("-run", test, log=True)
    entry = m.addr("init_func")
    sleep = m.addr("sleep")
    held = {}

    def arrive(m):
        me = gdb.selected_thread().num
        esp = m.reg("esp")
        if not held:
            held.update(thread=me, esp=esp, back=False)
            m.poke(esp - 8, entry.to_bytes(4, "little") + seconds.to_bytes(4, "little"))
            writes = (("esp", esp - 8), ("eip", sleep))
        elif me == held["thread"] and esp == held["esp"] - 4:
            held["back"] = True     # back from sleep: drop its argument
            writes = (("esp", held["esp"]),)
        else:
            writes = ()
        for reg, value in writes:
            m.set_reg(reg, value)
        return False

    seen = []
    m.at_address(entry, arrive)
    m.at_entry("handleAttach", lambda m: seen.append(
        ([m.read("threads_running[%d]" % i) for i in entries], held.get("back"))) or True)
    stop = m.cont()
    c.equal(stop.kind, "breakpoint", "held worker: the handshake is reached")
    c.equal(seen, [([1] * len(entries), True)],
            "held worker: at the handshake every worker runs, the held one too")
    m.cmd("delete")
    m.cmd("kill")
