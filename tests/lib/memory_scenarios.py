"""The scenarios of test_mem_1 to test_mem_8 under the stand-in:
run_cases runs one test's table of cases with the routine instrumented
(memory_instrumentation); processors gives the cases of processors that
lack SSE or MMX (the feature bits MMX, SSE, SSE2 of ia32features' result);
require_no_3dnow skips a scenario on a processor with 3DNow!."""

import standin
from memory_instrumentation import fake_results, instrument
from memory_log_lines import BANNERS, passed
from memory_program_values import recorded

MMX, SSE, SSE2 = 0x800000, 0x2000000, 0x4000000


def processors(test):
    """Cases of run_cases for processors that lack SSE, or MMX: the
    routine skips the blocks after the missing feature, probe calls
    included, and the tables follow, so the instrumentation passes."""
    return [
        ("a processor without SSE", {"clear": SSE},
         BANNERS[:1] + [passed(test), "All tests passed."]),
        ("a processor without MMX", {"clear": MMX}, [passed(test), "All tests passed."]),
    ]


def require_no_3dnow(m):
    """Skip the scenario on a processor with 3DNow! (none made today has
    it): its expectations are those of the processors without."""
    if m.call("(int)amd_features()") & 0x80000000:
        from mutatee import skip
        skip("3DNow! on this processor: the routine takes its 3DNow! path")


def run_cases(test, cases):
    """The scenario of one test: for each (what, faults, log) case a run of
    "-run <test>" with the routine instrumented (instrument's keywords
    `faults`, and clear=bits: the probe ia32features reports those feature
    bits clear, to the routine and to the tables alike); the "-log" file
    must hold exactly the lines `log`, or
    log(m, values) with the values the faultless instrumentation records.
    The run passes (status 0, resume log "<test>", "1") when the last
    line is "All tests passed.", else it fails (255, "<test>", "0")."""
    from mutatee import Checks

    def session(m):
        c = Checks()
        for what, faults, log in cases:
            m.start("-run", test, log=True, resumelog=True)
            require_no_3dnow(m)
            seen = {}
            faults = dict(faults)
            clear = faults.pop("clear", 0)
            if clear:
                # A processor without these features: the routine and the
                # building of the tables both see them clear.
                def without(eax):
                    return eax & ~clear
                fake_results(m, "init_test_data", "ia32features", without)
                faults["probes"] = {"ia32features": without}
            instrument(m, test, done=lambda steps: seen.update(steps=steps), **faults)
            r = m.finish()
            m.cmd("delete")
            if callable(log):
                log = log(m, recorded(test, seen.get("steps", [])))
            ok = log[-1:] == ["All tests passed."]
            c.row_end(r, test, log, ok, what)
            c.equal(r.stdout, "", "%s: nothing on standard output" % what)
        c.done()
    standin.scenario(session)

