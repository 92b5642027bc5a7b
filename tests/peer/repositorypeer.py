"""A small repository for the test peer: a scenario's "repository" names a corporate, its
projects, their configurations and phases, the phases' systems and the versions of each; the
peer gives every object an identifier of the repository's implementation and answers
"_packObject()" (method 0) to it with the object's packed state, laid out here with the peer's
own XDR, apart from the client's coders.

A packed state is one record per section, base sections first; a section is the class name
and its fields. References inside a state are identifiers alone.
"""

from orbpeer import i32, obj, obid, opaque, record, string, u32
import versionlinks

STATUS = {"noStatus": 0, "working": 1, "frozen": 2, "backGround": 3, "reused": 4}
NIL = {}
UNKNOWN_SERIAL = 0x7FFFFFFF  # never made: an identifier of an object the repository lacks


def section(name, fields=b""):
    return record(string(name) + fields)


def refs(ids):
    return u32(len(ids)) + b"".join(obid(o) for o in ids)


class Repository:
    def __init__(self, model, log=None):
        self.impl = model.get("implementation", 0x00030001)
        self.model = model
        self.serial = 0
        self.states = {}  # serial -> packed state
        self.links = versionlinks.VersionLinks(self)
        self.corporate = self.new("Corporate")
        self.calls = {}  # (serial, interface, method) -> the results field's content of a call
        self.add_corporate(model.get("corporate", {}))
        import repositoryobjects  # the objects that the Tcl bindings reach beyond the levels
        repositoryobjects.add(self, model.get("corporate", {}))
        import repositorydiagrams  # imported here: it takes its sections from this module
        self.diagrams = repositorydiagrams.Diagrams(self, model, log)

    def new(self, cls):
        self.serial += 1
        return obj(cls, self.serial, self.impl)

    def unknown(self, cls):
        return obj(cls, UNKNOWN_SERIAL, self.impl)

    def answer(self, req):
        """The results field's content for a request to a known object, or None."""
        answered = self.links.answer(req)
        if answered is None:
            answered = self.diagrams.answer(req)
        if answered is not None:
            return answered
        target = req.get("target", {})
        if target.get("impl") != self.impl:
            return None
        if req.get("method") != 0:
            return self.calls.get((target.get("serial"), req.get("iface"), req.get("method")))
        if target.get("serial") not in self.states:
            return None
        return record(opaque(self.states[target["serial"]]))

    # The sections every controlled object begins with: RepositoryObject to ControlledObject,
    # with all actions of reading and modifying (24) and rights.
    def controlled(self, text, level):
        return (section("RepositoryObject", string(text) + obid(self.corporate)) + section("PropertyObject")
                + section("Controlled", u32(24) + i32(1) + obid(level)) + section("ControlledObject"))

    def store(self, o, *sections):
        self.states[o["serial"]] = b"".join(sections)

    def controlled_list(self, o, owner, members, *own):
        self.store(o, self.controlled(o["class"], NIL), section("ControlledList", i32(1) + obid(owner) + refs(members)),
                   *own)

    def version_list(self, o, owner, members, *own_fields):
        self.store(o, self.controlled(o["class"], NIL), section("ControlledList", i32(1) + obid(owner) + refs(members)),
                   section("VersionList", obid(owner)), section(o["class"], b"".join(own_fields)))

    def version(self, number, entry, owner, base):
        """The Version section of a version of `owner` based on `base`."""
        created = entry.get("created", 0)
        return section("Version", string(number) + string(entry.get("name", "")) + i32(STATUS[entry.get("status", "working")])
                       + string(entry.get("comments", "")) + i32(created) + i32(entry.get("updated", created))
                       + i32(entry.get("frozen", 0)) + string(entry.get("creator", "")) + string(entry.get("updator", ""))
                       + obid(owner) + obid(NIL) + obid(base))

    def versions(self, entries, cls, owner, own):
        """The versions of a level with their links (versionlinks.py); own(version, entry, base)
        is the version's own section."""
        entries = versionlinks.expand(entries)
        made = [self.new(cls) for _ in entries]
        for v, entry, base in zip(made, entries, self.links.bases(entries, made, cls)):
            number = entry.get("number", "")
            self.store(v, self.controlled(cls + " " + number, NIL), section("CustomLevelVersion", obid(owner) + obid(NIL)),
                       *([section("ItemFinder")] if cls == "PhaseVersion" else
                         [section("ItemFinder"), section("ItemKeeper")] if cls == "SystemVersion" else []),
                       self.version(number, entry, owner, base), own(v, entry, base))
        return made

    def add_corporate(self, entry):
        c = self.corporate
        projects, project_list = [], self.new("ProjectList")
        for project in entry.get("projects", []):
            projects.append(self.add_project(project))
        self.controlled_list(project_list, c, projects, section("ProjectList", refs(projects)))
        self.store(c, self.controlled(entry.get("name", ""), c), section("CustomLevel", obid(NIL)),
                   section("CustomLevelVersion", obid(c) + obid(NIL)), section("SecurityLevel", obid(NIL)),
                   section("Corporate", string(entry.get("name", "")) + string(entry.get("databaseHost", ""))
                           + string(entry.get("databaseServer", "")) + string(entry.get("databaseDirectory", ""))
                           + string(entry.get("databaseName", "")) + string(entry.get("databaseUser", ""))
                           + string("") + string(entry.get("databaseVendor", "")) + string(entry.get("location", ""))
                           + string(entry.get("release", "")) + obid(project_list) + obid(NIL)))

    def add_project(self, entry):
        p, configs, phases = self.new("Project"), self.new("ConfigList"), self.new("PhaseList")
        members = [self.add_config(config, p) for config in entry.get("configs", [])]
        self.controlled_list(configs, p, members, section("ConfigList", obid(p) + refs(members)))
        members = [self.add_phase(phase, p) for phase in entry.get("phases", [])]
        self.controlled_list(phases, p, members, section("PhaseList", obid(p) + refs(members)))
        self.store(p, self.controlled(entry.get("name", ""), NIL), section("CustomLevel", obid(NIL)),
                   section("CustomLevelVersion", obid(p) + obid(NIL)), section("SecurityLevel", obid(self.corporate)),
                   section("Project", string(entry.get("name", "")) + obid(configs) + obid(phases)))
        return p

    def add_config(self, entry, project):
        c, version_list = self.new("Config"), self.new("ConfigVersionList")
        made = self.versions(entry.get("versions", []), "ConfigVersion", c, lambda v, e, previous: section(
            "ConfigVersion", obid(project) + obid(c) + obid(NIL) + obid(previous)))
        self.version_list(version_list, c, made, obid(project), obid(c), refs(made))
        self.store(c, self.controlled(entry.get("name", ""), NIL), section("CustomLevel", obid(NIL)),
                   section("Versionable", obid(version_list)),
                   section("Config", string(entry.get("name", "")) + obid(project) + obid(version_list)))
        return c

    def add_phase(self, entry, project):
        ph, version_list, systems = self.new("Phase"), self.new("PhaseVersionList"), self.new("SystemList")
        made = self.versions(entry.get("versions", []), "PhaseVersion", ph, lambda v, e, previous: section(
            "PhaseVersion", obid(project) + obid(ph) + obid(NIL) + obid(NIL) + obid(previous)))
        self.version_list(version_list, ph, made, obid(project), obid(ph), refs(made))
        members = [self.add_system(system, project, ph) for system in entry.get("systems", [])]
        self.controlled_list(systems, ph, members, section("SystemList", obid(ph) + refs(members)))
        self.store(ph, self.controlled(entry.get("name", ""), NIL), section("CustomLevel", obid(NIL)),
                   section("Versionable", obid(version_list)),
                   section("Phase", string(entry.get("name", "")) + string(entry.get("type", "")) + obid(project)
                           + obid(version_list) + obid(systems) + obid(NIL) + obid(NIL)))
        return ph

    def add_system(self, entry, project, phase):
        s, version_list = self.new("System"), self.new("SystemVersionList")
        import repositoryobjects  # a system version's file versions
        made = self.versions(entry.get("versions", []), "SystemVersion", s, lambda v, e, previous: section(
            "SystemVersion", obid(project) + obid(s) + obid(NIL) + obid(phase)
            + obid(repositoryobjects.add_file_links(self, v, e, s, project)) + obid(NIL) * 5 + obid(previous)))
        self.version_list(version_list, s, made, obid(project), obid(s), refs(made))
        self.store(s, self.controlled(entry.get("name", ""), NIL), section("CustomLevel", obid(NIL)),
                   section("Versionable", obid(version_list)),
                   section("System", string(entry.get("name", "")) + string(entry.get("type", "")) + obid(project)
                           + obid(phase) + obid(NIL) + obid(version_list) + obid(NIL) + obid(NIL)))
        return s
