#pragma once

// The editor area of class diagrams ("cad"). It keeps the multiplicity kinds that new
// associations receive and the configuration and system versions the diagram is edited in, each
// mirrored in the collection (every setter writes both; the area never reads the copies back).
// A successful rename moves it to the client's current system version. Scripts ask it to
// prepare and lay out the class symbols again, and to fold or unfold the selected classes.

#include "diagram/editor/editorarea.h"
#include "repository/interfaces.h"

namespace pim {

class CADCompCollection;

class CADArea : public EditorArea {
public:
    CADArea(MsGuiParent *parent, const String &name);
    ~CADArea() override;
    void *castTo(const std::type_info &type) override;

    // The editor area's rename, then the system version of the client's context: 0, or -1
    // with the versions unchanged.
    int changeName(const Item &item, const String &newName, int useOld, const ConfigVersion &context) override;
    // The selected nodes (non-zero) or every node prepared and laid out again; nothing is
    // marked modified.
    void updateEditorComponents(int selectedOnly) override;
    // Class symbols fold; a selection without one is refused with 250018.
    int isFoldable(EditorComponent *component) override;
    int foldRefusedMessage() override;
    // Folds (non-zero) or unfolds the selected classes as one undoable edit: 0, or -1 with the
    // reasons raised (the running command cannot end, the diagram is read-only, no class is
    // selected) and the undo command, the diagram and the modified flag as they were.
    int changeClassesFoldState(int fold);

    const String &currentStartMultiplicity() const { return startMultiplicity_; }
    void setCurrentStartMultiplicity(const String &kind);
    const String &currentEndMultiplicity() const { return endMultiplicity_; }
    void setCurrentEndMultiplicity(const String &kind);
    const ConfigVersion &configVersion() const { return configVersion_; }
    void setConfigVersion(const ConfigVersion &version);
    const SystemVersion &systemVersion() const { return systemVersion_; }
    void setSystemVersion(const SystemVersion &version);

    CADCompCollection *cadCollection() const;

private:
    String startMultiplicity_;
    String endMultiplicity_;
    ConfigVersion configVersion_;
    SystemVersion systemVersion_;
};

}  // namespace pim
