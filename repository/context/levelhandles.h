#pragma once

// The objects of the six levels of a position in the repository, found by their names or taken
// from objects, and the level paths written from them. A client context resolves a new
// position into a copy of its own handles and takes the copy only when every level resolved,
// so that a failed change leaves it where it stood.
//
// The text form of each level's name, as the level path holds it:
//   1 the corporate's name            2 the project's name
//   3 config name ":" version number  4 phase name "." phase type
//   5 system name "." system type     6 item names joined by ":" "." file type

#include "foundation/text/string.h"
#include "repository/content/levelpath.h"
#include "repository/interfaces.h"

namespace pim {

struct LevelHandles {
    Corporate corporate;
    Project project;
    ConfigVersion configVersion;
    PhaseVersion phaseVersion;
    SystemVersion systemVersion;
    FileVersion fileVersion;

    // The object of a level 1 to 6 as a controlled object; null for an unset level or any
    // other number.
    ControlledObject at(int level) const;
    // The handles of the levels from `level` down to 6 become null (any other number: none).
    void clearFrom(int level);
    // The level's handle takes the object narrowed to the level's class (null for another
    // class); any other level number changes nothing.
    void put(int level, const ORB_object &object);

    // Finds the object of the level by the text form of its name through the object of the
    // level above: 0, or -1 with the level's message (115003, 115011 to 115019, 115024) or
    // with the messages of the remote call alone. The level's handle changes only on success.
    int findByName(int level, const String &name);
    // Takes the object for the level, narrowed to the level's class, and loads its state: 0,
    // or -1 after 115003 (another class, no state) or, for a file reference at level 6, an
    // INTERNAL message. The handle is assigned before it is checked.
    int setById(int level, const ControlledObject &object);

    // The path of names of the levels set from the corporate down to the first unset one: 0,
    // or -1 without a message when a version lacks its level (the path unchanged).
    int buildPath(LevelPath &path) const;
    // The identifier texts of the levels set from the corporate down to the first unset one.
    LevelPath idPath() const;
};

// The text form of an object's identifier; of the nil identifier for a null handle.
String identifierText(const ORB_object &object);

}  // namespace pim
