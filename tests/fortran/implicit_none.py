"""Every routine of the Fortran units given on the command line declares
implicit none as its first statement, so that a name cut short or
misspelt is an undeclared name and fails the build."""
import re
import sys

CONTINUED = re.compile(r"^ {5}[^ 0]")
UNIT = re.compile(r"^ {6}\s*(?:INTEGER\s+)?(?:FUNCTION|SUBROUTINE)\s+(\w+)", re.I)


def statements(path):
    """(line number, text) of the statements, comment and preprocessor
    lines left out, continuation lines not joined."""
    with open(path) as f:
        for n, line in enumerate(f, 1):
            if line[:1] in "Cc*!#" or not line.strip():
                continue
            yield n, line.rstrip("\n")


def main(paths):
    missing = []
    for path in paths:
        lines = list(statements(path))
        for k, (n, text) in enumerate(lines):
            unit = UNIT.match(text)
            if not unit:
                continue
            k += 1
            while k < len(lines) and CONTINUED.match(lines[k][1]):
                k += 1
            after = lines[k][1] if k < len(lines) else ""
            if after.strip().lower() != "implicit none":
                missing.append("%s:%d: %s" % (path, n, unit.group(1)))
    if missing or not paths:
        print("routines without implicit none first:\n  " + "\n  ".join(missing or ["(no units)"]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
