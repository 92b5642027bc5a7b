#!/usr/bin/env python3
"""The repository of a small project for the working-directory example, served by orbpeer.py.

    python3 tests/peer/projectscenario.py [--limit=SECONDS]

Builds the scenario (packed states written here with this file's own XDR) of a corporate
"ACME", a project "Shop", a configuration "Release A" at version 1.0, a phase "Design", a system
"Billing", a working external file version "notes.txt" and a frozen one "plan.txt" whose stored
contents the peer holds, then runs orbpeer.py on it (its first line names the ports). The
working version is frozen, then unfrozen: each stub's reply marks it stale, and the next load
gives its new status."""

import json
import os
import struct
import sys
import tempfile

REPOSITORY = 0x00030001  # TCP, on the peer's own host
HOST = 0x7F000001


def word(v):
    return struct.pack(">I", v & 0xFFFFFFFF)


def text(s):
    b = s.encode("latin-1")
    return word(len(b)) + b + b"\0" * (-len(b) % 4)


def ident(cls, serial, user=0):
    return {"class": cls, "serial": serial, "host": HOST, "time": 1000, "impl": REPOSITORY, "userData": user}


NIL = {}


def ref(o):
    if not o:
        return word(0) * 3 + text("") + word(0) * 2
    return word(o["serial"]) + word(o["host"]) + word(o["time"]) + text(o["class"]) + word(o["impl"]) + word(o["userData"])


class State:
    """A packed state: one record per section, each one fragment with the last-fragment mark."""

    def __init__(self):
        self.records = []

    def section(self, name, *fields):
        self.records.append(text(name) + b"".join(fields))
        return self

    def bytes(self):
        return b"".join(word(0x80000000 | len(r)) + r for r in self.records)


CORPORATE = ident("Corporate", 1)
PROJECT = ident("Project", 2)
CONFIG = ident("Config", 3)
CONFIG_VERSION = ident("ConfigVersion", 4)
PHASE = ident("Phase", 5)
PHASE_VERSION = ident("PhaseVersion", 6)
SYSTEM = ident("System", 7)
SYSTEM_VERSION = ident("SystemVersion", 8)
NOTES_FILE = ident("File", 9)
NOTES = ident("ExternalFileVersion", 10, 10)
PLAN_FILE = ident("File", 11)
PLAN = ident("ExternalFileVersion", 12, 12)

WORKING, FROZEN = 1, 2
EXTERNAL_TEXT = 3


def controlled(state, name, level):
    state.section("RepositoryObject", text(name), ref(CORPORATE))
    state.section("PropertyObject")
    state.section("Controlled", word(24), word(1), ref(level))
    return state.section("ControlledObject")


def version(state, number, status):
    return state.section("Version", text(number), text(""), word(status), text(""), word(0), word(100), word(0),
                         text(""), text(""), ref(NIL), ref(NIL), ref(NIL))


def corporate():
    s = controlled(State(), "ACME", CORPORATE)
    s.section("CustomLevel", ref(NIL)).section("CustomLevelVersion", ref(CORPORATE), ref(NIL))
    s.section("SecurityLevel", ref(NIL))
    return s.section("Corporate", *([text("ACME")] + [text("")] * 9 + [ref(NIL), ref(NIL)]))


def project():
    s = controlled(State(), "Shop", PROJECT)
    s.section("CustomLevel", ref(NIL)).section("CustomLevelVersion", ref(PROJECT), ref(NIL))
    s.section("SecurityLevel", ref(CORPORATE))
    return s.section("Project", text("Shop"), ref(NIL), ref(NIL))


def config():
    s = controlled(State(), "Release A", PROJECT)
    s.section("CustomLevel", ref(NIL)).section("Versionable", ref(NIL))
    return s.section("Config", text("Release A"), ref(PROJECT), ref(NIL))


def config_version():
    s = controlled(State(), "Release A 1.0", PROJECT)
    s.section("CustomLevelVersion", ref(CONFIG), ref(NIL))
    version(s, "1.0", WORKING)
    return s.section("ConfigVersion", ref(PROJECT), ref(CONFIG), ref(NIL), ref(NIL))


def phase():
    s = controlled(State(), "Design", PROJECT)
    s.section("CustomLevel", ref(NIL)).section("Versionable", ref(NIL))
    return s.section("Phase", text("Design"), text(""), ref(PROJECT), ref(NIL), ref(NIL), ref(NIL), ref(NIL))


def phase_version():
    s = controlled(State(), "Design 1", PROJECT)
    s.section("CustomLevelVersion", ref(PHASE), ref(NIL)).section("ItemFinder")
    version(s, "1", WORKING)
    return s.section("PhaseVersion", ref(PROJECT), ref(PHASE), ref(CONFIG), ref(NIL), ref(NIL))


def system():
    s = controlled(State(), "Billing", PROJECT)
    s.section("CustomLevel", ref(NIL)).section("Versionable", ref(NIL))
    return s.section("System", text("Billing"), text(""), ref(PROJECT), ref(PHASE), ref(NIL), ref(NIL), ref(NIL),
                     ref(NIL))


def system_version():
    s = controlled(State(), "Billing 1", PROJECT)
    s.section("CustomLevelVersion", ref(SYSTEM), ref(NIL)).section("ItemFinder").section("ItemKeeper")
    version(s, "1", WORKING)
    return s.section("SystemVersion", ref(PROJECT), ref(SYSTEM), ref(CONFIG), ref(PHASE), *([ref(NIL)] * 7))


def file(name, kind):
    s = controlled(State(), name, PROJECT)
    s.section("Versionable", ref(NIL))
    return s.section("File", text(name), text("txt"), word(kind), ref(PROJECT), ref(SYSTEM), ref(NIL), ref(NIL))


def file_version(name, of, status):
    s = controlled(State(), name, PROJECT)
    version(s, "1", status)
    s.section("FileVersion", word(0), ref(PROJECT), ref(SYSTEM), ref(of), ref(CONFIG), ref(PHASE), ref(NIL))
    return s.section("RemoteFile").section("ExternalFileVersion")


def results(payload):
    """A results record: the record mark, then the values."""
    return (word(0x80000000 | len(payload)) + payload).hex()


def opaque(b):
    return word(len(b)) + b + b"\0" * (-len(b) % 4)


def load_rule(target, state, times=None):
    rule = {"iface": target["class"], "method": 0, "target": {"serial": target["serial"]},
            "answer": {"resultsBytes": results(opaque(state.bytes()))}}
    if times is not None:
        rule["times"] = times
    return rule


def answer(iface, method, payload, target=None, stale=None):
    rule = {"iface": iface, "method": method, "answer": {"resultsBytes": results(payload)}}
    if target:
        rule["target"] = {"serial": target["serial"]}
    if stale:
        rule["answer"]["deltas"] = [[stale, 3]]
    return rule


def scenario():
    nested_none = word(0)
    rules = [
        load_rule(CORPORATE, corporate()), load_rule(PROJECT, project()), load_rule(CONFIG, config()),
        load_rule(CONFIG_VERSION, config_version()), load_rule(PHASE, phase()),
        load_rule(PHASE_VERSION, phase_version()), load_rule(SYSTEM, system()),
        load_rule(SYSTEM_VERSION, system_version()), load_rule(NOTES_FILE, file("notes", EXTERNAL_TEXT)),
        load_rule(PLAN_FILE, file("plan", EXTERNAL_TEXT)), load_rule(PLAN, file_version("plan", PLAN_FILE, FROZEN)),
        # The working notes: working, frozen once frozen, working again once unfrozen.
        load_rule(NOTES, file_version("notes", NOTES_FILE, WORKING), times=1),
        load_rule(NOTES, file_version("notes", NOTES_FILE, FROZEN), times=1),
        load_rule(NOTES, file_version("notes", NOTES_FILE, WORKING)),
        # No property places anything; every version's context is the configuration version.
        answer("PropertyObject", 4, ref(NIL) + nested_none),
        answer("PropertyObject", 5, text("")),
        answer("PropertyObject", 6, word(0)),
        answer("Version", 1, ref(CONFIG_VERSION) + nested_none),
        answer("Phase", 10, ref(PHASE_VERSION) + nested_none),
        answer("System", 10, ref(SYSTEM_VERSION) + nested_none),
        answer("RepositoryObject", 1, word(0)),
        answer("RepositoryObject", 3, word(0)),
        answer("ExternalFileVersion", 1, word(0), NOTES, stale=NOTES),
        answer("ExternalFileVersion", 2, word(0), NOTES, stale=NOTES),
        answer("ExternalFileVersion", 4, word(0), NOTES),
    ]
    return {
        "implementations": [
            {"id": 131073, "name": "NameServer", "protocol": "udp"},
            {"id": REPOSITORY, "name": "repository", "protocol": "tcp", "host": "127.0.0.1", "flags": 1},
        ],
        "rules": rules,
        "services": {"files": [
            {"userData": 10, "class": "ExternalFileVersion", "text": ""},
            {"userData": 12, "class": "ExternalFileVersion", "text": "The plan as it was frozen.\n"},
        ]},
    }


def relay_when_ready(pid, output, scenario_path):
    """Passes the peer's first line ("ports ..."), which it prints once it has read the scenario,
    on to the caller as this script's own; the scenario file goes then. The rest follows as it
    comes, until the peer ends."""
    with os.fdopen(output, "rb") as lines:
        first = lines.readline()
        os.unlink(scenario_path)
        sys.stdout.buffer.write(first)
        sys.stdout.buffer.flush()
        for line in lines:
            sys.stdout.buffer.write(line)
            sys.stdout.buffer.flush()
    _, status = os.waitpid(pid, 0)
    return os.waitstatus_to_exitcode(status)


def main():
    handle, path = tempfile.mkstemp(prefix="projectscenario-", suffix=".json")
    with os.fdopen(handle, "w") as out:
        json.dump(scenario(), out)
    peer = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orbpeer.py")
    limit = [a for a in sys.argv[1:] if a.startswith("--limit=")] or ["--limit=600"]
    output, peer_output = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(output)
        os.dup2(peer_output, 1)
        os.close(peer_output)
        os.execv(sys.executable, [sys.executable, peer, path] + limit)
    os.close(peer_output)
    sys.exit(relay_when_ready(pid, output, path))


if __name__ == "__main__":
    main()
