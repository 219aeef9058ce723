"""kr_library under gdb: with libtestA.so and libtestB.so in its folder,
gdb sees the two loads and the two unloads in the order A, B, B, A before
the mutatee's sync record; the peer answers and the test passes."""
import exchanges
import mutatee
import peer
import process_control
import standin

ORDER = [("load", "libtestA.so"), ("load", "libtestB.so"),
         ("unload", "libtestB.so"), ("unload", "libtestA.so")]


def play(s, ctl):
    ctl.act(lambda g: g.watch_libraries())
    data = exchanges.play_library(s)
    # Attached early, gdb may see the C library arrive too.
    data["libraries"] = [e for e in ctl.libraries if e[1].startswith("libtest")]
    return data


def session(m):
    c = mutatee.Checks()
    for mt in (0, 3):
        what = "-mt %d" % mt
        cwd = exchanges.lay_out(mutatee.scratch_dir(), m.program, exec_target=False)
        o = process_control.run(m, "kr_library", play, mt, cwd=cwd)
        peer.expect_pass(c, o, "kr_library", what)
        if c.check(o.data is not None, what + ": peer data", o):
            c.equal(o.data["libraries"], ORDER, what + ": loads and unloads")
    c.done()


if __name__ == "__main__":
    standin.scenario(session)
