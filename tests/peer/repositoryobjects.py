"""The repository objects beyond the levels that the Tcl bindings' tests and the repository
walk reach: a corporate's custom files and corporate groups, their versions, the file
versions a corporate group version holds, their files and the files' items. Each gets a
packed state, and the calls that list them get their answers, all with the peer's own XDR.

A scenario's corporate takes:

    "customFiles": [{"name": "menus", "type": "tcl", "versions": [{"number": "1"}]}],
    "corporateGroups": [{"name": "shared", "versions": [{"number": 1, "comments": "first",
        "files": [{"name": "ledger.txt", "type": "text", "item": "Ledger", "version": "1.0"}]}]}]

and a system version's entry "files" of the same form: the file versions its file links hold,
of the system and its project. An entry {"diagram": 100} links a stored diagram of the
scenario's "diagrams" (repositorydiagrams.py) instead, by its serial: the list then holds the
diagram itself (a Graph, or a Matrix) with its file, which need serials of their own.
A custom file's versions take "base", "merged" and generators as a level's versions do
(versionlinks.py).
"""

import versionlinks
from orbpeer import i32, obj, obid, opaque, record, string, u32

NIL = {}


def reference_list(objects):
    """The results of a call that lists objects: references without nested states."""
    return record(u32(len(objects)) + b"".join(obid(o) + opaque(b"") for o in objects))


def answer(repository, target, interface, method, objects):
    repository.calls[(target["serial"], interface, method)] = reference_list(objects)


def add(repository, corporate_entry):
    """Adds the corporate's custom files and corporate groups to the peer's repository."""
    c = repository.corporate
    files = [add_custom_file(repository, entry, c) for entry in corporate_entry.get("customFiles", [])]
    answer(repository, c, "CustomLevel", 1, files)
    groups = [add_corporate_group(repository, entry, c) for entry in corporate_entry.get("corporateGroups", [])]
    answer(repository, c, "Corporate", 3, groups)


def add_custom_file(repository, entry, level):
    from repositorypeer import section
    f, version_list = repository.new("CustomFile"), repository.new("CustomFileVersionList")
    # Bases, merged versions and generated trees as the levels' versions have them.
    entries = versionlinks.expand(entry.get("versions", []))
    versions = [repository.new("CustomFileVersion") for _ in entries]
    for v, version, base in zip(versions, entries, repository.links.bases(entries, versions, "CustomFileVersion")):
        repository.store(v, section("RemoteFile"), repository.controlled("CustomFileVersion", NIL),
                         repository.version(version.get("number", ""), version, f, base),
                         section("CustomFileVersion", obid(f) + obid(base)))
    answer(repository, f, "CustomFile", 1, versions)
    repository.store(f, repository.controlled(entry.get("name", ""), NIL), section("Versionable", obid(version_list)),
                     section("CustomFile", string(entry.get("name", "")) + string(entry.get("type", "")) + obid(level)
                             + obid(version_list)))
    return f


def add_corporate_group(repository, entry, corporate):
    from repositorypeer import refs, section
    g = repository.new("CorporateGroup")
    versions = []
    for version in entry.get("versions", []):
        v = repository.new("CorporateGroupVersion")
        file_versions = [add_file_version(repository, file_entry) for file_entry in version.get("files", [])]
        repository.store(v, repository.controlled("CorporateGroupVersion", NIL),
                         section("CorporateGroupVersion", i32(version.get("number", 0))
                                 + string(version.get("comments", "")) + i32(version.get("created", 0)) + obid(NIL)
                                 + refs(file_versions) + obid(g) + obid(corporate)))
        versions.append(v)
    answer(repository, g, "CorporateGroup", 1, versions)
    repository.store(g, repository.controlled(entry.get("name", ""), NIL),
                     section("CorporateGroup", string(entry.get("name", "")) + obid(NIL) + obid(NIL) + obid(corporate)))
    return g


def add_file_version(repository, entry):
    """A file version with its file and the file's item, for a corporate group version."""
    return add_file_and_version(repository, entry)[1]


def add_file_and_version(repository, entry, project=NIL, system=NIL):
    """A file with its item and one version: the file and the version. An entry with
    "external" true is an external text file of the system, its version an external file
    version outside the corporate, whose contents the scenario's "services" files give."""
    from repositorypeer import section
    external = entry.get("external", False)
    item, f = repository.new("Item"), repository.new("File")
    version = repository.new("ExternalFileVersion" if external else "FileVersion")
    repository.store(item, section("RepositoryObject", string(entry.get("item", "")) + obid(repository.corporate)),
                     section("Item", string(entry.get("item", "")) + string(entry.get("itemType", "")) + obid(NIL)
                             + obid(NIL)))
    repository.store(f, repository.controlled(entry.get("name", ""), NIL), section("Versionable", obid(NIL)),
                     section("File", string(entry.get("name", "")) + string(entry.get("type", "")) + i32(3)
                             + obid(project) + obid(system) + obid(item) + obid(NIL)))
    own = ([section("FileVersion", i32(0) + obid(project) + obid(system) + obid(f) + obid(NIL) * 3),
            section("RemoteFile"), section("ExternalFileVersion")] if external else
           [section("FileVersion", i32(1) + obid(NIL) * 2 + obid(f) + obid(NIL) * 3)])
    repository.store(version, repository.controlled(version["class"], NIL),
                     repository.version(entry.get("version", ""), entry, f, NIL), *own)
    return f, version


def add_file_links(repository, system_version, entry, system, project):
    """The file link list of a system version that holds the entry's file versions, or NIL."""
    from repositorypeer import refs, section
    if not entry.get("files"):
        return NIL
    links = repository.new("SystemFileLinkList")
    members = []
    for file_entry in entry["files"]:
        if "diagram" in file_entry:
            f, version = stored_diagram(repository, file_entry["diagram"])
        else:
            f, version = add_file_and_version(repository, file_entry, project, system)
        link = repository.new("SystemFileLink")
        repository.store(link, repository.controlled("SystemFileLink", NIL), section("LinkObject", i32(1)),
                         section("SystemFileLink", obid(f) + obid(version) + obid(system_version)
                                 + obid(system) + obid(project)))
        members.append(link)
    repository.controlled_list(links, system_version, members, section("LinkList"),
                               section("SystemFileLinkList", obid(system) + obid(system_version) + refs(members)
                                       + obid(project)))
    return links


def stored_diagram(repository, serial):
    """The file and the diagram of the scenario's "diagrams" entry with the serial."""
    for entry in repository.model.get("diagrams", []):
        if entry.get("serial") == serial:
            cls = "Matrix" if entry.get("kind") == "matrix" else "Graph"
            file_serial = entry.get("file", {}).get("serial")
            if not file_serial:
                raise ValueError(f"the linked diagram {serial} needs a file with a serial")
            return obj("File", file_serial, repository.impl), obj(cls, serial, repository.impl)
    raise ValueError(f"a system version links the diagram {serial}, which the scenario lacks")
