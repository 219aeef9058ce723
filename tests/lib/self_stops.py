"""The mutator's side of the self-stop tests, played by the stand-in: the
solo mutatees test1_12 (a call inserted, then removed while the process
is stopped) and test1_19 (one-time code during each of two stops).

A rows module as snippet_point_rows describes: `instrument_<test>(m, ...)`
(keywords select the faulty variants), INSTRUMENT, PASS_LINES, run_cases."""

import functools
import sys

import snippet_point_rows


def _at_self_stops(m, actions):
    """After the k-th self-stop (SIGSTOP) of the process run actions[k](m)
    (None: nothing).  The stand-in acts where the stopped process resumes,
    at the instruction after stop_process_'s kill, before the process runs
    any code of its own again: that is the state the mutator works on
    during the stop.  The list returned grows by one at each stop."""
    stops = []

    def stopped(m):
        k = len(stops)
        stops.append(k)
        if k < len(actions) and actions[k]:
            actions[k](m)
    for _, after in m.call_sites("stop_process_", "kill"):
        m.at_address(after, stopped)
    return stops


def instrument_test1_12(m, insert=True, remove=True):
    """A call of test1_12_call1 inserted at test1_12_func2's entry, removed
    again while the process is stopped."""
    bps = [m.at_entry("test1_12_func2", lambda m: m.call("test1_12_call1"))] if insert else []

    def take_out(m):
        if remove:
            for bp in bps:
                m.cmd("delete %d" % bp.number)
    _at_self_stops(m, [take_out])


def instrument_test1_19(m, runs=("test1_19_call1", "test1_19_call2")):
    """One-time code during the two self-stops: runs[k] (None: nothing)."""
    _at_self_stops(m, [(lambda m, f=f: m.call(f)) if f else None for f in runs])


INSTRUMENT = {"test1_12": instrument_test1_12, "test1_19": instrument_test1_19}

PASS_LINES = {
    "test1_12": "Passed test #12 (insert/remove and malloc/free)",
    "test1_19": "Passed test #19 (oneTimeCode)",
}

# snippet_point_rows.run_cases over this module's tests.
run_cases = functools.partial(snippet_point_rows.run_cases, rows=sys.modules[__name__])
