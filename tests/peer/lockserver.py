"""The lock server, for the test peer: a scenario's "locks" makes the peer answer the interface
"LockManager" at the lock manager's well-known identifier (class "LockManager", serial 3,
implementation 100.1) and at any other object of that class, from a lock table that requests
change:

    "locks": {
      "table": [{"id": 7, "object": {"class": "File", "serial": 5}, "types": 2, "pid": 10,
                 "host": "h", "user": "ann", "reason": "edit", "date": 0, "count": 1}],
      "next": 100
    }

lock (1, 2) and setLock (13) add locks numbered from "next" (100 by default); unlock (3 to 6),
removeLocks (14) and removeLocksFor (9) remove them, answering how many went (or -1 for an
unknown lock id); upgrade (7, 8) answers 0, or -1 when an id is unknown; findLocks (12),
matchesLock (16) and removeLocks compare the fields whose bits the query's "what" sets;
describeLock (15) answers 0 and the lock, or -1 and a cleared description; the update
operations answer updateOk (0) and, with the out-argument, the ids given; every other
operation answers 0. The table's locks keep the fields given and take cleared values for the
others; "what" of a described lock has the bits of every field it holds.
"""

from orbpeer import Reader, i32, obid, record, string, u32

# The bits of a description's "what", by field.
BITS = {"object": 0x1, "types": 0x2, "pid": 0x4, "host": 0x8, "user": 0x10, "reason": 0x20, "id": 0x40,
        "date": 0x80, "count": 0x100}
CLEARED = {"id": 0, "object": {}, "types": 0, "pid": -1, "host": "", "user": "", "reason": "", "date": 0, "count": 0}
OBID_KEYS = ("class", "serial", "host", "time", "impl", "userData")


def same_object(a, b):
    return all(a.get(key, "" if key == "class" else 0) == b.get(key, "" if key == "class" else 0) for key in OBID_KEYS)


def read_description(r):
    return {"what": r.i32(), "id": r.u32(), "object": r.obid(), "types": r.i32(), "pid": r.i32(),
            "host": r.string(), "user": r.string(), "reason": r.string(), "date": r.i32(), "count": r.i32()}


def description(lock):
    lock = dict(CLEARED, **lock) if lock else dict(CLEARED)
    what = sum(bit for field, bit in BITS.items() if lock.get(field) != CLEARED[field]) if lock["id"] else 0
    return (i32(what) + u32(lock["id"]) + obid(lock["object"]) + i32(lock["types"]) + i32(lock["pid"])
            + string(lock["host"]) + string(lock["user"]) + string(lock["reason"]) + i32(lock["date"])
            + i32(lock["count"]))


def ids(values):
    return u32(len(values)) + b"".join(u32(v) for v in values)


def read_ids(r):
    return [r.u32() for _ in range(r.u32())]


def read_obids(r):
    return [r.obid() for _ in range(r.u32())]


class LockServer:
    def __init__(self, model):
        self.locks = [dict(CLEARED, **lock) for lock in model.get("table", [])]
        self.next = model.get("next", 100)

    def answer(self, req):
        target = req.get("target", {})
        if req["kind"] != 1 or req.get("iface") != "LockManager" or target.get("class") != "LockManager":
            return None
        handler = getattr(self, "method_%d" % req.get("method"), None)
        payload = handler(Reader(bytes.fromhex(req["args"]))) if handler else i32(0)
        return {"resultsBytes": record(payload).hex()}

    def add(self, **fields):
        lock = dict(CLEARED, **fields, id=self.next)
        self.next += 1
        self.locks.append(lock)
        return lock["id"]

    def find(self, lock_id):
        return next((lock for lock in self.locks if lock["id"] == lock_id), None)

    def matching(self, query):
        def fits(lock):
            for field, bit in BITS.items():
                if query["what"] & bit:
                    equal = same_object(lock[field], query[field]) if field == "object" else lock[field] == query[field]
                    if not equal:
                        return False
            return True
        return [lock for lock in self.locks if fits(lock)]

    def remove(self, doomed):
        self.locks = [lock for lock in self.locks if lock not in doomed]
        return i32(len(doomed))

    def locker(self, r):
        return {"types": r.i32(), "pid": r.i32(), "host": r.string(), "user": r.string(), "reason": r.string()}

    def method_1(self, r):
        target = r.obid()
        return u32(self.add(object=target, **self.locker(r)))

    def method_2(self, r):
        targets = read_obids(r)
        fields = self.locker(r)
        return ids([self.add(object=target, **fields) for target in targets])

    def unlock_ids(self, wanted):
        doomed = [lock for lock in self.locks if lock["id"] in wanted]
        return i32(-1) if len(doomed) != len(set(wanted)) else self.remove(doomed)

    def method_3(self, r):
        return self.unlock_ids([r.u32()])

    def method_4(self, r):
        return self.unlock_ids(read_ids(r))

    def unlock_objects(self, targets, pid, host):
        return self.remove([lock for lock in self.locks if lock["pid"] == pid and lock["host"] == host
                            and any(same_object(lock["object"], t) for t in targets)])

    def method_5(self, r):
        return self.unlock_objects([r.obid()], r.i32(), r.string())

    def method_6(self, r):
        return self.unlock_objects(read_obids(r), r.i32(), r.string())

    def upgrade(self, wanted, reason):
        found = [self.find(lock_id) for lock_id in wanted]
        if None in found:
            return i32(-1)
        for lock in found:
            lock["reason"] = reason
        return i32(0)

    def method_7(self, r):
        return self.upgrade([r.u32()], r.string())

    def method_8(self, r):
        return self.upgrade(read_ids(r), r.string())

    def method_9(self, r):
        pid, host = r.i32(), r.string()
        return self.remove([lock for lock in self.locks if lock["pid"] == pid and lock["host"] == host])

    def method_12(self, r):
        return ids([lock["id"] for lock in self.matching(read_description(r))])

    def method_13(self, r):
        query = read_description(r)
        fields = {field: query[field] for field, bit in BITS.items() if query["what"] & bit and field != "id"}
        return u32(self.add(**fields))

    def method_14(self, r):
        return self.remove(self.matching(read_description(r)))

    def method_15(self, r):
        lock = self.find(r.u32())
        return (i32(0) + description(lock)) if lock else (i32(-1) + description(None))

    def method_16(self, r):
        lock_id = r.u32()
        return i32(1 if any(lock["id"] == lock_id for lock in self.matching(read_description(r))) else 0)

    def method_20(self, r):
        given = read_ids(r)
        return i32(0) + ids(given)


def attach(scenario, peer):
    return LockServer(scenario["locks"])
