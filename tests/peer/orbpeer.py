#!/usr/bin/env python3
"""A test peer that plays the servers of the request broker on loopback ports.

It plays the per-host broker (UDP), and object servers over UDP and TCP (the name server and
the servers the broker starts are objects of those). Its first line on standard output names
the ports:

    ports BROKER UDP TCP

It stops when its standard input closes or its time limit passes. Every request it receives
is written, as one JSON object per line, to the log file given with --log, and so is every
remote-file data connection once it ended.

With --data it plays the server's side of one data connection alone (see data_main).

A scenario (a JSON file) maps requests to answers. See README.md beside this file.

Standard library only; the XDR, record marking and identifier text forms are written here,
apart from the client's coders.
"""

import argparse
import importlib
import json
import os
import select
import selectors
import socket
import struct
import sys
import threading
import time

from peerwire import receive_exactly

# --- XDR -----------------------------------------------------------------------------------


# The broker carries a string's bytes as they are, and the program's strings are Tcl's, in
# UTF-8: a scenario's texts go out in UTF-8, and bytes that are no UTF-8 come back as they came
# (as lone surrogates), so that a name read from a request and written into a reply keeps them.
STRING_ERRORS = "surrogateescape"


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise ValueError("short data")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def u32(self):
        return struct.unpack(">I", self.take(4))[0]

    def i32(self):
        return struct.unpack(">i", self.take(4))[0]

    def opaque(self):
        n = self.u32()
        chunk = self.take(n)
        self.take((4 - n % 4) % 4)
        return chunk

    def string(self):
        return self.opaque().decode("utf-8", STRING_ERRORS)

    def obid(self):
        serial, host, stamp = self.u32(), self.u32(), self.i32()
        cls = self.string()
        impl, user = self.u32(), self.i32()
        return {"class": cls, "serial": serial, "host": host, "time": stamp, "impl": impl, "userData": user}

    def rest(self):
        return self.data[self.pos:]


def u32(v):
    return struct.pack(">I", v & 0xFFFFFFFF)


def i32(v):
    return struct.pack(">i", v)


def opaque(b):
    return u32(len(b)) + b + b"\0" * ((4 - len(b) % 4) % 4)


def string(s):
    return opaque(s.encode("utf-8", STRING_ERRORS))


def obid(o):
    o = parse_obid(o)
    return (u32(o.get("serial", 0)) + u32(o.get("host", 0)) + i32(o.get("time", 0)) + string(o.get("class", ""))
            + u32(o.get("impl", 0)) + i32(o.get("userData", 0)))


# --- record marking ------------------------------------------------------------------------

LAST = 0x80000000


def record(payload):
    """One record of one fragment."""
    return u32(LAST | len(payload)) + payload


def split_record(data):
    """The payload of the first record in data and the bytes after it; None when incomplete."""
    payload = b""
    pos = 0
    while True:
        if len(data) < pos + 4:
            return None
        header = struct.unpack(">I", data[pos:pos + 4])[0]
        length = header & 0x7FFFFFFF
        if len(data) < pos + 4 + length:
            return None
        payload += data[pos + 4:pos + 4 + length]
        pos += 4 + length
        if header & LAST:
            return payload, data[pos:]


# --- identifier text form ------------------------------------------------------------------

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_."


def decode_length(text, pos):
    value = ALPHABET.index(text[pos])
    pos += 1
    if value < 63:
        return value, pos
    high, pos = decode_length(text, pos)
    low, pos = decode_length(text, pos)
    return high * 63 + low, pos


def decode_bytes(text):
    length, pos = decode_length(text, 0)
    out = bytearray()
    while len(out) < length:
        s = [ALPHABET.index(c) for c in text[pos:pos + 4]]
        if len(s) < 4:
            raise ValueError("short text")
        pos += 4
        out += bytes([((s[0] << 2) | (s[1] >> 4)) & 255, ((s[1] << 4) | (s[2] >> 2)) & 255, ((s[2] << 6) | s[3]) & 255])
    return bytes(out[:length])


def parse_obid(o):
    """An identifier given as text ("Class:ENCODED") or as a JSON object."""
    if isinstance(o, dict):
        return o
    if o in (None, "", "nil"):
        return {}
    cls, _, encoded = o.partition(":")
    host, stamp, serial, impl, user = struct.unpack(">IiIIi", decode_bytes(encoded))
    return {"class": cls, "serial": serial, "host": host, "time": stamp, "impl": impl, "userData": user}


BROKER = parse_obid("Broker:UAAAAAAAAAAAAAAABAAEAAQAAAAAA")
BROKER_IMPL = BROKER["impl"]


# --- requests ------------------------------------------------------------------------------


def parse_request(data):
    r = Reader(data)
    req = {"version": r.i32(), "id": r.u32()}
    req["credentialFlavor"] = r.i32()
    req["credential"] = r.opaque().hex()
    req["verifierFlavor"] = r.i32()
    req["verifier"] = r.opaque().hex()
    req["deltas"] = [[r.obid(), r.i32()] for _ in range(r.u32())]
    req["deltaKinds"] = [kind for _, kind in req["deltas"]]
    req["kind"] = r.i32()
    if req["kind"] == 1:
        req["target"] = r.obid()
        req["method"] = r.u32()
        req["iface"] = r.string()
        args = r.opaque()
    elif req["kind"] == 5:
        req["time"] = r.i32()
        args = r.opaque()
    elif req["kind"] == 2:
        req["target"] = r.obid()
        req["method"] = r.i32()
        args = r.opaque()
    else:
        args = r.opaque()
    split = split_record(args)
    req["args"] = (split[0] if split else args).hex()
    req["bytes"] = data.hex()
    return req


def matches(rule, req, port):
    if "port" in rule and rule["port"] != port:
        return False
    if "kind" in rule and rule["kind"] != req["kind"]:
        return False
    if "iface" in rule and rule["iface"] != req.get("iface"):
        return False
    if "method" in rule and rule["method"] != req.get("method"):
        return False
    if "target" in rule:
        target = req.get("target", {})
        for key, value in parse_obid(rule["target"]).items():
            if target.get(key) != value:
                return False
    if "args" in rule and rule["args"] != req["args"]:
        return False
    return True


# --- answers -------------------------------------------------------------------------------


def encode_value(kind, value, peer):
    if kind == "int":
        return i32(value)
    if kind == "uint":
        return u32(value)
    if kind == "string":
        return string(value)
    if kind == "obid":
        return obid(value)
    if kind == "ref":  # a reference with its nested packed state (hex bytes, may be empty)
        o, state = (value, "") if not isinstance(value, list) else value
        return obid(o) + opaque(bytes.fromhex(state))
    if kind == "obidseq":
        return u32(len(value)) + b"".join(obid(o) for o in value)
    if kind == "impdesc":
        d = value
        return (u32(d.get("id", 0)) + string(d.get("name", "")) + string(d.get("host", "localhost"))
                + string(d.get("protocol", "udp")) + u32(d.get("policy", 0)) + i32(d.get("linger", 1))
                + i32(d.get("report", 60)) + i32(d.get("maxInstances", -1)) + i32(d.get("maxClients", -1))
                + i32(d.get("probeFirst", 4)) + i32(d.get("probeSecond", 10)) + i32(d.get("probeMaxDelay", 5))
                + i32(d.get("probeTimeout", 10)) + u32(d.get("flags", 0)))
    if kind == "addr":
        port = peer.ports[value] if isinstance(value, str) else value
        sockaddr = struct.pack(">HH4s8x", socket.AF_INET, port, socket.inet_aton("127.0.0.1"))
        return i32(2) + opaque(sockaddr)
    if kind == "raw":
        return bytes.fromhex(value)
    if kind == "refseq":
        return u32(len(value)) + b"".join(encode_value("ref", o, peer) for o in value)
    if kind == "double":
        return struct.pack(">d", value)
    if kind == "path":  # directory, name and extension
        directory, base = os.path.split(value)
        name, dot, extension = base.rpartition(".") if "." in base else (base, "", "")
        return string(directory) + string(name) + string(extension)
    if kind == "record":
        return server_record(value)
    if kind == "recordseq":
        return u32(len(value)) + b"".join(server_record(r) for r in value)
    raise ValueError("unknown result kind " + kind)


def server_record(d):
    """A server definition as the name server sends it; {} is the empty record."""
    number, version = d.get("id", 0), d.get("version", 0)
    return (string(d.get("name", "")) + u32(number) + u32(version) + u32(number << 16 | version)
            + i32(d.get("policy", 0)) + string(d.get("protocol", "")) + string(d.get("executable", ""))
            + string(d.get("commandLine", "")) + string(d.get("host", "")) + i32(d.get("life", 0)))


def results_field(answer, peer):
    """The results as counted bytes: a record holding the values, also when there are none."""
    if "resultsBytes" in answer:
        return opaque(bytes.fromhex(answer["resultsBytes"]))
    payload = b"".join(encode_value(k, v, peer) for k, v in answer.get("results", []))
    return opaque(record(payload))


def reply_body(req_id, answer, peer):
    if "reject" in answer:
        status = answer["reject"]
        body = i32(1) + i32(status[0])
        if status[0] == 1:
            body += i32(status[1] if len(status) > 1 else 1)
        return u32(req_id) + body
    deltas = answer.get("deltas", [])
    return (u32(req_id) + i32(0) + i32(answer.get("status", 1)) + i32(0) + opaque(b"") + i32(answer.get("flush", 0))
            + u32(len(deltas)) + b"".join(obid(o) + i32(k) for o, k in deltas) + results_field(answer, peer))


def info_body(req_id, text):
    return u32(req_id) + i32(2) + string(text)


def message_list(answer):
    messages = answer.get("messages", [])
    return u32(len(messages)) + b"".join(i32(s) + i32(n) + string(t) for s, n, t in messages)


# --- built-in services ---------------------------------------------------------------------


def obj(cls, serial, impl, user=0):
    return {"class": cls, "serial": serial, "host": 0x7F000001, "time": 0, "impl": impl, "userData": user}


def builtin(req, peer):
    """The answer of the services a scenario does not script."""
    s = peer.scenario
    iface, method = req.get("iface"), req.get("method")
    args = Reader(bytes.fromhex(req["args"]))
    if req["kind"] == 2:
        return peer.grant_file(req)
    for extension in peer.extensions:
        answer = extension.answer(req)
        if answer is not None:
            return answer
    if peer.services and req["kind"] == 1:
        modelled = peer.services.answer(req)
        if modelled is not None:
            return {"results": modelled}
    if peer.repository and req["kind"] == 1:
        state = peer.repository.answer(req)
        if state is not None:
            return {"resultsBytes": state.hex()}
    if req["kind"] == 5:
        answers = s.setdefault("probeAnswers", [])
        return {"results": [["int", answers.pop(0) if answers else 0]]}
    if iface == "Broker" and method == 1:
        return {"results": [["ref", obj("BrokerProxy", 10, BROKER_IMPL)]]}
    if iface == "Broker" and method in (2, 3):
        key = args.u32() if method == 2 else args.string()
        for d in s.get("implementations", []):
            if d.get("id") == key or d.get("name") == key:
                return {"results": [["int", 0], ["impdesc", d]]}
        return {"results": [["int", -1], ["impdesc", {}]]}
    if iface == "Broker" and method == 4:
        args.obid()
        args.u32()
        proto = args.string()
        return {"results": [["int", 0], ["addr", "tcp" if proto == "tcp" else "udp"]]}
    if iface == "NameServer" and method == 16:
        return {"results": [["int", 0], ["string", s.get("objectHost", "localhost")]]}
    if iface == "BrokerProxy" and method == 2:
        return {"results": [["ref", obj("BrokerImplem", 20, BROKER_IMPL, args.u32())]]}
    if iface == "BrokerImplem" and method == 2:
        impl = req["target"]["userData"]
        count = s.get("serverCount", 1)
        return {"results": [["obidseq", [obj("BrokerImplemServer", 30 + i, impl) for i in range(count)]]]}
    if iface == "BrokerImplemServer" and method == 9:
        server = req["target"]
        known = s.get("knownAt", [0])
        if server["serial"] - 30 in known:
            return {"results": [["ref", obj("ORBClient", 40, server["impl"])]]}
        return {"results": [["ref", {}]]}
    if iface == "BrokerImplemServer" and method == 11:
        return {"results": [["int", s.get("disconnectAnswer", 0)]]}
    if iface == "ORBClient" and method == 3:
        return {"results": [["int", 0]]}
    return {}


# --- the service model ---------------------------------------------------------------------

NAME_SERVER_IMPL = 0x00020001


class Services:
    """The broker's services as a scenario's "services" describe them: the name server and its
    server definitions, brokers with their implementations, servers and clients, brokers' logs
    and remote files. Every object gets a serial of its own and is served at the broker's port;
    changes that requests make (definitions changed or removed, files uploaded) stay."""

    def __init__(self, model):
        self.model = model
        self.objects = {}  # serial -> (kind, entry)
        self.serial = 1000
        self.name_server = model.setdefault("nameServer", {})
        self.definitions = model.setdefault("definitions", [])
        self.brokers = model.setdefault("brokers", [])
        for broker in self.brokers:
            broker["obid"] = self.add("BrokerProxy", "broker", broker)
            broker["logLeft"] = list(broker.get("log", []))
            for implementation in broker.setdefault("implementations", []):
                implementation["broker"] = broker
                implementation["obid"] = self.add("BrokerImplem", "implementation", implementation)
                for server in implementation.setdefault("servers", []):
                    server["implementation"] = implementation
                    server["obid"] = self.add("BrokerImplemServer", "server", server)
                    for client in server.setdefault("clients", []):
                        client["server"] = server
                        client["obid"] = self.add("ORBClient", "client", client)
        # A remote file is known by its identifier's user data, which a script can choose.
        self.files = {remote["userData"]: remote for remote in model.setdefault("files", [])}

    def add(self, cls, kind, entry):
        self.serial += 1
        self.objects[self.serial] = (kind, entry)
        return obj(cls, self.serial, BROKER_IMPL)

    def entity(self, target):
        if target.get("class") == "NameServer" and target.get("serial") == 2:
            return "nameserver", self.name_server
        if target.get("class") == "Broker" and target.get("serial") == 1:
            return "localbroker", self.brokers[0] if self.brokers else {}
        return self.objects.get(target.get("serial"), (None, None))

    @staticmethod
    def full_id(d):
        return d.get("id", 0) << 16 | d.get("version", 0)

    def definition(self, full_id):
        return next((d for d in self.definitions if self.full_id(d) == full_id), None)

    def answer(self, req):
        """The results of a request to a modelled object, or None."""
        kind, entry = self.entity(req.get("target", {}))
        if kind is None:
            return None
        iface, method = req.get("iface"), req.get("method")
        args = Reader(bytes.fromhex(req["args"]))
        if kind == "localbroker":
            if iface == "Broker" and method == 1:
                return [["ref", entry.get("obid", {})]]
            return None
        handler = getattr(self, "%s_%d" % (iface, method), None)
        if handler is None:
            return [["int", 0]] if iface in ("BrokerImplemServer", "BrokerProxy", "NameServer") else None
        return handler(entry, args)

    # Every process.
    def ORBProcess_1(self, e, a):
        return [["string", e.get("host", "localhost")]]

    def ORBProcess_2(self, e, a):
        return [["int", e.get("pid", 0)]]

    def ORBProcess_3(self, e, a):
        return [["string", e.get("owner", "pim")]]

    def HeartBeatReceiver_1(self, e, a):
        return [["int", e.get("beatInterval", 30)]]

    def HeartBeatReceiver_2(self, e, a):
        return [["int", e.get("maxMissedBeats", 3)]]

    # Every server (brokers and the name server too).
    def BrokerImplemServer_1(self, e, a):
        return [["refseq", [c["obid"] for c in e.get("clients", [])]]]

    def BrokerImplemServer_2(self, e, a):
        return [["string", e.get("name", "")]]

    def BrokerImplemServer_3(self, e, a):
        implementation = e.get("implementation", {})
        return [["uint", self.full_id(implementation)]]

    def BrokerImplemServer_4(self, e, a):
        return [["int", e.get("port", 0)]]

    def BrokerImplemServer_5(self, e, a):
        return [["int", e.get("upTime", 0)]]

    def BrokerImplemServer_6(self, e, a):
        return [["int", e.get("idleTime", 0)]]

    def BrokerImplemServer_7(self, e, a):
        return [["int", e.get("requests", 0)]]

    def BrokerImplemServer_8(self, e, a):
        return [["double", e.get("busyness", 0.0)]]

    def BrokerImplemServer_10(self, e, a):
        host, pid = a.string(), a.i32()
        found = [c for c in e.get("clients", []) if c.get("host") == host and c.get("pid") == pid]
        return [["ref", found[0]["obid"] if found else {}]]

    def BrokerImplemServer_12(self, e, a):
        return [["string", e.get("parameters", {}).get(a.string(), "")]]

    # A broker's administration face.
    def BrokerProxy_1(self, e, a):
        temporary_also = a.i32()
        listed = [i for i in e["implementations"] if temporary_also or not i.get("temporary")]
        return [["refseq", [i["obid"] for i in listed]]]

    def BrokerProxy_2(self, e, a):
        wanted = a.u32()
        found = [i for i in e["implementations"] if self.full_id(i) == wanted]
        return [["ref", found[0]["obid"] if found else {}]]

    def BrokerProxy_3(self, e, a):
        wanted = a.u32()
        e["implementations"] = [i for i in e["implementations"] if self.full_id(i) != wanted]
        return [["int", 0]]

    def BrokerProxy_8(self, e, a):
        return [["path", e.get("logFile", "/var/log/broker.log")]]

    def BrokerProxy_9(self, e, a):
        left = e["logLeft"]
        return [["string", left.pop(0) if left else ""]]

    def BrokerProxy_10(self, e, a):
        return [["int", a.i32()]]

    # One implementation at a broker.
    def BrokerImplem_1(self, e, a):
        return [["ref", e["broker"]["obid"]]]

    def BrokerImplem_2(self, e, a):
        return [["obidseq", [s["obid"] for s in e["servers"]]]]

    def BrokerImplem_3(self, e, a):
        return [["string", e.get("name", "")]]

    def BrokerImplem_4(self, e, a):
        return [["uint", self.full_id(e)]]

    def BrokerImplem_5(self, e, a):
        return [["uint", e.get("id", 0)]]

    def BrokerImplem_6(self, e, a):
        return [["uint", e.get("version", 0)]]

    def BrokerImplem_7(self, e, a):
        return [["int", e.get("policy", 0)]]

    def BrokerImplem_8(self, e, a):
        return [["string", e.get("protocol", "udp")]]

    def BrokerImplem_9(self, e, a):
        return [["string", e.get("executable", "")]]

    def BrokerImplem_10(self, e, a):
        return [["string", e.get("commandLine", "")]]

    def BrokerImplem_11(self, e, a):
        return [["string", e["broker"].get("host", "localhost")]]

    # One client of a server.
    def ORBClient_1(self, e, a):
        return [["ref", e["server"]["obid"]]]

    def ORBClient_2(self, e, a):
        return [["string", e.get("commandLine", "")]]

    def ORBClient_3(self, e, a):
        e["commandLine"] = a.string()
        return [["int", 0]]

    # The name server.
    def NameServer_1(self, e, a):
        return [["obidseq", []]]

    def NameServer_2(self, e, a):
        return [["obidseq", [b["obid"] for b in self.brokers]]]

    def NameServer_3(self, e, a):
        found = self.definition(a.u32())
        return [["int", 0 if found else -1], ["record", found or {}]]

    def NameServer_4(self, e, a):
        name = a.string()
        found = next((d for d in self.definitions if d.get("name") == name), None)
        return [["int", 0 if found else -1], ["record", found or {}]]

    def NameServer_5(self, e, a):
        return [["path", self.model.get("serversFile", "/etc/pim/servers")]]

    def NameServer_6(self, e, a):
        temporary_also = a.i32()
        return [["recordseq", [d for d in self.definitions if temporary_also or d.get("life", 0) == 0]]]

    def NameServer_7(self, e, a):
        return [["record", self.definition(a.u32()) or {}]]

    def NameServer_11(self, e, a):
        number, version = a.u32(), a.u32()
        fields = {k: a.string() for k in ("name", "policyName", "protocol", "executable", "commandLine", "host")}
        found = self.definition(number << 16 | version)
        if found is None:
            return [["int", -1]]
        found.update({k: v for k, v in fields.items() if k != "policyName"})
        return [["int", 0]]

    def NameServer_12(self, e, a):
        wanted = a.u32()
        before = len(self.definitions)
        self.definitions[:] = [d for d in self.definitions if self.full_id(d) != wanted]
        return [["int", 0 if len(self.definitions) < before else -1]]

    def NameServer_16(self, e, a):
        return [["int", 0], ["string", self.model.get("objectHost", "localhost")]]

    def NameServer_19(self, e, a):
        host = a.string()
        found = [b for b in self.brokers if b.get("host") == host]
        return [["obid", found[0]["obid"] if found else {}]]

    def NameServer_21(self, e, a):
        return [["int", a.i32()]]

    def file(self, target):
        """The entry of `files` for a file request's target: of class "RemoteFile" unless the
        entry names its `class` (the repository's file versions are remote files too)."""
        remote = self.files.get(target.get("userData"))
        return remote if remote is not None and target.get("class") == remote.get("class", "RemoteFile") else None


# --- remote-file data connections ----------------------------------------------------------

BLOCK = 512


def read_word(connection, words):
    raw = receive_exactly(connection, 4)
    if raw is None:
        return None
    word = struct.unpack(">I", raw)[0]
    words.append(word)
    return word


def block_header(flag, length):
    """A block's header: one word, the flag in the high half, the data's length in the low."""
    return struct.pack(">I", flag << 16 | length)


def send_file(connection, data, words):
    """The blocks of a download, each acknowledged; a full last block is followed by an empty one."""
    pieces = [data[i:i + BLOCK] for i in range(0, len(data), BLOCK)]
    if len(data) % BLOCK == 0:
        pieces.append(b"")
    for number, piece in enumerate(pieces):
        last = number == len(pieces) - 1
        connection.sendall(block_header(1 if last else 0, len(piece)) + piece)
        if read_word(connection, words) != 0:
            return


def send_failure(connection, words):
    connection.sendall(block_header(3, 0))
    read_word(connection, words)


def send_part_then_fail(connection, data, words):
    """The first blocks of a download, each acknowledged, then a failed sender (flag 3)."""
    for i in range(0, len(data), BLOCK):
        piece = data[i:i + BLOCK]
        connection.sendall(block_header(0, len(piece)) + piece)
        if read_word(connection, words) != 0:
            return
    send_failure(connection, words)


def send_part_then_close(connection, data, words):
    """The first blocks of a download, each acknowledged, then the connection closed without a
    last block."""
    for i in range(0, len(data), BLOCK):
        piece = data[i:i + BLOCK]
        connection.sendall(block_header(0, len(piece)) + piece)
        if read_word(connection, words) != 0:
            return
    connection.shutdown(socket.SHUT_WR)


def receive_file(connection, words, arrived=None):
    """The blocks of an upload until the last, each acknowledged; what arrived. `arrived` gets
    the whole contents before the last acknowledgement, so that a request the client sends
    once it was acknowledged finds them."""
    received = b""
    while True:
        word = read_word(connection, words)
        if word is None:
            break
        length = word & 0xFFFF
        data = receive_exactly(connection, length) if length else b""
        if data is None:
            break
        received += data
        flag = word >> 16
        if flag == 1 and arrived:
            arrived(received)
        connection.sendall(block_header(1 if flag == 1 else 0, 0))
        if flag != 0:
            break
    return received


# How long a data connection waits for its client and for each of its words: a guard against a
# client that never comes, not a schedule. A test ends the peer by closing its input; on a loaded
# machine a client may take many seconds to reach its transfer.
DATA_GUARD_SECONDS = 300


def serve_data(connection, action, words, arrived=None):
    """One data connection: ("download", bytes), ("partial", bytes), ("cut", bytes), ("fail",) or ("upload",);
    the upload's bytes."""
    received = None
    if action[0] == "download":
        send_file(connection, action[1], words)
    elif action[0] == "partial":
        send_part_then_fail(connection, action[1], words)
    elif action[0] == "cut":
        send_part_then_close(connection, action[1], words)
    elif action[0] == "fail":
        send_failure(connection, words)
    else:
        received = receive_file(connection, words, arrived)
    # The client closes first, so that it never sees a reset before its last header.
    while connection.recv(4096):
        pass
    connection.close()
    return received


def pattern(size):
    return bytes((7 * i + 3) % 256 for i in range(size))


def file_contents(remote):
    if "text" in remote:
        return remote["text"].encode("latin-1")
    if "hex" in remote:
        return bytes.fromhex(remote["hex"])
    return pattern(remote.get("size", 0))


# --- the peer ------------------------------------------------------------------------------

# Modules that answer for a part of a scenario, each under the scenario key that describes it:
# the module's attach(scenario, peer) gives an object whose answer(request) is an answer, or
# None for the requests it leaves to the others.
EXTENSIONS = {
    "context": "repositorycontext",
    "locks": "lockserver",
    "semantic": "semanticmodel",
    "classMatrices": "classmatrices",
}


class Peer:
    def __init__(self, scenario, log):
        self.scenario = scenario
        self.rules = scenario.get("rules", [])
        self.log = log
        self.log_lock = threading.Lock()
        self.services = Services(scenario["services"]) if "services" in scenario else None
        self.repository = None
        if "repository" in scenario:
            import repositorypeer  # imported here: it takes its coders from this module
            self.repository = repositorypeer.Repository(scenario["repository"], self.write_log)
        self.extensions = [importlib.import_module(module).attach(scenario, self)
                           for key, module in EXTENSIONS.items() if key in scenario]
        self.extensions = [extension for extension in self.extensions if extension]
        if self.services and not any(d.get("id") == NAME_SERVER_IMPL for d in scenario.get("implementations", [])):
            scenario.setdefault("implementations", []).append(
                {"id": NAME_SERVER_IMPL, "name": "nameserver", "protocol": "udp", "policy": 0})
        self.selector = selectors.DefaultSelector()
        self.timers = []  # (due, function)
        self.connections = 0
        self.broker = self.udp_socket()
        self.udp = self.udp_socket()
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(16)
        self.ports = {"broker": self.broker.getsockname()[1], "udp": self.udp.getsockname()[1],
                      "tcp": self.listener.getsockname()[1]}
        self.selector.register(self.broker, selectors.EVENT_READ, ("datagram", "broker"))
        self.selector.register(self.udp, selectors.EVENT_READ, ("datagram", "udp"))
        self.selector.register(self.listener, selectors.EVENT_READ, ("accept", None))
        self.selector.register(sys.stdin, selectors.EVENT_READ, ("stdin", None))

    @staticmethod
    def udp_socket():
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.bind(("127.0.0.1", 0))
        return s

    def answer_for(self, req, port):
        for rule in self.rules:
            if rule.get("times", 1) == 0 or not matches(rule, req, port):
                continue
            if "times" in rule:
                rule["times"] -= 1
            answer = dict(rule.get("answer", {}))
            if rule.get("drop", 0) > 0:
                rule["drop"] -= 1
                return {"silent": True}
            if not any(k in answer for k in ("results", "resultsBytes", "reject", "silent", "close", "reset", "garbage")):
                answer = dict(builtin(req, self), **answer)
            return answer
        return builtin(req, self)

    def record_request(self, req, port, connection):
        entry = dict(req, port=port, connection=connection, at=time.monotonic())
        if "target" in req:
            entry.update(targetClass=req["target"]["class"], targetSerial=req["target"]["serial"])
        self.write_log(entry)

    def write_log(self, entry):
        with self.log_lock:
            self.log.write(json.dumps(entry) + "\n")
            self.log.flush()

    def grant_file(self, req):
        """A file request: a data connection on a port of its own, served by a thread, or -1."""
        remote = self.services.file(req["target"]) if self.services else None
        if remote is None:
            return {"results": [["int", -1], ["addr", 0]]}
        upload = req["method"] == 1
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        listener.settimeout(DATA_GUARD_SECONDS)
        action = ("upload",) if upload else ("fail",) if remote.get("fail") else ("download", file_contents(remote))
        if not upload and "failAfter" in remote:
            action = ("partial", file_contents(remote)[:remote["failAfter"]])

        def replace_contents(received):
            remote.pop("size", None)
            remote.pop("text", None)
            remote["hex"] = received.hex()

        def serve():
            words = []
            try:
                connection, _ = listener.accept()
                connection.settimeout(DATA_GUARD_SECONDS)
                received = serve_data(connection, action, words, replace_contents)
            except OSError:
                received = None
            finally:
                listener.close()
            entry = {"kind": "data", "file": req["target"]["userData"], "direction": "upload" if upload else "download",
                     "headers": ["%08x" % w for w in words]}
            if received is not None:
                entry["data"] = received.hex()
            self.write_log(entry)

        threading.Thread(target=serve, daemon=True).start()
        return {"results": [["int", 0], ["addr", listener.getsockname()[1]]]}

    def later(self, delay, function):
        self.timers.append((time.monotonic() + delay, function))

    def answer_later(self, answer, send):
        """Sends after the answer's `delay`, and not before the file its `heldBy` names exists."""
        held = answer.get("heldBy")

        def when_released():
            if held and not os.path.exists(held):
                self.later(0.01, when_released)
            else:
                send()

        self.later(answer.get("delay", 0), when_released)

    # UDP: one datagram each way; the reply's first word is the offset of the message list.
    def datagram(self, sock, port):
        try:
            data, address = sock.recvfrom(65536)
        except OSError:
            return
        try:
            req = parse_request(data)
        except (ValueError, struct.error):
            return
        self.record_request(req, port, 0)
        answer = self.answer_for(req, port)

        def send():
            if "before" in answer:
                sock.sendto(bytes.fromhex(answer["before"]), address)
            for text in answer.get("info", []):
                sock.sendto(u32(len(info_body(req["id"], text))) + info_body(req["id"], text), address)
            if answer.get("otherIdFirst"):
                body = reply_body(req["id"] - 1, answer, self)
                sock.sendto(u32(len(body)) + body + message_list({}), address)
            if answer.get("silent"):
                return
            if "garbage" in answer:
                sock.sendto(bytes.fromhex(answer["garbage"]), address)
                return
            body = reply_body(req["id"], answer, self)
            datagram = u32(answer.get("offset", len(body))) + body + message_list(answer)
            datagram += b"\0" * answer.get("pad", 0)
            for _ in range(2 if answer.get("duplicate") else 1):
                sock.sendto(datagram, address)

        self.answer_later(answer, send)

    # TCP: every message one record; the reply is followed by the message list.
    def accept(self):
        client, _ = self.listener.accept()
        self.connections += 1
        self.selector.register(client, selectors.EVENT_READ, ("stream", [self.connections, b""]))

    def close(self, client, reset=False):
        if reset:
            client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        try:
            self.selector.unregister(client)
        except (KeyError, ValueError):
            pass
        client.close()

    def stream(self, client, state):
        try:
            data = client.recv(65536)
        except OSError:
            data = b""
        if not data:
            self.close(client)
            return
        state[1] += data
        while True:
            split = split_record(state[1])
            if split is None:
                return
            payload, state[1] = split
            try:
                req = parse_request(payload)
            except (ValueError, struct.error):
                continue
            self.record_request(req, "tcp", state[0])
            self.stream_answer(client, req, self.answer_for(req, "tcp"))

    def stream_answer(self, client, req, answer):
        def send():
            if client.fileno() < 0:
                return
            if "garbage" in answer:
                client.sendall(bytes.fromhex(answer["garbage"]))
            if answer.get("close") or answer.get("reset"):
                self.close(client, reset=answer.get("reset", False))
            if "garbage" in answer or answer.get("close") or answer.get("reset"):
                return
            out = bytes.fromhex(answer.get("before", ""))
            for text in answer.get("info", []):
                out += record(info_body(req["id"], text))
            if answer.get("otherIdFirst"):
                out += record(reply_body(req["id"] - 1, answer, self)) + record(message_list({}))
            if answer.get("silent"):
                client.sendall(out)
                return
            for _ in range(2 if answer.get("duplicate") else 1):
                out += record(reply_body(req["id"], answer, self)) + record(message_list(answer))
            try:
                client.sendall(out)
            except OSError:
                pass

        self.answer_later(answer, send)

    def run(self, limit):
        print("ports %d %d %d" % (self.ports["broker"], self.ports["udp"], self.ports["tcp"]), flush=True)
        end = time.monotonic() + limit
        while time.monotonic() < end:
            now = time.monotonic()
            due = [t for t in self.timers if t[0] <= now]
            self.timers = [t for t in self.timers if t[0] > now]
            for _, function in sorted(due, key=lambda t: t[0]):
                function()
            wait = min([t[0] for t in self.timers] + [end]) - time.monotonic()
            for key, _ in self.selector.select(max(0.0, min(wait, 0.5))):
                what, data = key.data
                if what == "stdin":
                    if not sys.stdin.buffer.read1(4096):
                        return
                elif what == "datagram":
                    self.datagram(key.fileobj, data)
                elif what == "accept":
                    self.accept()
                else:
                    self.stream(key.fileobj, data)


# --- self-test -----------------------------------------------------------------------------


def self_test():
    """The peer's coders against the byte fixtures of the protocol."""
    target = {"class": "X", "serial": 65538, "host": 0x0A000001, "time": 0, "impl": 65537, "userData": 0}
    request = (i32(101) + u32(7) + i32(0) + opaque(b"") + i32(0) + opaque(b"") + u32(0) + i32(1) + obid(target)
               + u32(0) + string("X") + opaque(record(b"")))
    expected = bytes.fromhex("00000065 00000007 00000000 00000000 00000000 00000000 00000000 00000001 00010002"
                             " 0a000001 00000000 00000001 58000000 00010001 00000000 00000000 00000001 58000000"
                             " 00000004 80000000".replace(" ", ""))
    assert request == expected, request.hex()
    assert len(request) == 80
    assert record(request)[:4] == bytes.fromhex("80000050")
    parsed = parse_request(request)
    assert parsed["target"] == target and parsed["iface"] == "X" and parsed["args"] == "" and parsed["id"] == 7
    assert split_record(bytes.fromhex("000000020102800000010300")) == (bytes.fromhex("010203"), bytes.fromhex("00"))
    assert split_record(bytes.fromhex("80000004 0102".replace(" ", ""))) is None
    assert decode_bytes("DYWJj") == b"abc" and decode_bytes("A") == b"" and decode_bytes("CYWIA") == b"ab"
    assert decode_length("..BAf", 0) == (4000, 5)
    assert BROKER == {"class": "Broker", "serial": 1, "host": 0, "time": 0, "impl": 65537, "userData": 0}
    print("self-test passed")


def data_main(words):
    """One data connection alone, for tests that obtain the grant elsewhere:

        orbpeer.py --data download SIZE   sends SIZE bytes of the pattern (byte i is 7 i + 3)
        orbpeer.py --data fail            announces a failed sender (flag 3)
        orbpeer.py --data partial SIZE    sends SIZE bytes of the pattern, then fails (flag 3)
        orbpeer.py --data cut SIZE        sends SIZE bytes of the pattern, then closes without a last block
        orbpeer.py --data upload          receives blocks until the last one

    Prints "port N" when it listens, then, once the client has gone, "headers W W ..." (the
    words the client sent, in hexadecimal) and for an upload "data HEX". It stops by itself
    after DATA_GUARD_SECONDS or when its standard input closes."""
    def stop_when_stdin_closes():
        readable, _, _ = select.select([sys.stdin], [], [], DATA_GUARD_SECONDS)
        if readable:
            sys.stdin.read()
        os._exit(0)

    threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    listener.settimeout(DATA_GUARD_SECONDS)
    print("port %d" % listener.getsockname()[1], flush=True)
    connection, _ = listener.accept()
    connection.settimeout(DATA_GUARD_SECONDS)
    action = (words[0], pattern(int(words[1]))) if words[0] in ("download", "partial", "cut") else (words[0],)
    recorded = []
    received = serve_data(connection, action, recorded)
    print("headers " + " ".join("%08x" % w for w in recorded), flush=True)
    if received is not None:
        print("data " + received.hex(), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("scenario", nargs="?", help="JSON scenario file")
    parser.add_argument("--log", help="file that receives every request, one JSON line each")
    parser.add_argument("--limit", type=float, default=600.0, help="seconds until the peer stops by itself")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("--data", nargs="+", metavar="WORD", help="play one data connection alone")
    options = parser.parse_args()
    if options.self_test:
        self_test()
        return
    if options.data:
        data_main(options.data)
        return
    scenario = {}
    if options.scenario:
        with open(options.scenario) as f:
            scenario = json.load(f)
    log = open(options.log, "w") if options.log else open("/dev/null", "w")
    Peer(scenario, log).run(options.limit)


if __name__ == "__main__":
    main()
