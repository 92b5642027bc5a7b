#pragma once

// The build's version, its parts, the database letter and the build date, as the program
// shows them in banners and reports.

#include "foundation/text/string.h"

namespace pim {

class Q5Var;

struct VersionTexts {
    // "V<major>.<minor>.<maintenance>", with "-" and the database letter when one is known.
    String full;
    String major;
    String minor;
    String maintenance;
    // From Q5_dbms: "A" ingres, "B" informix, "D" sybase, "E" oracle, "F" sqlany, empty for
    // any other value, "?" when the variable is missing.
    String database;
    String buildDate;

    static VersionTexts make(const char *version, const char *buildDate, const Q5Var *dbms);
};

// This build's texts, made on first use from the current configuration.
const VersionTexts &versionTexts();

// "Name V... <tab> build date" (the first letter upper-cased); remembers the name.
String versionBanner(const char *programName);
// "Name V... finished"; a null name stands for the one the banner was given.
String versionFinished(const char *programName);

}  // namespace pim
