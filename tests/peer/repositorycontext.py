"""The repository's answers to a client context, for the test peer: a scenario's "context"
describes the user, the roles, file versions and custom files around the repository that
"repository" describes (repositorypeer.py); the peer then answers

  - the name service of any implementation asked for its "Corporate": the repository's corporate;
  - Corporate findProject, currentUser and clientSecurityLevel; Project findConfigVersion;
    ConfigVersion findPhaseVersion; PhaseVersion findSystemVersion; SystemVersion
    findFileVersion;
  - User roles, SecurityLevel effectiveRoles, activateStub and deactivateStub;
  - CustomLevelVersion findCustomFileVersion and searchCustomFileVersion, whose custom file
    versions are remote files of the scenario's "services" (their user data names the file).

    "context": {
      "user": "ann",
      "roles": {"ACME": ["admin", "guest"], "billing": ["dev"]},
      "effective": {"ACME": ["admin"]},
      "fileVersions": [{"name": "a/b", "type": "cad"}],
      "customFiles": [{"level": "billing", "name": "q5env", "type": "q5env", "userData": 71, "updated": 0}]
    }

Levels are named as the client's level path names them: the corporate and project by name, a
configuration version "config:number", a phase or system version "name.type". The levels of
the repository are found in the packed states the repository peer made, so that they follow
whatever it lays out. A phase's or system's version found from the version above it is the one
with the same number, else its latest.
Roles, users, file versions and custom file versions are objects of this module, with serials
from 60001 on; the roles activated and deactivated stay for later requests. A custom file
version is found with its state (its Version's update time "updated", 0 unless given): when
the text of its remote file changed since the version was last found (an upload), "updated"
becomes the time of that finding, so that a client sees the file as changed.
"""

import struct
import time

from orbpeer import Reader, obid, obj, opaque, record, split_record, string
from repositorypeer import NIL, section

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_."


def encode_length(n):
    if n < 63:
        return ALPHABET[n]
    return ALPHABET[63] + encode_length(n // 63) + encode_length(n % 63)


def obid_text(o):
    """An identifier's text form: the class, ":" and its five words in the alphabet."""
    data = struct.pack(">IiIIi", o.get("host", 0), o.get("time", 0), o.get("serial", 0), o.get("impl", 0),
                       o.get("userData", 0))
    text = encode_length(len(data))
    for i in range(0, len(data), 3):
        b0, b1, b2 = (data[i:i + 3] + b"\0\0")[:3]
        text += (ALPHABET[b0 >> 2] + ALPHABET[((b0 << 4) & 63) | (b1 >> 4)] + ALPHABET[((b1 << 2) & 63) | (b2 >> 6)]
                 + ALPHABET[b2 & 63])
    return o.get("class", "") + ":" + text


def sections(state):
    """The sections of a packed state: name to the Reader over its fields, in order."""
    found, rest = {}, state
    while rest:
        split = split_record(rest)
        if split is None:
            break
        payload, rest = split
        reader = Reader(payload)
        found[reader.string()] = reader
    return found


class Level:
    """One object of the repository peer's states, with what the lookups need of it."""

    def __init__(self, serial, cls, fields):
        self.serial, self.cls = serial, cls
        self.name = fields.get("name", "")
        self.type = fields.get("type", "")
        self.number = fields.get("number", "")
        self.owner = fields.get("owner")  # the serial of the level this one belongs to
        self.project = fields.get("project")


def read_level(serial, state):
    parts = sections(state)
    cls = list(parts)[-1] if parts else ""
    own = parts.get(cls)
    fields = {}
    if cls == "Project":
        fields["name"] = own.string()
    elif cls == "Config":
        fields["name"], fields["project"] = own.string(), own.obid()["serial"]
    elif cls in ("Phase", "System"):
        fields["name"], fields["type"], fields["project"] = own.string(), own.string(), own.obid()["serial"]
        if cls == "System":
            fields["owner"] = own.obid()["serial"]  # its phase
    elif cls in ("ConfigVersion", "PhaseVersion", "SystemVersion"):
        fields["project"], fields["owner"] = own.obid()["serial"], own.obid()["serial"]
        fields["number"] = parts["Version"].string()
    else:
        return None
    return Level(serial, cls, fields)


class Context:
    def __init__(self, model, peer):
        self.model = model
        self.peer = peer
        self.repository = peer.repository
        self.impl = self.repository.impl
        self.levels = None
        self.serial = 60000
        self.objects = {}  # serial -> (class, packed state)
        self.effective = {level: list(roles) for level, roles in model.get("effective", {}).items()}
        self.role_objects = {}
        self.user = self.add("User", self.user_state(model.get("user", "")))

    # --- objects of this module ---

    def add(self, cls, state=b"", user=0):
        self.serial += 1
        o = obj(cls, self.serial, self.impl, user)
        self.objects[self.serial] = (cls, state)
        return o

    def user_state(self, name):
        return (section("RepositoryObject", string(name) + obid(self.repository.corporate)) + section("PropertyObject")
                + section("User", string(name) + obid(NIL)))

    def role(self, name):
        if name not in self.role_objects:
            state = (section("RepositoryObject", string(name) + obid(self.repository.corporate))
                     + section("PropertyObject") + section("Role", string(name)))
            self.role_objects[name] = self.add("Role", state)
        return self.role_objects[name]

    def ref(self, o):
        """A reference with its nested state, so that the client needs no load."""
        return ["ref", [o, self.objects[o["serial"]][1].hex()]]

    # --- the repository's levels ---

    def index(self):
        if self.levels is None:
            self.levels = {}
            for serial, state in self.repository.states.items():
                level = read_level(serial, state)
                if level:
                    self.levels[serial] = level
        return self.levels

    def level_ref(self, level):
        return ["ref", obj(level.cls, level.serial, self.impl)] if level else ["ref", NIL]

    def version_for(self, cls, owner, number):
        """The version of `owner` numbered like the version above, else its latest."""
        versions = [v for v in self.index().values() if v.cls == cls and v.owner == owner]
        same = [v for v in versions if v.number == number]
        return same[0] if same else max(versions, key=lambda v: v.serial) if versions else None

    def level_name(self, serial):
        """The name of a security or custom level as the scenario writes it."""
        if serial == self.repository.corporate["serial"]:
            return self.peer.scenario.get("repository", {}).get("corporate", {}).get("name", "")
        level = self.index().get(serial)
        if level is None:
            return None
        if level.cls in ("Project",):
            return level.name
        owner = self.index().get(level.owner)
        if level.cls == "ConfigVersion":
            return "%s:%s" % (owner.name if owner else "", level.number)
        return "%s.%s" % (owner.name, owner.type) if owner else None

    # --- answers ---

    def answer(self, req):
        if req["kind"] == 3:
            return self.name_service(req)
        target = req.get("target", {})
        if req["kind"] != 1 or target.get("impl") != self.impl:
            return None
        args = Reader(bytes.fromhex(req["args"]))
        if req.get("method") == 0 and target.get("serial") in self.objects:
            return {"resultsBytes": record(opaque(self.objects[target["serial"]][1])).hex()}
        handler = getattr(self, "%s_%d" % (req.get("iface"), req.get("method")), None)
        return None if handler is None else {"results": handler(target, args)}

    def name_service(self, req):
        if Reader(bytes.fromhex(req["args"])).string() != "Corporate":
            return None
        return {"results": [["int", 0], ["string", obid_text(self.repository.corporate)]]}

    def Corporate_9(self, target, args):  # currentUser()
        return [self.ref(self.user)]

    def Corporate_14(self, target, args):  # findProject(name)
        name = args.string()
        return [self.level_ref(next((p for p in self.index().values() if p.cls == "Project" and p.name == name), None))]

    def Corporate_21(self, target, args):  # clientSecurityLevel(level)
        return []

    def Project_7(self, target, args):  # findConfigVersion(name, number)
        name, number = args.string(), args.string()
        configs = [c.serial for c in self.index().values()
                   if c.cls == "Config" and c.name == name and c.project == target["serial"]]
        return [self.level_ref(next((v for v in self.index().values()
                                     if v.cls == "ConfigVersion" and v.owner in configs and v.number == number), None))]

    def ConfigVersion_7(self, target, args):  # findPhaseVersion(name, type)
        name, kind = args.string(), args.string()
        here = self.index().get(target["serial"])
        phase = next((p for p in self.index().values() if p.cls == "Phase" and p.name == name and p.type == kind
                      and here and p.project == here.project), None)
        return [self.level_ref(phase and self.version_for("PhaseVersion", phase.serial, here.number))]

    def PhaseVersion_11(self, target, args):  # findSystemVersion(name, type)
        name, kind = args.string(), args.string()
        here = self.index().get(target["serial"])
        system = next((s for s in self.index().values() if s.cls == "System" and s.name == name and s.type == kind
                       and here and s.owner == here.owner), None)
        return [self.level_ref(system and self.version_for("SystemVersion", system.serial, here.number))]

    def SystemVersion_15(self, target, args):  # findFileVersion(name, type)
        name, kind = args.string(), args.string()
        for entry in self.model.get("fileVersions", []):
            if entry.get("name") == name and entry.get("type") == kind:
                entry.setdefault("obid", self.add("FileVersion"))
                return [["ref", entry["obid"]]]
        return [["ref", NIL]]

    def User_1(self, target, args):  # roles(level)
        name = self.level_name(args.obid().get("serial"))
        return [["refseq", [self.ref(self.role(r))[1] for r in self.model.get("roles", {}).get(name, [])]]]

    def SecurityLevel_7(self, target, args):  # effectiveRoles()
        name = self.level_name(target["serial"])
        return [["refseq", [self.ref(self.role(r))[1] for r in self.effective.get(name, [])]]]

    def SecurityLevel_8(self, target, args):  # activateStub(role)
        roles = self.effective.setdefault(self.level_name(target["serial"]), [])
        role = args.string()
        if role not in roles:
            roles.append(role)
        return [["int", 0]]

    def SecurityLevel_9(self, target, args):  # deactivateStub(role)
        roles = self.effective.setdefault(self.level_name(target["serial"]), [])
        role = args.string()
        if role in roles:
            roles.remove(role)
        return [["int", 0]]

    def custom_file(self, level_serials, name, kind):
        for serial in level_serials:
            level = self.level_name(serial)
            for entry in self.model.get("customFiles", []):
                if (entry.get("level"), entry.get("name"), entry.get("type")) == (level, name, kind):
                    entry.setdefault("obid", self.add("CustomFileVersion", user=entry.get("userData", 0)))
                    self.objects[entry["obid"]["serial"]] = ("CustomFileVersion", self.custom_file_state(entry))
                    return self.ref(entry["obid"])
        return ["ref", NIL]

    def custom_file_state(self, entry):
        """RemoteFile, ControlledObject, Version and CustomFileVersion; "updated" follows uploads."""
        services = self.peer.services
        remote = services.files.get(entry.get("userData")) if services else None
        text = repr(sorted(remote.items())) if remote else ""
        if entry.setdefault("seenText", text) != text:
            entry["seenText"] = text
            entry["updated"] = int(time.time())
        version = {"name": entry.get("name", ""), "updated": entry.get("updated", 0)}
        return (section("RemoteFile") + self.repository.controlled(entry.get("name", ""), NIL)
                + self.repository.version("1", version, NIL, NIL) + section("CustomFileVersion", obid(NIL) + obid(NIL)))

    def CustomLevelVersion_4(self, target, args):  # findCustomFileVersion(name, type)
        return [self.custom_file([target["serial"]], args.string(), args.string())]

    def CustomLevelVersion_9(self, target, args):  # searchCustomFileVersion(name, type, configVersion)
        name, kind, config = args.string(), args.string(), args.obid().get("serial")
        here = self.index().get(target["serial"])
        upwards = [target["serial"], config, here.project if here else None]
        return [self.custom_file([s for s in upwards if s], name, kind)]


def attach(scenario, peer):
    return Context(scenario["context"], peer) if peer.repository else None
