"""Stack walks for the stand-in: the frames of the selected thread as the
mutator's walk names them."""
import re
import signal

SIGNAL_FRAME = "<signal frame>"


def _name(frame):
    import gdb  # the session runs inside gdb
    if frame.type() == gdb.SIGTRAMP_FRAME:
        return SIGNAL_FRAME
    name = frame.name() or "??"
    return re.sub(r"\(.*\)$", "", name)     # C++ builds: no parameter list


def frames(m):
    """Names of the selected thread's frames, innermost first, from the
    first of the program's own functions (the C library's frames of the
    stop's system call are left out) to main."""
    import gdb
    names = []
    frame = gdb.newest_frame()
    while frame is not None:
        names.append(_name(frame))
        if names[-1] == "main":
            break
        frame = frame.older()
    for i, name in enumerate(names):
        if name == "stop_process_":
            return names[i:]
    return names


def chain(*funcs):
    """The frames expected at a stop: `funcs` innermost first, then main."""
    return list(funcs) + ["main"]


def alarm_caught(m):
    """True while the process has a handler of its own for SIGALRM."""
    with open("/proc/%d/status" % m.pid) as f:
        mask = [l.split()[1] for l in f if l.startswith("SigCgt:")][0]
    return bool(int(mask, 16) >> (signal.SIGALRM - 1) & 1)


def real_timer(m):
    """The process's real-time interval timer as the kernel holds it, by an
    inferior call of getitimer: (interval, value), each in microseconds."""
    import struct
    buf = m.call("(void *) malloc(16)")
    if m.call("(int) getitimer(0, (void *) %d)" % buf) != 0:
        raise AssertionError("getitimer failed")
    sec, usec, vsec, vusec = struct.unpack("<4l", m.mem(buf, 16))
    return sec * 1000000 + usec, vsec * 1000000 + vusec


def scenario(test, first, cases=((None, None),), callee=None, passes=False,
             caught=(False, False), alarm_in=None):
    """A whole stack-walk scenario: for each case (function the stand-in
    inserts a call of callee into, or None; frames at the second stop),
    run the test, compare the walk at the first self-stop with `first`
    and, with the insertion, at the second stop with the case's frames;
    then the test runs to its end without a further stop, passing only
    when `passes`.  caught: whether the test's SIGALRM handler is installed
    at the first and at the second stop; when the entry function returns,
    the disposition it found is back.  alarm_in: the function that arms the
    timer by alarm(1), once, with the handler installed; at a stop inside
    the handler the timer has expired and holds no period."""
    import standin
    from inserted_calls import insert_call
    from mutatee import Checks

    def session(m):
        c = Checks()
        for into, second in cases:
            what = "%s into %s" % (callee, into) if into else "no inserted call"
            m.cmd("delete")
            m.start("-run", test, log=True)
            if into:
                insert_call(m, into, callee)
            at_return = []
            alarms = []
            if alarm_in:
                m.at_call_site(alarm_in, "alarm", lambda m: alarms.append(
                    (m.arg(0), alarm_caught(m))) and False)
            m.at_exit(test + "_mutatee", lambda m: at_return.append(alarm_caught(m)) and False)
            stops = [first] + ([second] if into else [])
            for n, want in enumerate(stops, 1):
                stop = m.cont()
                c.equal(stop.signal, "SIGSTOP", "%s: stop %d" % (what, n))
                c.equal(frames(m), want, "%s: frames at stop %d" % (what, n))
                c.equal(alarm_caught(m), caught[n - 1], "%s: SIGALRM handled at stop %d"
                        % (what, n))
                if alarm_in and caught[n - 1]:
                    c.equal(alarms, [(1, True)], "%s: alarm(1) armed once, the handler "
                            "installed, by stop %d" % (what, n))
                    c.equal(real_timer(m), (0, 0), "%s: the timer at stop %d: expired, "
                            "no period" % (what, n))
            r = m.finish()
            c.equal(at_return, [False], what + ": SIGALRM's disposition restored")
            c.equal(r.stops, 0, what + ": no further stop")
            c.equal(r.status, 0 if passes else 255, what + ": status")
            c.equal(r.resume, [test, "1" if passes else "0"], what + ": resume log")
        c.done()
    standin.scenario(session)
