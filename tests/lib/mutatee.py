"""Running a mutatee the way the mutator does, without a debugger: chosen
argv[0], a scratch working directory, and what it leaves behind (status or
signal, both streams, the "-log" file, the resume log)."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

BIN = os.environ.get("MUTATEE_BIN", "")


class Result:
    """What one run of a mutatee left: status (None when a signal ended it),
    sig, stdout and stderr text, the log file's text (when "-log" was a file
    of the run's own) and the resume-log lines."""

    def __init__(self, status, sig, stdout, stderr, log, resume, workdir):
        self.status = status
        self.sig = sig
        self.stdout = stdout
        self.stderr = stderr
        self.log = log
        self.resume = resume
        self.workdir = workdir

    def file(self, name):
        """Text of a file that the run left in its working directory, or None."""
        path = os.path.join(self.workdir, name)
        if not os.path.exists(path):
            return None
        with open(path, errors="replace") as f:
            return f.read()

    def __repr__(self):
        return ("Result(status=%r, sig=%r, stdout=%r, stderr=%r, log=%r, resume=%r)"
                % (self.status, self.sig, self.stdout[-2000:], self.stderr[-2000:],
                   None if self.log is None else self.log[-2000:], self.resume))


def program(name):
    """Path of a program in the output folder."""
    return os.path.join(BIN, name)


def scratch_dir(prefix="mutatee-"):
    """A new empty working directory under the current one."""
    return tempfile.mkdtemp(prefix=prefix, dir=os.getcwd())


# A folder that a test makes outside its scratch folder is linked from
# there (its name after OUTSIDE), so that in_scratch.py removes it with the
# scratch folder or keeps it and names it.
SCRATCH_FOLDER, OUTSIDE = "SCRATCH_FOLDER", "outside."


def _outside_link(path):
    """The link in the test's scratch folder to a folder outside it (None
    outside in_scratch.py)."""
    root = os.environ.get(SCRATCH_FOLDER)
    return os.path.join(root, OUTSIDE + os.path.basename(path)) if root else None


def outside_folder(prefix, parent="/tmp"):
    """A new folder outside the test's scratch folder, in parent."""
    path = tempfile.mkdtemp(prefix=prefix, dir=parent)
    link = _outside_link(path)
    if link and os.path.isdir(os.path.dirname(link)):
        os.symlink(path, link)
    return path


def remove_outside_folder(path):
    """Remove such a folder, and its link."""
    shutil.rmtree(path, ignore_errors=True)
    link = _outside_link(path)
    if link and os.path.lexists(link):
        os.unlink(link)


def outside_folders(root):
    """The folders outside root that its links name."""
    return [os.readlink(os.path.join(root, n)) for n in sorted(os.listdir(root))
            if n.startswith(OUTSIDE)]


def read_lines(path):
    if not os.path.exists(path):
        return None
    with open(path, errors="replace") as f:
        return f.read().splitlines()


def command(prog, args=(), argv0=None, cwd=None, log=False, resumelog=False):
    """The argument vector of a run as `run` makes it, with the paths of its
    log and resume log: (argv, cwd, logpath, resumepath)."""
    prog = os.path.abspath(prog)
    cwd = cwd or scratch_dir()
    argv = [argv0 or prog]
    logpath = os.path.join(cwd, "mutatee.log") if log else None
    resumepath = os.path.join(cwd, "resume.log" if resumelog else "mutatee_resumelog")
    if log:
        argv += ["-log", logpath]
    if resumelog:
        argv += ["-resumelog", resumepath]
    return argv + list(args), cwd, logpath, resumepath


def collect(status, sig, stdout, stderr, logpath, resumepath, cwd):
    """The Result of a finished run: the log file's text (when the run had
    one of its own) and the resume-log lines are read here."""
    logtext = None
    if logpath and os.path.exists(logpath):
        with open(logpath, errors="replace") as f:
            logtext = f.read()
    return Result(status, sig, stdout, stderr, logtext, read_lines(resumepath), cwd)


def run(prog, args=(), argv0=None, cwd=None, log=False, resumelog=False,
        timeout=60, env=None, stdin=subprocess.DEVNULL, pass_fds=(), wrapper=()):
    """Run `prog` with `args` and wait for it.

    argv0: the program's argv[0] (default: its path).  cwd: working
    directory (default: a new scratch directory).  log=True adds
    "-log <cwd>/mutatee.log" in front of the arguments and collects that
    file; resumelog=True adds "-resumelog <cwd>/resume.log" (else the
    default "mutatee_resumelog" in cwd is read).
    wrapper: a command that starts the program by its argv[0] (memcheck's
    prefix); argv0 must then name the program."""
    argv, cwd, logpath, resumepath = command(prog, args, argv0, cwd, log, resumelog)
    proc = subprocess.run(list(wrapper) + argv, executable=None if wrapper else os.path.abspath(prog),
                          cwd=cwd, env=env,
                          stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=timeout, pass_fds=pass_fds)
    status, sig = (proc.returncode, None) if proc.returncode >= 0 else (None, -proc.returncode)
    return collect(status, sig, proc.stdout.decode(errors="replace"),
                   proc.stderr.decode(errors="replace"), logpath, resumepath, cwd)


class Checks:
    """Collects failed checks of a test script; `done()` ends the script with
    status 0 when every check held, else 1 after listing the failures."""

    def __init__(self):
        self.failures = []

    def check(self, cond, what, detail=None):
        if not cond:
            self.failures.append(what if detail is None else "%s\n    %s" % (what, detail))
        return cond

    def equal(self, got, want, what):
        return self.check(got == want, what, "got %r, want %r" % (got, want))

    def row_end(self, r, test, lines, passed, what):
        """The end of a run of the one row `test`: the log's lines are
        `lines`, the resume log holds the row and its verdict, and the
        status is 0 when it passed, else 255."""
        self.equal((r.log or "").split("\n")[:-1], lines, "%s: log" % what)
        self.equal(r.resume, [test, "1" if passed else "0"], "%s: resume log" % what)
        self.equal(r.status, 0 if passed else 255, "%s: exit status" % what)

    def contains(self, text, part, what):
        return self.check(text is not None and part in text, what,
                          "%r not in %r" % (part, None if text is None else text[-3000:]))

    def done(self):
        for f in self.failures:
            sys.stderr.write("FAILED: %s\n" % f)
        sys.stderr.flush()
        sys.exit(1 if self.failures else 0)


def skip(reason):
    """End the script as skipped."""
    sys.stderr.write("skipped: %s\n" % reason)
    sys.exit(77)
