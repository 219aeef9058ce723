"""Every thread mutatee when its threads cannot all be created (a stack
limit of 1 GB makes each thread's stack that large, so the 32-bit address
space holds only a few): the failed creation is reported, the test fails
at once (test_thread_1 after its usual five-second wait for the threads
that did start) instead of waiting for ever, and the status is 255."""
import os
import re
import resource
import sys

from mutatee import Checks, program, run, skip

HELPER = r"\.\./src/vantrel/test_thread\[\d+\]:pthread_create - Resource temporarily unavailable"


def unit(test, sep):
    return r"\.\./src/\.\./src/vantrel/%s_mutatee%s" % (test, sep)


def helper_case(test, extra=()):
    return (test, [HELPER, unit(test, r"\[\d+\]:  createThreads failed")] + list(extra))


CASES = [
    helper_case("test_thread_1"),
    helper_case("test_thread_2", ["Done with func3_1"]),
    helper_case("test_thread_3"),
    helper_case("test_thread_5"),
    ("test_thread_6", [r"\[%s\]: could not create thread \d" % unit("test_thread_6", r":\d+")]),
    ("test_thread_7", [r"\[%s\] - could not create thread \d" % unit("test_thread_7", r":\d+")]),
    ("test_thread_8", [unit("test_thread_8", r"\[\d+\]: ERROR: could not create thread \d")]),
]


def main():
    c = Checks()
    soft, hard = resource.getrlimit(resource.RLIMIT_STACK)
    if hard != resource.RLIM_INFINITY and hard < 1 << 30:
        skip("the hard stack limit (%d) is below 1 GB" % hard)
    resource.setrlimit(resource.RLIMIT_STACK, (1 << 30, hard))
    suffix = os.path.basename(sys.argv[1])[len("test_thread_1"):]
    for test, lines in CASES:
        r = run(program(test + suffix), ["-run", test], timeout=60)
        c.equal(r.status, 255, test + ": status")
        c.equal(r.resume, [test, "0"], test + ": resume log")
        got = r.stderr.splitlines()
        c.check(len(got) == len(lines) and all(re.fullmatch(p, g) for p, g in zip(lines, got)),
                test + ": failure lines", got)
    c.done()


main()
