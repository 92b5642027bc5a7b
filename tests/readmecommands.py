#!/usr/bin/env python3
"""Runs each command of the README's table of commands as a new user types it, on what
scripts/test built, and requires each to end by itself with status 0.

The commands come from the README itself, so a changed row is tested as it reads. A user has no
display and no test hooks unless the row names them, so the commands run without them, in a home
folder of their own. Two substitutions only: "build/test/" is the build tree the suite runs in,
and the pictures go to a folder of this test, because the suite's own tests write the same
pictures at the same time. The commands that build trees of their own run what they run after
building: scripts/demo on the built pim; scripts/test, scripts/bench and scripts/fuzz are named
and left out (the suite itself, and trees this build does not have).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

# Commands that build and run a whole tree of their own.
BUILDS_ITS_OWN_TREE = ("scripts/test", "scripts/bench", "scripts/fuzz")


def table_commands(readme):
    """The command of each row of the table under "## Commands", in the README's order."""
    section = readme.split("\n## Commands\n", 1)[1].split("\n## ", 1)[0]
    commands = []
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        found = re.fullmatch(r"`([^`]+)`", cells[-1]) if line.startswith("|") else None
        if found:
            commands.append(found.group(1))
    return commands


def user_environment(home):
    """What a new user's shell passes on: no display, no test hooks, no installation named."""
    environment = {name: os.environ[name] for name in ("PATH", "TMPDIR") if name in os.environ}
    # The peers are Python: a test writes nothing into the source tree.
    environment.update({"HOME": home, "LANG": "C.UTF-8", "PYTHONDONTWRITEBYTECODE": "1"})
    return environment


def as_run_here(command, build, pictures):
    command = command.replace("build/test/screenshots", pictures)
    command = re.sub(r"(?<![\w/])build/test/", build + "/", command)
    if command.startswith("scripts/demo"):
        # What scripts/demo runs once it has built pim: the demo on the built program.
        command = f"PIM_DEMO_PROGRAM={build}/program/pim {command}"
    return command


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    arguments = parser.parse_args()
    build = os.path.abspath(arguments.build)
    scratch = os.path.join(build, "test-home", "readme")
    shutil.rmtree(scratch, ignore_errors=True)
    home = os.path.join(scratch, "home")
    pictures = os.path.join(scratch, "screenshots")
    os.makedirs(home)
    with open(os.path.join(arguments.source, "README.md"), encoding="utf-8") as readme:
        commands = table_commands(readme.read())
    if not commands:
        print("the README has no table of commands")
        return 1
    failed = 0
    for command in commands:
        if command.startswith(BUILDS_ITS_OWN_TREE):
            print(f"left out (builds a tree of its own): {command}")
            continue
        run = as_run_here(command, build, pictures)
        done = subprocess.run(["bash", "-c", run], cwd=arguments.source, env=user_environment(home),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        print(f"status {done.returncode}: {command}")
        if done.returncode != 0:
            failed += 1
            print("  ran: " + run)
            print("\n".join("  | " + line for line in done.stdout.splitlines()[-40:]))
    print(f"{failed} of the README's commands failed" if failed else "every command of the README ends with 0")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
