#pragma once

// The customisation files of a client context's position: kept in the repository by a custom
// level (the project, a configuration, phase or system version) and in the installation
// directories under each home location. A file is named by a name and a type (the base name
// and the extension in the installation); a location names the installation's subdirectory:
// "bin", "bitmaps", "etc", "reports", "tcl" or "templates".
//
// Levels of the "At" operations: 2 to 5 the custom level of that position, 0 and 1 the
// installation, any other number nothing. Nothing here changes the context.
//
// Messages (ERROR): 115020 the file is nowhere, 115021 an unknown location, 115022 a download,
// copy or read failed; the remote calls' and file operations' own messages stay beside them.
// A failed download or copy leaves the target as it was; temporary files are made with O_EXCL
// and mode 0600 and always removed.

#include "foundation/files/pathname.h"
#include "foundation/text/string.h"
#include "repository/interfaces.h"

namespace pim {

class ClientContext;

class CustomFiles {
public:
    explicit CustomFiles(ClientContext &context) : context_(context) {}

    // The file the repository finds for the custom level of the current depth, null at
    // depths 0 and 1.
    CustomFileVersion search(const String &name, const String &type) const;
    // Along the levels, else from the installation: 0, or -1 (115022; 115020 when the
    // installation has none either).
    int downLoad(const String &name, const String &type, const String &location, const PathName &target) const;
    // 0, or -1: without a message when the level or the installation has no such file.
    int downLoadAt(int level, const String &name, const String &type, const String &location,
                   const PathName &target) const;
    // The whole file as text, through a temporary file: 0 or -1.
    int contents(const String &name, const String &type, const String &location, String &text) const;
    int contentsAt(int level, const String &name, const String &type, const String &location, String &text) const;
    // 1 or 0; the installation is asked only with `alsoInstallation` set.
    int exists(const String &name, const String &type, const String &location, int alsoInstallation) const;
    int existsAt(int level, const String &name, const String &type, const String &location) const;
    // One custom file version into the target: 0, or -1 after 115022.
    static int downLoadVersion(const CustomFileVersion &version, const String &name, const String &type,
                               const PathName &target);

private:
    // The installation's file of the location: false after 115021 for an unknown location.
    static bool installationFile(const String &location, const String &name, const String &type, bool &found,
                                 PathName &path);
    template <class Fetch> int fetchContents(const String &name, const String &type, String &text, Fetch fetch) const;

    ClientContext &context_;
};

}  // namespace pim
