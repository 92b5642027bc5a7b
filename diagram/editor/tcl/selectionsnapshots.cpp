#include "diagram/editor/tcl/selectionsnapshots.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/editor/editorarea.h"
#include "diagram/editor/editormessages.h"
#include "diagram/editor/tcl/extconnector.h"
#include "tclobj/objects/tclmembers.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pim {

namespace {

// One area's snapshots, in the order the member answered their names.
class SnapshotList : public SnapshotOwner {
public:
    SnapshotList() = default;
    SnapshotList(const SnapshotList &) = delete;
    SnapshotList &operator=(const SnapshotList &) = delete;
    ~SnapshotList() { ExtSnapshot::deleteAll(snapshots_); }

    void append(ExtComponent *snapshot)
    {
        if (snapshot) snapshots_.append(snapshot);
    }
    void letGo(ExtSnapshot *snapshot) override { snapshots_.remove(static_cast<ExtComponent *>(snapshot)); }
    const VtList<ExtComponent> &snapshots() const { return snapshots_; }

private:
    VtList<ExtComponent> snapshots_;  // owned
};

// Never destroyed: lists still kept at exit stay reachable, and no snapshot is deleted after
// the interpreter and the object registry have gone.
std::unordered_map<std::string, std::unique_ptr<SnapshotList>> &selectionSnapshots()
{
    static auto *lists = new std::unordered_map<std::string, std::unique_ptr<SnapshotList>>();
    return *lists;
}

// A component to snapshot, taken from the selection before any snapshot is made: a snapshot's
// promoter may run a script that changes the selection or deletes components.
struct Selected {
    FIComponent *component;
    std::weak_ptr<const void> life;
    FIConnector *connector;  // for an ExtConnector, else null
};

void addSelected(std::vector<Selected> &selected, FIComponent *component, FIConnector *connector = nullptr)
{
    selected.push_back({component, component->lifetime(), connector});
}

// The selection in snapshot order; false when a node could not open what it contains for
// editing (it raised its own messages).
bool collectSelection(CompCollection &collection, int edit, std::vector<Selected> &selected)
{
    bool opened = true;
    for (EditorComponent *node : collection.selectedNodes()) {
        addSelected(selected, node->fiComponent());
        VtList<FIComponent> inside;
        int open = edit;
        node->containedComponents(inside, open);
        if (edit && !open) opened = false;
        for (FIComponent *component : inside) addSelected(selected, component);
    }
    for (EditorConnector *connector : collection.selectedConnectors()) addSelected(selected, connector, connector);
    for (EditorComponent *node : collection.selectedConnectedNodes()) addSelected(selected, node->fiComponent());
    return opened;
}

void fillList(SnapshotList &list, const std::vector<Selected> &selected)
{
    for (const Selected &target : selected) {
        if (target.life.expired()) continue;
        ExtComponent *made =
            target.connector
                ? ExtSnapshot::makeFilled(ExtConnector::tclClass, target.connector, &ExtConnector::setConnector)
                : ExtSnapshot::makeFilled(ExtComponent::tclClass, target.component, &ExtComponent::setComponent);
        ExtSnapshot::keep(nullptr, &list, made);
        list.append(made);
    }
}

int takeSnapshots(TclObject *object, int argc, const char **argv, int edit)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    EditorArea *area = receiverOf<EditorArea>(object);
    if (!area) return TCL_ERROR;
    const std::string name = object->getName();
    releaseSelectionSnapshots(name.c_str());
    // Opening contents for editing would lock what a read-only diagram can never save.
    if (edit && area->readOnly()) {
        ExceptionHandler::current()->raise(ERROR, editormessages::diagramReadOnly);
        return TCL_ERROR;
    }
    std::vector<Selected> selected;
    bool opened = true;
    if (CompCollection *collection = area->collection()) {
        if (!area->readOnly()) collection->commitAll();
        opened = collectSelection(*collection, edit, selected);
    }
    if (!opened) return TCL_ERROR;
    auto list = std::make_unique<SnapshotList>();
    fillList(*list, selected);
    // A promoter's script may have deleted the area (its window goes when the loop is idle).
    if (!TclObject::isLive(object) || !object->hasCommand()) return TCL_ERROR;
    if (edit) area->markModified();
    setNameList(list->snapshots());
    selectionSnapshots()[name] = std::move(list);
    return TCL_OK;
}

}  // namespace

int getSelectedComponentsMember(TclObject *area, int argc, const char **argv)
{
    return takeSnapshots(area, argc, argv, 0);
}

int editSelectedComponentsMember(TclObject *area, int argc, const char **argv)
{
    return takeSnapshots(area, argc, argv, 1);
}

int releaseSelectedComponentsMember(TclObject *area, int argc, const char **argv)
{
    if (argc != 2) return wrongArgsError(argv[0], argv[1]);
    releaseSelectionSnapshots(area->getName());
    return TCL_OK;
}

void releaseSelectionSnapshots(EditorArea &area)
{
    if (const char *name = tclNameOrEmpty(&area); *name) releaseSelectionSnapshots(name);
}

void releaseSelectionSnapshots(const char *areaName)
{
    auto &lists = selectionSnapshots();
    auto found = lists.find(areaName);
    if (found == lists.end()) return;
    // Out of the registry before the snapshots go: their Tcl destructors may take snapshots anew.
    std::unique_ptr<SnapshotList> list = std::move(found->second);
    lists.erase(found);
}

}  // namespace pim
