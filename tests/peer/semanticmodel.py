"""The repository's semantic model service, for the test peer: a scenario's "semantic" names
the corporate's factory and the semantic objects of the repository that "repository"
describes (repositorypeer.py); the peer then answers

  - Corporate getSMFactoryId (22): the factory's identifier (nil without a "factory");
  - SMFactory createPhaseModel, createSystemModel, createFileModel (1 to 3): a new model of
    class "SMRepPhaseModel", "SMRepSystemModel" or "SMRepFileModel", serials after the largest;
  - a model's project (1), version (2), destroy (3), getSMObjects (4, 5, 8),
    getQualifiedSMObjects (6), getSMObject (7) and getSMObjectNames (9);
  - an object's getLabel, getItem, getWorkItem, getOppositeObjects, getSuperiorObjects,
    getSubordinateObjects and getConnectors (1 to 7), a connector's getFrom and getTo;
  - "_packObject()" of the models and objects.

    "semantic": {
      "factory": 900, "project": 3, "nested": true, "short": ["Broken"],
      "objects": [{"serial": 910, "kind": "node", "type": "Class", "name": "Order", "origin": 0,
                   "item": 500, "workItem": 600, "components": [101], "diagram": 100,
                   "qualifier": 501, "label": 105, "opposites": [911], "superiors": [],
                   "subordinates": [], "connectors": [920], "getItem": 502, "getWorkItem": 601},
                  {"serial": 920, "kind": "connector", "type": "Assoc", "connector": 102,
                   "from": 910, "to": 911}]
    }

An object's "kind" is "node" (class "SMRepNode", its "components" the graph components of its
state), "connector" ("SMRepConnector", its stored "connector") or "object" ("SMRepObject").
Serials name objects of the repository's implementation; the classes of items, work items,
components and labels are "Item", "WorkItem", "GraphComponent" and "CompLabel" unless the
diagrams' model (repositorydiagrams.py) knows the serial. A model's queries select the
objects by type name ("ANY" for all) and by the item, qualifier, diagram or component given;
an object's lists are its own, those of a connector query or an opposite query filtered by the
opposite type. With "nested" the answers carry the objects' packed states, else each is
fetched by "_packObject()". A type named in "short" announces two objects more than it sends,
so the client's reader fails after the ones it got. An object with "brokenState" has a
packed state without its "SMRepObject" section.
"""

from orbpeer import Reader, i32, obid, obj, opaque, record, string, u32
from repositorypeer import NIL, refs, section

MODEL_CLASSES = {1: "SMRepPhaseModel", 2: "SMRepSystemModel", 3: "SMRepFileModel"}
OBJECT_CLASSES = {"node": "SMRepNode", "connector": "SMRepConnector", "object": "SMRepObject"}
MODEL_INTERFACES = ("SMRepModel",) + tuple(MODEL_CLASSES.values())
DEFAULT_CLASSES = {"item": "Item", "workItem": "WorkItem", "components": "GraphComponent", "label": "CompLabel",
                   "connector": "Connector", "diagram": "Diagram", "qualifier": "Item", "getItem": "Item",
                   "getWorkItem": "WorkItem"}


class Semantic:
    def __init__(self, model, peer):
        self.repo = peer.repository
        self.impl = self.repo.impl
        self.nested = model.get("nested", False)
        self.short = set(model.get("short", []))
        self.project = model.get("project")
        self.objects = {entry["serial"]: entry for entry in model.get("objects", [])}
        self.factory = obj("SMFactory", model["factory"], self.impl) if "factory" in model else None
        self.models = {}  # serial -> {"class", "version", "destroyed"}
        serials = list(self.objects) + ([model["factory"]] if "factory" in model else [])
        self.repo.serial = max([self.repo.serial] + serials)

    # --- identifiers and states -----------------------------------------------------------

    def ident(self, field, serial):
        if not serial:
            return NIL
        for k, entry in self.repo.diagrams.objects.items():
            if k[0] == serial and k[3] == self.impl:
                return entry["id"]
        if serial in self.objects:
            return self.object_id(serial)
        return obj(DEFAULT_CLASSES[field], serial, self.impl)

    def object_id(self, serial):
        return obj(OBJECT_CLASSES[self.objects[serial].get("kind", "object")], serial, self.impl)

    def object_state(self, entry):
        kind = entry.get("kind", "object")
        own = (section("SMRepObject", string(entry.get("type", "")) + i32(entry.get("origin", 0))
                       + obid(self.ident("item", entry.get("item"))) + obid(self.ident("workItem", entry.get("workItem"))))
               if not entry.get("brokenState") else b"")
        if kind == "node":
            return own + section("SMRepNode", refs([self.ident("components", s) for s in entry.get("components", [])]))
        if kind == "connector":
            return own + section("SMRepConnector", obid(self.ident("connector", entry.get("connector"))))
        return own

    def model_state(self, model):
        return section("SMRepModel") + section(model["class"], obid(model["version"]))

    def reference(self, serial):
        """An object reference of a reply, with the packed state when the answers carry them."""
        if not serial or serial not in self.objects:
            return obid(NIL)
        return obid(self.object_id(serial)) + opaque(self.object_state(self.objects[serial]) if self.nested else b"")

    def sequence(self, serials, type_name=""):
        announced = len(serials) + (2 if type_name in self.short else 0)
        return u32(announced) + b"".join(self.reference(s) for s in serials)

    # --- requests -------------------------------------------------------------------------

    def answer(self, req):
        target = req.get("target", {})
        if req.get("kind") != 1 or target.get("impl") != self.impl:
            return None
        serial, iface, method = target.get("serial"), req.get("iface"), req.get("method")
        args = Reader(bytes.fromhex(req["args"]))
        if iface == "Corporate" and method == 22 and serial == self.repo.corporate["serial"]:
            payload = record(obid(self.factory or NIL))
        elif self.factory and serial == self.factory["serial"] and iface == "SMFactory":
            payload = self.create(method, args) if method in MODEL_CLASSES else None
        elif serial in self.models and (iface in MODEL_INTERFACES or method == 0):
            payload = self.model_answer(self.models[serial], iface, method, args)
        elif serial in self.objects:
            payload = self.object_answer(self.objects[serial], method, args, iface)
        else:
            return None
        if payload is None:
            return None
        return {"resultsBytes": payload.hex()}

    def create(self, method, args):
        args.obid()  # the configuration version
        version = args.obid()
        self.repo.serial += 1
        model = {"class": MODEL_CLASSES[method], "version": version, "destroyed": False}
        self.models[self.repo.serial] = model
        o = obj(model["class"], self.repo.serial, self.impl)
        return record(obid(o) + opaque(self.model_state(model) if self.nested else b""))

    def selected(self, type_name, **wanted):
        found = []
        for serial, entry in self.objects.items():
            if type_name not in ("ANY", entry.get("type")):
                continue
            if all(self.holds(entry, field, value) for field, value in wanted.items()):
                found.append(serial)
        return found

    @staticmethod
    def holds(entry, field, serial):
        value = entry.get(field)
        return serial in value if isinstance(value, list) else value == serial

    def model_answer(self, model, iface, method, args):
        if method == 0:
            return record(opaque(self.model_state(model)))
        if method == 1:
            o = obj("Project", self.project, self.impl) if self.project else NIL
            return record(obid(o) + (opaque(b"") if self.project else b""))
        if method == 2:
            return record(obid(model["version"]) + (opaque(b"") if model["version"].get("serial") else b""))
        if iface != "SMRepModel":
            return None
        if method == 3:
            model["destroyed"] = True
            return record(b"")
        if method == 4:
            name = args.string()
            return record(self.sequence(self.selected(name), name))
        if method in (5, 6):
            name, item = args.string(), args.obid()
            field = "item" if method == 5 else "qualifier"
            return record(self.sequence(self.selected(name, **{field: item.get("serial")}), name))
        if method == 7:
            component, name = args.obid(), args.string()
            found = self.selected(name, components=component.get("serial"))
            found += self.selected(name, connector=component.get("serial"))
            return record(self.reference(found[0] if found else None))
        if method == 8:
            diagram, name = args.obid(), args.string()
            return record(self.sequence(self.selected(name, diagram=diagram.get("serial")), name))
        if method == 9:
            names = [self.objects[s].get("name", "") for s in self.selected(args.string())]
            return record(u32(len(names)) + b"".join(string(n) for n in names))
        return None

    def filtered(self, serials, opposite):
        return [s for s in serials if opposite in ("ANY", "NIL", "") or self.objects.get(s, {}).get("type") == opposite]

    def object_answer(self, entry, method, args, iface):
        if method == 0:
            return record(opaque(self.object_state(entry)))
        if iface == "SMRepConnector":
            if method in (1, 2):
                return record(self.reference(entry.get("from" if method == 1 else "to")))
            return None
        if method == 1:
            o = self.ident("label", entry.get("label"))
            return record(obid(o) + (opaque(b"") if o else b""))
        if method in (2, 3):
            field = "getItem" if method == 2 else "getWorkItem"
            o = self.ident(field, entry.get(field))
            return record(obid(o) + (opaque(b"") if o else b""))
        if method == 4:
            args.string()
            opposite = args.string()
            return record(self.sequence(self.filtered(entry.get("opposites", []), opposite)))
        if method in (5, 6):
            return record(self.sequence(entry.get("superiors" if method == 5 else "subordinates", [])))
        if method == 7:
            args.string()
            opposite = args.string()
            return record(self.sequence(entry.get("connectors", [])))
        return None


def attach(scenario, peer):
    if not peer.repository:
        return None
    return Semantic(scenario["semantic"], peer)
