#pragma once

// The Tcl class LevelPath: a level path that scripts make ("LevelPath new /a/b"), build and
// compare; the paths ClientContext's createPath answers are objects of it. Named "@LevelPath"
// + serial + "&", never collected: a path lives until a script deletes it.

#include "foundation/text/string.h"
#include "repository/content/levelpath.h"
#include "repository/context/tcl/tclmembers.h"
#include "tclobj/objects/tclobject.h"

namespace pim {

inline constexpr char levelPathClassName[] = "LevelPath";
// A word naming a LevelPath object: 210036, or 210037 with "LevelPath".
using LevelPathWord = OwnWord<LevelPath, levelPathClassName>;

class TclLevelPath : public LevelPath, public TclObject {
public:
    // The path of the text (115002 raised for a text without "/").
    TclLevelPath(TclClass *cls, const String &text);
    ~TclLevelPath() override;

    void *castTo(const std::type_info &type) override;

    static TclClass *tclClass;
    static void registerClass();
};

}  // namespace pim
