#pragma once

// The world of the customised menus' tests: the scripting application once (the "gui" group and
// the customisation's classes with the menu rows), an offscreen ".main" with a menu bar ".main.mb"
// and a tool bar ".main.tools", a temporary installation with the source tree's message files,
// and the test peer playing the repository (ACME with the projects billing and payroll):
//
//     MenuWorld world(R"({"level": "billing", "name": "browser", "type": "mnu", "userData": 71})",
//                     R"({"userData": 71, "class": "CustomFileVersion", "text": "..."})");
//     world.write("etc/browser.mnu", "file {name .file type CustMenuBarButton ...}");
//     ModuleHandler modules;
//     modules.load();
//     CustBrMenuHandler menus({String("browser")}, &modules);

#include "customize/tests/customizefixture.h"

#include <string>
#include <vector>

namespace pim::testing {

// The result of the script, or "error: " and its error.
std::string eval(const std::string &script);

struct MenuWorld {
    explicit MenuWorld(const std::string &customFiles = "", const std::string &remoteFiles = "");
    ~MenuWorld();
    MenuWorld(const MenuWorld &) = delete;
    MenuWorld &operator=(const MenuWorld &) = delete;

    void write(const std::string &path, const std::string &text) const
    {
        CustomizeWorld::writeAt(installation / path, text);
    }
    void writeHome(const std::string &path, const std::string &text) const
    {
        CustomizeWorld::writeAt(home / path, text);
    }
    static int moveTo(const char *path) { return ClientContext::global()->setLevelPath(String(path)); }

    std::filesystem::path home;
    std::filesystem::path installation;
    PeerFixture peer;
};

}  // namespace pim::testing
