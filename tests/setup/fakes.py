"""Fakes of the system's tools for the setup scripts' tests, and a checkout
of the scripts alone for them to run in."""

import os
import shutil

# `id -u` answers $FAKE_UID where it is set, so a case runs as root or not
# whoever runs the test; every other use of id is the real one.
ID = ('[ -n "$FAKE_UID" ] && [ "$*" = -u ] && { echo "$FAKE_UID"; exit 0; }\n'
      'PATH=${PATH#*:} exec id "$@"\n')


def tools(folder, fakes):
    """Each fake ({name: shell text}) as a command in folder, which is made;
    the folder, to put first on PATH."""
    os.makedirs(folder, exist_ok=True)
    for name, body in fakes.items():
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n" + body)
        os.chmod(path, 0o755)
    return folder


def scripts_checkout(scripts, folder):
    """A checkout of the scripts folder alone in folder: whatever a script
    gets to, it stays there.  The folder."""
    shutil.copytree(scripts, os.path.join(folder, "scripts"))
    return folder
