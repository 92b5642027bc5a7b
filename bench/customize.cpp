// Loading 1,000 object types from the installation's, a module's and the user's files (a third
// of the entries repeat a key of an earlier one) up to one spec object per winner,
// against a Tcl script in the same interpreter that splits the same files with list commands,
// keeps each key's last entry and makes a TclOO object per winner with its attributes. Both
// delete what they made at the end of each run. Prints the ratio (goal: 1.5).
//
// Reading 1,000 opendefs and 1,000 openlocs records as three layers of a file-open knowledge
// base (strategies of every keyword, groups, a layer extending groups and clearing locations),
// against the custom format's reader taking the same files' fields into a hash map. Prints the
// ratio (goal: 1.5).
//
// The menus of an offscreen main window from 200 entries of a "mnu" file (10 bar buttons, their
// menus, 18 push buttons in each), made by a browser's menu handler, against a script in the
// same interpreter that splits the file and makes the same objects with the toolkit's Tcl
// classes (MenuBarButton, Menu, MenuPushButton) and their attributes. Both delete what they made
// at the end of each run. Prints the ratio (goal: 1.5).

#include "bench/ratioreporter.h"
#include "customize/views/custobjhandler.h"
#include "customize/menus/custbrmenuhandler.h"
#include "customize/menus/menuclasses.h"
#include "customize/modules/modulehandler.h"
#include "customize/knowledge/openknowledgedb.h"
#include "customize/tcl/customizationclasses.h"
#include "foundation/customfiles/custominput.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "gui/core/bindinggroups.h"
#include "gui/core/guimodule.h"
#include "gui/core/tclguiapplication.h"
#include "gui/tcl/kernel/tclguitoolkit.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::unique_ptr<pim::TclGuiApplication> application;
std::filesystem::path root;

void evalOrExit(const std::string &script)
{
    if (Tcl_EvalEx(pim::ZlTclGlobs::interp, script.c_str(), -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        std::fprintf(stderr, "%s: %s\n", script.c_str(), Tcl_GetStringResult(pim::ZlTclGlobs::interp));
        std::exit(1);
    }
}

// Entries first .. first + count - 1; every third one takes the key of an entry before it.
void writeTypes(const std::filesystem::path &file, int first, int count)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    for (int i = first; i < first + count; ++i) {
        const int key = i % 3 == 2 ? i / 2 : i;
        out << "entry" << i << " {name Type" << key << " browserType " << (key % 2 ? "Tree" : "{}")
            << " objSpec {normalIcon icon" << i << ".bmp smallIcon small" << i << ".bmp fsExtension e" << key % 7
            << " isAscii " << i % 2 << " defaultAction {open %s}}}\n";
    }
}

void setUpFiles()
{
    root = std::filesystem::temp_directory_path() / ("pim-bench-customize-" + std::to_string(getpid()));
    writeTypes(root / "q5" / "etc" / "objtype.objtype", 0, 400);
    writeTypes(root / "q5" / "modules" / "extra" / "etc" / "objtype.objtype", 400, 300);
    writeTypes(root / "home" / "dudoz" / "objtype.objtype", 700, 300);
    std::ofstream(root / "q5" / "etc" / "modules.modules") << "extra\n";
    setenv("HOME", (root / "home").c_str(), 1);
    pim::Q5Environment::current()->set("Q5_home", (root / "q5").c_str(), pim::Q5Var::PW);
}

const char *const peerScript = R"(
    oo::class create Spec {
        variable values
        method attribute {name value} { set values($name) $value }
    }
    proc loadTypes {files} {
        set winners [dict create]
        foreach file $files {
            set channel [open $file]
            set text [read $channel]
            close $channel
            foreach {label attributes} $text {
                set name {}
                set browser {}
                foreach {attribute value} $attributes {
                    switch -- $attribute {
                        name { set name $value }
                        browserType { set browser $value }
                    }
                }
                dict set winners $name:$browser $attributes
            }
        }
        set made {}
        dict for {key attributes} $winners {
            set spec [Spec new]
            foreach {attribute value} [dict get $attributes objSpec] { $spec attribute $attribute $value }
            lassign [split $key :] type browser
            $spec attribute repositoryType $type
            $spec attribute browserType $browser
            lappend made $spec
        }
        foreach spec $made { $spec destroy }
        llength $made
    }
)";

pim::ModuleHandler *modules = nullptr;

void loadHandler(benchmark::State &state)
{
    for (auto _ : state) {
        pim::CustObjHandler types(modules);
        benchmark::DoNotOptimize(types.currentSpecs().size());
    }
    state.counters["winners"] = double(pim::CustObjHandler(modules).currentSpecs().size());
}

// Runs the script once an iteration; its last result stays in the interpreter.
void runScript(benchmark::State &state, const std::string &script)
{
    Tcl_Obj *command = Tcl_NewStringObj(script.c_str(), -1);
    Tcl_IncrRefCount(command);
    for (auto _ : state) {
        if (Tcl_EvalObjEx(pim::ZlTclGlobs::interp, command, TCL_EVAL_GLOBAL) != TCL_OK) {
            state.SkipWithError(Tcl_GetStringResult(pim::ZlTclGlobs::interp));
            break;
        }
    }
    Tcl_DecrRefCount(command);
}

// Layer `layer` of the knowledge: its share of the 1,000 records of each file. Every fifth
// strategy of a later layer is a group of two strategies before it; a later layer's first
// records extend the first layer's groups and clear a location.
std::vector<std::filesystem::path> writeKnowledgeLayer(int layer, int first, int count)
{
    static const char *const strategies[] = {"search|flags|cad cdm", "createFile||name|type",
                                             "createSystemAndFile|sys||name|type", "userDefined|proc"};
    const std::filesystem::path folder = root / "knowledge" / std::to_string(layer);
    std::filesystem::create_directories(folder);
    std::ofstream defs(folder / "opendefs.opendefs"), locs(folder / "openlocs.openlocs");
    for (int i = first; i < first + count; ++i) {
        if (layer > 0 && i == first) {
            defs << "d5|group|d" << first - 1 << "\n";
            locs << "d0|Clear\n";
            continue;
        }
        if (i % 5 == 0 && i > 1)
            defs << "d" << i << "|group|d" << i - 1 << " 'd" << i - 2 << "'\n";
        else
            defs << "d" << i << "|" << strategies[i % 4] << "\n";
        locs << "d" << i << "|File|Analysis|" << (i % 2 ? "cad" : "dfd") << "|Class||" << (i % 3 ? "TOP" : "") << "\n";
    }
    return {folder / "opendefs.opendefs", folder / "openlocs.openlocs"};
}

std::vector<std::vector<std::filesystem::path>> knowledgeLayers;

void readKnowledge(benchmark::State &state)
{
    std::size_t definitions = 0;
    for (auto _ : state) {
        pim::OpenKnowledgeDB knowledge(modules);
        for (const auto &files : knowledgeLayers) {
            knowledge.pushLayer();
            pim::CustomInputFile defs(files[0].c_str()), locs(files[1].c_str());
            if (knowledge.readDefinitions(defs) != 0 || knowledge.readLocations(locs) != 0) {
                state.SkipWithError("the knowledge files were refused");
                return;
            }
        }
        definitions = knowledge.definitionList().size();
    }
    state.counters["definitions"] = double(definitions);
}

// The custom format's reader alone: each record's fields under its first.
void readFields(benchmark::State &state)
{
    std::size_t records = 0;
    for (auto _ : state) {
        std::unordered_map<std::string, std::vector<pim::String>> byName;
        for (const auto &files : knowledgeLayers) {
            for (const auto &file : files) {
                pim::CustomInputFile in(file.c_str());
                while (in.good()) {
                    pim::String name;
                    in >> pim::requiredFields >> name;
                    if (in.fail()) break;
                    std::vector<pim::String> &fields = byName[std::string(name.view())];
                    fields.clear();
                    for (int field = 0; field < 6; ++field) in >> pim::optionalFields >> fields.emplace_back();
                    in >> pim::nextRecord;
                }
            }
        }
        records = byName.size();
    }
    state.counters["names"] = double(records);
}

void loadScript(benchmark::State &state)
{
    runScript(state, "loadTypes [list " + (root / "q5" / "etc" / "objtype.objtype").string() + " " +
                         (root / "q5" / "modules" / "extra" / "etc" / "objtype.objtype").string() + " " +
                         (root / "home" / "dudoz" / "objtype.objtype").string() + "]");
    state.counters["winners"] = std::atof(Tcl_GetStringResult(pim::ZlTclGlobs::interp));
}

// Ten bar buttons, each with its menu and 18 push buttons with a label, a mnemonic and a hint.
void writeMenus(const std::filesystem::path &file)
{
    std::ofstream out(file);
    for (int button = 0; button < 10; ++button) {
        const std::string bar = ".b" + std::to_string(button);
        out << "b" << button << " {name " << bar << " type CustMenuBarButton objSpec {label Menu" << button << "}}\n";
        out << "m" << button << " {name " << bar << ".menu type CustMenu}\n";
        for (int entry = 0; entry < 18; ++entry)
            out << "e" << button << "_" << entry << " {name " << bar << ".menu.e" << entry
                << " type CustMenuPushButton objSpec {label {Entry " << entry << "} mnemonic E hintText {Runs entry "
                << entry << "}}}\n";
    }
}

const char *const menuScript = R"(
    MainWindow new .main -geometry 400x200+0+0
    MenuBar new .main.mb
    proc makeMenus {file} {
        set channel [open $file]
        set text [read $channel]
        close $channel
        set made {}
        foreach {label attributes} $text {
            set objSpec {}
            foreach {attribute value} $attributes {
                switch -- $attribute {
                    name { set name .main.mb$value }
                    type { set type $value }
                    objSpec { set objSpec $value }
                }
            }
            set class [string map {CustMenuBarButton MenuBarButton CustMenuPushButton MenuPushButton CustMenu Menu} $type]
            $class new $name
            foreach {attribute value} $objSpec { $name $attribute $value }
            if {$class eq "MenuBarButton"} { lappend made $name }
        }
        foreach button $made { $button delete }
        llength $made
    }
)";

void menusHandler(benchmark::State &state)
{
    for (auto _ : state) {
        pim::CustBrMenuHandler menus({pim::String("menus")}, modules);
        benchmark::DoNotOptimize(menus.entries().size());
    }
    state.counters["entries"] = double(pim::CustBrMenuHandler({pim::String("menus")}, modules).entries().size());
}

void menusScript(benchmark::State &state)
{
    runScript(state, "makeMenus " + (root / "q5" / "etc" / "menus.mnu").string());
}

// The application with the toolkit's classes and the customised menus' rows, before the
// customisation registers its classes.
void makeApplication(const char *programName)
{
    pim::GuiModule::useLinked(pim::TclGuiToolkit::make);
    application = std::make_unique<pim::TclGuiApplication>("Vantorim", programName);
    application->toolkit();
    pim::BindingGroups::registerBindingGroups(1u << pim::GUI_GROUP);
    pim::installCustomizedMenus();
}

}  // namespace

int main(int argc, char **argv)
{
    setUpFiles();
    Tcl_FindExecutable(argv[0]);
    makeApplication(argv[0]);
    pim::registerCustomizationClasses();
    evalOrExit(peerScript);
    writeMenus(root / "q5" / "etc" / "menus.mnu");
    evalOrExit(menuScript);
    auto moduleHandler = std::make_unique<pim::ModuleHandler>();
    moduleHandler->load();
    modules = moduleHandler.get();
    pim::ExceptionHandler::current()->clear();
    benchmark::RegisterBenchmark("handler/1000", loadHandler)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("script/1000", loadScript)->Unit(benchmark::kMillisecond);
    knowledgeLayers = {writeKnowledgeLayer(0, 0, 400), writeKnowledgeLayer(1, 400, 300),
                       writeKnowledgeLayer(2, 700, 300)};
    benchmark::RegisterBenchmark("knowledge/1000", readKnowledge)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("fields/1000", readFields)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("menus/handler/200", menusHandler)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("menus/script/200", menusScript)->Unit(benchmark::kMillisecond);
    pim::initializeAlternating(argc, argv);
    pim::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("handler/1000", "script/1000"))
        std::printf("customisation handler / Tcl script (1000 object types, 3 files) = %.3f (goal: 1.5)\n", *ratio);
    if (auto ratio = reporter.ratio("knowledge/1000", "fields/1000"))
        std::printf(
            "file-open knowledge / custom reader (1000 opendefs and openlocs records, 3 layers) = %.3f (goal: 1.5)\n",
            *ratio);
    if (auto ratio = reporter.ratio("menus/handler/200", "menus/script/200"))
        std::printf("menu handler / Tcl script (200 menu entries, 1 file) = %.3f (goal: 1.5)\n", *ratio);
    benchmark::Shutdown();
    moduleHandler.reset();
    application.reset();
    std::filesystem::remove_all(root);
    return 0;
}
