#pragma once

// A customisation world for the handlers' tests: a temporary installation ($Q5_home with etc/
// and modules/, the message files of the source tree linked in), a temporary home with
// dudoz/, an interpreter with the customisation classes, and the test peer playing the
// repository (ACME with the projects billing and payroll) with the custom files a test names:
//
//     CustomizeWorld world(R"({"level": "billing", "name": "objtype", "type": "objtype", "userData": 71})",
//                          R"({"userData": 71, "class": "CustomFileVersion", "text": "..."})");
//     world.write("etc/objtype.objtype", "...");          // under $Q5_home
//     world.writeHome("dudoz/objtype.objtype", "...");    // under the home

#include "customize/views/custobjectspec.h"
#include "customize/views/custobjhandler.h"
#include "customize/objects/listwords.h"
#include "customize/tcl/customizationclasses.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5_pathname.h"
#include "foundation/configuration/userinfo.h"
#include "repository/context/clientcontext.h"
#include "repository/context/tests/contextfixture.h"
#include "tclobj/objects/tclobject.h"
#include "tclobj/interpreter/zltclinterp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace pim::testing {

inline std::string customizeScenario(const std::string &customFiles, const std::string &remoteFiles)
{
    std::string scenario =
        contextScenario(R"("customFiles": [)" + customFiles + "]", R"("services": {"files": [)" + remoteFiles + "]}");
    const std::string projects = R"("projects": [)";
    scenario.insert(scenario.find(projects) + projects.size(), R"({"name": "payroll", "configs": [], "phases": []}, )");
    return scenario;
}

// The home of the process is read once: every test program of this folder takes one of its own.
inline const std::filesystem::path &testHome()
{
    static const std::filesystem::path home = [] {
        auto path = std::filesystem::temp_directory_path() / ("pim-customize-home-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "dudoz");
        setenv("HOME", path.c_str(), 1);
        return path;
    }();
    return home;
}

// The source tree's installation, as the process found it before a world replaced Q5_home.
inline const std::string &sourceInstallation()
{
    static const std::string home = [] {
        const char *value = std::getenv("Q5_HOME");
        std::string text = value ? value : "share";
        return text.substr(0, text.find(';'));
    }();
    return home;
}

// A temporary installation named by the prefix and the process, with etc/ (the source tree's
// message files) and modules/, made the installation of the process; no role settings.
inline std::filesystem::path useScratchInstallation(const std::string &prefix)
{
    unsetVariable("Q5_corproles__ACME");
    unsetVariable("Q5_projroles__billing");
    const auto installation = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
    std::filesystem::create_directories(installation / "etc");
    std::filesystem::create_directories(installation / "modules");
    std::filesystem::copy(sourceInstallation() + "/etc/message", installation / "etc" / "message",
                          std::filesystem::copy_options::recursive);
    setVariable("Q5_home", installation.string());
    VtList<Location> homes{0, -1};
    homes.append(new Location(installation.c_str()));
    Q5_PathName::setHomes(homes);
    homes.deleteAll();
    Q5_PathName::flushCache();
    (void)getHomeDir();
    return installation;
}

struct CustomizeWorld {
    CustomizeWorld(const std::string &customFiles = "", const std::string &remoteFiles = "")
        : home(testHome()), peer(customizeScenario(customFiles, remoteFiles))
    {
        installation = useScratchInstallation("pim-customize-q5-");
        interpreter = std::make_unique<ZlTclInterp>();
        registerCustomizationClasses();
        // Without a position in the settings the context starts empty, which is no failure here.
        ClientContext::global();
        ExceptionHandler::current()->clear();
        // Handlers made in constructors report their errors in the background: kept for the test.
        Tcl_Eval(ZlTclGlobs::interp, "proc zelkerror {message} {lappend ::backgroundErrors $::errorCode}");
    }
    ~CustomizeWorld()
    {
        interpreter.reset();
        releaseCachedStates();
        std::filesystem::remove_all(installation);
        std::filesystem::remove_all(home / "dudoz");
        std::filesystem::create_directories(home / "dudoz");
        ExceptionHandler::current()->clear();
    }

    void write(const std::string &path, const std::string &text) const { writeAt(installation / path, text); }
    void writeHome(const std::string &path, const std::string &text) const { writeAt(home / path, text); }
    static void writeAt(const std::filesystem::path &path, const std::string &text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // 0, or the failure of the level change.
    static int moveTo(const char *path) { return ClientContext::global()->setLevelPath(String(path)); }
    // The look-ups of custom files of one kind the levels were asked.
    int fetchesOf(const std::string &kind) const
    {
        int count = 0;
        for (const LoggedRequest &request : peer.peer.requestsTo("CustomLevelVersion", 4))
            if (request.field("args").find(xdrString(kind)) == 0) ++count;
        return count;
    }

    std::filesystem::path home;
    std::filesystem::path installation;
    PeerFixture peer;
    std::unique_ptr<ZlTclInterp> interpreter;
};

// The messages (number, text) that handlers made in constructors reported in the background.
inline std::vector<std::pair<int, std::string>> reportedMessages()
{
    std::vector<std::pair<int, std::string>> messages;
    const char *codes = Tcl_GetVar2(ZlTclGlobs::interp, "backgroundErrors", nullptr, TCL_GLOBAL_ONLY);
    std::vector<std::string> errors, stack, entry;
    if (!codes || !splitListWords(codes, errors)) return messages;
    for (const std::string &code : errors) {
        std::vector<std::string> parts;
        if (!splitListWords(code, parts) || parts.size() < 2 || !splitListWords(parts[1], stack)) continue;
        for (const std::string &message : stack)
            if (splitListWords(message, entry) && entry.size() > 2)
                messages.emplace_back(std::atoi(entry[1].c_str()), entry[2]);
    }
    return messages;
}

inline std::vector<int> reportedNumbers()
{
    std::vector<int> numbers;
    for (const auto &[number, text] : reportedMessages()) numbers.push_back(number);
    return numbers;
}

// The numbers of the pending messages, oldest first.
inline std::vector<int> pendingNumbers()
{
    std::vector<int> numbers;
    ExceptionHandler *handler = ExceptionHandler::current();
    for (int i = 0; i < handler->count(); ++i) numbers.push_back(handler->at(i).number());
    return numbers;
}

// The normal icon of the object spec of a type and browser, "(none)" without one.
inline std::string iconOf(const CustObjHandler &handler, const char *type, const char *browser = "")
{
    auto *spec = dynamic_cast<CustObjectSpec *>(handler.getObjectSpec(String(type), String(browser)));
    return spec ? std::string(spec->normalIcon.view()) : "(none)";
}

}  // namespace pim::testing
