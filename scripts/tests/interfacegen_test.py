#!/usr/bin/env python3
"""The interface generator refuses tables that would make descriptors and stubs disagree, and
reads signatures into parameters as the stubs send them."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(HERE))
import interfacegen  # noqa: E402

TYPES = os.path.join(os.path.dirname(os.path.dirname(HERE)), "orb", "interfaces", "types.table")


class GeneratorTest(unittest.TestCase):
    def run_generator(self, interfaces, bindings=(), keep=None, registration=None):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for number, text in enumerate(list(interfaces) + list(bindings) + [registration or ""]):
                path = os.path.join(folder, f"table{number}.table")
                with open(path, "w", encoding="utf-8") as handle:
                    handle.write(text)
                paths.append(path)
            registering = ["--registration", paths[-1]] if registration else []
            result = subprocess.run(
                [sys.executable, os.path.join(os.path.dirname(HERE), "interfacegen.py"), "--out",
                 os.path.join(folder, "out"), "--library", "test", "--types", TYPES, "--interfaces",
                 *paths[:len(interfaces)], "--bindings", *paths[len(interfaces):-1], *registering],
                capture_output=True, text=True)
            if keep is not None:
                for root, _, files in os.walk(os.path.join(folder, "out")):
                    for name in files:
                        with open(os.path.join(root, name), encoding="utf-8") as handle:
                            keep[os.path.relpath(os.path.join(root, name), os.path.join(folder, "out"))] = handle.read()
            return result.returncode, result.stderr

    def test_signatures_give_names_types_and_directions(self):
        name, parameters = interfacegen.parse_signature(
            "getAddrFor(OBID const & obj, methId_t meth, String const & proto, AddrDescriptor & descrip)", "here")
        self.assertEqual(name, "getAddrFor")
        self.assertEqual([(p.type_name, p.name, p.direction, p.by_value) for p in parameters],
                         [("OBID", "obj", "in", False), ("methId_t", "meth", "in", True),
                          ("String", "proto", "in", False), ("AddrDescriptor", "descrip", "out", False)])
        self.assertEqual(interfacegen.parse_signature("host()", "here"), ("host", []))

    def test_broken_tables_are_refused(self):
        base = "interface A\nlocal yes\n"
        cases = {
            "indexes out of order": base + "2 | f() | int\n",
            "an unknown type": base + "1 | f(Unknown const & x) | int\n",
            "an unknown base": "interface B\nbase Nowhere\n",
            "a parameter without a name": base + "1 | f(int) | int\n",
            "an unknown directive": base + "colour blue\n",
        }
        for what, table in cases.items():
            with self.subTest(what):
                code, message = self.run_generator([table])
                self.assertEqual(code, 1)
                self.assertTrue(message.startswith("interfacegen: "), message)

    def test_bindings_must_agree_with_their_interface(self):
        interface = "interface A\nlocal yes\n1 | f(int x) | int\n"
        for what, binding in {
            "word counts against defaults": "class A\nsuper TclORB_Object\nf | 0 | number | f |\n",
            "an operation the interface lacks": "class A\nsuper TclORB_Object\ng | 1 | number | g |\n",
            "a word its parameter's type does not take": "class A\nf | 1 | text | f |\n",
        }.items():
            with self.subTest(what):
                code, message = self.run_generator([interface], [binding])
                self.assertEqual(code, 1, message)
        self.assertEqual(self.run_generator([interface], ["class A\nf | 0-1 | number=3 | f |\n"])[0], 0)

    def test_a_member_named_alone_is_its_interface_row(self):
        interface = ("interface A\nlocal yes\n1 | f(int x, String const & y) | int\n2 | g(int x) | int\n"
                     "3 | g(String const & y) | int\n4 | h(ServerRecord & record) | int\n")
        named, written = {}, {}
        self.assertEqual(self.run_generator([interface], ["class A\nf\n"], keep=named)[0], 0)
        self.assertEqual(self.run_generator([interface], ["class A\nf | 2 | number, text | f |\n"], keep=written)[0], 0)
        source = os.path.join("orb", "scripting", "table1_tcl.cpp")
        self.assertEqual(named[source].replace("table1", "tableN"), written[source].replace("table1", "tableN"))
        for what, binding in {"a name of two signatures": "class A\ng\n", "an output": "class A\nh\n",
                              "a name the interface lacks": "class A\nk\n"}.items():
            with self.subTest(what):
                code, message = self.run_generator([interface], [binding])
                self.assertEqual(code, 1, message)
                self.assertTrue(message.startswith("interfacegen: "), message)


class RepositoryTest(unittest.TestCase):
    run_generator = GeneratorTest.run_generator
    BASE = "interface Base\nrepository model\nfield text String\n1 | find(String const & name) | Base | virtual\n" \
           "2 | plain() | int\n"

    def test_broken_repository_tables_are_refused(self):
        cases = {
            "a field without a type": "interface A\nrepository model\nfield text\n",
            "a field of an unknown type": "interface A\nrepository model\nfield text Nothing\n",
            "an enumeration value without a number": "interface A\nrepository model\nenum Kind a=1 b\n",
            "an unknown shared base": "interface A\nrepository model\nvirtualbase Nowhere\n",
            "an operation calling a row of other parameters":
                "interface A\nrepository model\n1 | fStub(int x) | int\noperation f(String const & y) | int | stub 1\n",
        }
        for what, table in cases.items():
            with self.subTest(what):
                code, message = self.run_generator([table])
                self.assertEqual(code, 1, what)
                self.assertTrue(message.startswith("interfacegen: "), message)

    def test_redeclared_virtuals_override_and_handles_carry_their_flags(self):
        derived = ("interface Derived\nrepository model\nbase Base\nenum Mode off=0 on=1\nfield mode Derived::Mode\n"
                   "1 | find(String const & name) | Base | virtual\n"
                   "2 | link(Base const & to, Base const & from, Derived::Mode mode) | void | optional from\n")
        files = {}
        code, message = self.run_generator([self.BASE, derived], keep=files)
        self.assertEqual(code, 0, message)
        header = files[os.path.join("repository", "model", "table1.h")]
        self.assertIn("Base find(const String &name) override;", header)
        self.assertIn("void link(const Base &to, const Base &from, Derived::Mode mode);", header)
        source = files[os.path.join("repository", "model", "table1.cpp")]
        self.assertIn('ORB_BaseArg orbArgument1(ORB_AbstractArgument::in, "to", 1);', source)
        self.assertIn('ORB_BaseArg orbArgument2(ORB_AbstractArgument::in, "from", 0);', source)
        self.assertIn("std::int32_t orbValue3 = static_cast<std::int32_t>(mode);", source)
        self.assertIn("if (!state.error())\n        mode_ = static_cast<Derived::Mode>(modeRead);", source)
        # One folder of classes holds the library's handles and registry too.
        handles = files[os.path.join("repository", "model", "handles.h")]
        self.assertIn("enum Mode : std::int32_t { off = 0, on = 1 };", handles)
        self.assertIn("const InterfaceDescriptor *const modelInterfaces[] = {",
                      files[os.path.join("repository", "model", "modelinterfaces.cpp")])

    def test_a_library_of_service_and_repository_interfaces_gets_both_kinds_of_file(self):
        service = "interface Service\nlocal yes\n1 | ping() | int\n"
        own = ("interface Own\nrepository context\n1 | find(Base const & base) | Own | virtual\n"
               "2 | destroy() | void\n")
        derived = "interface Derived\nrepository context\nbase Own\n1 | find(Base const & base) | Own | virtual\n"
        files = {}
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for number, text in enumerate([self.BASE, service, own, derived]):
                paths.append(os.path.join(folder, "context", "interfaces", f"t{number}.table"))
                os.makedirs(os.path.dirname(paths[-1]), exist_ok=True)
                with open(paths[-1], "w", encoding="utf-8") as handle:
                    handle.write(text)
            out = os.path.join(folder, "out")
            result = subprocess.run(
                [sys.executable, os.path.join(os.path.dirname(HERE), "interfacegen.py"), "--out", out,
                 "--library", "lib", "--types", TYPES, "--source-root", folder, "--known", paths[0],
                 "--interfaces", *paths[1:]], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            for root, _, names in os.walk(out):
                for name in names:
                    with open(os.path.join(root, name), encoding="utf-8") as handle:
                        files[os.path.relpath(os.path.join(root, name), out)] = handle.read()
        context = os.path.join("repository", "context")
        self.assertEqual(sorted(files), sorted([
            os.path.join("context", "t1.h"), os.path.join("context", "t1.cpp"), os.path.join("context", "libinterfaces.cpp"),
            *[os.path.join(context, name) for name in ("t2.h", "t2.cpp", "t3.h", "t3.cpp", "handles.h", "interfaces.h",
                                                        "contextinterfaces.cpp")]]))
        self.assertNotIn("Own", files[os.path.join("context", "libinterfaces.cpp")])
        registry = files[os.path.join(context, "contextinterfaces.cpp")]
        self.assertIn("const InterfaceDescriptor *const contextInterfaces[] = {", registry)
        self.assertNotIn("Service", registry)
        header = files[os.path.join(context, "t2.h")]
        # Its own handles, and the other library's through that class's header.
        self.assertIn('#include "repository/context/handles.h"', header)
        self.assertIn('#include "repository/model/t0.h"', header)
        self.assertNotIn('"repository/handles.h"', header)
        # A redeclared row is the derived interface's own; an inherited one stays the base's.
        self.assertIn("Own find(const Base &base) override;", files[os.path.join(context, "t3.h")])
        self.assertNotIn("destroy", files[os.path.join(context, "t3.cpp")])

    def test_external_rows_are_written_where_their_records_are(self):
        table = "interface Store\nrepository model\n1 | save(Store const & other) | int | external\n2 | load() | int\n"
        with tempfile.TemporaryDirectory() as folder:
            paths = {}
            for name, text in {"store.table": table, "good.table": "include records.h\nrow Store.save\n",
                               "local.table": "row Store.load\n", "unknown.table": "row Nowhere.save\n",
                               "wrong.table": "colour blue\n"}.items():
                paths[name] = os.path.join(folder, name)
                with open(paths[name], "w", encoding="utf-8") as handle:
                    handle.write(text)

            def generate(externals):
                return subprocess.run(
                    [sys.executable, os.path.join(os.path.dirname(HERE), "interfacegen.py"), "--out",
                     os.path.join(folder, "out"), "--library", "test", "--types", TYPES, "--source-root", folder,
                     "--known", paths["store.table"], "--externals", paths[externals]], capture_output=True, text=True)

            self.assertEqual(generate("good.table").returncode, 0)
            with open(os.path.join(folder, "out", "good.cpp"), encoding="utf-8") as handle:
                source = handle.read()
            self.assertIn('#include "records.h"', source)
            self.assertIn("std::int32_t Store_proxy::save(const Store &other)", source)
            self.assertNotIn("Store_proxy::load", source)
            for refused in ("local.table", "unknown.table", "wrong.table"):
                with self.subTest(refused):
                    result = generate(refused)
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(refused + ":1:", result.stderr)


class RepositoryBindingTest(unittest.TestCase):
    """Binding tables of repository classes: rows that the interface cannot take are refused,
    naming their line, before anything is written."""

    run_generator = GeneratorTest.run_generator
    THING = ("interface Thing\nrepository model\nenum Mode a=0 b=1\nenum Flags flags x=1 y=2\nfield name String\n"
             "1 | find(String const & name) | Thing\n2 | find(Thing const & other) | Thing\n"
             "3 | mode(Thing::Mode mode, Thing::Flags flags) | int\n4 | count(int n) | int\n"
             "5 | others(ORB_Sequence<Thing> & found) | int\n6 | collect(ORB_Sequence<Thing> & found) | int\n"
             "7 | collect(String const & name) | int\n")
    HEAD = "class Thing\nsuper TclORB_Object\n"

    def refused(self, rows, registration=None, supers=HEAD):
        code, message = self.run_generator([self.THING], [supers + rows], registration=registration)
        self.assertEqual(code, 1, rows)
        return message

    def test_rows_the_interface_cannot_take_are_refused_with_their_line(self):
        cases = {
            "a word that fits no parameter": ("find | 1 | number | find |\n", ":3: find converts name"),
            "an unknown operation": ("paint | 0 | | paint |\n", ":3: Thing has no operation paint"),
            "an unknown field": ("colour | 0 | | attribute colour | text\n", ":3: Thing has no field colour"),
            "an object of an unknown class": ("find | 1 | object Nowhere | find |\n", ":3: find: unknown class"),
            "overlapping counts": ("count | 0-1 | number=1 | count |\ncount | 1 | number | count |\n",
                                   ":4: count: word counts overlap"),
            "a default that names no value": ("mode | 1-2 | enum Thing::Mode, enum Thing::Flags=z | mode |\n",
                                             ":3: mode: z names no value"),
            "a bad number default": ("count | 0-1 | number=1+1 | count |\n", ":3: count: bad default"),
            "a character default of two": ("count | 0-1 | char=ab | count |\n", ":3: count: a character"),
            "variants out of descriptor order": ("find -byThing | 1 | object Thing | find |\n"
                                                 "find -byName | 1 | text | find |\n", ":3: the variants of find"),
            "two default variants": ("find [-byName] | 1 | text | find |\nfind [-byThing] | 1 | object Thing | find |\n",
                                     ":3: find has more than one default"),
            "a variant row beside a plain one": ("find -byName | 1 | text | find |\nfind | 1 | object Thing | find |\n",
                                                 ":3: find: every row or none"),
            "counts that disagree with the words": ("count | 0 | number | count |\n", ":3: count takes 0-0"),
            "an output word for an input": ("others | 1 | objects Thing | others |\n", ":3: others converts found"),
            "a variant of its own usage before another": ("collect -into | 1 | variable Thing | collect |\n"
                                                          "collect [-byName] | 1 | text | collect |\n",
                                                          ":3: the variants of collect with a usage of their own"),
        }
        for what, (rows, expected) in cases.items():
            with self.subTest(what):
                message = self.refused(rows)
                self.assertIn(expected, message)
                self.assertTrue(message.startswith("interfacegen: "), message)

    def test_registration_keeps_superclasses_first_and_every_slot_once(self):
        other = "class Other\nsuper Thing\ninterface Thing\n"
        head = "function registerThings\nslots thingClasses\n"
        for what, (table, expected) in {
            "a class before its superclass": (head + "Other | 0\nThing | 1\n", ":3: Other comes before its superclass"),
            "a class left out": (head + "Thing | 0\n", "not registered: Other"),
            "a slot twice": (head + "Thing | 0\nOther | 0\n", "the slots must be 0 to 1"),
        }.items():
            with self.subTest(what):
                code, message = self.run_generator([self.THING], [self.HEAD, other], registration=table)
                self.assertEqual(code, 1)
                self.assertIn(expected, message)

    def test_counts_and_variants_dispatch_and_outputs_follow_the_result(self):
        files = {}
        rows = ("count | 0 | | attribute name | text\ncount | 1 | number | count |\n"
                "find [-byName] | 1 | text | find |\nfind -byThing | 1 | object Thing | find |\n"
                "mode | 0 | | attribute name | text\nmode | 2 | enum Thing::Mode, enum Thing::Flags | mode |\n"
                "modeOf | 1-2 | enum Thing::Mode, enum Thing::Flags=y | mode |\n"
                "others | 1 | variable Thing | others |\n"
                "collect [-byName] | 1 | text | collect |\ncollect -into | 1 | variable Thing | collect |\n"
                "named | 1 | object? Thing | find |\n")
        code, message = self.run_generator([self.THING], [self.HEAD + rows], keep=files)
        self.assertEqual(code, 0, message)
        source = files[os.path.join("orb", "scripting", "table1_tcl.cpp")]
        # Each form is a row of the member vocabulary; the forms of a member go by count or variant.
        self.assertIn("{\"count\", repCountMember<Thing_tcl,\n        RepRow<0, 0, &Thing_proxy::name, ReturnedText>,\n"
                      "        RepRow<1, 1, &Thing_proxy::count, ReturnedLong, IntWord>>},", source)
        self.assertIn('{"byName", 1, 1},\n    {"byThing", 1, 1},', source)
        self.assertIn("repVariantMember<Thing_tcl, findVariants, 0,", source)
        # An overloaded operation is picked by its parameters.
        self.assertIn("Overload<const String &>::of(&Thing_proxy::find)", source)
        self.assertIn("Overload<const Thing &>::of(&Thing_proxy::find)", source)
        # A variable shows in a usage of the variant's own; an optional object the count requires.
        self.assertIn('{"into", 1, 1, "collect(variable found)"},', source)
        self.assertIn("ObjectListVariable<Thing, Thing_tcl>", source)
        self.assertIn("RepRow<1, 1, Overload<const Thing &>::of(&Thing_proxy::find), ReturnedObject<Thing_tcl>, "
                      "OptionalObjectWord<Thing>>", source)
        # The flags' default by name.
        self.assertIn("PresetWord<EnumValueWord<&getThingFlags, Thing::Flags>, 2>", source)
        self.assertIn('tclRepEnumValue(text, value, thingModeNames, "Thing::Mode", false)', source)
        self.assertIn('tclRepEnumValue(text, value, thingFlagsNames, "Thing::Flags", true)', source)


if __name__ == "__main__":
    unittest.main()
