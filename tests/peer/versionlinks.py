"""The links between the versions of one level of the test repository: the version each is
based on and the versions merged into it, and generated trees of many versions.

A level's "versions" entries take, beside the fields of a version:

    "base": "1.2"        the number of the version it is based on (default: the one before it;
                         none for the first); its own number, a number of no version of the
                         level ("unknown", which then names an object the repository lacks) or
                         two versions naming each other (a cycle) make faulty links
    "base": null         based on none
    "merged": ["1.3"]    the versions merged into it, answered for Version::mergedVersions();
                         a number of no version is left out

and an entry {"generate": 10000, "fanout": 3, "number": "1"} stands for that many versions in a
bushy tree: the first is numbered "number" and based on the entry before the generator (or on
none), version i after it is based on version (i - 1) // fanout of the generated ones, and a
version's number is its base's number, a dot and its place among the base's children. Every
third generated version is frozen, the others are working.
"""

from orbpeer import obid, opaque, record, u32

VERSION_IFACE = "Version"
MERGED_VERSIONS = 12


def expand(entries):
    """The entries with every generator replaced by the versions it stands for."""
    expanded = []
    for entry in entries:
        if "generate" not in entry:
            expanded.append(entry)
            continue
        fanout = max(1, entry.get("fanout", 2))
        first = len(expanded)
        children = {}
        for i in range(entry["generate"]):
            status = "frozen" if i % 3 == 2 else "working"
            if i == 0:
                made = {"number": entry.get("number", "1"), "status": status, "creator": entry.get("creator", "")}
            else:
                parent = (i - 1) // fanout
                children[parent] = children.get(parent, 0) + 1
                base = expanded[first + parent]["number"]
                made = {"number": "%s.%d" % (base, children[parent]), "base": base, "status": status,
                        "creator": entry.get("creator", "")}
            expanded.append(made)
    return expanded


class VersionLinks:
    """The merge links of every level, by the serial of the version they belong to."""

    def __init__(self, repository):
        self.repository = repository
        self.merged = {}  # serial -> identifiers of the merged versions

    def bases(self, entries, made, cls):
        """The identifier each version is based on, made[i] for entries[i]; NIL for none."""
        by_number = {}
        for entry, version in zip(entries, made):
            by_number.setdefault(entry.get("number", ""), version)
        bases = []
        for index, entry in enumerate(entries):
            if "base" not in entry:
                bases.append(made[index - 1] if index > 0 else {})
            elif entry["base"] is None:
                bases.append({})
            elif entry["base"] in by_number:
                bases.append(by_number[entry["base"]])
            else:
                bases.append(self.repository.unknown(cls))
        for entry, version in zip(entries, made):
            merged = [by_number[n] for n in entry.get("merged", []) if n in by_number]
            if merged:
                self.merged[version["serial"]] = merged
        return bases

    def answer(self, req):
        """The results of Version::mergedVersions() of a known version, or None."""
        target = req.get("target", {})
        if req.get("iface") != VERSION_IFACE or req.get("method") != MERGED_VERSIONS:
            return None
        if target.get("impl") != self.repository.impl or target.get("serial") not in self.repository.states:
            return None
        merged = self.merged.get(target["serial"], [])
        return record(u32(len(merged)) + b"".join(obid(o) + opaque(b"") for o in merged))
