"""Diagrams, their properties, items and item keepers for the test peer's repository.

A scenario's "repository" may hold, besides its corporate tree:

    "items": [{"serial": 500, "name": "Order", "type": "class", "qualifier": 501}],
    "diagrams": [{"serial": 100, "name": "orders", "kind": "graph", "project": 3,
                  "file": {"serial": 101, "name": "orders", "item": 500},
                  "properties": [{"serial": 110, "name": "author", "value": "ann"}],
                  "propertyItemRefs": [{"serial": 120, "property": 110, "type": "class",
                                        "scope": "scopeSystem", "begin": -1, "length": -1,
                                        "item": 500, "qualItem": 501}]}],
    "workItems": [{"serial": 600, "item": 500, "owner": 100, "scope": 3, "properties": [...]}],
    "itemProperties": [{"serial": 700, "workItem": 600}]

A graph diagram also holds "nodes", "connectedNodes" (with "from"), "connectors" ("from",
"to"), "segments" ("connector", "previous", "next"), a matrix "rows" ("previous", "next") and
"cells" ("row", "previous", "next"); both "labels" ("component"), "itemRefs" ("label",
"qualifyingRef", "item", "qualItem") and "partProperties" ("owner"): each with its "serial",
its references by serial (a serial the diagram lacks stands for a part that is not loaded) and
its fields under the names of the save's records (PART_FIELDS). A part marked "withoutState"
is loaded as a bare reference, its state left to a "_packObject()" of its own.

An object may be given its "id" as an identifier text in place of its serial, for scripts
that make its wrapper with "TclORB_Object new". Serials are given; objects the peer makes later (items found or created, declarations) take
the serials after the largest. The peer answers their "_packObject()", "edit()" and "quit()",
"loadProperties" and "saveProperties" (whose records it decodes into the request log, one
line of kind "decoded", and applies to its model, binding each reference without an item to
one found or created by name), "itemKeeper", "qualItem()", the project's "findCreateItem",
"findDeclareItem", "findDeclaration", "workItem()", "loadGraph", "saveGraph", "loadMatrix" and
"saveMatrix" (decoded and applied as the properties' saves are; a graph's or matrix's save is
followed by a line of kind "altered" that names what it did to the parts the repository held
before it: "twice", "deleted", "retyped", "resized", "renamed" and "nil" for a reference saved
as none, each with the part and, for a field, the value held and the value saved), and a diagram's
"renameRefs" (renames.py). Identifiers of the client's own making
are written in the log as placeholders, "new1", "new2", ... in the order the peer first saw
them. Failures come from the scenario's rules, which the peer consults first.
"""

import struct

from orbpeer import Reader, i32, obid, obj, opaque, parse_obid, record, string, u32
from repositorypeer import NIL, section

STATES = ["Unchanged", "New", "Deleted", "Changed"]
SCOPE_CODES = {"scopePhase": 0, "scopeSystem": 1, "scopeFile": 2, "noScope": 3}
# Item::Scope of a scope code: phase reference, system, file; anything else no scope.
ITEM_SCOPES = {0: 2, 1: 3, 2: 4}
FILE_CLASSES = {"matrix": 1, "graph": 2}

# The fields of a diagram's part records after their identities and state, in their wire order
# ("s" string, "i" int, "f" float, "o" identifier), and the class of each kind.
PART_FIELDS = {
    "node": [("type", "s"), ("x", "f"), ("y", "f"), ("sizeX", "f"), ("sizeY", "f")],
    "connector": [("type", "s"), ("from", "o"), ("to", "o"), ("width", "f"), ("endX", "f"), ("endY", "f")],
    "connectedNode": [("type", "s"), ("from", "o"), ("x", "f"), ("y", "f"), ("sizeX", "f"), ("sizeY", "f")],
    "segment": [("type", "s"), ("connector", "o"), ("previous", "o"), ("next", "o"), ("startX", "f"), ("startY", "f")],
    "row": [("type", "s"), ("previous", "o"), ("next", "o"), ("height", "f")],
    "cell": [("type", "s"), ("row", "o"), ("previous", "o"), ("next", "o"), ("width", "f")],
    "label": [("component", "o"), ("type", "s"), ("value", "s"), ("stored", "i")],
    "itemRef": [("label", "o"), ("qualifyingRef", "o"), ("type", "s"), ("scope", "i"), ("qualItem", "o"), ("begin", "i"),
                ("length", "i"), ("spacedName", "s"), ("name", "s"), ("item", "o")],
    "partProperty": [("owner", "o"), ("name", "s"), ("value", "s")],
}
PART_CLASSES = {"node": "Node", "connector": "Connector", "connectedNode": "ConnectedNode", "segment": "Segment",
                "row": "Row", "cell": "Cell", "label": "CompLabel", "itemRef": "CompItemRef",
                "partProperty": "PropertyValue"}
# The scenario's lists of parts, and the sequences of a load and a save, in their order.
SCENARIO_LISTS = {"nodes": "node", "connectors": "connector", "connectedNodes": "connectedNode",
                  "segments": "segment", "rows": "row", "cells": "cell", "labels": "label", "itemRefs": "itemRef",
                  "partProperties": "partProperty"}
# How the log names the sequences of a save.
PLURALS = {"node": "nodes", "connector": "connectors", "connectedNode": "connectedNodes", "segment": "segments",
           "row": "rows", "cell": "cells", "label": "labels", "itemRef": "itemRefs", "partProperty": "properties"}
GRAPH_KINDS = ["node", "connector", "connectedNode", "segment", "label", "itemRef", "partProperty"]
MATRIX_KINDS = ["row", "cell", "label", "itemRef", "partProperty"]


def f32(v):
    return struct.pack(">f", v)


def key(o):
    """An identifier as the repository tells objects apart; None for the nil identifier."""
    if not o or (not o.get("class") and not o.get("serial")):
        return None
    return (o.get("serial", 0), o.get("host", 0), o.get("time", 0), o.get("impl", 0), o.get("class", ""))


def reference(o, state=b""):
    """A reference in a reply: the identifier and its packed state; the nil one alone."""
    return obid(NIL) if key(o) is None else obid(o) + opaque(state)


class Diagrams:
    def __init__(self, repository, model, log):
        self.repo = repository
        self.log = log or (lambda entry: None)
        self.objects = {}  # key -> entry; every entry has "id" and "kind"
        self.placeholders = {}
        serials = [e.get("serial", 0) for name in ("items", "diagrams", "workItems", "itemProperties")
                   for e in model.get(name, [])]
        self.repo.serial = max([self.repo.serial] + serials)
        for entry in model.get("items", []):
            self.add("item", "Item", entry)
        for entry in model.get("diagrams", []):
            self.add_diagram(entry)
        for entry in model.get("workItems", []):
            self.add_properties(self.add("workItem", "WorkItem", entry), entry)
        for entry in model.get("itemProperties", []):
            self.add("itemProperties", "ItemProperties", entry)

    # --- the model ---------------------------------------------------------------------

    def ident(self, cls, serial):
        return obj(cls, serial, self.repo.impl) if serial else NIL

    def add(self, kind, cls, entry, serial=None):
        # An identifier text names the object as a script names it ("Graph:UfwAAAQ...").
        ident = parse_obid(entry["id"]) if isinstance(entry.get("id"), str) else self.ident(cls, serial or entry.get("serial"))
        made = dict(entry, kind=kind, id=ident)
        self.objects[key(made["id"])] = made
        return made

    def find(self, kind, serial):
        for made in self.objects.values():
            if made["kind"] == kind and made["id"].get("serial") == serial:
                return made
        return None

    def id_of(self, kind, serial):
        found = self.find(kind, serial) if serial else None
        return found["id"] if found else NIL

    def add_diagram(self, entry):
        cls = "Matrix" if entry.get("kind") == "matrix" else "Graph"
        diagram = self.add("diagram", cls, entry)
        diagram["project"] = self.ident("Project", entry["project"]) if "project" in entry else self.repo.new("Project")
        file_entry = entry.get("file", {})
        diagram["file"] = self.add("file", "File", file_entry, file_entry.get("serial") or self.repo.new("File")["serial"])
        self.add_properties(diagram, entry)
        self.add_parts(diagram, entry)
        return diagram

    def add_parts(self, diagram, entry):
        """The diagram's parts, their references turned into identifiers."""
        classes = {}
        for name, kind in SCENARIO_LISTS.items():
            for part in entry.get(name, []):
                classes[part["serial"]] = PART_CLASSES[kind]
        diagram["parts"] = {kind: [] for kind in PART_FIELDS}
        for name, kind in SCENARIO_LISTS.items():
            for part in entry.get(name, []):
                made = {"kind": kind, "id": self.ident(PART_CLASSES[kind], part["serial"]), "diagram": diagram}
                for field, code in PART_FIELDS[kind]:
                    value = part.get(field)
                    if code == "o":
                        made[field] = self.part_ref(field, value, classes)
                    elif field == "scope":
                        made[field] = SCOPE_CODES.get(value, value) if value is not None else 1
                    elif value is not None:
                        made[field] = value
                    else:
                        made[field] = 1 if field == "stored" else {"s": "", "i": -1, "f": 0.0}[code]
                made["withoutState"] = part.get("withoutState", False)
                diagram["parts"][kind].append(made)
                self.objects[key(made["id"])] = made

    def part_ref(self, field, serial, classes):
        if not serial:
            return NIL
        if field in ("item", "qualItem"):
            return self.id_of("item", serial)
        return self.ident(classes.get(serial, "Node"), serial)

    def add_properties(self, owner, entry):
        owner["properties"] = [self.add("property", "PropertyValue", p, p["serial"]) for p in entry.get("properties", [])]
        owner["itemRefs"] = []
        for r in entry.get("propertyItemRefs", []):
            made = self.add("propertyItemRef", "PropertyItemRef", {}, r["serial"])
            made.update(property=self.ident("PropertyValue", r.get("property")), type=r.get("type", ""),
                        scope=SCOPE_CODES.get(r.get("scope", "scopeSystem"), 1), begin=r.get("begin", -1),
                        length=r.get("length", -1), spacedName=r.get("spacedName", ""),
                        item=self.id_of("item", r.get("item")), qualItem=self.id_of("item", r.get("qualItem")))
            owner["itemRefs"].append(made)

    def project_of(self, entry):
        if entry["kind"] == "diagram":
            return entry["project"]
        owner = self.objects.get(key(self.id_of("diagram", entry.get("owner"))))
        return owner["project"] if owner else NIL

    # --- packed states -----------------------------------------------------------------

    def state(self, entry):
        corporate = self.repo.corporate
        kind = entry["kind"]
        if kind == "item":
            name = entry.get("name", "")
            return (section("RepositoryObject", string(name) + obid(corporate))
                    + section("Item", string(name) + string(entry.get("type", "")) + obid(entry.get("projectId", NIL))
                              + obid(self.qualifier_of(entry))))
        if kind == "diagram":
            return self.diagram_state(entry)
        if kind == "file":
            return (self.repo.controlled(entry.get("name", ""), NIL) + section("Versionable", obid(NIL))
                    + section("File", string(entry.get("name", "")) + string(entry.get("type", "gdr")) + i32(2)
                              + obid(NIL) + obid(NIL) + obid(self.id_of("item", entry.get("item"))) + obid(NIL)))
        if kind == "workItem":
            item = self.objects.get(key(self.work_item_item(entry)), {})
            return (section("RepositoryObject", string(item.get("name", "")) + obid(corporate)) + section("PropertyObject")
                    + section("WorkItem", string(item.get("name", "")) + string(item.get("type", ""))
                              + i32(entry.get("scope", 3)) + i32(1) + i32(0) + i32(0) + obid(self.project_of(entry))
                              + obid(self.work_item_item(entry)) + obid(self.owner_of(entry))))
        if kind == "itemProperties":
            return section("ItemProperties", string("properties") + obid(corporate))
        if kind == "property":
            return self.property_state(entry, NIL)
        if kind in PART_FIELDS:
            return self.part_state(entry["diagram"], entry)
        return b""

    def qualifier_of(self, item):
        return item.get("qualifierId") or self.id_of("item", item.get("qualifier"))

    def owner_of(self, entry):
        """A work item's keeper: a diagram of the model by serial, or any object by "ownerId"."""
        return entry.get("ownerId") or self.id_of("diagram", entry.get("owner"))

    def work_item_item(self, entry):
        return entry.get("itemId") or self.id_of("item", entry.get("item"))

    def diagram_state(self, entry):
        cls = entry["id"]["class"]
        file_version = (i32(0) + obid(entry["project"]) + obid(NIL) + obid(entry["file"]["id"]) + obid(NIL) + obid(NIL)
                        + obid(NIL))
        return (self.repo.controlled(entry.get("name", ""), NIL) + self.repo.version("1", {}, entry["file"]["id"], NIL)
                + section("FileVersion", file_version) + section("ItemFinder") + section("ItemKeeper")
                + section("Diagram") + section(cls))

    def property_state(self, entry, owner):
        name = entry.get("name", "")
        return (section("RepositoryObject", string(name) + obid(self.repo.corporate))
                + section("PropertyValue", string(name) + string(entry.get("value", "")) + obid(owner)))

    def item_ref_state(self, entry, owner):
        return (section("RepositoryObject", string(entry["spacedName"]) + obid(self.repo.corporate))
                + section("PropertyItemRef", i32(entry["begin"]) + i32(entry["length"]) + string(entry["spacedName"])
                          + i32(ITEM_SCOPES.get(entry["scope"], 0)) + string(entry["type"]) + obid(owner)
                          + obid(entry["property"]) + obid(entry["item"])))

    def part_state(self, diagram, part):
        """A part's packed state: the sections from RepositoryObject to the part's own."""
        kind = part["kind"]
        if kind == "partProperty":
            return self.property_state(part, part["owner"])
        head = (section("RepositoryObject", string(part.get("type") or part.get("name") or "") + obid(self.repo.corporate))
                + section("PropertyObject")
                + section("DiagramPart", obid(diagram["project"]) + obid(NIL) + obid(diagram["id"])))
        if kind == "label":
            return head + section("CompLabel", string(part["type"]) + string(part["value"]) + obid(part["component"]))
        if kind == "itemRef":
            return head + section("CompItemRef", i32(part["begin"]) + i32(part["length"]) + string(part["spacedName"])
                                  + i32(ITEM_SCOPES.get(part["scope"], 0)) + string(part["type"]) + obid(NIL)
                                  + obid(part["label"]) + obid(part["item"]) + obid(part["qualItem"])
                                  + obid(part["qualifyingRef"]))
        head += section("Component", string(part["type"]))
        if kind == "connector":
            return head + section("Connector", f32(part["width"]) + f32(part["endX"]) + f32(part["endY"])
                                  + obid(part["to"]) + obid(part["from"]))
        if kind in ("row", "cell"):
            head += section("MatrixComponent")
            if kind == "row":
                return head + section("Row", f32(part["height"]) + obid(part["previous"]) + obid(part["next"]))
            return head + section("Cell", f32(part["width"]) + obid(part["row"]) + obid(part["previous"])
                                  + obid(part["next"]))
        head += section("GraphComponent")
        if kind == "node":
            return head + section("Node", f32(part["x"]) + f32(part["y"]) + f32(part["sizeX"]) + f32(part["sizeY"]))
        if kind == "connectedNode":
            return head + section("ConnectedNode", f32(part["x"]) + f32(part["y"]) + f32(part["sizeX"])
                                  + f32(part["sizeY"]) + obid(part["from"]))
        return head + section("Segment", f32(part["startX"]) + f32(part["startY"]) + obid(part["connector"])
                              + obid(part["previous"]) + obid(part["next"]))

    def loaded_state(self, diagram, part):
        """A part's state as a load sends it: none for a part the scenario marks "withoutState",
        whose state the client must fetch with "_packObject()"."""
        return b"" if part.get("withoutState") else self.part_state(diagram, part)

    def ref_to(self, o):
        """A reference to an object of the model with its state, or to an unknown one without."""
        entry = self.objects.get(key(o))
        return reference(o, self.state(entry) if entry else b"")

    # --- the log -----------------------------------------------------------------------

    def text(self, o):
        k = key(o)
        if k is None:
            return "-"
        if k in self.objects and k not in self.placeholders:
            return "%s#%d" % (o["class"], o["serial"])
        if k not in self.placeholders:
            self.placeholders[k] = "new%d" % (len(self.placeholders) + 1)
        return self.placeholders[k]

    def record_head(self, r):
        return "%s %s %s" % (STATES[r["state"]] if 0 <= r["state"] < 4 else r["state"], self.text(r["obid"]),
                             self.text(r["copiedFrom"]))

    def decoded(self, req, text):
        self.log({"kind": "decoded", "iface": req["iface"], "method": req["method"],
                  "targetSerial": req["target"]["serial"], "records": text})

    # --- requests ----------------------------------------------------------------------

    def answer(self, req):
        """The results record of a request to an object of the model, or None."""
        if req.get("kind") != 1:
            return None
        target = req.get("target", {})
        entry = self.objects.get(key(target))
        if req.get("iface") == "Project" and req.get("method") == 18 and target.get("impl") == self.repo.impl:
            entry = {"kind": "project", "id": target}
        if entry is None:
            return None
        handler = getattr(self, "%s_%d" % (req["iface"], req["method"]), None)
        if req["method"] == 0:
            return record(opaque(self.state(entry)))
        if handler is None:
            return None
        try:
            return record(handler(entry, Reader(bytes.fromhex(req["args"])), req))
        except (ValueError, KeyError):
            return None

    def RepositoryObject_4(self, entry, args, req):  # edit()
        entry["editing"] = True
        return i32(0)

    def RepositoryObject_5(self, entry, args, req):  # quit()
        entry["editing"] = False
        return i32(0)

    def PropertyObject_2(self, entry, args, req):  # loadProperties
        properties = entry.get("properties", [])
        refs = entry.get("itemRefs", [])
        return (i32(0) + u32(len(properties))
                + b"".join(reference(p["id"], self.property_state(p, entry["id"])) for p in properties)
                + u32(len(refs)) + b"".join(reference(r["id"], self.item_ref_state(r, entry["id"])) for r in refs))

    def PropertyObject_3(self, entry, args, req):  # saveProperties
        properties = [self.read_property(args) for _ in range(args.u32())]
        refs = [self.read_item_ref(args) for _ in range(args.u32())]
        self.decoded(req, "properties: %s | itemRefs: %s" % (
            "; ".join("%s %s=%s" % (self.record_head(p), p["name"], p["value"]) for p in properties),
            "; ".join(self.item_ref_text(r) for r in refs)))
        for p in properties:
            self.apply(entry.setdefault("properties", []), p, "property", dict(name=p["name"], value=p["value"]))
        deltas = []
        for r in refs:
            fields = dict(property=r["propertyId"], type=r["type"], scope=r["scope"], begin=r["nameBegin"],
                          length=r["nameLength"], spacedName=r["spacedName"], item=r["item"], qualItem=r["qualItem"])
            if r["state"] in (1, 3) and key(r["item"]) is None and r["name"]:
                fields["item"] = self.find_create_item(r["name"], r["type"], r["qualItem"], self.project_of(entry))
                deltas.append(obid(fields["item"]) + obid(r["obid"]))
            self.apply(entry.setdefault("itemRefs", []), r, "propertyItemRef", fields)
        return i32(0) + u32(len(deltas)) + b"".join(deltas)

    def PropertyObject_8(self, entry, args, req):  # itemKeeper
        if entry["kind"] == "diagram":
            return self.ref_to(entry["id"])
        return self.ref_to(self.id_of("diagram", entry.get("owner")))

    def PropertyItemRef_1(self, entry, args, req):  # qualItem()
        return self.ref_to(entry.get("qualItem", NIL))

    def Project_18(self, entry, args, req):  # findCreateItem
        name, item_type, qualifier = args.string(), args.string(), args.obid()
        return self.ref_to(self.find_create_item(name, item_type, qualifier, entry["id"]))

    def ItemKeeper_7(self, entry, args, req):  # findDeclareItem(item, scope)
        item, scope = args.obid(), args.i32()
        found = self.declaration(entry, item)
        if found is None and key(item) is not None:
            made = self.repo.new("WorkItem")
            found = self.add("workItem", "WorkItem", {"owner": entry["id"]["serial"], "scope": scope}, made["serial"])
            found.update(itemId=item, properties=[], itemRefs=[])
        return self.ref_to(found["id"] if found else NIL)

    def ItemKeeper_10(self, entry, args, req):  # findDeclaration(item, context)
        found = self.declaration(entry, args.obid())
        return self.ref_to(found["id"] if found else NIL)

    def ItemProperties_1(self, entry, args, req):  # workItem()
        return self.ref_to(self.id_of("workItem", entry.get("workItem")))

    def Graph_4(self, entry, args, req):  # loadGraph
        return self.load_parts(entry, GRAPH_KINDS)

    def Graph_5(self, entry, args, req):  # saveGraph
        return self.save_parts(entry, args, req, GRAPH_KINDS)

    def Matrix_2(self, entry, args, req):  # loadMatrix
        return self.load_parts(entry, MATRIX_KINDS)

    def Matrix_3(self, entry, args, req):  # saveMatrix
        return self.save_parts(entry, args, req, MATRIX_KINDS)

    def load_parts(self, diagram, kinds):
        out = i32(0)
        for kind in kinds:
            parts = diagram.get("parts", {}).get(kind, [])
            out += u32(len(parts)) + b"".join(reference(p["id"], self.loaded_state(diagram, p)) for p in parts)
        return out

    def save_parts(self, diagram, args, req, kinds):
        """The records of a diagram's save: decoded into the log, applied to the model, and a
        delta for every reference saved without an item, bound to one found or created."""
        saved = [(kind, [self.read_part(args, kind) for _ in range(args.u32())]) for kind in kinds]
        self.decoded(req, " | ".join("%s: %s" % (PLURALS[kind], "; ".join(self.part_text(kind, r) for r in records))
                                     for kind, records in saved))
        self.log({"kind": "altered", "iface": req["iface"], "method": req["method"],
                  "targetSerial": req["target"]["serial"], "records": "; ".join(self.alterations(diagram, saved))})
        deltas = []
        parts = diagram.setdefault("parts", {k: [] for k in PART_FIELDS})
        for kind, records in saved:
            for r in records:
                fields = dict({field: r[field] for field, _ in PART_FIELDS[kind]}, diagram=diagram)
                if kind == "itemRef" and r["state"] in (1, 3) and key(r["item"]) is None and r["name"]:
                    fields["item"] = self.find_create_item(r["name"], r["type"], r["qualItem"], diagram["project"])
                    deltas.append(obid(fields["item"]) + obid(r["obid"]))
                self.apply(parts.setdefault(kind, []), r, kind, fields)
        return i32(0) + u32(len(deltas)) + b"".join(deltas)

    def alterations(self, diagram, saved):
        """What a save does to the parts the repository holds, as a user would notice it: a part
        saved twice, deleted, retyped, resized or renamed, a reference saved as nil."""
        held = {key(p["id"]): p for parts in diagram.get("parts", {}).values() for p in parts}
        seen, found = set(), []
        for kind, records in saved:
            for r in records:
                k, name = key(r["obid"]), self.text(r["obid"])
                if k in seen:
                    found.append("twice %s" % name)
                seen.add(k)
                part = held.get(k)
                if part is None or r["state"] == 0:
                    continue
                if r["state"] == 2:
                    found.append("deleted %s" % name)
                    continue
                found.extend("%s %s.%s %s>%s" % (change, name, field, self.field_text(part[field], code),
                                                 self.field_text(r[field], code))
                             for field, code in PART_FIELDS[kind]
                             for change in [self.alteration(field, code, part[field], r[field])] if change)
        return found

    @staticmethod
    def alteration(field, code, held, saved):
        if code == "o":
            return "nil" if key(held) is not None and key(saved) is None else None
        if held == saved:
            return None
        return {"type": "retyped", "sizeX": "resized", "sizeY": "resized", "value": "renamed", "name": "renamed",
                "spacedName": "renamed"}.get(field)

    def field_text(self, value, code):
        return self.text(value) if code == "o" else "%g" % value if code == "f" else value

    def read_part(self, args, kind):
        r = self.read_head(args)
        for field, code in PART_FIELDS[kind]:
            r[field] = {"s": args.string, "i": args.i32, "o": args.obid,
                        "f": lambda: struct.unpack(">f", args.take(4))[0]}[code]()
        return r

    def part_text(self, kind, r):
        # The fields before the head: placeholders are numbered in the order they are first written.
        values = " ".join("%s=%s" % (field, self.field_text(r[field], code)) for field, code in PART_FIELDS[kind])
        return "%s %s" % (self.record_head(r), values)

    # --- what the requests do ----------------------------------------------------------

    def find_create_item(self, name, item_type, qualifier, project):
        for made in self.objects.values():
            if (made["kind"] == "item" and made.get("name") == name and made.get("type") == item_type
                    and key(self.qualifier_of(made)) == key(qualifier)):
                return made["id"]
        made = self.add("item", "Item", {"name": name, "type": item_type}, self.repo.new("Item")["serial"])
        made.update(qualifierId=qualifier, projectId=project)
        return made["id"]

    def declaration(self, keeper, item):
        for made in self.objects.values():
            if (made["kind"] == "workItem" and made.get("owner") == keeper["id"]["serial"]
                    and key(self.work_item_item(made)) == key(item) and key(item) is not None):
                return made
        return None

    def apply(self, entries, r, kind, fields):
        """A saved record applied to a list of the model: New appended (the client's identifier
        adopted), Changed updated, Deleted removed."""
        k = key(r["obid"])
        at = next((i for i, e in enumerate(entries) if key(e["id"]) == k), None)
        if r["state"] == 2 and at is not None:
            self.objects.pop(k, None)
            del entries[at]
        elif r["state"] == 1 and at is None and k is not None:
            made = dict(fields, kind=kind, id=r["obid"])
            self.objects[k] = made
            entries.append(made)
        elif r["state"] == 3 and at is not None:
            entries[at].update(fields)

    def read_head(self, args):
        return {"obid": args.obid(), "copiedFrom": args.obid(), "state": args.i32()}

    def read_property(self, args):
        r = self.read_head(args)
        r.update(name=args.string(), value=args.string())
        return r

    def read_item_ref(self, args):
        r = self.read_head(args)
        r.update(propertyId=args.obid(), type=args.string(), scope=args.i32(), qualItem=args.obid(),
                 nameBegin=args.i32(), nameLength=args.i32(), spacedName=args.string(), name=args.string(),
                 item=args.obid())
        return r

    def item_ref_text(self, r):
        return "%s property=%s %s scope=%d qual=%s span=%d,%d '%s' name=%s item=%s" % (
            self.record_head(r), self.text(r["propertyId"]), r["type"], r["scope"], self.text(r["qualItem"]),
            r["nameBegin"], r["nameLength"], r["spacedName"], r["name"], self.text(r["item"]))

    def ItemFinder_7(self, entry, args, req):  # renameRefs with the locked files
        import renames  # imported here: it takes the model's helpers from this module
        return renames.rename_refs(self, entry, args, req)
