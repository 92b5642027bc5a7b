#!/usr/bin/env python3
"""Writes the client classes of the broker's interfaces and their Tcl bindings from tables.

Three kinds of table feed it (format described at the head of each table file):
  - one interface table per interface: bases, packed section, rows of method index,
    signature exactly as stored, result type and flags, hand-written operations;
  - the shared table of value types: C++ type, argument class, preset, Tcl conversions;
  - one binding table per Tcl class: its methods, word counts, conversions with defaults,
    the operation called and the kind of result.

Parameter names, types and directions are read from the signature text, so the descriptor
row and the stub always agree. For every interface it writes the handle, proxy and skeleton
classes with their stubs; for every library one file of descriptors and proxy registrations;
for every binding table the class X_tcl: its member rows and tables on the fixed part,
the template TclRepBinding (orb/scripting/tclrepbinding.h).

The generator reads every table into a model of dataclasses, each complete when made, checks
the model, and only then writes C++. What varies with a kind (of interface, value type,
argument word or result) is a row of a table below, never a branch of the writers.

Usage:
  interfacegen.py --out DIR --library NAME --types TABLE...
                  [--interfaces TABLE...] [--known TABLE...] [--bindings TABLE...]
                  [--registration TABLE]
Repository interfaces (tables with a "repository" directive; see that section below) give
proxies with packed fields, shared virtual bases and virtual slots, one header of handles and
one registry for their library, in the folder common to their classes. A library may hold
service and repository interfaces at once; each kind gets its own registry.
Tables given with --known are read (other libraries' interfaces used as bases or types) but
nothing is written for them.
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass, field, replace
from typing import Optional


class TableError(Exception):
    pass


def table_lines(path):
    """The meaningful lines of a table: (line number, text), comments and blanks left out."""
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            text = line.split("#", 1)[0].strip() if not line.lstrip().startswith("#") else ""
            if text:
                yield number, text


def columns(text):
    return [column.strip() for column in text.split("|")]


def read_directives(path, directives, read_row, read_name=None):
    """Reads a table whose lines are rows (with "|") or directives: `directives` maps each
    directive's key to the function that takes (value, where). Where `read_name` is given, a
    line of one word is a row of that name alone."""
    for number, text in table_lines(path):
        where = f"{path}:{number}"
        if "|" in text:
            read_row(text, where)
            continue
        if read_name and len(text.split()) == 1:
            read_name(text, where)
            continue
        key, _, value = text.partition(" ")
        reader = directives.get(key)
        if not reader:
            raise TableError(f"{where}: unknown directive '{key}'")
        reader(value.strip(), where)


# ---------------------------------------------------------------------------------------
# Value types


@dataclass(frozen=True)
class ValueType:
    """How the client holds a type of the signatures, how it travels and how it crosses the
    script boundary. `wire` is the C++ type that travels where it differs from `cpp` (an
    enumeration travels as an int), `handle` the interface of a handle or handle sequence."""

    name: str
    cpp: str
    argument: str
    preset: str
    header: str
    tcl_result: str
    tcl_argument: str
    handle: Optional["Interface"] = None
    enumeration: bool = False
    wire: str = ""

    @property
    def is_handle(self):
        return self.handle is not None and self.name == self.handle.name

    @property
    def is_handle_sequence(self):
        return self.handle is not None and self.name != self.handle.name

    @property
    def travels_as(self):
        return self.wire or self.cpp

    def failure_value(self):
        """What a repository stub returns when its call failed."""
        if self.enumeration:
            return f"static_cast<{self.cpp}>(0)"
        return f"{self.cpp}{{{self.preset}}}"


def read_types(path):
    types = {}
    for number, text in table_lines(path):
        parts = columns(text)
        if len(parts) != 7:
            raise TableError(f"{path}:{number}: a type row has 7 columns")
        types[parts[0]] = ValueType(*[part if part != "-" else "" for part in parts])
    return types


def handle_types(interface):
    """The value types an interface adds: its handle and the sequence of its handles. Repository
    handles travel in the argument classes that the library's handles header names."""
    name = interface.name
    sequence = f"ORB_Sequence<{name}>"
    if interface.repository:
        argument, sequence_argument = f"ORB_{name}Arg", f"ORB_{name}SeqArg"
    else:
        argument, sequence_argument = f"ORB_ObjArg<{name}>", f"ORB_Arg<{sequence}>"
    return {
        name: ValueType(name, name, argument, "", "", "object", "object", handle=interface),
        sequence: ValueType(sequence, sequence, sequence_argument, "", "", "objects", "objects", handle=interface),
    }


def enumeration_types(interfaces):
    types = {}
    for interface in interfaces:
        for enum in interface.enums:
            full = f"{interface.name}::{enum.name}"
            types[full] = ValueType(full, full, "ORB_IntArg", "", "", "long", "number", enumeration=True,
                                    wire="std::int32_t")
    return types


# ---------------------------------------------------------------------------------------
# Interfaces


@dataclass(frozen=True)
class Parameter:
    type_name: str
    name: str
    direction: str  # "in" or "out"
    by_value: bool


SIGNATURE = re.compile(r"^(\w+)\((.*)\)$")


def parse_parameter(text, where):
    words = text.replace("&", " & ").split()
    if len(words) < 2:
        raise TableError(f"{where}: parameter '{text}' has no name")
    name = words[-1]
    type_words = words[:-1]
    reference = "&" in type_words
    constant = "const" in type_words
    type_name = " ".join(word for word in type_words if word not in ("&", "const"))
    if reference and not constant:
        return Parameter(type_name, name, "out", False)
    return Parameter(type_name, name, "in", not reference)


def parse_signature(signature, where):
    match = SIGNATURE.match(signature)
    if not match:
        raise TableError(f"{where}: '{signature}' is no signature")
    name, inside = match.groups()
    parameters = [parse_parameter(part, where) for part in inside.split(",") if part.strip()] if inside.strip() else []
    return name, parameters


@dataclass(frozen=True, eq=False)
class Method:
    """A row of the descriptor (`index`), or an operation written by hand (no index)."""

    index: Optional[int]
    signature: str
    result: str
    name: str
    parameters: list
    where: str
    oneway: bool = False
    usage_only: bool = False
    wrapper: Optional[str] = None
    # Flags of repository rows, described in that section below.
    virtual: bool = False
    external: bool = False
    default_body: bool = False
    optional: frozenset = frozenset()
    stub_row: Optional[int] = None
    cpp_name: Optional[str] = None

    @property
    def handwritten(self):
        return self.index is None


# Row flags: a word alone sets a field; a flag of two words gives its value.
FLAG_WORDS = {"oneway": "oneway", "usage": "usage_only", "virtual": "virtual", "external": "external",
              "default": "default_body"}
FLAG_VALUES = {"wrapper": ("wrapper", str), "stub": ("stub_row", int), "cppname": ("cpp_name", str)}


def read_method(index, signature, result, flags, where):
    fields = {}
    optional = set()
    for flag in flags:
        words = flag.split()
        if flag in FLAG_WORDS:
            fields[FLAG_WORDS[flag]] = True
        elif words[0] == "optional" and len(words) == 2:
            optional.add(words[1])
        elif words[0] in FLAG_VALUES and len(words) == 2:
            name, convert = FLAG_VALUES[words[0]]
            fields[name] = convert(words[1])
    if fields.get("usage_only"):
        name, parameters = signature.split("(", 1)[0], []
    else:
        name, parameters = parse_signature(signature, where)
    return Method(index, signature, result, name, parameters, where, optional=frozenset(optional), **fields)


@dataclass(frozen=True)
class Enumeration:
    name: str
    values: list  # (label, number)
    flags: bool  # a set of flags: any OR of its names is a value


@dataclass(frozen=True, eq=False)
class Interface:
    path: str
    path_in_tree: str
    file: str
    name: str
    bases: list
    section: str
    state_overridden: bool
    local: bool
    proxy_handwritten: bool
    members: list  # methods and operations, in declaration order
    repository: Optional[str]  # the folder of a repository interface's classes
    virtual_bases: list
    fields: list  # (name, type name, unkept)
    enums: list

    @property
    def service_folder(self):
        """Where a service interface's classes go: the folder above its table's ("orb" for
        orb/interfaces/, "repository/context" for repository/context/interfaces/)."""
        return os.path.dirname(os.path.dirname(self.path_in_tree)) or "orb"

    @property
    def service_header(self):
        return f"{self.service_folder}/{self.file}.h"

    def rows(self):
        return [member for member in self.members if member.index is not None]

    def operations(self):
        """What the proxy offers under each name: rows, hand-written operations, wrappers."""
        for member in self.members:
            if member.wrapper:
                yield member.wrapper, member
            elif not member.usage_only:
                yield member.name, member


def read_interface(path, path_in_tree):
    parsed = {"name": None, "bases": [], "section": None, "state_overridden": False, "local": False,
              "proxy_handwritten": False, "members": [], "repository": None, "virtual_bases": [], "fields": [],
              "enums": []}

    def setter(key, convert=lambda value: value):
        def read(value, where):
            parsed[key] = convert(value)
        return read

    def read_row(text, where):
        parts = columns(text)
        if parts[0].startswith("operation "):
            signature = parts[0].split(None, 1)[1]
            parsed["members"].append(read_method(None, signature, parts[1], parts[2:], where))
            return
        if len(parts) < 3:
            raise TableError(f"{where}: a method row has index, signature and result")
        parsed["members"].append(read_method(int(parts[0]), parts[1], parts[2], [p for p in parts[3:] if p], where))

    directives = {
        "interface": setter("name"),
        "base": lambda value, where: parsed["bases"].append(value),
        "section": setter("section"),
        "state": setter("state_overridden", lambda value: value == "overridden"),
        "local": setter("local", lambda value: value == "yes"),
        "proxy": setter("proxy_handwritten", lambda value: value == "handwritten"),
    }
    directives.update(repository_directives(parsed))
    read_directives(path, directives, read_row)
    if not parsed["name"]:
        raise TableError(f"{path}: no interface name")
    parsed["section"] = parsed["section"] or parsed["name"]
    interface = Interface(path=path, path_in_tree=path_in_tree, file=os.path.splitext(os.path.basename(path))[0],
                          **parsed)
    indexes = [member.index for member in interface.rows()]
    if indexes != list(range(1, len(indexes) + 1)):
        raise TableError(f"{path}: method indexes must run 1, 2, ... in order")
    return interface


@dataclass(frozen=True)
class Model:
    types: dict
    interfaces: dict
    bindings: dict = field(default_factory=dict)  # by Tcl class

    def type(self, name):
        return self.types[name]

    def ancestors(self, interface):
        """Every base interface, nearest first, each once."""
        seen = []
        for base in interface.bases:
            base_interface = self.interfaces[base]
            for candidate in [base_interface] + self.ancestors(base_interface):
                if candidate not in seen:
                    seen.append(candidate)
        return seen

    def inherited_operation(self, interface, name):
        for ancestor in self.ancestors(interface):
            for operation_name, member in ancestor.operations():
                if operation_name == name:
                    return ancestor, member
        return None

    def find_operation(self, interface, name):
        """The member that answers `name` on a handle of the interface (own or inherited)."""
        for operation_name, member in interface.operations():
            if operation_name == name:
                return interface, member
        return self.inherited_operation(interface, name)

    def is_local(self, interface):
        return interface.local or any(self.is_local(self.interfaces[b]) for b in interface.bases)


def build_model(types, interfaces, bindings=()):
    """The checked model: every base and type that a table names exists."""
    types = dict(types)
    for interface in interfaces:
        types.update(handle_types(interface))
    model = Model(types, {interface.name: interface for interface in interfaces},
                  {binding.klass: binding for binding in bindings})
    for interface in interfaces:
        for base in interface.bases:
            if base not in model.interfaces:
                raise TableError(f"{interface.path}: unknown base {base}")
        for member in interface.members:
            if member.usage_only:
                continue
            for type_name in [member.result] + [p.type_name for p in member.parameters]:
                if type_name != "void" and type_name not in model.types:
                    raise TableError(f"{interface.path}: unknown type '{type_name}' in {member.signature}")
    return model


# ---------------------------------------------------------------------------------------
# C++ declarations


def cpp_parameter_type(model, parameter):
    cpp = model.type(parameter.type_name).cpp
    if parameter.direction == "out":
        return f"{cpp} &"
    return cpp if parameter.by_value else f"const {cpp} &"


def cpp_parameter(model, parameter):
    cpp = cpp_parameter_type(model, parameter)
    return f"{cpp}{parameter.name}" if cpp.endswith("&") else f"{cpp} {parameter.name}"


def cpp_result(model, member):
    return "void" if member.result == "void" else model.type(member.result).cpp


def cpp_parameters(model, member):
    return ", ".join(cpp_parameter(model, parameter) for parameter in member.parameters)


def argument_names(member):
    return ", ".join(parameter.name for parameter in member.parameters)


def referenced_types(model, interface):
    names = set()
    for member in interface.members:
        if member.usage_only:
            continue
        names.add(member.result)
        names.update(parameter.type_name for parameter in member.parameters)
    names.discard("void")
    return [model.type(name) for name in sorted(names)]


def generated_notice(sources):
    return f"// Generated by scripts/interfacegen.py from {', '.join(sources)}; do not edit.\n"


def write_interface_header(model, interface, out):
    name = interface.name
    proxy = f"{name}_proxy"
    lines = [generated_notice([interface.path_in_tree]), "#pragma once\n"]
    includes = {"orb/calls/orb_handle.h", "orb/calls/orb_sequence.h", "orb/wire/obid.h", "foundation/text/string.h",
                "orb/calls/interfacedescriptor.h"}
    includes.update(model.interfaces[base].service_header for base in interface.bases)
    if not interface.bases:
        includes.add("orb/services/serviceproxy.h" if interface.local else "orb/calls/orb_proxy.h")
        includes.add("orb/calls/orb_interface.h")
    if interface.proxy_handwritten:
        includes.add(handwritten_proxy_path(interface))
    handles = []
    for value in referenced_types(model, interface):
        if value.handle:
            if value.handle is not interface:
                handles.append(value.handle.name)
        elif value.header:
            includes.add(value.header)
    lines += [f'#include "{include}"' for include in sorted(includes)]
    lines += ["", "#include <cstdint>", "", "namespace pim {", ""]
    lines += [f"class {handle};" for handle in sorted(set(handles))]
    lines += ["class MemRecStream;", "class PackedObject;", ""]
    lines.append(f"extern const InterfaceDescriptor {name}_descriptor;")
    lines.append("")
    if not interface.proxy_handwritten:
        lines += interface_class(model, interface)
        lines += proxy_class(model, interface)
    lines += [
        f"class {name} : public ORB_Handle<{proxy}> {{",
        "public:",
        "    using ORB_Handle::ORB_Handle;",
        "    using ORB_Handle::operator=;",
        "};",
        "",
        "} // namespace pim",
        "",
    ]
    write_file(os.path.join(out, interface.service_header), "\n".join(lines))


def interface_class(model, interface):
    name = interface.name
    bases = [f"public virtual {base}_interface" for base in interface.bases] or ["public virtual ORB_interface"]
    lines = [
        f"// What a process that serves {name} objects implements.",
        f"class {name}_interface : {', '.join(bases)} {{",
        "public:",
        "    void *castTo(const std::type_info &type) override;",
    ]
    ancestors = model.ancestors(interface)
    inherited = {row.name for ancestor in ancestors for row in ancestor.rows()}
    if any(ancestor.state_overridden for ancestor in ancestors):
        inherited.add("state")
    if interface.state_overridden:
        lines.append(pure_virtual("int", "state", "", "state" in inherited))
    for member in interface.rows():
        if member.usage_only:
            continue
        lines.append(pure_virtual(cpp_result(model, member), member.name, cpp_parameters(model, member),
                                  member.name in inherited))
    lines += ["};", ""]
    return lines


def pure_virtual(result, name, parameters, redeclared):
    if redeclared:
        return f"    {result} {name}({parameters}) override = 0;"
    return f"    virtual {result} {name}({parameters}) = 0;"


def proxy_class(model, interface):
    name = interface.name
    proxy = f"{name}_proxy"
    if interface.bases:
        bases = [f"public {base}_proxy" for base in interface.bases]
    else:
        bases = ["public virtual ServiceProxy" if interface.local else "public virtual ORB_proxy"]
    local = model.is_local(interface)
    lines = [
        f"class {proxy} : {', '.join(bases)} {{",
        "public:",
        "    // A proxy of the object, bound in state 3 and entered in the object table.",
        f"    explicit {proxy}(const OBID &id);",
        "    // The factory of the class's registration.",
        "    static ORB_proxy *create(const OBID &id);",
        "    static const InterfaceDescriptor &interfaceDescriptor();",
        "",
        "    void *castTo(const std::type_info &type) override;",
        "    void pack(PackedObject &state) override;",
        "    void unpack(MemRecStream &state) override;",
        "    int load() override;",
    ]
    if local:
        lines += [
            f"    {name}_interface *localInterface();",
            "    // Attaches the object that answers in this process; the proxy owns it.",
            f"    void setLocalObject({name}_interface *object);",
        ]
    if interface.state_overridden:
        lines.append("    int state() override;")
    lines.append("")
    for member in interface.members:
        if member.usage_only:
            continue
        result = cpp_result(model, member)
        parameters = cpp_parameters(model, member)
        if member.wrapper:
            lines.append(f"    // Called only by {member.wrapper}, which is written by hand.")
            lines.append(f"    {result} {member.name}({parameters});")
            lines.append(f"    {declaration(model, interface, member.wrapper, result, parameters)};")
        else:
            lines.append(f"    {declaration(model, interface, member.name, result, parameters)};")
    lines += ["", "protected:", "    // The part of a derived proxy, whose constructor binds.", f"    {proxy}() = default;", "};", ""]
    return lines


def declaration(model, interface, name, result, parameters):
    """A virtual operation; one that a base declares already is its override."""
    if model.inherited_operation(interface, name):
        return f"{result} {name}({parameters}) override"
    return f"virtual {result} {name}({parameters})"


def write_interface_source(model, interface, out):
    name = interface.name
    proxy = f"{name}_proxy"
    lines = [generated_notice([interface.path_in_tree]), f'#include "{interface.service_header}"', ""]
    includes = {"orb/calls/orb_args.h", "orb/calls/orb_arg.h", "orb/calls/orb_objarg.h", "orb/calls/orb_request.h",
                "orb/calls/packedobject.h", "orb/calls/proxysections.h", "orb/transport/requestqueue.h"}
    for value in referenced_types(model, interface):
        if value.handle and value.handle is not interface:
            includes.add(value.handle.service_header)
    lines += [f'#include "{include}"' for include in sorted(includes)]
    lines += ["", "namespace pim {", ""]
    if not interface.proxy_handwritten:
        lines += interface_definitions(model, interface)
        lines += proxy_definitions(model, interface)
    lines += ["} // namespace pim", ""]
    write_file(os.path.join(out, interface.service_folder, f"{interface.file}.cpp"), "\n".join(lines))


def cast_chain(interface, own, suffix, root):
    """castTo: the own part, else the one part the bases agree on."""
    bases = [f"{base}{suffix}" for base in interface.bases] or [root]
    if len(bases) == 1:
        return f"    return castToSelfOr<{own}, {bases[0]}>(this, type);"
    calls = [f"{base}::castTo(type)" for base in bases]
    return (f"    if (type == typeid({own}))\n        return this;\n"
            f"    return RTTI::uniqueCast(type, {', '.join(calls)});")


def interface_definitions(model, interface):
    name = f"{interface.name}_interface"
    return [
        f"void *{name}::castTo(const std::type_info &type)",
        "{",
        cast_chain(interface, name, "_interface", "ORB_interface"),
        "}",
        "",
    ]


def proxy_definitions(model, interface):
    name = interface.name
    proxy = f"{name}_proxy"
    local = model.is_local(interface)
    root = "ServiceProxy" if interface.local and not interface.bases else "ORB_proxy"
    lines = [
        f"{proxy}::{proxy}(const OBID &id) {{ bind(id, stale); }}",
        "",
        f"ORB_proxy *{proxy}::create(const OBID &id) {{ return new {proxy}(id); }}",
        "",
        f"const InterfaceDescriptor &{proxy}::interfaceDescriptor() {{ return {name}_descriptor; }}",
        "",
        f"void *{proxy}::castTo(const std::type_info &type)",
        "{",
        cast_chain(interface, proxy, "_proxy", root),
        "}",
        "",
        f"void {proxy}::pack(PackedObject &state)",
        "{",
    ]
    if interface.bases:
        lines += [f"    {base}_proxy::pack(state);" for base in interface.bases]
    else:
        lines.append("    packProxyBase(state, *this);")
    lines += [f'    packSection(state, "{interface.section}");', "}", "", f"void {proxy}::unpack(MemRecStream &state)", "{"]
    if interface.bases:
        lines += [f"    {base}_proxy::unpack(state);" for base in interface.bases]
    else:
        lines.append("    unpackProxyBase(state, *this);")
    lines += [f'    state.findSection("{interface.section}");', "}", ""]
    if local:
        lines += [
            f"int {proxy}::load() {{ return localObject() ? loaded : loadImage({name}_descriptor); }}",
            "",
            f"{name}_interface *{proxy}::localInterface() {{ return rttiCast<{name}_interface>(localObject()); }}",
            "",
            f"void {proxy}::setLocalObject({name}_interface *object) {{ attachLocalObject(object); }}",
            "",
        ]
    else:
        lines += [f"int {proxy}::load() {{ return loadImage({name}_descriptor); }}", ""]
    if interface.state_overridden:
        base_state = f"{interface.bases[0]}_proxy::state()" if interface.bases else "ORB_proxy::state()"
        lines += [f"int {proxy}::state()", "{"]
        if local:
            lines += [f"    if ({name}_interface *local = localInterface())", "        return local->state();"]
        lines += [f"    return {base_state};", "}", ""]
    for member in interface.rows():
        if not member.usage_only:
            lines += stub(model, interface, member)
    return lines


@dataclass(frozen=True)
class StubKind:
    """What the stubs of one kind of interface do their own way."""

    # An attached local object answers without a request (service interfaces marked local).
    answers_locally: bool
    # A handle input must not be null unless its row marks it optional.
    handles_required: bool
    # The request runs through invokeStub, and a call that failed returns the result type's
    # failure value; else it runs as it stands and returns whatever its outputs decoded.
    checks_outputs: bool


SERVICE_STUBS = StubKind(answers_locally=True, handles_required=False, checks_outputs=False)
REPOSITORY_STUBS = StubKind(answers_locally=False, handles_required=True, checks_outputs=True)


def stub_kind(interface):
    return REPOSITORY_STUBS if interface.repository else SERVICE_STUBS


def stub(model, interface, member):
    """The client operation of a descriptor row: its arguments marshalled, the request sent."""
    kind = stub_kind(interface)
    name = interface.name
    lines = [f"{cpp_result(model, member)} {name}_proxy::{member_name(member)}({cpp_parameters(model, member)})", "{"]
    if kind.answers_locally and model.is_local(interface):
        lines += [f"    if ({name}_interface *orbLocal = localInterface())",
                  f"        return orbLocal->{member.name}({argument_names(member)});"]
    arguments = []
    if member.result != "void":
        lines += result_argument(model.type(member.result), member)
        arguments.append("&orbResultArgument")
    for number, parameter in enumerate(member.parameters, 1):
        arguments.append(stub_argument(model, member, number, parameter, kind, lines))
    arguments.append("nullptr")
    lines += [f"    ORB_AbstractArgument *orbArguments[] = {{{', '.join(arguments)}}};",
              "    ORB_Args orbVector(orbArguments, 0);",
              f"    ORB_Request orbRequest(ORB_proxy::id(), {name}_descriptor, {member.index}, &orbVector);"]
    lines += stub_completion(model, member, kind)
    return lines + ["}", ""]


def result_argument(value, member):
    # A one-way call gets no reply, so its status is 0 rather than the failure preset.
    preset = "0" if member.oneway and member.result == "int" else value.preset
    initial = f"{{{preset}}}" if preset or value.wire else ""
    lines = [f"    {value.travels_as} orbResult{initial};"]
    if value.is_handle:
        return lines + [f'    {value.argument} orbResultArgument(ORB_AbstractArgument::out, "orb__retval", 0);',
                        "    orbResultArgument.setValue(&orbResult);"]
    return lines + [f"    {value.argument} orbResultArgument(ORB_AbstractArgument::out, &orbResult);"]


def stub_argument(model, member, number, parameter, kind, lines):
    """Declares the argument object of one parameter; its address."""
    value = model.type(parameter.type_name)
    argument = f"orbArgument{number}"
    direction = "ORB_AbstractArgument::out" if parameter.direction == "out" else "ORB_AbstractArgument::in"
    if parameter.direction == "out" or (value.is_handle and parameter.by_value):
        pointer = f"&{parameter.name}"
    elif parameter.by_value or value.wire:
        # A value that travels as another type (an enumeration as an int) is always copied.
        copy = f"static_cast<{value.wire}>({parameter.name})" if value.wire else parameter.name
        lines.append(f"    {value.travels_as} orbValue{number} = {copy};")
        pointer = f"&orbValue{number}"
    else:
        pointer = f"const_cast<{value.cpp} *>(&{parameter.name})"
    if value.is_handle:
        required = int(kind.handles_required and parameter.name not in member.optional)
        lines.append(f'    {value.argument} {argument}({direction}, "{parameter.name}", {required});')
        lines.append(f"    {argument}.setValue({pointer});")
    else:
        lines.append(f"    {value.argument} {argument}({direction}, {pointer});")
    return f"&{argument}"


def stub_completion(model, member, kind):
    if not kind.checks_outputs:
        lines = [f"    orbRequest.invoke({'RequestQueue::oneWay' if member.oneway else '0'});"]
        return lines + (["    return orbResult;"] if member.result != "void" else [])
    if member.result == "void":
        return ["    invokeStub(orbRequest);"]
    value = model.type(member.result)
    returned = f"static_cast<{value.cpp}>(orbResult)" if value.wire else "orbResult"
    return ["    // Outputs that did not all arrive give the failure value, not the part decoded.",
            "    if (invokeStub(orbRequest) != 0)", f"        return {value.failure_value()};", f"    return {returned};"]


def write_registry(model, interfaces, library, sources, out):
    lines = [generated_notice(sources),
             f"// The descriptors and proxy registrations of the {library} library's interfaces. Every",
             "// stub names its descriptor, so any use of an interface links this file and with it the",
             "// registration of every class.", ""]
    lines += [f'#include "{interface.service_header}"' for interface in interfaces]
    lines += ['#include "orb/calls/bindingdef.h"', '#include "orb/calls/interfacedescriptor.h"', "",
              "namespace pim {", "", "namespace {", ""]
    for interface in interfaces:
        rows = [f'    {{"_packObject()", 0, 0}},'] + [f'    {{"{m.signature}", {m.index}, 0}},' for m in interface.rows()]
        lines += [f"const MethodRow {interface.name}_rows[] = {{"] + rows + ["};", ""]
    lines += ["} // namespace", ""]
    for interface in interfaces:
        count = len(interface.rows()) + 1
        lines.append(f'const InterfaceDescriptor {interface.name}_descriptor{{"{interface.name}", "{interface.name}", '
                     f"{count}, {interface.name}_rows, {{0, 0}}}};")
    lines += ["", "namespace {", "", "const int proxyRegistrations ="]
    entries = [f"    registerProxyFactory({i.name}_descriptor, typeid({i.name}_proxy), {i.name}_proxy::create)"
               for i in interfaces]
    lines.append(" +\n".join(entries) + ";")
    lines += ["", "} // namespace", "", "} // namespace pim", ""]
    write_file(os.path.join(out, interfaces[0].service_folder, f"{library}interfaces.cpp"), "\n".join(lines))


# ---------------------------------------------------------------------------------------
# Tcl bindings
#
# A binding table names its Tcl class ("class"), the interface when it is another
# ("interface"), the superclasses in order ("super") and headers that its conversions need
# ("include"). Its classes are written into the table's own folder. Each row is:
#
#   member | word counts | argument words | operation | result kind
#
# A row restates the interface only where it departs from it: a member whose operation is the
# one of its name (one signature among the interface and its bases, else the field of that
# name), whose words and result follow from the types, is its name alone on the line.
#
# The member is a Tcl name, or a name and "-variant" ("[-variant]" for the default variant):
# the rows of one variant member pair, in descriptor order, with the signatures of the name.
# Rows of one member without variants take disjoint word counts, and the count picks the row.
# The operation is a client operation of the interface or a base (by name; among overloads
# the one whose parameters the words fit), or "attribute FIELD", a read of the cached state.
# Argument words are the keys of WORD_KINDS ("object? C" is an object that may be empty or
# omitted); a word may end in "=default". The result kind is a key of RESULT_KINDS, with the
# declared class of objects or the enumeration's name, or empty for the type's own kind.
# The fixed part of every class, its members' receiver, counts, variants, conversions and call
# included, is the template TclRepBinding (orb/scripting/tclrepbinding.h); the generated file
# holds the variant tables, the member table (each member a row of the member vocabulary:
# RepRow with its words and result), the superclass list and the names of its interface's
# enumerations.


@dataclass(frozen=True)
class Word:
    """One argument word of a Tcl method: how it converts, and its default when left out."""

    kind: str
    klass: Optional[str]
    default: Optional[str]
    optional: bool = False  # an object word that may be empty or omitted: a null handle


@dataclass(frozen=True)
class WordKind:
    # The value types' Tcl argument kinds that the word converts to ("" for any).
    fits: tuple
    # The C++ word of the member vocabulary, formatted with klass, binding, enum_value and enum_type.
    word: str
    # A word that names a Tcl variable for an output, set after the call.
    output: bool = False
    # The one parameter type the word converts to, for records that no value type's kind names.
    record: Optional[str] = None
    # A word whose value the operation reads or fills where it is: an input or an output.
    in_place: bool = False


def read_word(text, where):
    kind, equals, default = text.partition("=")
    words = kind.split()
    if not words:
        raise TableError(f"{where}: an argument without kind")
    optional = words[0] == "object?"
    name = "object" if optional else words[0]
    if name not in WORD_KINDS:
        raise TableError(f"{where}: unknown argument kind '{words[0]}'")
    return Word(name, words[1] if len(words) > 1 else None, default.strip() if equals else None, optional)


@dataclass(frozen=True)
class BindingMethod:
    name: str
    variant: Optional[str]
    default_variant: bool
    min: int
    max: int
    words: list
    call: str
    attribute: bool
    result: list  # the result kind and its class, or nothing for the type's own kind
    where: str
    derived: bool = False  # named alone: its counts, words and call follow from the interface


def read_binding_method(parts, where):
    if len(parts) != 5:
        raise TableError(f"{where}: a binding row has method, words, arguments, call, result")
    names = parts[0].split()
    variant = names[1] if len(names) > 1 else None
    default_variant = bool(variant) and variant.startswith("[") and variant.endswith("]")
    if variant:
        variant = variant.strip("[]")
        if len(names) > 2 or not variant.startswith("-") or len(variant) < 2:
            raise TableError(f"{where}: a variant is written '-name' or '[-name]', not '{parts[0]}'")
    low, _, high = parts[1].partition("-")
    if not low.isdigit() or (high and not high.isdigit()):
        raise TableError(f"{where}: word counts are 'N' or 'N-M', not '{parts[1]}'")
    words = [read_word(text, where) for text in parts[2].split(",") if text.strip()] if parts[2] else []
    call_words = parts[3].split()
    attribute = len(call_words) == 2 and call_words[0] == "attribute"
    if len(call_words) != 1 and not attribute:
        raise TableError(f"{where}: the operation is a name or 'attribute FIELD', not '{parts[3]}'")
    method = BindingMethod(names[0], variant[1:] if variant else None, default_variant, int(low), int(high or low),
                           words, call_words[-1], attribute, parts[4].split(), where)
    # Words that may be left out are the defaults and optional objects after the last other word.
    required = max((position + 1 for position, word in enumerate(method.words)
                    if word.default is None and not word.optional), default=0)
    if any(word.default is not None for word in method.words[:required]):
        raise TableError(f"{where}: {method.name}: a word with a default stands before one without")
    # An optional object may still be required by the counts: then it is given, empty for none.
    if method.max != len(method.words) or not required <= method.min <= method.max:
        raise TableError(f"{where}: {method.name} takes {method.min}-{method.max} words but its arguments say "
                         f"{required}-{len(method.words)}")
    return method


def named_binding_method(name, where):
    return BindingMethod(name, None, False, 0, 0, [], name, False, [], where, derived=True)


def derived_word(model, parameter, where, name):
    """The word that a parameter's type takes: its enumeration, its objects, or its kind."""
    value = model.type(parameter.type_name)
    if parameter.direction != "in":
        raise TableError(f"{where}: {name}: the output {parameter.name} needs a row with its words")
    if value.enumeration:
        return Word("enum", value.name, None)
    if value.handle is not None:
        return Word("object" if value.is_handle else "objects", value.handle.name, None)
    if value.tcl_argument not in WORD_KINDS:
        raise TableError(f"{where}: {name}: no word takes {parameter.name} ({parameter.type_name})")
    return Word(value.tcl_argument, None, None)


def derive_binding_method(model, interface, method):
    """The full row of a member named alone: the operation of its name, else its field."""
    owners = [interface] + repository_ancestors(model, interface)
    signatures = {tuple(p.type_name for p in member.parameters): member
                  for owner in owners for operation_name, member in owner.operations() if operation_name == method.name}
    if len(signatures) > 1:
        raise TableError(f"{method.where}: {method.name} names {len(signatures)} operations; its row gives the words")
    if signatures:
        member = next(iter(signatures.values()))
        words = [derived_word(model, parameter, method.where, method.name) for parameter in member.parameters]
        return replace(method, min=len(words), max=len(words), words=words)
    if any(field_name == method.name for owner in owners for field_name, _, _ in owner.fields):
        return replace(method, attribute=True)
    raise TableError(f"{method.where}: {interface.name} has no operation or field {method.name}")


@dataclass(frozen=True, eq=False)
class Binding:
    path: str
    path_in_tree: str
    file: str
    klass: str
    interface: str
    supers: list
    includes: list
    methods: list

    @property
    def folder(self):
        """Where its classes go: the table's own folder in the tree."""
        return os.path.dirname(self.path_in_tree) or "orb/scripting"

    def members(self):
        """The rows of each Tcl member, members in table order."""
        grouped = {}
        for method in self.methods:
            grouped.setdefault(method.name, []).append(method)
        return grouped


def read_binding(path, path_in_tree):
    parsed = {"klass": None, "interface": None, "supers": [], "includes": [], "methods": []}

    def setter(key):
        def read(value, where):
            parsed[key] = value
        return read

    directives = {"class": setter("klass"), "interface": setter("interface"),
                  "super": lambda value, where: parsed["supers"].append(value),
                  "include": lambda value, where: parsed["includes"].append(value)}
    read_directives(path, directives, lambda text, where: parsed["methods"].append(read_binding_method(columns(text), where)),
                    lambda name, where: parsed["methods"].append(named_binding_method(name, where)))
    if not parsed["klass"]:
        raise TableError(f"{path}: no class name")
    parsed["interface"] = parsed["interface"] or parsed["klass"]
    return Binding(path=path, path_in_tree=path_in_tree, file=os.path.splitext(os.path.basename(path))[0], **parsed)


def handle_header(interface):
    """The header that makes an interface's handle and proxy complete."""
    return repository_header_path(interface) if interface.repository else interface.service_header


def binding_header_path(model, klass):
    binding = model.bindings.get(klass)
    return f"{binding.folder}/{binding.file}_tcl.h" if binding else f"orb/scripting/{model.interfaces[klass].file}_tcl.h"


# Enumerations of repository interfaces: each binding names its interface's enumerations by
# two functions, text to value ("getControlledAction") and value to name
# ("controlledActionName"); the class's name stands in front of a name of one word.

def enumeration_stem(interface, enum):
    one_word = sum(1 for letter in enum.name if letter.isupper()) == 1
    return interface.name + enum.name if one_word else enum.name


def enumeration_functions(model, full_name):
    """The text-to-value and value-to-name functions of "I::E", and the binding that has them."""
    enum = enumeration_of(model, full_name)
    if not enum:
        return None
    owner = full_name.partition("::")[0]
    stem = enumeration_stem(model.interfaces[owner], enum)
    return f"get{stem}", f"{stem[0].lower()}{stem[1:]}Name", owner


def enumeration_declarations(interface):
    lines = []
    for enum in interface.enums:
        stem = enumeration_stem(interface, enum)
        combined = "or-ed" if enum.flags else "or-ed, a value with a name"
        lines += [f"// {interface.name}::{enum.name}: a name or a list of names ({combined}); 0, or 1 after 113002.",
                  f"int get{stem}(const char *text, int &value);",
                  "// The name of a value; null after 113003.",
                  f"const char *{stem[0].lower()}{stem[1:]}Name(int value);", ""]
    return lines


def enumeration_definitions(interface):
    lines = []
    for enum in interface.enums:
        stem = enumeration_stem(interface, enum)
        table = f"{stem[0].lower()}{stem[1:]}Names"
        type_name = f"{interface.name}::{enum.name}"
        lines += [f"const TclAlternative {table}[] = {{"]
        lines += [f'    {{"{label}", {number}}},' for label, number in enum.values]
        lines += ["    {nullptr, 0},", "};", "",
                  f"}} // namespace", "",
                  f"int get{stem}(const char *text, int &value)", "{",
                  f'    return tclRepEnumValue(text, value, {table}, "{type_name}", {str(enum.flags).lower()}) != 0;',
                  "}", "",
                  f"const char *{stem[0].lower()}{stem[1:]}Name(int value)",
                  f'{{ return tclRepEnumName(value, {table}, "{type_name}"); }}', "", "namespace {", ""]
    return lines


def write_binding(model, binding, out):
    if binding.interface not in model.interfaces:
        raise TableError(f"{binding.path}: unknown interface {binding.interface}")
    interface = model.interfaces[binding.interface]
    name = f"{binding.klass}_tcl"
    header = [generated_notice([binding.path_in_tree]), "#pragma once", "",
              f'#include "{handle_header(interface)}"', '#include "orb/scripting/tclrepbinding.h"', "", "namespace pim {",
              "", f"// The Tcl class \"{binding.klass}\": the wrapper of a {interface.name} object.",
              f"class {name} : public TclRepBinding<{name}, {interface.name}> {{", "public:",
              "    using TclRepBinding::TclRepBinding;", "    static void registerClass();", "};", ""]
    header += enumeration_declarations(interface) if interface.repository else []
    header += ["} // namespace pim", ""]
    write_file(os.path.join(out, binding.folder, f"{binding.file}_tcl.h"), "\n".join(header))

    tables, entries = [], []
    includes = {f"{binding.folder}/{binding.file}_tcl.h", "orb/scripting/tclobjectmembers.h"}
    includes.update(binding.includes)
    for member, rows in binding.members().items():
        rows = [derive_binding_method(model, interface, row) if row.derived else row for row in rows]
        table, entry = member_entry(model, binding, interface, member, rows, includes)
        tables += table
        entries.append(f'    {{"{member}", {entry}}},')
    lines = [generated_notice([binding.path_in_tree])]
    lines += [f'#include "{include}"' for include in sorted(includes)]
    # The tables live in a namespace of the class's own, so that a build compiling several
    # bindings as one unit keeps each class's "copyVariants" or "methods" apart.
    members = f"{binding.klass}_members"
    lines += ["", "namespace pim {", "", "namespace {", ""]
    lines += enumeration_definitions(interface) if interface.repository else []
    lines += [f"namespace {members} {{", ""]
    lines += tables
    lines += ["const TclMethodEntry methods[] = {"] + entries + ["    {nullptr, nullptr},", "};", ""]
    supers = "".join(f'"{super_name}", ' for super_name in binding.supers)
    lines += [f"const char *supers[] = {{{supers}nullptr}};", "", f"}} // namespace {members}", "",
              "} // namespace", "",
              f'void {name}::registerClass() {{ registerAs("{binding.klass}", {members}::supers, {members}::methods); }}',
              "", "} // namespace pim", ""]
    write_file(os.path.join(out, binding.folder, f"{binding.file}_tcl.cpp"), "\n".join(lines))


# Words: each kind's C++ word of the member vocabulary (tclobj/objects/tclmembers.h and the broker's
# orb/scripting/tclobjectmembers.h), formatted with the word's klass, the Tcl class of that
# klass ({binding}) and an enumeration's text-to-value function and type.
WORD_KINDS = {
    # The interpreter's NUL (C0 80) is a NUL in the text, as the repository and other clients keep it.
    "text": WordKind(("text",), "StoredTextWord"),
    "path": WordKind(("path",), "PathWord"),
    "number": WordKind(("number",), "IntWord"),
    "unsigned": WordKind(("unsigned",), "UnsignedWord"),
    "low16": WordKind(("low16",), "Low16Word"),
    "char": WordKind(("char",), "CharWord"),
    "version": WordKind(("version",), "VersionWord"),
    # An enumeration of the broker's (its names are {klass}Value) or of an interface ("I::E").
    "enum": WordKind(("number",), "EnumValueWord<&{enum_value}{enum_type}>"),
    "object": WordKind(("object",), "ObjectWord<{klass}>"),
    # An object passed by identifier: the nil OBID for a null handle.
    "objectid": WordKind(("",), "ObjectIdWord<{klass}>"),
    "strings": WordKind(("strings",), "StringListWord"),
    "paths": WordKind(("paths",), "PathListWord"),
    "unsigneds": WordKind(("unsigneds",), "UnsignedListWord"),
    # A value a Tcl object of the program holds (a LockDescription): found by find{klass},
    # which raises 210036 or 210037; the operation reads or fills it in place.
    "value": WordKind(("value",), "HeldWord<{klass}, &find{klass}>", in_place=True),
    "objects": WordKind(("objects",), "ObjectsWord<{klass}>"),
    # A variable that receives the names of an output sequence's objects after the call.
    "variable": WordKind(("objects",), "ObjectListVariable<{klass}, {binding}>", output=True),
    # The rows a matrix selects, a nested list (repository/tcl/nestedresults.h).
    "selections": WordKind((), "RowSelectionsWord", record="ORB_Sequence<RowItemSelection>"),
    # A variable that receives the nested list of a matrix's rows after the call.
    "rows": WordKind((), "RowDataVariable", output=True, record="ORB_Sequence<RowData>"),
}
OPTIONAL_OBJECT_WORD = "OptionalObjectWord<{klass}>"  # "object?": the empty word a null handle
TEXT_PRESETS = ("text", "path")  # kinds whose default is written as a C++ text literal
RECORD_WORDS = {kind.record for kind in WORD_KINDS.values() if kind.record}


def tcl_class_of(klass):
    return "TclORB_Object" if klass == "TclORB_Object" else f"{klass}_tcl"


def word_type(model, word):
    """The row's C++ word: the kind's, wrapped in its preset when it has a default."""
    values = {"klass": word.klass, "binding": tcl_class_of(word.klass) if word.klass else "",
              "enum_value": f"{word.klass}Value", "enum_type": ""}
    if word.kind == "enum" and "::" in (word.klass or ""):
        values["enum_value"] = enumeration_functions(model, word.klass)[0]
        values["enum_type"] = f", {word.klass}"
    cpp = (OPTIONAL_OBJECT_WORD if word.optional else WORD_KINDS[word.kind].word).format(**values)
    preset = word_preset(model, word)
    if preset is None:
        return cpp
    return f"PresetTextWord<{cpp}, {preset}>" if word.kind in TEXT_PRESETS else f"PresetWord<{cpp}, {preset}>"


def word_preset(model, word):
    """The value of a word left out, where it is not the type's empty one (objects: null)."""
    if word.default is None or word.kind in ("object", "objectid"):
        return None
    if word.kind == "char":
        return f"'{word.default}'"
    if word.kind == "enum" and "::" in (word.klass or ""):
        return enumeration_default(model, word)
    return word.default


def enumeration_of(model, full_name):
    owner, _, name = full_name.partition("::")
    interface = model.interfaces.get(owner)
    return next((e for e in interface.enums if e.name == name), None) if interface else None


def enumeration_default(model, word):
    """The value of an enumeration word's default, which names a value or is one."""
    if word.default is None:
        return "0"
    for label, number in enumeration_of(model, word.klass).values:
        if word.default in (label, str(number)):
            return str(number)
    return None


def word_fits(model, word, parameter):
    """Whether a word converts to what the parameter takes, as the value types table says (an
    enumeration's words give a number); an object's class must be the parameter's or derive
    from it."""
    value = model.type(parameter.type_name)
    kind = WORD_KINDS[word.kind]
    if not kind.in_place and kind.output != (parameter.direction == "out"):
        return False
    if word.kind == "objectid":
        return parameter.type_name == "OBID"
    if kind.record or parameter.type_name in RECORD_WORDS:
        return kind.record == parameter.type_name
    if value.tcl_argument and value.tcl_argument not in kind.fits:
        return False
    if word.kind in ("object", "objects", "variable"):
        return word.klass in model.interfaces and value.handle is not None and (
            value.handle.name == word.klass or value.handle in repository_ancestors(model, model.interfaces[word.klass]))
    if word.kind == "enum" and "::" in (word.klass or ""):
        return value.enumeration and value.name == word.klass
    return True


def check_word_classes(model, binding, method):
    for word in method.words:
        if word.kind in ("object", "objects", "variable", "objectid") and word.klass not in model.interfaces:
            raise TableError(f"{method.where}: {method.name}: unknown class {word.klass}")
        if word.kind == "enum" and "::" in (word.klass or "") and not enumeration_functions(model, word.klass):
            raise TableError(f"{method.where}: {method.name}: unknown enumeration {word.klass}")
        if word.kind == "char" and word.default is not None and len(word.default) != 1:
            raise TableError(f"{method.where}: {method.name}: a character's default is one character")
        if word.kind in ("number", "unsigned") and word.default is not None and not re.fullmatch(r"-?\w+", word.default):
            raise TableError(f"{method.where}: {method.name}: bad default '{word.default}'")
        if word.kind == "enum" and "::" in (word.klass or "") and enumeration_default(model, word) is None:
            raise TableError(f"{method.where}: {method.name}: {word.default} names no value of {word.klass}")


def resolve_call(model, binding, interface, method):
    """The member the row calls: a field for an attribute, else the operation of that name whose
    parameters its words fit."""
    if method.attribute:
        for owner in [interface] + repository_ancestors(model, interface):
            for field_name, type_name, unkept in owner.fields:
                if field_name == method.call:
                    return None, model.type(type_name)
        raise TableError(f"{method.where}: {interface.name} has no field {method.call}")
    candidates = [member for owner in [interface] + repository_ancestors(model, interface)
                  for operation_name, member in owner.operations() if operation_name == method.call]
    if not candidates:
        raise TableError(f"{method.where}: {interface.name} has no operation {method.call}")
    for member in candidates:
        if len(member.parameters) == len(method.words) and all(
                word_fits(model, word, parameter) for word, parameter in zip(method.words, member.parameters)):
            return member, model.type(member.result) if member.result != "void" else None
    member = candidates[0]
    if len(method.words) != len(member.parameters):
        raise TableError(f"{method.where}: {method.name} has {len(method.words)} words for "
                         f"{len(member.parameters)} parameters of {member.signature}")
    for word, parameter in zip(method.words, member.parameters):
        if not word_fits(model, word, parameter):
            expected = model.type(parameter.type_name).tcl_argument
            raise TableError(f"{method.where}: {method.name} converts {parameter.name} ({parameter.type_name}) "
                             f"as {word.kind}, its type takes {expected}")
    raise TableError(f"{method.where}: {method.name} fits no {method.call}")


def descriptor_position(interface, member):
    """Where the member's signature stands in the interface's own descriptor, if it does: its
    row, or the row that a hand-written operation stands for."""
    if member is None:
        return None
    rows = interface.rows()
    if member in rows:
        return member.index
    if member.stub_row is not None:
        return member.stub_row
    for row in rows:
        if row.name == member.name + "Stub" and [p.type_name for p in row.parameters] == [
                p.type_name for p in member.parameters]:
            return row.index
    return None


def check_member_rows(model, interface, member_name, rows, members):
    variants = [row for row in rows if row.variant]
    where = rows[0].where
    if variants and len(variants) != len(rows):
        raise TableError(f"{where}: {member_name}: every row or none names a variant")
    if variants:
        if len([row for row in rows if row.default_variant]) > 1:
            raise TableError(f"{where}: {member_name} has more than one default variant")
        positions = [descriptor_position(interface, member) for row, member in zip(rows, members)
                     if not own_usage(row)]
        known = [position for position in positions if position is not None]
        if known != sorted(known):
            raise TableError(f"{where}: the variants of {member_name} are not in descriptor order")
        owns = [own_usage(row) for row in rows]
        if owns != sorted(owns):
            raise TableError(f"{where}: the variants of {member_name} with a usage of their own come last")
        return
    ordered = sorted(rows, key=lambda row: row.min)
    for before, after in zip(ordered, ordered[1:]):
        if after.min <= before.max:
            raise TableError(f"{after.where}: {member_name}: word counts overlap another row's")


def member_entry(model, binding, interface, member_name, rows, includes):
    """The tables one Tcl member needs and its entry in the class's member table: the row of
    its one form, or its forms picked by word count or by variant."""
    resolved = []
    for row in rows:
        check_word_classes(model, binding, row)
        resolved.append(resolve_call(model, binding, interface, row))
    check_member_rows(model, interface, member_name, rows, [member for member, _ in resolved])
    for row in rows:
        for word in row.words:
            if word.kind in ("object", "objects", "variable", "objectid"):
                includes.add(handle_header(model.interfaces[word.klass]))
            if word.kind == "variable":
                includes.add(binding_header_path(model, word.klass))
        for word in row.words:
            if word.kind == "enum" and "::" in word.klass:
                includes.add(binding_header_path(model, enumeration_functions(model, word.klass)[2]))
        kind, klass = result_kind(model, row, resolved[rows.index(row)][1])
        if klass and klass in model.interfaces:
            includes.add(binding_header_path(model, klass))
        if kind == "enum":
            includes.add(binding_header_path(model, enumeration_functions(model, klass)[2]))
    klass = f"{binding.klass}_tcl"
    forms = [row_type(model, interface, row, *resolved[number]) for number, row in enumerate(rows)]
    if len(rows) == 1 and not rows[0].variant:
        return [], f"repMember<{klass}, {forms[0]}>"
    listed = "".join(f",\n        {form}" for form in forms)
    if not rows[0].variant:
        return [], f"repCountMember<{klass}{listed}>"
    table = f"{member_name}Variants"
    default = next((number for number, row in enumerate(rows) if row.default_variant), -1)
    lines = [f"const TclVariant {table}[] = {{"]
    lines += [f'    {{"{row.variant}", {row.min}, {row.max}{variant_usage(row, resolved[number][0])}}},'
              for number, row in enumerate(rows)]
    lines += ["    {nullptr, 0, 0},", "};", ""]
    return lines, f"repVariantMember<{klass}, {table}, {default}{listed}>"


def row_type(model, interface, row, member, result_type):
    """One form as a row of the vocabulary: its counts, the operation, the result, the words."""
    words = "".join(f", {word_type(model, word)}" for word in row.words)
    return f"RepRow<{row.min}, {row.max}, {operation_of(model, interface, row, member)}, " \
           f"{result_of(model, row, result_type)}{words}>"


def operation_of(model, interface, row, member):
    """The proxy's member function that a row calls: a field's getter, the hand-written wrapper
    it names, or the operation; an overloaded one picked by its parameters."""
    owners = [interface] + repository_ancestors(model, interface)
    name = row.call if member is None else called_name(row, member)
    if member is None:
        owner = next(owner for owner in owners if any(field[0] == name for field in owner.fields))
        parameters = ""
    else:
        owner = next(owner for owner in owners if any(candidate is member for candidate in owner.members))
        parameters = ", ".join(cpp_parameter_type(model, parameter) for parameter in member.parameters)
    # The name is looked up in the owner's proxy, which hides the bases' declarations of it.
    declared = [candidate for candidate in owner.members if name in (member_name(candidate), candidate.wrapper)]
    declared += [field for field in owner.fields if field[0] == name]
    pointer = f"&{owner.name}_proxy::{name}"
    if len(declared) < 2:
        return pointer
    return f"Overload<{parameters}>::of({pointer})"


def called_name(row, member):
    """The C++ name a row calls: the hand-written wrapper it names, else its operation's."""
    if member is None or member.wrapper == row.call:
        return row.call
    return member_name(member)


def own_usage(row):
    """Whether a variant's usage is its own: its words name a variable, which no signature shows."""
    return any(WORD_KINDS[word.kind].output for word in row.words)


def variant_usage(row, member):
    """The usage of a variant that has its own: the signature of its Tcl words."""
    if not own_usage(row):
        return ""
    words = [f"variable {parameter.name}" if WORD_KINDS[word.kind].output else f"{parameter.type_name} {parameter.name}"
             for word, parameter in zip(row.words, member.parameters)]
    return f', "{row.name}({", ".join(words)})"'


def result_of(model, row, result_type):
    """The row's C++ result: the kind's, with the Tcl class of its objects."""
    kind, klass = result_kind(model, row, result_type)
    if kind == "handler":
        # A hand-written conversion of the whole result, for nested lists.
        return f"ReturnedBy<&{klass}>"
    if kind == "none":
        return "NoResult"
    identifiers = result_type.name in IDENTIFIER_TYPES
    return RESULT_KINDS[kind].format(binding=tcl_class_of(klass) if klass else "",
                                     handle=f", {klass}" if identifiers else "",
                                     name=enumeration_functions(model, klass)[1] if kind == "enum" else "")


def result_kind(model, row, result_type):
    """The row's result kind and its class (or enumeration); refuses a kind that is no key of
    RESULT_KINDS."""
    if result_type is None:
        return (row.result[0] if row.result else "none"), (row.result[1] if len(row.result) > 1 else None)
    kind = row.result[0] if row.result else result_type.tcl_result
    klass = row.result[1] if len(row.result) > 1 else None
    if result_type.enumeration and not row.result:
        kind, klass = "enum", result_type.name
    if result_type.handle and not klass and kind in ("object", "objects"):
        klass = result_type.handle.name
    if kind == "handler":
        return kind, klass
    if kind not in RESULT_KINDS:
        raise TableError(f"{row.where}: {row.name} has no result kind (type {result_type.name})")
    if kind in ("object", "objects") and klass not in model.interfaces and klass != "TclORB_Object":
        raise TableError(f"{row.where}: {row.name}: unknown class {klass}")
    if kind == "enum" and not enumeration_functions(model, klass or ""):
        raise TableError(f"{row.where}: {row.name}: unknown enumeration {klass}")
    return kind, klass


# Results: each kind's C++ result (orb/scripting/tclobjectmembers.h), which fails while a
# message is pending. {binding} is the Tcl class of the declared class, {handle} that class
# where the answer is identifiers, {name} an enumeration's value-to-name function.
RESULT_KINDS = {
    "text": "ReturnedText",
    "long": "ReturnedLong",
    "bool": "ReturnedBool",
    "unsigned": "ReturnedUnsigned",
    "double": "ReturnedDouble",
    "real": "ReturnedReal",
    "char": "ReturnedChar",
    "seconds": "ReturnedSeconds",
    "path": "ReturnedPath",
    "location": "ReturnedText",
    "version": "ReturnedVersion",
    "policy": "ReturnedPolicy",
    "obid": "ReturnedIdentifier",
    "obids": "ReturnedIdentifiers",
    "unsigneds": "ReturnedUnsigneds",
    "strings": "ReturnedStrings",
    "enum": "ReturnedName<&{name}>",
    "object": "ReturnedObject<{binding}{handle}>",
    "objects": "ReturnedObjects<{binding}{handle}>",
}
IDENTIFIER_TYPES = ("OBID", "ORB_Sequence<OBID>")


# ---------------------------------------------------------------------------------------
# Registration of a library's Tcl classes
#
# A registration table names the function that registers a library's binding classes
# ("function"), its table of classes by slot ("slots"), what it calls first and that
# function's header ("first NAME HEADER"), and then one row per class in the order of
# registration, every class after its superclasses: Tcl class | slot.


@dataclass(frozen=True, eq=False)
class Registration:
    path: str
    path_in_tree: str
    file: str
    function: str
    slots: str
    first: Optional[tuple]
    classes: list  # (Tcl class, slot, where) in the order of registration

    @property
    def folder(self):
        return os.path.dirname(self.path_in_tree)


def read_registration(path, path_in_tree):
    parsed = {"function": None, "slots": None, "first": None, "classes": []}

    def setter(key):
        def read(value, where):
            parsed[key] = value
        return read

    def first(value, where):
        words = value.split()
        if len(words) != 2:
            raise TableError(f"{where}: 'first FUNCTION HEADER'")
        parsed["first"] = tuple(words)

    def row(text, where):
        parts = columns(text)
        if len(parts) != 2 or not parts[1].isdigit():
            raise TableError(f"{where}: a registration row is 'class | slot'")
        parsed["classes"].append((parts[0], int(parts[1]), where))

    read_directives(path, {"function": setter("function"), "slots": setter("slots"), "first": first}, row)
    if not parsed["function"] or not parsed["slots"]:
        raise TableError(f"{path}: a registration names its function and its slots")
    return Registration(path=path, path_in_tree=path_in_tree, file=os.path.splitext(os.path.basename(path))[0],
                        **parsed)


def check_registration(model, registration):
    registered = []
    for klass, _, where in registration.classes:
        binding = model.bindings.get(klass)
        if not binding:
            raise TableError(f"{where}: no binding table of {klass}")
        if klass in registered:
            raise TableError(f"{where}: {klass} is registered twice")
        for super_name in binding.supers:
            if super_name in model.bindings and super_name not in registered:
                raise TableError(f"{where}: {klass} comes before its superclass {super_name}")
        registered.append(klass)
    missing = sorted(set(model.bindings) - set(registered))
    if missing:
        raise TableError(f"{registration.path}: not registered: {', '.join(missing)}")
    slots = sorted(slot for _, slot, _ in registration.classes)
    if slots != list(range(len(slots))):
        raise TableError(f"{registration.path}: the slots must be 0 to {len(slots) - 1}, each once")


def write_registration(model, registration, out):
    check_registration(model, registration)
    count = len(registration.classes)
    header = [generated_notice([registration.path_in_tree]), "#pragma once", "", "namespace pim {", "",
              "class TclClass;", "",
              f"// Registers {'the classes that ' + registration.first[0] + ' registers and then ' if registration.first else ''}"
              f"the {count} classes of the library,",
              "// each after its superclasses; again only in a new interpreter.",
              f"void {registration.function}();", "",
              "// The Tcl class of each slot (null before the registration), for results of a declared class.",
              f"constexpr int {registration.slots}Count = {count};",
              f"extern TclClass **const {registration.slots}[{count}];", "", "} // namespace pim", ""]
    write_file(os.path.join(out, registration.folder, f"{registration.file}.h"), "\n".join(header))
    includes = {f"{registration.folder}/{registration.file}.h", "tclobj/objects/tclobject.h"}
    includes.update(binding_header_path(model, klass) for klass, _, _ in registration.classes)
    if registration.first:
        includes.add(registration.first[1])
    lines = [generated_notice([registration.path_in_tree])]
    lines += [f'#include "{include}"' for include in sorted(includes)]
    lines += ["", "#include <optional>", "", "namespace pim {", "", "namespace {", "",
              "// Superclasses before their subclasses.", "void (*const classRegistrations[])() = {"]
    lines += [f"    {klass}_tcl::registerClass," for klass, _, _ in registration.classes]
    lines += ["};", "", "} // namespace", "", f"TclClass **const {registration.slots}[{count}] = {{"]
    lines += [f"    &{klass}_tcl::tclClass," for klass, _, _ in sorted(registration.classes, key=lambda entry: entry[1])]
    lines += ["};", "", f"void {registration.function}()", "{",
              "    // Once per interpreter: the program has one, tests make a fresh one for each case.",
              "    static std::optional<unsigned> registeredIn;",
              "    if (registeredIn == TclObject::currentGeneration())", "        return;",
              "    registeredIn = TclObject::currentGeneration();"]
    if registration.first:
        lines.append(f"    {registration.first[0]}();")
    lines += ["    for (auto registration : classRegistrations)", "        registration();", "}", "", "} // namespace pim", ""]
    write_file(os.path.join(out, registration.folder, f"{registration.file}.cpp"), "\n".join(lines))


# ---------------------------------------------------------------------------------------
# Repository interfaces
#
# A table with the directive "repository FOLDER" describes a repository interface, whose
# classes go to repository/FOLDER/. Besides the service tables' rows it holds:
#   virtualbase NAME           a base shared by every path that leads to it (read once per state)
#   field NAME TYPE [unkept]   a field of the packed section, in section order; an unkept field
#                              is read past but never held (its accessor answers the empty value)
#   enum NAME [flags] A=0 ...  an enumeration of the interface (NAME in signatures: I::NAME);
#                              "flags" for a set of flags, whose names scripts may or together
# and these row flags:
#   virtual                    the stub or operation is a virtual operation of the proxy
#   optional NAME              the handle parameter NAME may be null (sent as the nil OBID)
#   external                   declared here, defined with the records it carries
#   stub N                     an operation written by hand later; until then it calls row N
#   default                    an operation that answers its result type's failure value
#   cppname NAME               the C++ member's name where the signature's is a C++ keyword
# A base may be a service interface whose proxy is written by hand (given with --known): its
# part is packed and unpacked by its own proxy and caches nothing to clear.
# Members are declared in table order, so virtual operations follow the interface's slot order.


def repository_directives(parsed):
    """The directives of a repository table, for the interface reader's table."""

    def folder(value, where):
        parsed["repository"] = f"repository/{value}"

    def field_row(value, where):
        words = value.split()
        if len(words) not in (2, 3) or (len(words) == 3 and words[2] != "unkept"):
            raise TableError(f"{where}: a field is 'field NAME TYPE [unkept]'")
        parsed["fields"].append((words[0], words[1], len(words) == 3))

    def enumeration(value, where):
        words = value.split()
        flags = len(words) > 1 and words[1] == "flags"
        values = []
        for word in words[2 if flags else 1:]:
            label, equals, number = word.partition("=")
            if not equals or not number.lstrip("-").isdigit():
                raise TableError(f"{where}: an enumeration value is NAME=NUMBER, not '{word}'")
            values.append((label, int(number)))
        if not words or not values:
            raise TableError(f"{where}: an enumeration needs a name and values")
        parsed["enums"].append(Enumeration(words[0], values, flags))

    return {"repository": folder, "virtualbase": lambda value, where: parsed["virtual_bases"].append(value),
            "field": field_row, "enum": enumeration}


def repository_header_path(interface):
    return f"{interface.repository}/{interface.file}.h"


def handwritten_proxy_path(interface):
    """The broker's hand-written proxies live with its services."""
    return f"orb/services/{interface.file}proxy.h"


def proxy_header_path(interface):
    """The header of a base's proxy: generated for a repository interface, else the broker's own."""
    return repository_header_path(interface) if interface.repository else handwritten_proxy_path(interface)


def cached_bases(model, interface):
    """The bases whose parts cache fields of a repository interface."""
    return [base for base in interface.bases + interface.virtual_bases if model.interfaces[base].repository]


def member_name(member):
    return member.cpp_name or member.name


def member_key(member):
    return (member.name, tuple((p.type_name, p.direction, p.by_value) for p in member.parameters))


def repository_ancestors(model, interface):
    """Every base interface, ordinary and shared, nearest first, each once."""
    seen = []
    for base in interface.bases + interface.virtual_bases:
        base_interface = model.interfaces[base]
        for candidate in [base_interface] + repository_ancestors(model, base_interface):
            if candidate not in seen:
                seen.append(candidate)
    return seen


def virtual_members(model, interface):
    """The keys of every virtual operation the interface's proxy has, inherited ones included."""
    keys = set()
    for ancestor in reversed([interface] + repository_ancestors(model, interface)):
        for member in ancestor.members:
            if member.usage_only:
                continue
            key = member_key(member)
            if member.virtual or key in keys:
                keys.add(key)
    return keys


def inherited_virtual(model, interface, key):
    for base in interface.bases + interface.virtual_bases:
        if key in virtual_members(model, model.interfaces[base]):
            return True
    return False


def field_type(model, type_name, where):
    if type_name not in model.types:
        raise TableError(f"{where}: unknown field type '{type_name}'")
    return model.type(type_name)


def repository_referenced(model, interface):
    """The types that the interface's fields and members name."""
    names = {type_name for _, type_name, _ in interface.fields}
    for member in interface.members:
        names.add(member.result)
        names.update(parameter.type_name for parameter in member.parameters)
    names.discard("void")
    return [model.type(name) for name in sorted(names)]


@dataclass(frozen=True)
class RepositoryLibrary:
    """The repository interfaces of one library and the names of its shared files: the header
    of handles, the header of every proxy and the registry, in the folder common to the classes
    ("repository" for repository/model and repository/content, "repository/context" alone).
    The registry is named after that folder, so it never meets a service registry, which is
    named after the library."""

    name: str
    interfaces: list

    @property
    def folder(self):
        return os.path.commonpath([interface.repository for interface in self.interfaces])

    @property
    def handles_header(self):
        return f"{self.folder}/handles.h"

    @property
    def proxies_header(self):
        return f"{self.folder}/interfaces.h"

    @property
    def registry(self):
        return f"{self.folder}/{os.path.basename(self.folder)}interfaces.cpp"

    def owns(self, interface):
        return interface in self.interfaces


def write_repository_header(model, library, interface, out):
    name = interface.name
    proxy = f"{name}_proxy"
    includes = {library.handles_header, "foundation/text/string.h"}
    includes.update(proxy_header_path(model.interfaces[base]) for base in interface.bases + interface.virtual_bases)
    if not interface.bases and not interface.virtual_bases:
        includes.add("orb/calls/orb_proxy.h")
    for value in repository_referenced(model, interface):
        if value.header:
            includes.add(value.header)
        # Another library's handles come with its classes, as its proxies hold them complete.
        if value.handle and value.handle.repository and not library.owns(value.handle):
            includes.add(repository_header_path(value.handle))
    bases = [f"public {base}_proxy" for base in interface.bases]
    bases += [f"public virtual {base}_proxy" for base in interface.virtual_bases]
    bases = bases or ["public virtual ORB_proxy", "public virtual CachedState"]
    includes.add("repository/model/cachedstate.h")
    lines = [generated_notice([interface.path_in_tree]), "#pragma once", ""]
    lines += [f'#include "{include}"' for include in sorted(includes)]
    lines += ["", "#include <cstdint>", "", "namespace pim {", "", "class MemRecStream;", "class PackedObject;", "",
              f"// The client proxy of a {name}: its cached packed section and one stub per method.",
              f"class {proxy} : {', '.join(bases)} {{", "public:",
              "    // A proxy of the object, bound in state 3 and entered in the object table.",
              f"    explicit {proxy}(const OBID &id);",
              f"    ~{proxy}() override;",
              "    // The factory of the class's registration.",
              "    static ORB_proxy *create(const OBID &id);",
              "    static const InterfaceDescriptor &interfaceDescriptor();", "",
              "    void *castTo(const std::type_info &type) override;",
              "    void pack(PackedObject &state) override;",
              "    void unpack(MemRecStream &state) override;",
              "    int load() override;",
              "    void clearCachedState() override;"]
    if interface.fields:
        lines += ["", "    // The cached fields; each loads the state first when it is not loaded."]
    for field, type_name, _ in interface.fields:
        value = field_type(model, type_name, interface.path)
        virtual = "override" if inherited_virtual(model, interface, (field, ())) else ""
        lines.append(f"    {value.cpp} {field}(){' ' + virtual if virtual else ''};")
    if interface.members:
        lines.append("")
    for member in interface.members:
        result = cpp_result(model, member)
        parameters = cpp_parameters(model, member)
        key = member_key(member)
        if inherited_virtual(model, interface, key):
            lines.append(f"    {result} {member_name(member)}({parameters}) override;")
        elif member.virtual:
            lines.append(f"    virtual {result} {member_name(member)}({parameters});")
        else:
            lines.append(f"    {result} {member_name(member)}({parameters});")
    lines += ["", "protected:", "    // The part of a derived proxy, whose constructor binds.", f"    {proxy}();"]
    kept = [(field, type_name) for field, type_name, unkept in interface.fields if not unkept]
    if kept:
        lines += ["", "private:"]
        for field, type_name in kept:
            value = model.type(type_name)
            numeric = value.cpp.startswith("std::int") or value.cpp.startswith("std::uint") or value.cpp in NUMERIC
            start = " = 0" if numeric else ""
            start = f" = {value.failure_value()}" if value.enumeration else start
            lines.append(f"    {value.cpp} {field}_{start};")
    lines += ["};", "", "} // namespace pim", ""]
    write_file(os.path.join(out, repository_header_path(interface)), "\n".join(lines))


NUMERIC = ("float", "double", "char")


def repository_cast(interface, proxy):
    root = f"{interface.virtual_bases[0]}_proxy" if interface.virtual_bases else "ORB_proxy"
    return cast_chain(interface, proxy, "_proxy", root).split("\n")


def field_read(model, field, type_name, unkept):
    value = model.type(type_name)
    if unkept:
        return [f"    {value.cpp} {field}Unkept;", f"    state >> {field}Unkept;"]
    if value.enumeration:
        return [f"    std::int32_t {field}Read = 0;", f"    state >> {field}Read;", "    if (!state.error())",
                f"        {field}_ = static_cast<{value.cpp}>({field}Read);"]
    return [f"    state >> {field}_;"]


def field_write(model, field, type_name, unkept):
    value = model.type(type_name)
    if unkept:
        return [f"    state << {value.cpp}();"]
    if value.enumeration:
        return [f"    state << static_cast<std::int32_t>({field}_);"]
    return [f"    state << {field}_;"]


def write_repository_source(model, interface, out):
    name = interface.name
    proxy = f"{name}_proxy"
    includes = {repository_header_path(interface), "orb/wire/foundationstreaming.h", "orb/calls/orb_args.h",
                "orb/calls/orb_request.h", "orb/calls/packedobject.h", "orb/calls/proxysections.h",
                "repository/model/sharedpart.h", "repository/model/stubinvocation.h"}
    for value in repository_referenced(model, interface):
        if value.handle and value.handle.repository:
            includes.add(repository_header_path(value.handle))
    lines = [generated_notice([interface.path_in_tree])]
    lines += [f'#include "{include}"' for include in sorted(includes)]
    lines += ["", "namespace pim {", "",
              f"{proxy}::{proxy}() = default;", "",
              f"{proxy}::{proxy}(const OBID &id) {{ bind(id, stale); }}", "",
              f"{proxy}::~{proxy}() = default;", "",
              f"ORB_proxy *{proxy}::create(const OBID &id) {{ return new {proxy}(id); }}", "",
              f"const InterfaceDescriptor &{proxy}::interfaceDescriptor() {{ return {name}_descriptor; }}", "",
              f"void *{proxy}::castTo(const std::type_info &type)", "{"]
    lines += repository_cast(interface, proxy)
    lines += ["}", "", f"void {proxy}::pack(PackedObject &state)", "{"]
    lines += [f"    packSharedPart(state, static_cast<{base}_proxy &>(*this));" for base in interface.virtual_bases]
    if not interface.bases and not interface.virtual_bases:
        lines.append("    packProxyBase(state, *this);")
    lines += [f"    {base}_proxy::pack(state);" for base in interface.bases]
    lines.append(f'    state.beginSection("{interface.section}");')
    for field, type_name, unkept in interface.fields:
        lines += field_write(model, field, type_name, unkept)
    lines += ["    state.endRecord();", "}", "", f"void {proxy}::unpack(MemRecStream &state)", "{"]
    lines += [f"    unpackSharedPart(state, static_cast<{base}_proxy &>(*this));" for base in interface.virtual_bases]
    if not interface.bases and not interface.virtual_bases:
        lines.append("    unpackProxyBase(state, *this);")
    lines += [f"    {base}_proxy::unpack(state);" for base in interface.bases]
    if interface.fields:
        lines += [f'    if (!state.findSection("{interface.section}"))', "        return;"]
        for field, type_name, unkept in interface.fields:
            lines += field_read(model, field, type_name, unkept)
    else:
        lines.append(f'    state.findSection("{interface.section}");')
    lines += ["}", "", f"int {proxy}::load() {{ return localObject() ? loaded : loadImage({name}_descriptor); }}", "",
              f"void {proxy}::clearCachedState()", "{"]
    lines += [f"    {base}_proxy::clearCachedState();" for base in cached_bases(model, interface)]
    for field, type_name, unkept in interface.fields:
        if not unkept:
            value = model.type(type_name)
            lines.append(f"    {field}_ = {value.failure_value() if value.enumeration else value.cpp + '()'};")
    lines += ["    if (storedState() == loaded)", "        setState(stale);", "}", ""]
    for field, type_name, unkept in interface.fields:
        value = model.type(type_name)
        lines += [f"{value.cpp} {proxy}::{field}()", "{"]
        if unkept:
            lines += ["    // Read past in every state, never kept.", f"    return {value.cpp}();", "}", ""]
            continue
        lines += ["    if (storedState() != loaded)", "        ensureLoaded();", f"    return {field}_;", "}", ""]
    rows = {member.index: member for member in interface.rows()}
    for member in interface.members:
        if member.index is not None and not member.external:
            lines += stub(model, interface, member)
        elif member.index is None and member.stub_row is not None:
            lines += forwarding_operation(model, interface, member, rows)
        elif member.index is None and member.default_body:
            lines += [f"{cpp_result(model, member)} {proxy}::{member_name(member)}({cpp_parameters(model, member)})",
                      "{", f"    return {model.type(member.result).failure_value()};", "}", ""]
    lines += ["} // namespace pim", ""]
    write_file(os.path.join(out, interface.repository, f"{interface.file}.cpp"), "\n".join(lines))


def forwarding_operation(model, interface, member, rows):
    target = rows.get(member.stub_row)
    if not target or [p.type_name for p in target.parameters] != [p.type_name for p in member.parameters]:
        raise TableError(f"{interface.path}: {member.signature} cannot call row {member.stub_row}")
    call = f"{member_name(target)}({argument_names(member)})"
    return [f"{cpp_result(model, member)} {interface.name}_proxy::{member_name(member)}({cpp_parameters(model, member)})",
            "{", "    // Until the working directories are kept in step here, the stub alone.",
            f"    return {call};", "}", ""]


def write_repository_handles(model, library, out):
    interfaces = library.interfaces
    lines = [generated_notice(sorted({i.path_in_tree for i in interfaces})), "#pragma once", "",
             f"// The handle classes of the {library.name} library's interfaces, their enumerations and argument",
             "// classes. Handles are complete here so that proxies can hold each other's handles by value.", ""]
    lines += [f'#include "{include}"' for include in ("orb/calls/interfacedescriptor.h", "orb/calls/orb_arg.h",
                                                     "orb/calls/orb_handle.h", "orb/calls/orb_objarg.h",
                                                     "orb/calls/orb_sequence.h", "repository/model/enumerationnames.h")]
    lines += ["", "#include <cstdint>", "", "namespace pim {", ""]
    lines += [f"class {interface.name}_proxy;" for interface in interfaces]
    lines.append("")
    lines += [f"extern const InterfaceDescriptor {interface.name}_descriptor;" for interface in interfaces]
    lines.append("")
    for interface in interfaces:
        name = interface.name
        lines += [f"class {name} : public ORB_Handle<{name}_proxy> {{", "public:", "    using ORB_Handle::ORB_Handle;",
                  "    using ORB_Handle::operator=;"]
        for enum in interface.enums:
            labels = ", ".join(f"{label} = {number}" for label, number in enum.values)
            lines += [f"    enum {enum.name} : std::int32_t {{ {labels} }};",
                      f"    static const EnumerationNames {enum.name}Names;"]
        lines += ["};", f"using ORB_{name}Arg = ORB_ObjArg<{name}>;",
                  f"using ORB_{name}SeqArg = ORB_Arg<ORB_Sequence<{name}>>;", ""]
    for folder in sorted({interface.repository for interface in interfaces}):
        lines.append(f"// The interfaces of {folder}, in table order, null-terminated.")
        lines.append(f"extern const InterfaceDescriptor *const {folder_list(folder)}[];")
    lines += ["", "} // namespace pim", ""]
    write_file(os.path.join(out, library.handles_header), "\n".join(lines))


def folder_list(folder):
    return f"{folder.rsplit('/', 1)[-1]}Interfaces"


def write_repository_registry(model, library, out):
    interfaces = library.interfaces
    lines = [generated_notice(sorted({i.path_in_tree for i in interfaces})),
             f"// The descriptors, enumeration names and proxy registrations of the {library.name} library.", ""]
    lines += [f'#include "{repository_header_path(interface)}"' for interface in interfaces]
    lines += ['#include "orb/calls/bindingdef.h"', "", "namespace pim {", "", "namespace {", ""]
    for interface in interfaces:
        rows = ['    {"_packObject()", 0, 0},'] + [f'    {{"{m.signature}", {m.index}, 0}},' for m in interface.rows()]
        lines += [f"const MethodRow {interface.name}_rows[] = {{"] + rows + ["};", ""]
        for enum in interface.enums:
            lines += [f"const EnumerationName {interface.name}_{enum.name}_rows[] = {{"]
            lines += [f'    {{"{label}", {number}}},' for label, number in enum.values]
            lines += ["};", ""]
    lines += ["} // namespace", ""]
    for interface in interfaces:
        count = len(interface.rows()) + 1
        lines.append(f'const InterfaceDescriptor {interface.name}_descriptor{{"{interface.name}", "{interface.name}", '
                     f"{count}, {interface.name}_rows, {{0, 0}}}};")
        for enum in interface.enums:
            lines.append(f"const EnumerationNames {interface.name}::{enum.name}Names{{{interface.name}_{enum.name}_rows, "
                         f"{len(enum.values)}}};")
    lines.append("")
    for folder in sorted({interface.repository for interface in interfaces}):
        members = [f"&{i.name}_descriptor" for i in interfaces if i.repository == folder]
        lines += [f"const InterfaceDescriptor *const {folder_list(folder)}[] = {{"]
        lines += [f"    {member}," for member in members] + ["    nullptr,", "};", ""]
    lines += ["namespace {", "", "const int repositoryProxyRegistrations ="]
    entries = [f"    registerProxyFactory({i.name}_descriptor, typeid({i.name}_proxy), {i.name}_proxy::create)"
               for i in interfaces]
    lines.append(" +\n".join(entries) + ";")
    lines += ["", "} // namespace", "", "} // namespace pim", ""]
    write_file(os.path.join(out, library.registry), "\n".join(lines))


def write_repository_library(model, library, out):
    interfaces = library.interfaces
    for interface in interfaces:
        for base in interface.virtual_bases:
            if base not in model.interfaces:
                raise TableError(f"{interface.path}: unknown virtual base {base}")
        for _, type_name, _ in interface.fields:
            field_type(model, type_name, interface.path)
        write_repository_header(model, library, interface, out)
        write_repository_source(model, interface, out)
    write_repository_handles(model, library, out)
    write_repository_registry(model, library, out)
    lines = [generated_notice(sorted({i.path_in_tree for i in interfaces})), "#pragma once", "",
             f"// Every proxy class of the {library.name} library, for code that follows handles anywhere.", ""]
    lines += [f'#include "{repository_header_path(interface)}"' for interface in interfaces]
    write_file(os.path.join(out, library.proxies_header), "\n".join(lines) + "\n")


# ---------------------------------------------------------------------------------------
# External rows
#
# A repository interface's "external" rows are declared with its proxy but carry records that a
# higher library defines. That library names them in a table of its own:
#   include HEADER             a header the bodies need (the records and their coders)
#   row INTERFACE.METHOD       the external rows of that name, whose bodies it compiles
# and gets their bodies, written by the same stub writer as every other row, in one source named
# after the table (diagram/image/externals.table gives diagram/image/externals.cpp).


def write_external_stubs(model, path, path_in_tree, out):
    includes = {"orb/calls/orb_args.h", "orb/calls/orb_request.h", "repository/model/stubinvocation.h"}
    stubs = []
    for number, text in table_lines(path):
        key, _, value = text.partition(" ")
        value = value.strip()
        if key == "include" and value:
            includes.add(value)
            continue
        interface_name, _, method = value.partition(".")
        interface = model.interfaces.get(interface_name)
        if key != "row" or not interface or not interface.repository:
            raise TableError(f"{path}:{number}: a row is 'row INTERFACE.METHOD' of a repository interface")
        rows = [member for member in interface.rows() if member.name == method]
        if not rows or not all(member.external for member in rows):
            raise TableError(f"{path}:{number}: {value} names no external row")
        includes.add(repository_header_path(interface))
        for member in rows:
            for type_name in [member.result] + [parameter.type_name for parameter in member.parameters]:
                value_type = model.types.get(type_name)
                if value_type and value_type.handle and value_type.handle.repository:
                    includes.add(repository_header_path(value_type.handle))
            stubs += stub(model, interface, member)
    lines = [generated_notice([path_in_tree])]
    lines += [f'#include "{include}"' for include in sorted(includes)]
    lines += ["", "namespace pim {", ""] + stubs + ["} // namespace pim", ""]
    write_file(os.path.join(out, os.path.splitext(path_in_tree)[0] + ".cpp"), "\n".join(lines))


# ---------------------------------------------------------------------------------------


def write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Unchanged files keep their time stamps, so that a table edit rebuilds only what it changed.
    if os.path.exists(path):
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)


def in_tree(path, root):
    return os.path.relpath(path, root) if root else os.path.basename(path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--library", required=True)
    parser.add_argument("--types", required=True, nargs="+")
    parser.add_argument("--source-root", default="")
    parser.add_argument("--interfaces", nargs="*", default=[])
    parser.add_argument("--known", nargs="*", default=[])
    parser.add_argument("--bindings", nargs="*", default=[])
    parser.add_argument("--externals", help="a table of external rows whose bodies to write")
    parser.add_argument("--registration", default="")
    options = parser.parse_args(argv)
    try:
        types = {}
        for path in options.types:
            types.update(read_types(path))
        own = [read_interface(path, in_tree(path, options.source_root)) for path in options.interfaces]
        known = [read_interface(path, in_tree(path, options.source_root)) for path in options.known]
        types.update(enumeration_types(own + known))
        bindings = [read_binding(path, in_tree(path, options.source_root)) for path in options.bindings]
        model = build_model(types, own + known, bindings)
        repository = [interface for interface in own if interface.repository]
        if repository:
            write_repository_library(model, RepositoryLibrary(options.library, repository), options.out)
        own = [interface for interface in own if not interface.repository]
        for interface in own:
            write_interface_header(model, interface, options.out)
            write_interface_source(model, interface, options.out)
        if own:
            write_registry(model, own, options.library, [in_tree(options.types[0], options.source_root)], options.out)
        for binding in bindings:
            write_binding(model, binding, options.out)
        if options.registration:
            registration = read_registration(options.registration, in_tree(options.registration, options.source_root))
            write_registration(model, registration, options.out)
        if options.externals:
            write_external_stubs(model, options.externals, in_tree(options.externals, options.source_root), options.out)
    except TableError as error:
        print(f"interfacegen: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
