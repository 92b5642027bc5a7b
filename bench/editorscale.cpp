// The editors at 1,000, 10,000 and 100,000 components: a shown class diagram area and state
// diagram area (offscreen) open a stored diagram from a recorded "loadGraph" reply (answered in
// process, as the fuzz targets' request queue answers) and go through the rows of a session:
// open, hover (per motion), one node dragged (per motion), select all, select all again, move
// all (one drag of the whole selection), undo and redo of the move, save, delete all, undo of
// the delete, print to EPS and quit. Each row prints its time and, run again under callgrind
// (when valgrind is there), its instructions; the growth of each from one size to the next ten
// times larger has the goal of at most 12.
//
// Against a QGraphicsScene of the class diagram's shapes (a rectangle with three texts a class,
// a path with a text a note and an association; selectable and movable; default BSP index) in a
// QGraphicsView shown offscreen: the same open, select all, move all (mouse events on the
// view), hit test (itemAt at the points the hover visits) and delete all, as ratios pim / Qt at
// 10,000 and 100,000 components, each run alternating with its peer. --sizes=1000,10000 picks
// the sizes, --no-instructions leaves callgrind out.

#include "bench/graphicsscenepeer.h"
#include "bench/storeddiagrams.h"
#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/editor/areas/cadarea.h"
#include "diagram/editor/areas/stdarea.h"
#include "foundation/messages/exceptionhandler.h"
#include "fuzz/diagram/inprocessqueue.h"
#include "gui/kernel/msguiapplication.h"
#include "orb/admin/orb_admin.h"
#include "print/printer/msprinter.h"
#include "print/printouts/cadprintout.h"
#include "print/printouts/stdprintout.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PIM_CALLGRIND 1
#endif

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pim;
using namespace pim::storeddiagrams;
using namespace pim::editorscale;

constexpr const char *growthGoal = "12 at most";
constexpr int dragMotions = 20;
constexpr int hoverPoints = 200;

const std::vector<std::string> &rowNames()
{
    static const std::vector<std::string> names = {"open",       "hover per motion", "node drag per motion",
                                                   "select all", "select all again", "move all",
                                                   "undo move",  "redo move",        "save",
                                                   "delete all", "undo delete",      "print to EPS",
                                                   "quit"};
    return names;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::optional<double> growthOf(const Measures &measures, const std::string &larger, const std::string &smaller)
{
    const auto big = measures.find(larger), small = measures.find(smaller);
    if (big == measures.end() || small == measures.end() || median(small->second) <= 0) return std::nullopt;
    return median(big->second) / median(small->second);
}

// A row timed (milliseconds, divided by `per` for the rows per motion) or, under callgrind,
// its instructions collected into a dump of the row's key.
class RowClock {
public:
    RowClock(bool counted, Measures &times) : counted_(counted), times_(times) {}

    void measure(const std::string &key, const std::function<void()> &row, int per = 1)
    {
#ifdef PIM_CALLGRIND
        if (counted_) {
            CALLGRIND_ZERO_STATS;
            CALLGRIND_TOGGLE_COLLECT;
            row();
            CALLGRIND_TOGGLE_COLLECT;
            // The dump names the key and what the count is divided by; the name must outlive the
            // request, which the macro makes in more than one statement.
            const std::string dump = key + "|" + std::to_string(per);
            CALLGRIND_DUMP_STATS_AT(dump.c_str());
            return;
        }
#endif
        timeRow(times_, key, row, per);
    }

private:
    bool counted_;
    Measures &times_;
};

const OBID graphId(4, 0x7F000001, 1000, "Graph", 0x00020001, 0);

// One kind's diagrams and area, and the path the rows take over them.
struct DiagramKind {
    const char *name;
    StoredGraph (*graphOf)(int elements);
    std::unique_ptr<EditorArea> (*areaOf)(MsGuiApplication &application);
    std::unique_ptr<DiagramPrintOut> (*printOutOf)();
};

const DiagramKind kinds[] = {
    {"CAD", classDiagram,
     [](MsGuiApplication &application) -> std::unique_ptr<EditorArea> {
         return std::make_unique<CADArea>(&application, "classes");
     },
     []() -> std::unique_ptr<DiagramPrintOut> { return std::make_unique<CADPrintOut>(); }},
    {"STD", stateDiagram,
     [](MsGuiApplication &application) -> std::unique_ptr<EditorArea> {
         return std::make_unique<STDArea>(&application, "states");
     },
     []() -> std::unique_ptr<DiagramPrintOut> { return std::make_unique<STDPrintOut>(); }},
};

void settle()
{
    QCoreApplication::processEvents();
}

void motion(EditorArea &area, const FPoint &at, int modifiers)
{
    MouseMoveEvent event(PointerMotion, modifiers, at);
    area.motionEvent(event);
}

void button(EditorArea &area, int kind, const FPoint &at)
{
    ButtonEvent event(kind, 0, at);
    area.buttonEvent(event);
}

// A press at the point, the motions by (3, 2) each with the button held, the release.
void drag(EditorArea &area, const FPoint &from, int motions)
{
    button(area, LeftButtonPress, from);
    FPoint at = from;
    for (int i = 0; i < motions; ++i) {
        at = at + FPoint(3, 2);
        motion(area, at, LeftButtonHeld);
    }
    button(area, LeftButtonRelease, at);
}

// The points the hover visits, the same for the Qt peer: the body and the name of every so
// many nodes, the bend of every so many connectors, and empty places between the rows.
std::vector<FPoint> hoverPath(const StoredGraph &graph)
{
    std::vector<FPoint> path;
    const int step = std::max(1, int(graph.nodes.size()) / (hoverPoints / 4));
    for (int i = 0; i < int(graph.nodes.size()); i += step) {
        const StoredNode &node = graph.nodes[std::size_t(i)];
        path.push_back(node.at + FPoint(node.width / 2, node.height * 0.75f));
        path.push_back(node.at + FPoint(node.width / 2, 8));
        path.push_back(node.at + FPoint(node.width / 2, node.height + 30));
    }
    const int connectorStep = std::max(1, int(graph.connectors.size()) / (hoverPoints / 4));
    for (int i = 0; i < int(graph.connectors.size()); i += connectorStep) {
        const StoredNode &from = graph.nodes[std::size_t(graph.connectors[std::size_t(i)].from)];
        path.push_back(from.at + FPoint(from.width + 15, from.height / 2 + 5));
    }
    return path;
}

class EditorSession {
public:
    explicit EditorSession(const char *program) : application_(program, program)
    {
        initCADKnowledge();
        initCDMKnowledge();
        initSTDKnowledge();
        ORB_admin::instance()->setRequestQueue(&queue_);
        queue_.answer("RepositoryObject.4", fuzzing::InProcessQueue::recordOf({0}));
        queue_.answer("RepositoryObject.5", fuzzing::InProcessQueue::recordOf({0}));
        queue_.answer("Graph.5", fuzzing::InProcessQueue::recordOf({0, 0}));
        // The property information loads no properties and saves none.
        queue_.answer("PropertyObject.2", fuzzing::InProcessQueue::recordOf({0, 0, 0, 0}));
        queue_.answer("PropertyObject.3", fuzzing::InProcessQueue::recordOf({0, 0}));
    }
    ~EditorSession() { ORB_admin::instance()->setRequestQueue(nullptr); }

    const std::vector<FPoint> &hoverPoints(int size)
    {
        auto &path = paths_[size];
        if (path.empty()) path = hoverPath(classDiagram(size));
        return path;
    }

    void run(int size, bool counted, Measures &times)
    {
        for (const DiagramKind &kind : kinds) runKind(kind, size, counted, times);
    }

private:
    void runKind(const DiagramKind &kind, int size, bool counted, Measures &times)
    {
        const StoredGraph graph = kind.graphOf(size);
        queue_.answer("Graph.4", loadGraphReply(graph));
        const std::vector<FPoint> path = hoverPath(graph);
        std::unique_ptr<EditorArea> area = kind.areaOf(application_);
        area->resize(800, 600);
        area->show();
        settle();
        RowClock clock(counted, times);
        const auto key = [&](const char *row) { return keyOf(kind.name, row, size); };
        clock.measure(key("open"), [&] {
            const int opened = area->edit(Graph(graphId));
            if (opened != 0 || area->collection()->componentCount() != graph.components()) {
                std::fprintf(stderr, "%s %d: the diagram did not open (%d, %d components)\n", kind.name, size, opened,
                             area->collection()->componentCount());
                ExceptionHandler::current()->print();
            }
            settle();
        });
        clock.measure(
            key("hover per motion"),
            [&] {
                for (const FPoint &at : path) motion(*area, at, 0);
            },
            int(path.size()));
        const StoredNode &dragged = graph.nodes[graph.nodes.size() / 2];
        const FPoint grip = dragged.at + FPoint(dragged.width / 2, dragged.height * 0.75f);
        clock.measure(
            key("node drag per motion"), [&] { drag(*area, grip, dragMotions); }, dragMotions);
        area->toggleUndo();
        area->deselectAll();
        clock.measure(key("select all"), [&] { area->selectAll(); });
        clock.measure(key("select all again"), [&] { area->selectAll(); });
        clock.measure(key("move all"), [&] {
            drag(*area, grip, moveMotions);
            settle();
        });
        clock.measure(key("undo move"), [&] { area->toggleUndo(); });
        clock.measure(key("redo move"), [&] { area->toggleUndo(); });
        clock.measure(key("save"), [&] {
            if (area->save() != 0) std::fprintf(stderr, "%s %d: the save failed\n", kind.name, size);
        });
        area->selectAll();
        clock.measure(key("delete all"), [&] {
            area->deleteSelection();
            settle();
        });
        clock.measure(key("undo delete"), [&] {
            area->toggleUndo();
            settle();
        });
        clock.measure(key("print to EPS"), [&] { printToEps(kind); });
        clock.measure(key("quit"), [&] { area->quit(); });
        area.reset();
        releaseCachedStates();
    }

    void printToEps(const DiagramKind &kind)
    {
        std::unique_ptr<DiagramPrintOut> printOut = kind.printOutOf();
        printOut->setDiagram(Graph(graphId));
        printOut->setTitle("scale");
        printOut->setAutoScale(1);
        printOut->setDoInfoBox(0);
        const std::string path = "/tmp/pim-bench-editorscale-" + std::to_string(getpid()) + ".eps";
        MsPrinter printer;
        if (printer.printEncapsulated(*printOut, printOut->title(), PathName(path.c_str()), MsPrinter::EPSI) != 0)
            std::fprintf(stderr, "%s: the EPS export failed\n", kind.name);
        std::remove(path.c_str());
    }

    MsGuiApplication application_;
    fuzzing::InProcessQueue queue_;
    std::map<int, std::vector<FPoint>> paths_;
};

// The rows' instructions: this program run again under callgrind, each row a dump of its own
// whose description names the row's key. Empty without valgrind.
Measures countInstructions(const char *program, const std::vector<int> &sizes)
{
    Measures counts;
#ifdef PIM_CALLGRIND
    if (std::system("valgrind --version >/dev/null 2>&1") != 0) return counts;
    char folder[] = "/tmp/pim-bench-callgrind-XXXXXX";
    if (!mkdtemp(folder)) return counts;
    std::string list;
    for (int size : sizes) list += (list.empty() ? "" : ",") + std::to_string(size);
    const std::string command =
        "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" + std::string(folder) + "/rows " +
        program + " --counted --sizes=" + list + " >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0)
        for (const auto &dump : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(dump.path());
            std::string line, key;
            while (std::getline(in, line)) {
                if (line.rfind("desc: Trigger: Client Request: ", 0) == 0) key = line.substr(31);
                if (key.empty() || (line.rfind("summary: ", 0) != 0 && line.rfind("totals: ", 0) != 0)) continue;
                const std::size_t bar = key.rfind('|');
                const double per = std::atof(key.c_str() + bar + 1);
                counts[key.substr(0, bar)].push_back(std::strtod(line.c_str() + line.find(' ') + 1, nullptr) / per);
                key.clear();
            }
        }
    std::filesystem::remove_all(folder);
#endif
    return counts;
}

std::vector<int> sizesOf(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--sizes=", 8) == 0) {
            std::vector<int> sizes;
            for (const char *at = argv[i] + 8; *at;) {
                sizes.push_back(std::atoi(at));
                at = std::strchr(at, ',');
                if (!at) break;
                ++at;
            }
            return sizes;
        }
    return {1000, 10000, 100000};
}

bool hasFlag(int argc, char **argv, const char *flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return true;
    return false;
}

// Fewer rounds of the largest diagrams, whose rows take seconds.
int roundsOf(int size)
{
    return size >= 100000 ? 1 : 3;
}

void printRows(const char *kind, const std::vector<int> &sizes, const Measures &times, const Measures &instructions)
{
    for (const std::string &row : rowNames()) {
        for (int size : sizes) {
            const std::string key = keyOf(kind, row, size);
            const auto time = times.find(key);
            if (time == times.end()) continue;
            std::printf("%-5s %-22s %6d: %12.3f ms", kind, row.c_str(), size, median(time->second));
            if (const auto count = instructions.find(key); count != instructions.end())
                std::printf("  %14.0f instructions", median(count->second));
            std::printf("\n");
        }
    }
}

void printGrowth(const char *kind, const std::vector<int> &sizes, const Measures &times, const Measures &instructions)
{
    for (const std::string &row : rowNames())
        for (std::size_t i = 1; i < sizes.size(); ++i) {
            const std::string larger = keyOf(kind, row, sizes[i]), smaller = keyOf(kind, row, sizes[i - 1]);
            const auto time = growthOf(times, larger, smaller);
            if (!time) continue;
            std::printf("growth %s %s %d / %d: time %.2f", kind, row.c_str(), sizes[i], sizes[i - 1], *time);
            if (const auto count = growthOf(instructions, larger, smaller)) std::printf(", instructions %.2f", *count);
            std::printf(" (goal: %s)\n", growthGoal);
        }
}

void printPeerRatios(const std::vector<int> &sizes, const Measures &times)
{
    const struct {
        const char *mine, *peer, *what, *goal;
    } ratios[] = {
        {"open", "open", "open", "1.5 at most"},
        {"select all", "select all", "select all", "1.5 at most"},
        {"move all", "move all", "move all", "1.5 at most"},
        {"hover per motion", "hit test per point", "hover / itemAt", "1.5 at most"},
        {"delete all", "delete all", "delete all", "1.0 at most"},
    };
    for (int size : sizes) {
        if (size < 10000) continue;
        for (const auto &ratio : ratios) {
            const auto mine = times.find(keyOf("CAD", ratio.mine, size));
            const auto theirs = times.find(keyOf("Qt", ratio.peer, size));
            if (mine == times.end() || theirs == times.end() || median(theirs->second) <= 0) continue;
            std::printf("%d components: class diagram area / QGraphicsScene %s = %.2f (goal: %s)\n", size, ratio.what,
                        median(mine->second) / median(theirs->second), ratio.goal);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    const std::vector<int> sizes = sizesOf(argc, argv);
    const bool underCallgrind = hasFlag(argc, argv, "--counted");
    EditorSession session("bench-editorscale");
    Measures times;
    for (int size : sizes)
        for (int round = 0; round < roundsOf(size); ++round) {
            session.run(size, underCallgrind, times);
            if (!underCallgrind) runGraphicsScenePeer(classDiagram(size), session.hoverPoints(size), times);
        }
    if (underCallgrind) return 0;
    const Measures instructions =
        hasFlag(argc, argv, "--no-instructions") ? Measures() : countInstructions(argv[0], sizes);
    for (const char *kind : {"CAD", "STD", "Qt"}) printRows(kind, sizes, times, instructions);
    for (const char *kind : {"CAD", "STD"}) printGrowth(kind, sizes, times, instructions);
    printPeerRatios(sizes, times);
    return 0;
}
