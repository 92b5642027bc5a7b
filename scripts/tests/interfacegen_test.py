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
    def run_generator(self, interfaces, bindings=(), keep=None):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for number, text in enumerate(list(interfaces) + list(bindings)):
                path = os.path.join(folder, f"table{number}.table")
                with open(path, "w", encoding="utf-8") as handle:
                    handle.write(text)
                paths.append(path)
            result = subprocess.run(
                [sys.executable, os.path.join(os.path.dirname(HERE), "interfacegen.py"), "--out",
                 os.path.join(folder, "out"), "--library", "test", "--types", TYPES, "--interfaces",
                 *paths[:len(interfaces)], "--bindings", *paths[len(interfaces):]],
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
        handles = files[os.path.join("repository", "handles.h")]
        self.assertIn("enum Mode : std::int32_t { off = 0, on = 1 };", handles)
        self.assertIn("const InterfaceDescriptor *const modelInterfaces[] = {",
                      files[os.path.join("repository", "testinterfaces.cpp")])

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


if __name__ == "__main__":
    unittest.main()
