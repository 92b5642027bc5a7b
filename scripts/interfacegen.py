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
for every binding table the class X_tcl with its creator, conversions and method handlers.

Usage:
  interfacegen.py --out DIR --library NAME --types TABLE...
                  [--interfaces TABLE...] [--known TABLE...] [--bindings TABLE...]
Repository interfaces (tables with a "repository" directive; see that section below) give
proxies with packed fields, shared virtual bases and virtual slots, one header of handles and
one registry for their library.
Tables given with --known are read (other libraries' interfaces used as bases or types) but
nothing is written for them.
"""

import argparse
import os
import re
import sys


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


# ---------------------------------------------------------------------------------------
# Value types


class ValueType:
    def __init__(self, name, cpp, argument, preset, header, tcl_result, tcl_argument):
        self.name = name
        self.cpp = cpp
        self.argument = argument
        self.preset = preset
        self.header = header
        self.tcl_result = tcl_result
        self.tcl_argument = tcl_argument
        self.handle = None  # the interface, for handles


def read_types(path):
    types = {}
    for number, text in table_lines(path):
        parts = columns(text)
        if len(parts) != 7:
            raise TableError(f"{path}:{number}: a type row has 7 columns")
        types[parts[0]] = ValueType(*[part if part != "-" else "" for part in parts])
    return types


# ---------------------------------------------------------------------------------------
# Interfaces


class Parameter:
    def __init__(self, type_name, name, direction, by_value):
        self.type_name = type_name
        self.name = name
        self.direction = direction  # "in" or "out"
        self.by_value = by_value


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


class Method:
    """A row of the descriptor, or an operation written by hand."""

    def __init__(self, index, signature, result, flags, where, usage_only=False):
        self.index = index
        self.signature = signature
        self.result = result
        self.oneway = "oneway" in flags
        self.usage_only = usage_only or "usage" in flags
        self.wrapper = None
        for flag in flags:
            if flag.startswith("wrapper "):
                self.wrapper = flag.split(None, 1)[1]
        read_repository_flags(self, flags, where)
        if self.usage_only:
            self.name = signature.split("(", 1)[0]
            self.parameters = []
        else:
            self.name, self.parameters = parse_signature(signature, where)
        self.handwritten = index is None


class Interface:
    def __init__(self, path):
        self.path = path
        self.file = os.path.splitext(os.path.basename(path))[0]
        self.name = None
        self.bases = []
        self.section = None
        self.state_overridden = False
        self.local = False
        self.proxy_handwritten = False
        self.members = []  # methods and operations, in declaration order
        self.repository = None  # the folder of a repository interface's classes
        self.virtual_bases = []
        self.fields = []
        self.enums = []
        for number, text in table_lines(path):
            where = f"{path}:{number}"
            if "|" in text:
                self.read_row(text, where)
                continue
            key, _, value = text.partition(" ")
            value = value.strip()
            if key == "interface":
                self.name = value
            elif key == "base":
                self.bases.append(value)
            elif key == "section":
                self.section = value
            elif key == "state":
                self.state_overridden = value == "overridden"
            elif key == "local":
                self.local = value == "yes"
            elif key == "proxy":
                self.proxy_handwritten = value == "handwritten"
            elif read_repository_directive(self, key, value, where):
                pass
            else:
                raise TableError(f"{where}: unknown directive '{key}'")
        if not self.name:
            raise TableError(f"{path}: no interface name")
        self.section = self.section or self.name
        indexes = [member.index for member in self.rows()]
        if indexes != list(range(1, len(indexes) + 1)):
            raise TableError(f"{path}: method indexes must run 1, 2, ... in order")

    def read_row(self, text, where):
        parts = columns(text)
        if parts[0].startswith("operation "):
            signature = parts[0].split(None, 1)[1]
            self.members.append(Method(None, signature, parts[1], parts[2:], where))
            return
        if len(parts) < 3:
            raise TableError(f"{where}: a method row has index, signature and result")
        self.members.append(Method(int(parts[0]), parts[1], parts[2], [p for p in parts[3:] if p], where))

    def rows(self):
        return [member for member in self.members if member.index is not None]

    def operations(self):
        """What the proxy offers under each name: rows, hand-written operations, wrappers."""
        for member in self.members:
            if member.wrapper:
                yield member.wrapper, member
            elif not member.usage_only:
                yield member.name, member


class Model:
    def __init__(self, types, interfaces):
        self.types = dict(types)
        self.interfaces = {interface.name: interface for interface in interfaces}
        for interface in interfaces:
            handle = ValueType(interface.name, interface.name, f"ORB_ObjArg<{interface.name}>", "", "",
                               "object", "object")
            handle.handle = interface
            self.types[interface.name] = handle
            sequence = f"ORB_Sequence<{interface.name}>"
            self.types[sequence] = ValueType(sequence, sequence, f"ORB_Arg<{sequence}>", "", "", "objects", "")
            self.types[sequence].handle = interface
        for interface in interfaces:
            for base in interface.bases:
                if base not in self.interfaces:
                    raise TableError(f"{interface.path}: unknown base {base}")
            for member in interface.members:
                if member.usage_only:
                    continue
                for type_name in [member.result] + [p.type_name for p in member.parameters]:
                    if type_name != "void" and type_name not in self.types:
                        raise TableError(f"{interface.path}: unknown type '{type_name}' in {member.signature}")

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


# ---------------------------------------------------------------------------------------
# C++ declarations


def cpp_parameter(model, parameter):
    cpp = model.type(parameter.type_name).cpp
    if parameter.direction == "out":
        return f"{cpp} &{parameter.name}"
    if parameter.by_value:
        return f"{cpp} {parameter.name}"
    return f"const {cpp} &{parameter.name}"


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
    includes = {"orb/calls/orb_handle.h", "orb/calls/orb_sequence.h", "orb/wire/obid.h", "foundation/string.h",
                "orb/calls/interfacedescriptor.h"}
    includes.update(f"orb/{model.interfaces[base].file}.h" for base in interface.bases)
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
    write_file(os.path.join(out, "orb", f"{interface.file}.h"), "\n".join(lines))


def interface_class(model, interface):
    name = interface.name
    bases = [f"public virtual {base}_interface" for base in interface.bases] or ["public virtual ORB_interface"]
    lines = [
        f"// What a process that serves {name} objects implements.",
        f"class {name}_interface : {', '.join(bases)} {{",
        "public:",
        "    const std::type_info &typeInfo() const override;",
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
        "    const std::type_info &typeInfo() const override;",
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
    lines = [generated_notice([interface.path_in_tree]), f'#include "orb/{interface.file}.h"', ""]
    includes = {"orb/calls/orb_args.h", "orb/calls/orb_arg.h", "orb/calls/orb_objarg.h", "orb/calls/orb_request.h",
                "orb/calls/packedobject.h", "orb/calls/proxysections.h", "orb/transport/requestqueue.h"}
    for value in referenced_types(model, interface):
        if value.handle and value.handle is not interface:
            includes.add(f"orb/{value.handle.file}.h")
    lines += [f'#include "{include}"' for include in sorted(includes)]
    lines += ["", "namespace pim {", ""]
    if not interface.proxy_handwritten:
        lines += interface_definitions(model, interface)
        lines += proxy_definitions(model, interface)
    lines += ["} // namespace pim", ""]
    write_file(os.path.join(out, "orb", f"{interface.file}.cpp"), "\n".join(lines))


def cast_chain(interface, own, suffix, root):
    """castTo: the own part, else the one part the bases agree on."""
    if not interface.bases:
        return f"    return type == typeid({own}) ? this : {root}::castTo(type);"
    calls = [f"{base}{suffix}::castTo(type)" for base in interface.bases]
    if len(calls) == 1:
        return f"    return type == typeid({own}) ? this : {calls[0]};"
    return (f"    if (type == typeid({own}))\n        return this;\n"
            f"    return RTTI::uniqueCast(type, {', '.join(calls)});")


def interface_definitions(model, interface):
    name = f"{interface.name}_interface"
    return [
        f"const std::type_info &{name}::typeInfo() const {{ return typeid({name}); }}",
        "",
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
        f"const std::type_info &{proxy}::typeInfo() const {{ return typeid({proxy}); }}",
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
    rows = [member for member in interface.rows()]
    for member in interface.members:
        if member.index is None or member.usage_only:
            continue
        lines += stub(model, interface, member, rows.index(member) + 1, local)
    return lines


def stub(model, interface, member, row, local):
    name = interface.name
    result_type = cpp_result(model, member)
    lines = [f"{result_type} {name}_proxy::{member.name}({cpp_parameters(model, member)})", "{"]
    if local:
        lines += [f"    if ({name}_interface *orbLocal = localInterface())",
                  f"        return orbLocal->{member.name}({argument_names(member)});"]
    arguments = []
    if member.result != "void":
        value = model.type(member.result)
        preset = "0" if member.oneway and member.result == "int" else value.preset
        lines.append(f"    {value.cpp} orbResult{'{' + preset + '}' if preset else ''};")
        if value.handle and value.argument.startswith("ORB_ObjArg"):
            lines.append(f'    {value.argument} orbResultArgument(ORB_AbstractArgument::out, "orb__retval", 0);')
            lines.append("    orbResultArgument.setValue(&orbResult);")
        else:
            lines.append(f"    {value.argument} orbResultArgument(ORB_AbstractArgument::out, &orbResult);")
        arguments.append("&orbResultArgument")
    for number, parameter in enumerate(member.parameters, 1):
        value = model.type(parameter.type_name)
        argument = f"orbArgument{number}"
        if parameter.direction == "out":
            pointer = f"&{parameter.name}"
            direction = "ORB_AbstractArgument::out"
        elif parameter.by_value:
            lines.append(f"    {value.cpp} orbValue{number} = {parameter.name};")
            pointer = f"&orbValue{number}"
            direction = "ORB_AbstractArgument::in"
        else:
            pointer = f"const_cast<{value.cpp} *>(&{parameter.name})"
            direction = "ORB_AbstractArgument::in"
        if value.handle and value.argument.startswith("ORB_ObjArg"):
            lines.append(f'    {value.argument} {argument}({direction}, "{parameter.name}", 0);')
            lines.append(f"    {argument}.setValue({pointer});")
        else:
            lines.append(f"    {value.argument} {argument}({direction}, {pointer});")
        arguments.append(f"&{argument}")
    arguments.append("nullptr")
    lines.append(f"    ORB_AbstractArgument *orbArguments[] = {{{', '.join(arguments)}}};")
    lines.append("    ORB_Args orbVector(orbArguments, 0);")
    lines.append(f"    ORB_Request orbRequest(ORB_proxy::id(), {name}_descriptor, {row}, &orbVector);")
    lines.append(f"    orbRequest.invoke({'RequestQueue::oneWay' if member.oneway else '0'});")
    if member.result != "void":
        lines.append("    return orbResult;")
    lines += ["}", ""]
    return lines


def write_registry(model, interfaces, library, sources, out):
    lines = [generated_notice(sources),
             f"// The descriptors and proxy registrations of the {library} library's interfaces. Every",
             "// stub names its descriptor, so any use of an interface links this file and with it the",
             "// registration of every class.", ""]
    lines += [f'#include "orb/{interface.file}.h"' for interface in interfaces]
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
    lines += ["", "namespace {", "", "const int registrations ="]
    entries = [f"    registerProxyFactory({i.name}_descriptor, typeid({i.name}_proxy), {i.name}_proxy::create)"
               for i in interfaces]
    lines.append(" +\n".join(entries) + ";")
    lines += ["", "} // namespace", "", "} // namespace pim", ""]
    write_file(os.path.join(out, "orb", f"{library}interfaces.cpp"), "\n".join(lines))


# ---------------------------------------------------------------------------------------
# Tcl bindings


class Word:
    """One argument word of a Tcl method: how it converts, and its default when left out."""

    def __init__(self, text, where):
        kind, equals, default = text.partition("=")
        self.default = default.strip() if equals else None
        words = kind.split()
        if not words:
            raise TableError(f"{where}: an argument without kind")
        self.kind = words[0]
        self.klass = words[1] if len(words) > 1 else None
        if self.kind not in ("text", "number", "unsigned", "low16", "path", "enum", "object", "objectid"):
            raise TableError(f"{where}: unknown argument kind '{self.kind}'")


class BindingMethod:
    def __init__(self, parts, where):
        if len(parts) != 5:
            raise TableError(f"{where}: a binding row has method, words, arguments, call, result")
        self.name = parts[0]
        low, _, high = parts[1].partition("-")
        self.min = int(low)
        self.max = int(high or low)
        self.words = [Word(text, where) for text in parts[2].split(",") if text.strip()] if parts[2] else []
        self.call = parts[3]
        self.result = parts[4].split()
        required = len([word for word in self.words if word.default is None])
        if (required, len(self.words)) != (self.min, self.max):
            raise TableError(f"{where}: {self.name} takes {self.min}-{self.max} words but its arguments say "
                             f"{required}-{len(self.words)}")


class Binding:
    def __init__(self, path):
        self.path = path
        self.file = os.path.splitext(os.path.basename(path))[0]
        self.klass = None
        self.interface = None
        self.supers = []
        self.includes = []
        self.methods = []
        for number, text in table_lines(path):
            where = f"{path}:{number}"
            if "|" in text:
                self.methods.append(BindingMethod(columns(text), where))
                continue
            key, _, value = text.partition(" ")
            value = value.strip()
            if key == "class":
                self.klass = value
            elif key == "interface":
                self.interface = value
            elif key == "super":
                self.supers.append(value)
            elif key == "include":
                self.includes.append(value)
            else:
                raise TableError(f"{where}: unknown directive '{key}'")
        self.interface = self.interface or self.klass


def tcl_class_slot(klass):
    return "TclORB_Object::tclClass" if klass == "TclORB_Object" else f"{klass}_tcl::tclClass"


def write_binding(model, binding, out):
    if binding.interface not in model.interfaces:
        raise TableError(f"{binding.path}: unknown interface {binding.interface}")
    interface = model.interfaces[binding.interface]
    name = f"{binding.klass}_tcl"
    handle = interface.name
    header = [generated_notice([binding.path_in_tree]), "#pragma once", "",
              '#include "orb/scripting/tclorb_object.h"', f'#include "orb/{interface.file}.h"', "", "namespace pim {", "",
              f"// The Tcl class \"{binding.klass}\": the wrapper of a {handle} object.",
              f"class {name} : public TclORB_Object {{",
              "public:",
              f"    {name}(TclClass *cls, const ORB_object &object) : TclORB_Object(cls, object) {{}}",
              "",
              "    const std::type_info &typeInfo() const override;",
              "    void *castTo(const std::type_info &type) override;",
              "",
              f"    // The {handle} handle of a wrapper: 0, or 1 after 210037 (no wrapper, another interface)",
              "    // or 210036 (a name that names no object).",
              f"    static int get(TclObject *object, {handle} &handle);",
              f"    static int get(const char *name, {handle} &handle);",
              "",
              "    static TclClass *tclClass;",
              "    static void registerClass();",
              "};", "", "} // namespace pim", ""]
    write_file(os.path.join(out, "orb", "scripting", f"{binding.file}_tcl.h"), "\n".join(header))

    includes = {f"orb/scripting/{binding.file}_tcl.h", "orb/scripting/tclrepbind.h", "tclobj/argumentconversion.h",
                "tclobj/tclclass.h", "tclobj/tclerror.h", "orb/calls/interfacedescriptor.h"}
    includes.update(binding.includes)
    for method in binding.methods:
        for klass in [word.klass for word in method.words if word.kind in ("object", "objectid")] + method.result[1:2]:
            if klass and klass in model.interfaces:
                includes.add(f"orb/scripting/{model.interfaces[klass].file}_tcl.h")
                includes.add(f"orb/{model.interfaces[klass].file}.h")
    lines = [generated_notice([binding.path_in_tree])]
    lines += [f'#include "{include}"' for include in sorted(includes)]
    lines += ["", "#include <cstdint>", "", "namespace pim {", "", f"TclClass *{name}::tclClass = nullptr;", "",
              f"const std::type_info &{name}::typeInfo() const {{ return typeid({name}); }}", "",
              f"void *{name}::castTo(const std::type_info &type)", "{",
              f"    return type == typeid({name}) ? this : TclORB_Object::castTo(type);", "}", "",
              f"int {name}::get(TclObject *object, {handle} &handle)", "{",
              "    ORB_object wrapped;",
              "    if (tclRepObjectArg(object, wrapped) != 0)", "        return 1;",
              f"    handle = {handle}(wrapped);",
              "    if (handle.isNull() && !wrapped.isNull()) {",
              f'        wrongClassError(object->getClass()->className().c_str(), "{handle}");',
              "        return 1;", "    }", "    return 0;", "}", "",
              f"int {name}::get(const char *name, {handle} &handle)", "{",
              "    TclObject *object = TclObject::find(name, 1);",
              "    return object ? get(object, handle) : 1;", "}", "",
              "namespace {", ""]
    lines += [f"TclObject *create(TclClass *cls, int argc, const char **argv)", "{",
              "    if (tclRepCheckArgs(cls, &argc, &argv, 1, 1, nullptr) != 0)", "        return nullptr;",
              "    ORB_object object;",
              "    if (tclRepObjectIdArg(cls, argv[0], object) != 0)", "        return nullptr;",
              f"    const {handle} narrowed(object);",
              "    if (narrowed.isNull()) {", "        tclRepWrongClass(argv[0], cls);", "        return nullptr;", "    }",
              f"    return new {name}(cls, object);", "}", ""]
    for method in binding.methods:
        lines += binding_handler(model, binding, interface, method)
    lines += ["const TclMethodEntry methods[] = {"]
    lines += [f'    {{"{method.name}", {handler_name(method)}}},' for method in binding.methods]
    lines += ["    {nullptr, nullptr},", "};", ""]
    supers = ", ".join(f'"{super_name}"' for super_name in binding.supers)
    lines += [f"const char *supers[] = {{{supers + ', ' if supers else ''}nullptr}};", "", "} // namespace", "",
              f"void {name}::registerClass()", "{",
              f'    tclClass = new TclClass("{binding.klass}", create, supers, methods, nullptr);', "}", "",
              "} // namespace pim", ""]
    write_file(os.path.join(out, "orb", "scripting", f"{binding.file}_tcl.cpp"), "\n".join(lines))


def handler_name(method):
    return f"{method.name}Method"


def word_conversion(word, position, lines):
    """Declares `argumentN` and converts argv[N] into it (or takes the default)."""
    variable = f"argument{position}"
    present = f"argc > {position}"
    text = f"argv[{position}]"
    default = word.default
    if word.kind == "text":
        lines.append(f"    const String {variable}({present} ? {text} : {default or chr(34) * 2});")
    elif word.kind == "path":
        lines.append(f"    const PathName {variable}({text});")
    elif word.kind == "number":
        lines.append(f"    int {variable} = {default or 0};")
        lines.append(f"    if ({present} && Tcl_GetInt(ZlTclGlobs::interp, {text}, &{variable}) != TCL_OK)")
        lines.append("        return TclError().raise();")
    elif word.kind in ("unsigned", "low16"):
        lines.append(f"    unsigned long {variable} = {default or 0};")
        lines.append(f"    if ({present} && getUnsignedArg(ZlTclGlobs::interp, {text}, &{variable}) != TCL_OK)")
        lines.append("        return TclError().raise();")
        if word.kind == "low16":
            lines.append(f"    {variable} &= 0xFFFFu;")
    elif word.kind == "enum":
        lines.append(f"    int {variable} = {default or 0};")
        lines.append(f"    if ({present} && {word.klass}Value({text}, {variable}) != 0)")
        lines.append("        return TCL_ERROR;")
    elif word.kind in ("object", "objectid"):
        lines.append(f"    {word.klass} {variable};")
        lines.append(f"    if ({present} && {word.klass}_tcl::get({text}, {variable}) != 0)")
        lines.append("        return TCL_ERROR;")
    # An object argument passed by identifier: the nil OBID for a null handle.
    if word.kind == "objectid":
        lines.append(f"    const OBID {variable}Id = {variable}.isNull() ? OBID::nil : {variable}.proxy()->id();")
        return f"{variable}Id"
    return variable


def check_words(model, binding, method, member):
    """Each word converts to what the operation's parameter in its place takes, as the value
    types table says (an enumeration's words give a number)."""
    if len(method.words) != len(member.parameters):
        raise TableError(f"{binding.path}: {method.name} has {len(method.words)} words for "
                         f"{len(member.parameters)} parameters of {member.signature}")
    for word, parameter in zip(method.words, member.parameters):
        expected = model.type(parameter.type_name).tcl_argument
        fits = (not expected or word.kind == expected or (expected == "number" and word.kind == "enum")
                or (word.kind == "objectid" and parameter.type_name == "OBID"))
        if not fits:
            raise TableError(f"{binding.path}: {method.name} converts {parameter.name} ({parameter.type_name}) "
                             f"as {word.kind}, its type takes {expected}")


def binding_handler(model, binding, interface, method):
    found = model.find_operation(interface, method.call)
    if not found:
        raise TableError(f"{binding.path}: {interface.name} has no operation {method.call}")
    _, member = found
    check_words(model, binding, method, member)
    lines = [f"int {handler_name(method)}(TclObject *self, int argc, const char **argv)", "{",
             f"    {interface.name} handle;",
             f"    if ({binding.klass}_tcl::get(self, handle) != 0)", "        return TCL_ERROR;",
             f"    if (tclRepCheckArgs(self, &argc, &argv, {method.min}, {method.max}, &{interface.name}_descriptor) != 0)",
             "        return TCL_ERROR;",
             "    if (handle.isNull())",
             f'        return wrongClassError(self->getClass()->className().c_str(), "{interface.name}");']
    values = [word_conversion(word, position, lines) for position, word in enumerate(method.words)]
    call = f"handle->{method.call}({', '.join(values)})"
    lines += result_conversion(model, member, method, call, binding)
    lines += ["}", ""]
    return lines


def result_conversion(model, member, method, call, binding):
    kind = method.result[0] if method.result else model.type(member.result).tcl_result
    klass = method.result[1] if len(method.result) > 1 else None
    value_type = model.type(member.result) if member.result != "void" else None
    if kind == "handler":
        return [f"    return {klass}({call});"]
    lines = [f"    const auto result = {call};"]
    if kind == "text":
        lines.append("    return tclRepReturnString(result);")
    elif kind == "long":
        lines.append("    return tclRepReturnLong(result);")
    elif kind == "unsigned":
        lines.append("    return tclRepReturnULong(result);")
    elif kind == "double":
        lines.append("    return tclRepReturnDouble(result);")
    elif kind == "seconds":
        lines.append("    return tclRepReturnLong(result.seconds());")
    elif kind == "path":
        lines.append("    return tclRepReturnChars(result.path(), 0);")
    elif kind == "policy":
        lines.append("    return tclRepReturnChars(policyText(result), 0);")
    elif kind == "obid":
        lines.append("    return tclRepReturnString(result.asString());")
    elif kind == "obids":
        lines += ["    Tcl_ResetResult(ZlTclGlobs::interp);",
                  "    for (int i = 0; i < result.count(); ++i)",
                  "        tclRepAppendChars(result.elementAt(i).asString().text(), 0);",
                  "    return tclRepErrorsPending();"]
    elif kind == "object":
        converted = f"{klass}(result)" if value_type.name == "OBID" else "result"
        lines.append(f"    return tclRepReturnObject(ORB_object({converted}), {tcl_class_slot(klass)});")
    elif kind == "objects":
        element = f"{klass}(result.elementAt(i))" if value_type.name == "ORB_Sequence<OBID>" else "result.elementAt(i)"
        lines += ["    Tcl_ResetResult(ZlTclGlobs::interp);",
                  "    for (int i = 0; i < result.count(); ++i)",
                  f"        tclRepAppendObject(ORB_object({element}), {tcl_class_slot(klass)});",
                  "    return tclRepErrorsPending();"]
    else:
        raise TableError(f"{binding.path}: {method.name} has no result kind (type {member.result})")
    return lines


# ---------------------------------------------------------------------------------------
# Repository interfaces
#
# A table with the directive "repository FOLDER" describes a repository interface, whose
# classes go to repository/FOLDER/. Besides the service tables' rows it holds:
#   virtualbase NAME           a base shared by every path that leads to it (read once per state)
#   field NAME TYPE [unkept]   a field of the packed section, in section order; an unkept field
#                              is read past but never held (its accessor answers the empty value)
#   enum NAME A=0 B=1 ...      an enumeration of the interface (NAME in signatures: I::NAME)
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


def read_repository_directive(interface, key, value, where):
    if key == "repository":
        interface.repository = f"repository/{value}"
    elif key == "virtualbase":
        interface.virtual_bases.append(value)
    elif key == "field":
        words = value.split()
        if len(words) not in (2, 3) or (len(words) == 3 and words[2] != "unkept"):
            raise TableError(f"{where}: a field is 'field NAME TYPE [unkept]'")
        interface.fields.append((words[0], words[1], len(words) == 3))
    elif key == "enum":
        words = value.split()
        values = []
        for word in words[1:]:
            label, equals, number = word.partition("=")
            if not equals or not number.lstrip("-").isdigit():
                raise TableError(f"{where}: an enumeration value is NAME=NUMBER, not '{word}'")
            values.append((label, int(number)))
        if not words or not values:
            raise TableError(f"{where}: an enumeration needs a name and values")
        interface.enums.append((words[0], values))
    else:
        return False
    return True


def read_repository_flags(member, flags, where):
    member.virtual = "virtual" in flags
    member.external = "external" in flags
    member.default_body = "default" in flags
    member.optional = set()
    member.stub_row = None
    member.cpp_name = None
    for flag in flags:
        words = flag.split()
        if words[0] == "optional" and len(words) == 2:
            member.optional.add(words[1])
        elif words[0] == "stub" and len(words) == 2:
            member.stub_row = int(words[1])
        elif words[0] == "cppname" and len(words) == 2:
            member.cpp_name = words[1]


def enumeration_types(interfaces):
    types = {}
    for interface in interfaces:
        for name, _ in interface.enums:
            full = f"{interface.name}::{name}"
            value = ValueType(full, full, "ORB_IntArg", "", "", "long", "number")
            value.enumeration = True
            types[full] = value
    return types


def is_enumeration(value):
    return getattr(value, "enumeration", False)


def is_handle(value):
    return value.handle is not None and value.name == value.handle.name


def is_handle_sequence(value):
    return value.handle is not None and value.name != value.handle.name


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
            if getattr(member, "virtual", False) or key in keys:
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


def repository_parameter(model, member, parameter):
    value = model.type(parameter.type_name)
    if is_enumeration(value) and parameter.by_value:
        return f"{value.cpp} {parameter.name}"
    return cpp_parameter(model, parameter)


def repository_parameters(model, member):
    return ", ".join(repository_parameter(model, member, parameter) for parameter in member.parameters)


def write_repository_header(model, interface, out):
    name = interface.name
    proxy = f"{name}_proxy"
    includes = {"repository/handles.h", "foundation/string.h"}
    includes.update(proxy_header_path(model.interfaces[base]) for base in interface.bases + interface.virtual_bases)
    if not interface.bases and not interface.virtual_bases:
        includes.add("orb/calls/orb_proxy.h")
    for value in repository_referenced(model, interface):
        if value.header:
            includes.add(value.header)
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
              "    const std::type_info &typeInfo() const override;",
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
        parameters = repository_parameters(model, member)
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
            start = f" = static_cast<{value.cpp}>(0)" if is_enumeration(value) else start
            lines.append(f"    {value.cpp} {field}_{start};")
    lines += ["};", "", "} // namespace pim", ""]
    write_file(os.path.join(out, repository_header_path(interface)), "\n".join(lines))


NUMERIC = ("float", "double", "char")


def repository_cast(interface, proxy):
    calls = [f"{base}_proxy::castTo(type)" for base in interface.bases]
    if not calls:
        root = f"{interface.virtual_bases[0]}_proxy" if interface.virtual_bases else "ORB_proxy"
        calls = [f"{root}::castTo(type)"]
    if len(calls) == 1:
        return [f"    return type == typeid({proxy}) ? this : {calls[0]};"]
    return [f"    if (type == typeid({proxy}))", "        return this;",
            f"    return RTTI::uniqueCast(type, {', '.join(calls)});"]


def field_read(model, field, type_name, unkept):
    value = model.type(type_name)
    if unkept:
        return [f"    {value.cpp} {field}Unkept;", f"    state >> {field}Unkept;"]
    if is_enumeration(value):
        return [f"    std::int32_t {field}Read = 0;", f"    state >> {field}Read;", "    if (!state.error())",
                f"        {field}_ = static_cast<{value.cpp}>({field}Read);"]
    return [f"    state >> {field}_;"]


def field_write(model, field, type_name, unkept):
    value = model.type(type_name)
    if unkept:
        return [f"    state << {value.cpp}();"]
    if is_enumeration(value):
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
              f"const std::type_info &{proxy}::typeInfo() const {{ return typeid({proxy}); }}", "",
              f"void *{proxy}::castTo(const std::type_info &type)", "{"]
    lines += repository_cast(interface, proxy)
    lines += ["}", "", f"void {proxy}::pack(PackedObject &state)", "{"]
    lines += [f"    packSharedPart(state, static_cast<{base}_proxy &>(*this));" for base in interface.virtual_bases]
    if not interface.bases and not interface.virtual_bases:
        lines.append("    packProxyBase(state, *this);")
    lines += [f"    {base}_proxy::pack(state);" for base in interface.bases]
    lines.append(f'    state.beginSection(String("{interface.section}"));')
    for field, type_name, unkept in interface.fields:
        lines += field_write(model, field, type_name, unkept)
    lines += ["    state.endRecord();", "}", "", f"void {proxy}::unpack(MemRecStream &state)", "{"]
    lines += [f"    unpackSharedPart(state, static_cast<{base}_proxy &>(*this));" for base in interface.virtual_bases]
    if not interface.bases and not interface.virtual_bases:
        lines.append("    unpackProxyBase(state, *this);")
    lines += [f"    {base}_proxy::unpack(state);" for base in interface.bases]
    if interface.fields:
        lines += [f'    if (!state.findSection(String("{interface.section}")))', "        return;"]
        for field, type_name, unkept in interface.fields:
            lines += field_read(model, field, type_name, unkept)
    else:
        lines.append(f'    state.findSection(String("{interface.section}"));')
    lines += ["}", "", f"int {proxy}::load() {{ return localObject() ? loaded : loadImage({name}_descriptor); }}", "",
              f"void {proxy}::clearCachedState()", "{"]
    lines += [f"    {base}_proxy::clearCachedState();" for base in cached_bases(model, interface)]
    for field, type_name, unkept in interface.fields:
        if not unkept:
            lines.append(f"    {field}_ = {failure_value(model, type_name) if is_enumeration(model.type(type_name)) else model.type(type_name).cpp + '()'};")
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
            lines += repository_stub(model, interface, member)
        elif member.index is None and member.stub_row is not None:
            lines += forwarding_operation(model, interface, member, rows)
        elif member.index is None and member.default_body:
            lines += [f"{cpp_result(model, member)} {proxy}::{member_name(member)}({repository_parameters(model, member)})",
                      "{", f"    return {failure_value(model, member.result)};", "}", ""]
    lines += ["} // namespace pim", ""]
    write_file(os.path.join(out, interface.repository, f"{interface.file}.cpp"), "\n".join(lines))


def failure_value(model, type_name):
    value = model.type(type_name)
    if is_enumeration(value):
        return f"static_cast<{value.cpp}>(0)"
    return f"{value.cpp}{{{value.preset}}}"


def forwarding_operation(model, interface, member, rows):
    target = rows.get(member.stub_row)
    if not target or [p.type_name for p in target.parameters] != [p.type_name for p in member.parameters]:
        raise TableError(f"{interface.path}: {member.signature} cannot call row {member.stub_row}")
    call = f"{member_name(target)}({argument_names(member)})"
    return [f"{cpp_result(model, member)} {interface.name}_proxy::{member_name(member)}({repository_parameters(model, member)})",
            "{", "    // Until the working directories are kept in step here, the stub alone.",
            f"    return {call};", "}", ""]


def repository_argument(model, member, number, parameter, lines):
    """Declares the argument object of one parameter; its name."""
    value = model.type(parameter.type_name)
    argument = f"orbArgument{number}"
    direction = "ORB_AbstractArgument::out" if parameter.direction == "out" else "ORB_AbstractArgument::in"
    if parameter.direction == "out":
        pointer = f"&{parameter.name}"
    elif parameter.by_value or is_enumeration(value):
        # An enumeration travels as an int, whether the signature passes it by value or not.
        copy = f"static_cast<std::int32_t>({parameter.name})" if is_enumeration(value) else parameter.name
        local_type = "std::int32_t" if is_enumeration(value) else value.cpp
        if is_handle(value):
            pointer = f"&{parameter.name}"
        else:
            lines.append(f"    {local_type} orbValue{number} = {copy};")
            pointer = f"&orbValue{number}"
    else:
        pointer = f"const_cast<{value.cpp} *>(&{parameter.name})"
    if is_handle(value):
        required = 0 if parameter.name in member.optional else 1
        lines.append(f'    ORB_{value.name}Arg {argument}({direction}, "{parameter.name}", {required});')
        lines.append(f"    {argument}.setValue({pointer});")
    elif is_handle_sequence(value):
        lines.append(f"    ORB_{value.handle.name}SeqArg {argument}({direction}, {pointer});")
    else:
        lines.append(f"    {value.argument} {argument}({direction}, {pointer});")
    return f"&{argument}"


def repository_stub(model, interface, member):
    name = interface.name
    result = cpp_result(model, member)
    lines = [f"{result} {name}_proxy::{member_name(member)}({repository_parameters(model, member)})", "{"]
    arguments = []
    if member.result != "void":
        value = model.type(member.result)
        if is_enumeration(value):
            lines += ["    std::int32_t orbResult = 0;", "    ORB_IntArg orbResultArgument(ORB_AbstractArgument::out, &orbResult);"]
        elif is_handle(value):
            lines += [f"    {value.cpp} orbResult;",
                      f'    ORB_{value.name}Arg orbResultArgument(ORB_AbstractArgument::out, "orb__retval", 0);',
                      "    orbResultArgument.setValue(&orbResult);"]
        else:
            argument = f"ORB_{value.handle.name}SeqArg" if is_handle_sequence(value) else value.argument
            lines += [f"    {value.cpp} orbResult{{{value.preset}}};",
                      f"    {argument} orbResultArgument(ORB_AbstractArgument::out, &orbResult);"]
        arguments.append("&orbResultArgument")
    for number, parameter in enumerate(member.parameters, 1):
        arguments.append(repository_argument(model, member, number, parameter, lines))
    arguments.append("nullptr")
    lines += [f"    ORB_AbstractArgument *orbArguments[] = {{{', '.join(arguments)}}};",
              "    ORB_Args orbVector(orbArguments, 0);",
              f"    ORB_Request orbRequest(ORB_proxy::id(), {name}_descriptor, {member.index}, &orbVector);"]
    if member.result == "void":
        lines += ["    invokeStub(orbRequest);", "}", ""]
        return lines
    value = model.type(member.result)
    returned = f"static_cast<{value.cpp}>(orbResult)" if is_enumeration(value) else "orbResult"
    lines += ["    // Outputs that did not all arrive give the failure value, not the part decoded.",
              "    if (invokeStub(orbRequest) != 0)", f"        return {failure_value(model, member.result)};",
              f"    return {returned};", "}", ""]
    return lines


def write_repository_handles(model, interfaces, library, out):
    lines = [generated_notice(sorted({i.path_in_tree for i in interfaces})), "#pragma once", "",
             f"// The handle classes of the {library} library's interfaces, their enumerations and argument",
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
        for enum, values in interface.enums:
            labels = ", ".join(f"{label} = {number}" for label, number in values)
            lines += [f"    enum {enum} : std::int32_t {{ {labels} }};", f"    static const EnumerationNames {enum}Names;"]
        lines += ["};", f"using ORB_{name}Arg = ORB_ObjArg<{name}>;",
                  f"using ORB_{name}SeqArg = ORB_Arg<ORB_Sequence<{name}>>;", ""]
    for folder in sorted({interface.repository for interface in interfaces}):
        lines.append(f"// The interfaces of {folder}, in table order, null-terminated.")
        lines.append(f"extern const InterfaceDescriptor *const {folder_list(folder)}[];")
    lines += ["", "} // namespace pim", ""]
    write_file(os.path.join(out, "repository", "handles.h"), "\n".join(lines))


def folder_list(folder):
    return f"{folder.rsplit('/', 1)[-1]}Interfaces"


def write_repository_registry(model, interfaces, library, out):
    lines = [generated_notice(sorted({i.path_in_tree for i in interfaces})),
             f"// The descriptors, enumeration names and proxy registrations of the {library} library.", ""]
    lines += [f'#include "{repository_header_path(interface)}"' for interface in interfaces]
    lines += ['#include "orb/calls/bindingdef.h"', "", "namespace pim {", "", "namespace {", ""]
    for interface in interfaces:
        rows = ['    {"_packObject()", 0, 0},'] + [f'    {{"{m.signature}", {m.index}, 0}},' for m in interface.rows()]
        lines += [f"const MethodRow {interface.name}_rows[] = {{"] + rows + ["};", ""]
        for enum, values in interface.enums:
            lines += [f"const EnumerationName {interface.name}_{enum}_rows[] = {{"]
            lines += [f'    {{"{label}", {number}}},' for label, number in values]
            lines += ["};", ""]
    lines += ["} // namespace", ""]
    for interface in interfaces:
        count = len(interface.rows()) + 1
        lines.append(f'const InterfaceDescriptor {interface.name}_descriptor{{"{interface.name}", "{interface.name}", '
                     f"{count}, {interface.name}_rows, {{0, 0}}}};")
        for enum, values in interface.enums:
            lines.append(f"const EnumerationNames {interface.name}::{enum}Names{{{interface.name}_{enum}_rows, "
                         f"{len(values)}}};")
    lines.append("")
    for folder in sorted({interface.repository for interface in interfaces}):
        members = [f"&{i.name}_descriptor" for i in interfaces if i.repository == folder]
        lines += [f"const InterfaceDescriptor *const {folder_list(folder)}[] = {{"]
        lines += [f"    {member}," for member in members] + ["    nullptr,", "};", ""]
    lines += ["namespace {", "", "const int registrations ="]
    entries = [f"    registerProxyFactory({i.name}_descriptor, typeid({i.name}_proxy), {i.name}_proxy::create)"
               for i in interfaces]
    lines.append(" +\n".join(entries) + ";")
    lines += ["", "} // namespace", "", "} // namespace pim", ""]
    write_file(os.path.join(out, "repository", f"{library}interfaces.cpp"), "\n".join(lines))


def write_repository_library(model, interfaces, library, out):
    for interface in interfaces:
        for base in interface.virtual_bases:
            if base not in model.interfaces:
                raise TableError(f"{interface.path}: unknown virtual base {base}")
        for _, type_name, _ in interface.fields:
            field_type(model, type_name, interface.path)
        write_repository_header(model, interface, out)
        write_repository_source(model, interface, out)
    write_repository_handles(model, interfaces, library, out)
    write_repository_registry(model, interfaces, library, out)
    lines = [generated_notice(sorted({i.path_in_tree for i in interfaces})), "#pragma once", "",
             f"// Every proxy class of the {library} library, for code that follows handles anywhere.", ""]
    lines += [f'#include "{repository_header_path(interface)}"' for interface in interfaces]
    write_file(os.path.join(out, "repository", "interfaces.h"), "\n".join(lines) + "\n")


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
    options = parser.parse_args(argv)
    try:
        types = {}
        for path in options.types:
            types.update(read_types(path))
        own = [Interface(path) for path in options.interfaces]
        known = [Interface(path) for path in options.known]
        for interface in own + known:
            interface.path_in_tree = in_tree(interface.path, options.source_root)
        types.update(enumeration_types(own + known))
        model = Model(types, own + known)
        if own and all(interface.repository for interface in own):
            write_repository_library(model, own, options.library, options.out)
            own = []
        for interface in own:
            write_interface_header(model, interface, options.out)
            write_interface_source(model, interface, options.out)
        if own:
            write_registry(model, own, options.library, [in_tree(options.types[0], options.source_root)], options.out)
        for path in options.bindings:
            binding = Binding(path)
            binding.path_in_tree = in_tree(path, options.source_root)
            write_binding(model, binding, options.out)
    except TableError as error:
        print(f"interfacegen: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
