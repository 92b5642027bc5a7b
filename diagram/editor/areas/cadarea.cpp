/*
 * Adapts the general editor area to class diagrams. The constructor hands the base a collection
 * and a rule checker, and cadCollection gives the typed view of that collection through which the
 * setters pass on multiplicity kinds and versions. Folding runs as a command object, which becomes
 * the undo command only after it has succeeded.
 */
#include "diagram/editor/areas/cadarea.h"

#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/knowledge/checks/cadcheck.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/editor/commands/nodes/changefoldstate.h"
#include "diagram/editor/editormessages.h"
#include "diagram/image/graph/finode.h"
#include "repository/content/levelcontext.h"

namespace pim {

CADArea::CADArea(MsGuiParent *parent, const String &name) : EditorArea(parent, name)
{
    adoptDiagram(std::make_unique<CADCompCollection>(displayResources()), std::make_unique<CADCheck>(), "cad");
    initCADKnowledge();
    initCDMKnowledge();
}

CADArea::~CADArea()
{
    releaseDiagram();
}

void *CADArea::castTo(const std::type_info &type)
{
    return castToSelfOr<CADArea, EditorArea>(this, type);
}

CADCompCollection *CADArea::cadCollection() const
{
    // The unchecked cast relies on the constructor having adopted a CADCompCollection; a null
    // collection stays null, which the setters test for.
    return static_cast<CADCompCollection *>(collection());
}

int CADArea::changeName(const Item &item, const String &newName, int useOld, const ConfigVersion &context)
{
    // A failed base rename returns before the system version is touched. Without a client context
    // the version is reset to a default SystemVersion, not left at its former value.
    if (EditorArea::changeName(item, newName, useOld, context) != 0) return -1;
    LevelContext *client = LevelContext::global();
    setSystemVersion(client ? client->currentSystem() : SystemVersion());
    return 0;
}

void CADArea::updateEditorComponents(int selectedOnly)
{
    CompCollection *classes = collection();
    if (!classes) return;
    auto refresh = [](EditorComponent *component) {
        if (!component) return;
        component->prepare();
        component->relayout();
    };
    if (selectedOnly) {
        for (EditorComponent *each : classes->selectedNodes()) refresh(each);
        return;
    }
    // The cast yields null for a node that is no EditorComponent, and refresh skips it.
    for (FINode *each : classes->nodes()) refresh(rttiCast<EditorComponent>(each));
}

int CADArea::isFoldable(EditorComponent *component)
{
    return rttiCast<ClassSymbol>(component) ? 1 : 0;
}

int CADArea::foldRefusedMessage()
{
    return editormessages::noClassToFold;
}

int CADArea::changeClassesFoldState(int fold)
{
    if (endCurrentCommand(1, 0) != 0) return -1;
    auto command = std::make_unique<ChangeFoldState>(this);
    // Until apply returns 0 the command is owned here, so this early return destroys it and leaves
    // the previous undo command in place. Ownership moves on the next line, after which command is
    // empty.
    if (command->apply(fold) != 0) return -1;
    setUndoCommand(std::move(command));
    markModified();
    hitTest(lastPointer(), 0, 1);
    updatePossibleOperations();
    return 0;
}

void CADArea::setCurrentStartMultiplicity(const String &kind)
{
    // The member is written first and unconditionally, so the choice is kept even while there is
    // no collection to receive it.
    startMultiplicity_ = kind;
    if (CADCompCollection *classes = cadCollection()) classes->startMultiplicityKind = kind;
}

void CADArea::setCurrentEndMultiplicity(const String &kind)
{
    endMultiplicity_ = kind;
    if (CADCompCollection *classes = cadCollection()) classes->endMultiplicityKind = kind;
}

void CADArea::setConfigVersion(const ConfigVersion &version)
{
    configVersion_ = version;
    if (CADCompCollection *classes = cadCollection()) classes->setConfigVersion(configVersion_);
}

void CADArea::setSystemVersion(const SystemVersion &version)
{
    systemVersion_ = version;
    if (CADCompCollection *classes = cadCollection()) classes->setSystemVersion(systemVersion_);
}

}  // namespace pim
