"""The file versions of a system version that a class diagram asks for its classes' definition
matrices, for the test peer: a scenario's "classMatrices" lets the peer answer, for the
diagrams of "repository" (repositorydiagrams.py),

  - SystemVersion findFileVersion(name, type): the diagram whose file has that name and type and
    whose "systemVersion" is the target's serial;
  - SystemVersion createFileVersion(name, itemType, scopePhase, type, fileClass, config): a new
    matrix diagram of the target, empty, which later finds see;
  - SystemVersion removeStub(version): the diagram leaves the model;
  - ItemFinder findDefinition(name, type, context) of a phase version: a work item of the
    "declarations" entry of that name and type, kept by the entry's system version.

    "classMatrices": {"project": 3,
                      "declarations": [{"name": "Invoice", "type": "cl", "systemVersion": 13}]}

The diagrams take "systemVersion" beside their other fields:

    {"serial": 300, "name": "Order", "kind": "matrix", "project": 3, "systemVersion": 12,
     "file": {"serial": 301, "name": "Order", "type": "cdm"}}
"""

from orbpeer import Reader, i32, obj, record


class ClassMatrices:
    def __init__(self, model, peer):
        self.model = model
        self.repository = peer.repository
        self.diagrams = peer.repository.diagrams

    def answer(self, req):
        target = req.get("target", {})
        if req["kind"] != 1 or target.get("impl") != self.repository.impl:
            return None
        handler = getattr(self, "%s_%d" % (req.get("iface"), req.get("method")), None)
        if handler is None:
            return None
        return {"resultsBytes": record(handler(target, Reader(bytes.fromhex(req["args"])))).hex()}

    def matrices_of(self, system_version):
        return [d for d in self.diagrams.objects.values()
                if d["kind"] == "diagram" and d.get("systemVersion") == system_version]

    def SystemVersion_15(self, target, args):  # findFileVersion(name, type)
        name, kind = args.string(), args.string()
        for d in self.matrices_of(target["serial"]):
            if d["file"].get("name") == name and d["file"].get("type") == kind:
                return self.diagrams.ref_to(d["id"])
        return self.diagrams.ref_to({})

    def SystemVersion_21(self, target, args):  # createFileVersion(name, itemType, scopePhase, type, ...)
        name, item_type, _scope, kind = args.string(), args.string(), args.i32(), args.string()
        serial = self.repository.new("Matrix")["serial"]
        made = self.diagrams.add_diagram({"serial": serial, "name": name, "kind": "matrix",
                                          "project": self.model.get("project", 3), "systemVersion": target["serial"],
                                          "file": {"serial": self.repository.new("File")["serial"], "name": name,
                                                   "type": kind, "itemType": item_type}})
        return self.diagrams.ref_to(made["id"])

    def SystemVersion_27(self, target, args):  # removeStub(version)
        doomed = args.obid()
        for key, d in list(self.diagrams.objects.items()):
            if d["kind"] == "diagram" and d["id"].get("serial") == doomed.get("serial"):
                del self.diagrams.objects[key]
                return i32(0)
        return i32(-1)

    def ItemFinder_2(self, target, args):  # findDefinition(name, type, context)
        name, kind = args.string(), args.string()
        for entry in self.model.get("declarations", []):
            if entry.get("name") == name and entry.get("type", "cl") == kind:
                if "made" not in entry:
                    serial = self.repository.new("WorkItem")["serial"]
                    entry["made"] = self.diagrams.add("workItem", "WorkItem", {"scope": 3}, serial)
                    entry["made"].update(ownerId=obj("SystemVersion", entry["systemVersion"], self.repository.impl),
                                         properties=[], itemRefs=[])
                return self.diagrams.ref_to(entry["made"]["id"])
        return self.diagrams.ref_to({})


def attach(scenario, peer):
    return ClassMatrices(scenario["classMatrices"], peer) if peer.repository else None
