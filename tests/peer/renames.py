"""Renames of items for the test peer's repository: a diagram's "renameRefs" with the locked
files. The item takes a new identity with the new name; every locked diagram whose file's "item"
is the renamed item takes a new identity too, which names the same diagram from then on. The reply
carries the result, the item changes and the file changes, each an old and a new identifier.

A scenario's diagram may refuse: "renameRefs": {"result": -1} answers -1 with no changes. Each
rename is logged as a line of kind "decoded": the item, the new name, the flag and the locked
files.
"""

from orbpeer import i32, obid, u32
from repositorydiagrams import key


def changes(pairs):
    return u32(len(pairs)) + b"".join(obid(old) + obid(new) for old, new in pairs)


def rename_refs(diagrams, entry, args, req):
    ref, new_name, use_old, context = args.obid(), args.string(), args.i32(), args.obid()
    locked = [args.obid() for _ in range(args.u32())]
    diagrams.decoded(req, "renameRefs %s '%s' useOld=%d locked=%s" % (
        diagrams.text(ref), new_name, use_old, ",".join(diagrams.text(o) for o in locked)))
    result = entry.get("renameRefs", {}).get("result", 0)
    if result == -1:
        return i32(-1) + changes([]) + changes([])
    old_item = diagrams.objects.get(key(ref), {})
    renamed = diagrams.add("item", "Item", dict(old_item, name=new_name, kind="item"), diagrams.repo.new("Item")["serial"])
    files = []
    for o in locked:
        diagram = diagrams.objects.get(key(o))
        if not diagram or diagram.get("kind") != "diagram":
            continue
        if diagram.get("file", {}).get("item") != ref.get("serial"):
            continue
        moved = diagrams.repo.new(diagram["id"]["class"])
        diagrams.objects[key(moved)] = diagram
        files.append((o, moved))
    return i32(result) + changes([(ref, renamed["id"])]) + changes(files)
