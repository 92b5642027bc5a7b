#pragma once

// Files of the installation (bitmaps, programs, configuration and message files, reports,
// templates, scripts), found by searching one subdirectory of each home location in turn. The
// home locations default to the installation directory Q5_home; the customisation layer puts
// the selected modules' directories there. Directory listings are read once and kept, so a
// file added later is found only after flushCache.

#include "foundation/files/location.h"
#include "foundation/files/pathname.h"
#include "foundation/containers/vtlist.h"

namespace pim {

class Q5_PathName : public PathName {
public:
    // The first home location whose `subdirectory` holds the file; when none does, the
    // relative path subdirectory/base.extension with found() false. Never fails.
    Q5_PathName(const Location &subdirectory, const String &base, const String &extension);

    bool found() const { return found_; }

    // Replaces the home locations by copies of `homes`.
    static void setHomes(const VtList<Location> &homes);
    // The home locations searched, in order (empty until the first search or setHomes).
    static const VtList<Location> &homes();
    // Forgets every directory listing.
    static void flushCache();

private:
    bool found_ = false;
};

class Q5_BmName : public Q5_PathName {
public:
    Q5_BmName(const String &base, const String &extension) : Q5_PathName(Location::bitmaps(), base, extension) {}
};

class Q5_BinName : public Q5_PathName {
public:
    Q5_BinName(const String &base, const String &extension) : Q5_PathName(Location::bin(), base, extension) {}
};

class Q5_EtcName : public Q5_PathName {
public:
    Q5_EtcName(const String &base, const String &extension) : Q5_PathName(Location::etc(), base, extension) {}
};

class Q5_RepName : public Q5_PathName {
public:
    Q5_RepName(const String &base, const String &extension) : Q5_PathName(Location::reports(), base, extension) {}
};

class Q5_TplName : public Q5_PathName {
public:
    Q5_TplName(const String &base, const String &extension) : Q5_PathName(Location::templates(), base, extension) {}
};

class Q5_TclName : public Q5_PathName {
public:
    Q5_TclName(const String &base, const String &extension) : Q5_PathName(Location::tcl(), base, extension) {}
};

// The message file of a catalogue module: etc/message/<module>.message.
class Q5_MsgName : public Q5_PathName {
public:
    explicit Q5_MsgName(int module);
};

}  // namespace pim
