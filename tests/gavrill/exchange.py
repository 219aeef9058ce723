"""The fork, exec, thread, stat, group, inferior-call, launch, terminate,
detach, temporary-detach and library mutatees driven by the socket peer
alone, without workers and with them: the peer holds the handshake back
until every worker is seen waiting at its start gate, with no record sent
yet (peer.Session.held_at_gate); then each exchange runs to its pass (the
terminate tests to a recorded pass in a spinning process that the peer
ends), and the records carry what the process really has: its process and
thread identifiers, the addresses of its symbols, the value the test set.
Then the settings in which a run finds other surroundings (its folder, its
path, signals ignored from the start, too few descriptors): each exchange
still goes to its end, and the run passes or fails as the setting says."""
import collections
import os
import signal
import sys

import exchanges
import memcheck
import mutatee
import peer

WORKERS = (0, 3)


def expect_fork(c, prog, mt, o, what):
    d = o.data
    c.equal(d["addr"], exchanges.address(prog, "kr_fork.bp_func"), what + ": bp_func's address")
    series = d["series"]
    # The initial thread and worker 0 both fork as id 0: one record for id 0.
    c.equal(len(series), max(mt, 1), what + ": one forkinfo per id")
    c.equal([r["is_done"] for r in series], [0] * (len(series) - 1) + [1],
            what + ": is_done on the last record only")
    c.equal([r["is_threaded"] for r in series], [0] * len(series), what + ": is_threaded")
    pids = [r["pid"] for r in series]
    c.check(all(p > 0 and p != d["pid"] for p in pids) and len(set(pids)) == len(pids),
            what + ": distinct child process ids", pids)


def expect_thread(c, prog, mt, o, what):
    records = o.data["records"]
    pid = o.data["pid"]
    trampoline = exchanges.address(prog, "ThreadTrampoline")
    c.equal([r["code"] for r in records], [peer.CODE_THREADINFO] * (mt + 1), what + ": codes")
    c.equal({r["pid"] for r in records}, {pid}, what + ": process id in every record")
    lwps = sorted(r["lwp"] for r in records)
    c.equal(lwps, o.data["seen"], what + ": one record per thread of the process")
    initial = [r for r in records if r["initial_func"] == 0]
    c.equal([r["lwp"] for r in initial], [pid], what + ": the initial thread's record")
    c.equal({r["initial_func"] for r in records if r["initial_func"]},
            {trampoline} if mt else set(), what + ": workers start in ThreadTrampoline")
    for key in ("tid", "tls_addr", "a_stack_addr"):
        values = [r[key] for r in records]
        c.check(len(set(values)) == len(values) and 0 not in values,
                what + ": distinct %s" % key, values)


def with_pid(play):
    """The script's data plus the process id."""
    def script(s, *extra):
        data = play(s, *extra)
        data["pid"] = s.pid
        return data
    return script


def run_case(c, prog, test, play, mt, check=None, cwd=None, argv0=None, expect="pass",
             args=()):
    what = "%s -mt %d" % (test, mt)
    prog = exchanges.sibling(prog, test)
    o = peer.run_alone(prog, test, play, mt=mt, cwd=cwd, argv0=argv0, args=args, hold=True)
    if expect == "pass":
        peer.expect_pass(c, o, test, what)
    if check is not None and c.check(o.data is not None, what + ": peer data", o):
        check(c, prog, mt, o, what)
    return o


def main(prog):
    c = mutatee.Checks()
    # The exec target alone: status 4 at once, before its result line.
    o = mutatee.run(exchanges.sibling(prog, "kr_exec_targ"), ["-run", "kr_exec_targ"])
    c.equal((o.status, o.sig), (4, None), "kr_exec_targ: exit status")
    c.equal(o.resume, ["kr_exec_targ"], "kr_exec_targ: the name line only")
    for mt in WORKERS:
        # "-verbose" puts the banner in the stdout buffer before the forks:
        # a child's exit must not write it a second time.
        o = run_case(c, prog, "kr_fork", with_pid(exchanges.play_fork), mt, expect_fork,
                     args=["-verbose"])
        c.equal(o.stdout.count("Mutatee "), 1, "kr_fork -mt %d: the banner once" % mt)
        # The same for the banner in the buffer of the "-log" file.
        cwd = mutatee.scratch_dir()
        run_case(c, prog, "kr_fork", exchanges.play_fork, mt, cwd=cwd,
                 args=["-verbose", "-log", "mutatee.log"], expect="logged")
        with open(os.path.join(cwd, "mutatee.log")) as f:
            log = f.read()
        c.equal((log.count("Mutatee "), log.count("All tests passed.")), (1, 1),
                "kr_fork -mt %d, -log: the banner and the pass line once each" % mt)

        cwd = exchanges.lay_out(mutatee.scratch_dir(), prog)
        name = "kr_fork_exec" + exchanges.build_of(prog)
        o = run_case(c, prog, "kr_fork_exec", exchanges.play_fork_exec, mt, cwd=cwd,
                     argv0=name, expect="own", args=["-verbose"])
        what = "kr_fork_exec -mt %d" % mt
        c.equal((o.error, o.status, o.sig), (None, 0, None), what + ": passed")
        c.contains(o.stdout, "All tests passed.\n", what + ": pass line")
        # Each child ran the exec target in the same folder, which appends
        # its own name to the resume log before it ends with status 4.
        c.equal(o.resume, ["kr_fork_exec"] + ["kr_exec_targ"] * (mt + 1) + ["1"],
                what + ": one exec target per thread")
        c.equal(o.stdout.count("Mutatee "), 1, what + ": the banner once")

        run_case(c, prog, "kr_thread", with_pid(lambda s: exchanges.play_thread(s, mt + 1)),
                 mt, expect_thread)

        run_case(c, prog, "kr_thread_cont",
                 lambda s: exchanges.play_thread_cont(s, mt > 0), mt,
                 lambda c, p, mt, o, w: c.equal(o.data["handshakes"],
                                                [peer.CODE_HANDSHAKE] * 2 if mt else [],
                                                w + ": handshakes"))

        run_case(c, prog, "kr_stat", exchanges.play_stat, mt,
                 lambda c, p, mt, o, w: c.equal(o.data["addr"],
                                                exchanges.address(p, "kr_stat.spin_here"),
                                                w + ": spin_here's address"))

        def groups(c, p, mt, o, w):
            c.equal(o.data["addrs"][:2], [exchanges.address(p, "kr_groups.data"),
                                          exchanges.address(p, "kr_groups.bp_func")],
                    w + ": data and bp_func")
            c.equal(o.data["seen"], {"data": 4, "unmapped": 5}, w + ": data holds 4; "
                    "the third address is unmapped (EIO)")
        run_case(c, prog, "kr_groups", exchanges.play_groups, mt, groups)

        def irpc(c, p, mt, o, w):
            fn = exchanges.address(p, "kr_irpc.irpc_calltarg")
            c.equal(o.data["addrs"], [fn, fn, exchanges.address(p, "kr_irpc.val"),
                                      exchanges.address(p, "kr_irpc.busywait")],
                    w + ": irpc_calltarg twice, val, busywait")
        run_case(c, prog, "kr_irpc", exchanges.play_irpc, mt, irpc)

        run_case(c, prog, "kr_launch", exchanges.play_launch, mt)

        for test, stopped in (("kr_terminate", False), ("kr_terminate_stopped", True)):
            what = "%s -mt %d" % (test, mt)
            o = run_case(c, prog, test, lambda s, st=stopped: exchanges.play_terminate(s, st),
                         mt, expect="ended")
            c.equal((o.error, o.status, o.sig), (None, None, 9), what + ": ended by the peer")
            c.equal(o.resume, [test], what + ": no result line in the resume log")
            if c.check(o.data is not None, what + ": peer data", o):
                c.equal(o.data["passed"], 1, what + ": pass recorded before the end")
                c.check(o.data["spun"] > 0, what + ": the initial thread spins",
                        o.data["spun"])
                c.equal(o.data["tasks"], mt + 1, what + ": workers still there")
                c.check(o.data["state"] in ("T", "t") if stopped else True,
                        what + ": stopped before the end", o.data["state"])

        run_case(c, prog, "kr_detach", exchanges.play_detach, mt,
                 lambda c, p, mt, o, w: c.equal(o.data["code"], peer.CODE_SYNCLOC,
                                                w + ": the sync record comes back"))

        run_case(c, prog, "kr_temp_detach", exchanges.play_temp_detach, mt,
                 lambda c, p, mt, o, w: c.check(20 <= o.data["count"] <= 200,
                                                w + ": about 100 ticks in a second",
                                                o.data["count"]))

        cwd = exchanges.lay_out(mutatee.scratch_dir(), prog, exec_target=False)
        run_case(c, prog, "kr_library", exchanges.play_library, mt, cwd=cwd)

    build = exchanges.build_of(prog)
    for row in SETTINGS:
        what = "%s -mt %d, %s" % (row.test, row.mt, row.what)
        cwd = exchanges.lay_out(mutatee.scratch_dir(), prog, **row.layout)
        argv0 = row.argv0.replace("<build>", build) if row.argv0 is not None else None
        o = peer.run_alone(exchanges.sibling(prog, row.test), row.test, row.play, mt=row.mt,
                           cwd=cwd, argv0=argv0, args=row.args, **row.start)
        c.equal(o.error, None, what + ": peer failure (the exchange went to its end)")
        if row.start.get("wrapper"):
            memcheck.check(c, o.workdir, what)
        if row.test == "kr_fork_exec" and o.resume:
            # The exec targets' own lines, one per thread that ran one.
            targets = o.resume.count("kr_exec_targ")
            c.equal(targets, row.targets, what + ": exec targets that ran")
            c.equal("execv" in o.stderr, targets == 0, what + ": execv failed where none ran")
            o.resume = [line for line in o.resume if line != "kr_exec_targ"]
        if row.series is not None and o.data is not None:
            c.equal(o.data["series"], row.series, what + ": forkinfo series")
        if "-verbose" in row.args:
            # In the stdout buffer at every fork: written once, whether the
            # children execute the target or exit after a failed exec.
            c.equal(o.stdout.count("Mutatee "), 1, what + ": the banner once")
        # No line about a child's status unless the row lists it: after a
        # failed wait there is no status to read.
        for line in CHILD_STATUS:
            if row.lines is None or not any(line in want for want in row.lines):
                c.check(line not in o.stderr, what + ": no child-status line %r" % line,
                        o.stderr)
        if row.lines is None:
            peer.expect_pass(c, o, row.test, what)
        else:
            peer.expect_fail(c, o, row.test, row.lines, what)
    c.done()


# What the run finds in its folder, and how it is started: test, what, the
# peer's script, lay_out's options, argv[0], the failure lines (None: a
# pass); then, where a row needs them: the "-mt" count, more arguments
# ("-verbose": the banner must be on stdout once), run_alone's keywords
# (signals ignored from the start), the number of exec targets that must
# run (kr_fork_exec) and the forkinfo series (kr_fork).
Setting = collections.namedtuple(
    "Setting", "test what play layout argv0 lines mt args start targets series",
    defaults=(2, (), {}, None, None))

# What the fork tests log about a child's status.
CHILD_STATUS = ["Child received unexpected signal", "Unexpected waitpid return",
                "Bad return code from child process"]
WORKERS_FAILED = ["Thread returned unexpected return code -1\n", "Finalization failed\n"]
NO_CHILD = ["waitpid: No child processes\n"]
REAPED = {"ignore": (signal.SIGCHLD,)}
# Started by its bare name, found in the output folder.
MEMCHECK = {"wrapper": memcheck.command(path=[mutatee.BIN])}


def unfilled(n):
    """n forkinfo records naming no child, is_done on the last."""
    return [{"pid": 0, "is_threaded": 0, "is_done": int(i == n - 1)} for i in range(n)]


def one_descriptor_left(s):
    """kr_fork's exchange with one descriptor left to the mutatee once it
    has connected: none of its threads can make a pipe."""
    return exchanges.play_fork(s, after_addr=lambda addr: exchanges.spare_descriptors(s, 1))


SETTINGS = [
    # A path shorter than the 12 replaced characters: the bare target name.
    Setting("kr_fork_exec", "started as 'kfe'", exchanges.play_fork_exec,
            {"names": ["kr_exec_targ"]}, "kfe", None, args=["-verbose"], targets=3),
    # The same without a program of that name: every child exits with 255.
    Setting("kr_fork_exec", "started as 'kfe', no kr_exec_targ", exchanges.play_fork_exec, {},
            "kfe", ["execv: No such file or directory\n",
                    "Bad return code from child process\n"] + WORKERS_FAILED,
            args=["-verbose"], targets=0),
    # "./" shifts the rewrite: no program lies at "kr_exec_targexec_<build>".
    Setting("kr_fork_exec", "started as './kr_fork_exec<build>'", exchanges.play_fork_exec, {},
            "./kr_fork_exec<build>", ["execv: No such file or directory\n",
                                      "Bad return code from child process\n"] + WORKERS_FAILED,
            targets=0),
    # Under memcheck, which must find nothing wrong in the target's path (one
    # byte short of its block, it can pass unseen without it): found, and not.
    Setting("kr_fork_exec", "under memcheck", exchanges.play_fork_exec, {},
            "kr_fork_exec<build>", None, start=MEMCHECK, targets=3),
    Setting("kr_fork_exec", "under memcheck, no kr_exec_targ", exchanges.play_fork_exec,
            {"exec_target": False}, "kr_fork_exec<build>",
            ["execv: No such file or directory\n", "Bad return code from child process\n"]
            + WORKERS_FAILED, start=MEMCHECK, targets=0),
    Setting("kr_fork_exec", "without libtestA", exchanges.play_fork_exec, {"libraries": False},
            "kr_fork_exec<build>", ["Failed to load libtestA: "], targets=3),
    # SIGCHLD ignored: the system reaps every child and each wait fails.
    # The threads fail without a status to read; the exchange still ends.
    Setting("kr_fork_exec", "SIGCHLD ignored", exchanges.play_fork_exec, {},
            "kr_fork_exec<build>", NO_CHILD, mt=0, start=REAPED, targets=1),
    Setting("kr_fork_exec", "SIGCHLD ignored", exchanges.play_fork_exec, {},
            "kr_fork_exec<build>", NO_CHILD + WORKERS_FAILED, start=REAPED, targets=3),
    Setting("kr_fork", "SIGCHLD ignored", exchanges.play_fork, {}, None, NO_CHILD,
            mt=0, start=REAPED, series=unfilled(1)),
    Setting("kr_fork", "SIGCHLD ignored", exchanges.play_fork, {}, None,
            NO_CHILD + WORKERS_FAILED, start=REAPED, series=unfilled(2)),
    # No thread makes its pipe, so none counts as a forker: one record.
    Setting("kr_fork", "one descriptor left", one_descriptor_left, {}, None,
            ["pipe: Too many open files\n"] + WORKERS_FAILED, series=unfilled(1)),
    # Libraries that do not open are not closed either.
    Setting("kr_library", "without the libraries", exchanges.play_library,
            {"libraries": False, "exec_target": False}, None, None),
    # The last receive goes into the record sent back: a close passes.
    Setting("kr_temp_detach", "closed instead of the last sync",
            lambda s: exchanges.play_temp_detach(s, last=None), {}, None, None),
]


if __name__ == "__main__":
    main(sys.argv[1])
