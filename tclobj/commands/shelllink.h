#pragma once

// Shortcut files for scripts: a ShellLink holds the shortcut's properties, createIt writes them
// as a desktop-entry file; the program reads such a file back with load.
//
// How the properties map to the file's keys: the path and the arguments (split as command
// lines are) make "Exec", the description is "Comment", the icon location "Icon", the working
// directory "Path"; the icon index, the hot key and the show mode, which desktop entries lack,
// are the extension keys "X-Pim-IconIndex", "X-Pim-Hotkey" and "X-Pim-ShowCmd".

#include "foundation/files/location.h"
#include "foundation/files/pathname.h"
#include "foundation/text/string.h"
#include "tclobj/objects/tclgcobject.h"

namespace pim {

class ShellLink {
public:
    enum ShowCommand { normal = 1, minimized = 2, maximized = 3 };

    virtual ~ShellLink() = default;

    // 0, or -1 with 210094 raised.
    int save(const PathName &file) const;
    // 0, or -1 with 210180 raised (a missing, damaged, oversized or irregular file).
    int load(const PathName &file);

    String arguments;
    String description;
    String hotkey;  // only the first character counts
    PathName iconLocation;
    int iconIndex = 0;
    PathName path;
    int showCmd = normal;
    Location workingDirectory{"."};
};

class TclShellLink : public TclGCObject, public ShellLink {
public:
    explicit TclShellLink(TclClass *cls) : TclGCObject(cls) {}

    static TclClass *shellLinkClass;
    static void registerShellLinkClass(Tcl_Interp *interp);
};

}  // namespace pim
