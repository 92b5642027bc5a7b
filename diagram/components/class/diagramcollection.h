#pragma once

// The part of the class diagram's collection that opens the definition matrices of the classes
// it shows, one per class name, each in the image of its class symbol:
//
//     DiagramInfo *info = diagram.editMatrix(&symbolMatrix, "Order");   // null: not editable
//     ...
//     diagram.finishMatrix(info);                                      // saved, or removed
//
// A class's matrix is looked up in the diagram's system version and created there when it has
// none; the entry then stays while the class symbol comes and goes (release, reattach) until
// it is finished or the collection goes.

#include "foundation/text/string.h"
#include "orb/calls/orb_sequence.h"
#include "repository/interfaces.h"

#include <map>
#include <memory>
#include <string>

namespace pim {

class DiagramInfo;
class FIMatrix;

class DiagramCollection {
public:
    DiagramCollection(const String &fileType, const String &itemType);
    DiagramCollection(const DiagramCollection &) = delete;
    DiagramCollection &operator=(const DiagramCollection &) = delete;
    // Every entry goes (DiagramInfo's destructor).
    virtual ~DiagramCollection();

    // The image edits the class's matrix: the entry of a released one, reattached (251013), or
    // the system version's, found (251013) or created (251012). Null when the class's matrix is
    // already being edited here (251009), or when it can be neither found, created nor edited;
    // an entry whose reattach failed is dropped, so that the next request looks it up anew.
    DiagramInfo *editMatrix(FIMatrix *image, const String &className);
    // The image shows the class's matrix read-only: the entry's, the system version's, or the
    // one beside the class's declaration in the phase version. No matrix: the image is cleared
    // and the result is 0; else the image's load.
    int loadMatrix(FIMatrix *image, const String &className);
    // The entry is finished (saved, or a created released one removed) and goes: 0; -1, the
    // entry kept, when its save failed.
    int finishMatrix(DiagramInfo *info);

    void addInfo(const String &className, std::unique_ptr<DiagramInfo> info);
    // Takes the entry out without deleting it (null when there is none).
    std::unique_ptr<DiagramInfo> removeInfo(const String &className);
    void clearMatrices();
    // The entry moves to the class's new name (nothing when it is not held here).
    void renameInfo(const DiagramInfo *info, const String &className);
    DiagramInfo *findInfo(const String &className) const;
    // The matrices open here, for the files a rename must leave to the diagram.
    void appendOpenMatrices(ORB_Sequence<Diagram> &files) const;

    void setConfigVersion(const ConfigVersion &configVersion) { configVersion_ = configVersion; }
    void setSystemVersion(const SystemVersion &systemVersion) { systemVersion_ = systemVersion; }
    // The phase the classes are declared in; the current one when the diagram was made.
    void setPhaseVersion(const PhaseVersion &phaseVersion) { phaseVersion_ = phaseVersion; }
    const ConfigVersion &configVersion() const { return configVersion_; }
    const PhaseVersion &phaseVersion() const { return phaseVersion_; }
    const SystemVersion &systemVersion() const { return systemVersion_; }
    const String &fileType() const { return fileType_; }
    const String &itemType() const { return itemType_; }

private:
    DiagramInfo *reattachInfo(FIMatrix *image, const String &className);
    DiagramInfo *openInfo(FIMatrix *image, const String &className);
    Matrix findMatrix(const SystemVersion &holder, const String &className);
    Matrix declaredMatrix(const String &className);
    void report(int number, const String &className);

    ConfigVersion configVersion_;
    PhaseVersion phaseVersion_;
    SystemVersion systemVersion_;
    String fileType_;
    String itemType_;
    std::map<std::string, std::unique_ptr<DiagramInfo>> matrices_;
};

}  // namespace pim
