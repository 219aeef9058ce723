"""Where setup fetches the debugger's source from: the Debian archive that
apt's own configuration names, read from small apt trees (tests/setup/apt/,
each a root folder given to apt by its Dir setting), and the fetch itself
through apt's downloader: the mirror method with a list of several
addresses, a proxy, and what the last line says when it fails (a wrong
checksum, an archive without the file, an archive that refuses the
connection, package lists never fetched, a failed apt-get update, sources
apt cannot read).  The refusing archive is a local port bound but not
listening, so no network is needed.

    python3 debian_archive.py <scripts/debian-archive>
"""

import hashlib
import http.server
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading

import fakes
from mutatee import Checks

LIBRARY = os.path.abspath(sys.argv[1])
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "apt")
NO_ARCHIVE = "no Debian archive in this machine's apt sources"
HINT = "name one with MUTATEE_DEBIAN_ARCHIVE=<address>"

# fixture: the archive addresses chosen, in order, or None for the error.
CASES = [
    ("deb822", ["http://mirror.example/debian/"]),
    ("one_line", ["http://mirror-de.example/debian/", "https://mirror.example.org/debian/"]),
    ("mirror_method", ["mirror+file:/etc/apt/mirrors/debian.list/"]),
    ("disabled_first", ["http://mirror.example/debian/"]),
    ("third_party_first", ["mirror+file:/etc/apt/mirrors/debian.list/"]),
    ("security_and_updates_only", ["http://mirror.example/debian/"]),
    ("security_only", None),
    ("ubuntu", None),
    ("no_archive", None),
]


def apt_config(root, extra=""):
    """An apt configuration that reads everything under `root` and nothing of
    the machine's own apt files."""
    fd, path = tempfile.mkstemp(prefix="apt-", suffix=".conf", dir=os.getcwd())
    with os.fdopen(fd, "w") as f:
        f.write('Dir "%s/";\nAPT::Architecture "amd64";\nAPT::Architectures { "amd64"; };\n'
                'Dir::State::status "/dev/null";\nAcquire::Retries "0";\n%s' % (root, extra))
    return path


# A fake id: a case runs as root or not, whoever runs the test.
FAKE_BIN = fakes.tools(tempfile.mkdtemp(prefix="bin-", dir=os.getcwd()), {"id": fakes.ID})


def call(conf, line, *args, **env):
    """Runs a line of bash with the library sourced, its arguments in $1..;
    the machine's own MUTATEE_DEBIAN_ARCHIVE is not passed on."""
    e = {k: v for k, v in os.environ.items() if k != "MUTATEE_DEBIAN_ARCHIVE"}
    e["PATH"] = FAKE_BIN + ":" + e["PATH"]
    e.update(env)
    if conf:
        e["APT_CONFIG"] = conf
    return subprocess.run(["bash", "-c", 'say() { echo "say: $*" >&2; }; . "$0"; ' + line,
                           LIBRARY] + list(args),
                          env=e, capture_output=True, text=True, timeout=60)


checks = Checks()

for name, want in CASES:
    conf = apt_config(os.path.join(FIXTURES, name))
    p = call(conf, "debian_archives")
    status, out, err = p.returncode, p.stdout, p.stderr
    if want is not None:
        checks.equal(out.split(), want, "%s: archives" % name)
        checks.equal(status, 0, "%s: status" % name)
    else:
        checks.equal((status, out), (1, ""), "%s: no archive: status and output" % name)
        lines = err.splitlines()
        checks.check(len(lines) == 1 and NO_ARCHIVE in err and HINT in err,
                     "%s: one line saying there is no archive and how to name one" % name, err)

conf = apt_config(os.path.join(FIXTURES, "no_archive"))
p = call(conf, "debian_archives", MUTATEE_DEBIAN_ARCHIVE="http://archive.example/debian/")
checks.equal((p.returncode, p.stdout), (0, "http://archive.example/debian/\n"),
             "an archive named by hand wins")

# The fetch, through apt's mirror method: a list of two addresses with tags
# after a tab, the first of which lacks the file.  apt's downloader reads
# the files as its own unprivileged user, so the folder is open to all.
top = tempfile.mkdtemp(prefix="archive-", dir="/tmp")
try:
    os.chmod(top, 0o755)
    pool = "pool/main/g/gdb/gdb_0.1.orig.tar.xz"
    body = b"the release's source\n"
    sha = hashlib.sha256(body).hexdigest()
    os.makedirs(os.path.join(top, "archive", os.path.dirname(pool)))
    with open(os.path.join(top, "archive", pool), "wb") as f:
        f.write(body)
    mirrors = os.path.join(top, "debian.list")
    with open(mirrors, "w") as f:
        f.write("# the machine's mirrors\nfile:%s/missing\tpriority:1\n"
                "file:%s/archive\tpriority:2\n" % (top, top))
    os.makedirs(os.path.join(top, "root/etc/apt/sources.list.d"))
    with open(os.path.join(top, "root/etc/apt/sources.list.d/debian.sources"), "w") as f:
        f.write("Types: deb\nURIs: mirror+file:%s\nSuites: bookworm\nComponents: main\n" % mirrors)
    conf = apt_config(os.path.join(top, "root"))
    archive = "mirror+file:" + mirrors
    dest = os.path.join(top, "got")

    def fetch(path, digest, **env):
        if os.path.exists(dest):
            os.remove(dest)
        return call(conf, 'fetch_from_debian "$1" "$2" "$3"', path, digest, dest, **env)

    p = fetch(pool, sha, MUTATEE_DEBIAN_ARCHIVE=archive)
    checks.equal(p.returncode, 0, "mirror list: fetched")
    checks.check(os.path.exists(dest) and open(dest, "rb").read() == body,
                 "mirror list: the file from the second address", p.stderr)

    # Failures, each fetched as setup fetches: the cause in the last line
    # (the address tried and apt's reason), the hint to name an archive only
    # where none was named, and "no Debian archive" in none of them.  A
    # fixture tree is copied, as apt-get update writes into it; "proxy"
    # sends apt's http through the refusing port.
    refusing = socket.socket()
    refusing.bind(("127.0.0.1", 0))
    port = refusing.getsockname()[1]
    refused = "Could not connect to 127.0.0.1:%d (127.0.0.1). - connect (111: Connection refused)" % port
    failures = [
        # what, fixture (None: the mirror list's), uid, proxy, MUTATEE_DEBIAN_ARCHIVE,
        # file, its SHA-256, pieces of the last line (HINT: the hint is there, else not)
        ("wrong checksum", None, 0, False, archive, pool, "0" * 64,
         [archive + "/: "]),
        ("file not in the archive", None, 0, False, archive, pool + ".missing", sha,
         [archive + "/: ", "File not found"]),
        ("named archive refuses", "no_archive", 0, False, "http://127.0.0.1:%d/debian" % port, pool, sha,
         ["from the archive MUTATEE_DEBIAN_ARCHIVE names: http://127.0.0.1:%d/debian/: %s" % (port, refused)]),
        ("archive of the sources refuses", "deb822", 0, True, None, pool, sha,
         ["from the Debian archive of this machine's apt sources: http://mirror.example/debian/: " + refused,
          HINT]),
        ("no package lists, apt-get update refused", "no_lists", 0, True, None, pool, sha,
         ["apt-get update could not fetch http://mirror.example/debian/dists/bookworm/InRelease: " + refused]),
        ("no package lists, not root", "no_lists", 1000, True, None, pool, sha,
         ["apt has not fetched the package lists of its sources (e.g. "
          "http://mirror.example/debian/dists/bookworm/InRelease)", "run apt-get update as root", HINT]),
        ("apt-get update fails", "lists_not_a_folder", 0, False, None, pool, sha,
         ["apt-get update failed: List directory ", "lists/partial is missing"]),
        ("sources apt cannot read", "bad_sources", 0, False, None, pool, sha,
         ["apt cannot read this machine's apt sources: Malformed entry 2 in list file "]),
    ]
    for what, fixture, uid, proxy, named, path, digest, pieces in failures:
        env = {"FAKE_UID": str(uid)}
        if named:
            env["MUTATEE_DEBIAN_ARCHIVE"] = named
        fconf = conf
        if fixture:
            tree = tempfile.mkdtemp(prefix=fixture + "-", dir=top)
            os.rmdir(tree)
            shutil.copytree(os.path.join(FIXTURES, fixture), tree, symlinks=True)
            os.chmod(tree, 0o755)
            if not os.path.lexists(os.path.join(tree, "var/lib/apt/lists")):
                os.makedirs(os.path.join(tree, "var/lib/apt/lists"))
            fconf = apt_config(tree, 'Acquire::http::Proxy "http://127.0.0.1:%d/";\n' % port if proxy else "")
        if os.path.exists(dest):
            os.remove(dest)
        p = call(fconf, 'fetch_from_debian "$1" "$2" "$3"', path, digest, dest, **env)
        checks.equal(p.returncode, 1, "%s: status" % what)
        checks.check(not os.path.exists(dest), "%s: nothing left at the destination" % what)
        last = p.stderr.splitlines()[-1] if p.stderr else ""
        for piece in pieces:
            checks.check(piece in last, "%s: the last line says %r" % (what, piece), p.stderr)
        if HINT not in pieces:
            checks.check(HINT not in last, "%s: no hint to name an archive" % what, p.stderr)
        checks.check(NO_ARCHIVE not in p.stderr, "%s: not said to be no Debian archive" % what, p.stderr)
    refusing.close()

    # Two archives in the sources, the first (a partial local mirror, whose
    # Release file says Debian too) without the file: the second serves.
    # The package lists are written where apt says it keeps them.
    two = os.path.join(top, "two")
    os.makedirs(os.path.join(two, "etc/apt"))
    os.makedirs(os.path.join(two, "var/lib/apt/lists"))
    with open(os.path.join(two, "etc/apt/sources.list"), "w") as f:
        f.write("deb [trusted=yes] file:%s/missing bookworm main\n"
                "deb [trusted=yes] file:%s/archive bookworm main\n" % (top, top))
    conf = apt_config(two)
    uris = subprocess.run(["apt-get", "--print-uris", "update"], env=dict(os.environ, APT_CONFIG=conf),
                          capture_output=True, text=True, timeout=60).stdout
    for line in uris.splitlines():
        name = line.split()[1] if line.startswith("'") else ""
        if name.endswith("_InRelease") or name.endswith("_binary-amd64_Packages"):
            with open(os.path.join(two, "var/lib/apt/lists", name), "w") as f:
                f.write("Origin: Debian\nLabel: Debian\n" if name.endswith("_InRelease") else "")
    p = call(conf, "debian_archives")
    checks.equal(p.stdout.split(), ["file:%s/missing/" % top, "file:%s/archive/" % top],
                 "two archives: both, in order")
    p = fetch(pool, sha)
    checks.equal(p.returncode, 0, "two archives: fetched")
    checks.check(os.path.exists(dest) and open(dest, "rb").read() == body,
                 "two archives: the file from the second", p.stderr)

    # A proxy from apt's settings: the archive's host does not exist, so the
    # file arrives only through the proxy.
    requests = []

    class Proxy(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            requests.append(self.path)
            ok = self.path == "http://archive.invalid/debian/" + pool
            self.send_response(200 if ok else 404)
            self.send_header("Content-Length", str(len(body) if ok else 0))
            self.end_headers()
            if ok:
                self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Proxy)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    conf = apt_config(os.path.join(top, "root"),
                      'Acquire::http::Proxy "http://127.0.0.1:%d/";\n' % server.server_port)
    p = fetch(pool, sha, MUTATEE_DEBIAN_ARCHIVE="http://archive.invalid/debian")
    server.shutdown()
    checks.equal(p.returncode, 0, "apt's proxy: fetched")
    checks.equal(requests, ["http://archive.invalid/debian/" + pool], "apt's proxy: asked for the file")

    # What a tool without apt's methods is given: the list's addresses.
    p = call(None, 'plain_addresses "$1"', archive + "/")
    checks.equal(p.stdout.split("\n"), ["file:%s/missing" % top, "file:%s/archive" % top, ""],
                 "the mirror list's addresses, without their tags")
finally:
    shutil.rmtree(top)

checks.done()
