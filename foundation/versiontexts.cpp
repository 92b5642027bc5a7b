/*
 * Splits the build's version text into its parts, adds a letter for the configured database and
 * words the program's start and finish lines. versionTexts() builds the parts once, and both lines
 * draw on them. versionBanner also stores the program name that versionFinished falls back on.
 */
#include "foundation/versiontexts.h"

#include "foundation/configuration/q5environment.h"

#include <cctype>
#include <cstring>
#include <string>

namespace pim {

namespace {

String rememberedName;

String databaseLetter(const Q5Var *dbms)
{
    if (!dbms) return String("?");
    static const struct {
        const char *system;
        const char *letter;
    } letters[] = {{"ingres", "A"}, {"informix", "B"}, {"sybase", "D"}, {"oracle", "E"}, {"sqlany", "F"}};
    for (const auto &entry : letters)
        if (dbms->value() == entry.system) return String(entry.letter);
    return String();
}

String capitalised(const String &text)
{
    String result(text);
    // The casts to unsigned char keep bytes above 127 within the range that islower and toupper
    // accept.
    if (!result.isEmpty() && std::islower(static_cast<unsigned char>(result.text()[0])))
        result[0u] = static_cast<char>(std::toupper(static_cast<unsigned char>(result.text()[0])));
    return result;
}

}  // namespace

VersionTexts VersionTexts::make(const char *version, const char *buildDate, const Q5Var *dbms)
{
    VersionTexts texts;
    const std::string full(version);
    const size_t first = full.find('.');
    const size_t last = full.rfind('.');
    if (first != std::string::npos && !full.empty()) {
        // The leading letter is skipped: "V1.2.3" has its dots at 2 and 4 and gives "1", "2" and
        // "3". With a single dot, as in "V1.2", minor stays empty and maintenance is "2". Without
        // a dot all three stay empty.
        texts.major = String(full.substr(1, first - 1));
        texts.minor = first < last ? String(full.substr(first + 1, last - first - 1)) : String();
        texts.maintenance = String(full.substr(last + 1));
    }
    texts.database = databaseLetter(dbms);
    texts.full = String(version);
    // With oracle configured, "V1.2.3" becomes "V1.2.3-E".
    if (!(texts.database == "?")) texts.full = texts.full + "-" + texts.database;
    texts.buildDate = String(buildDate);
    return texts;
}

const VersionTexts &versionTexts()
{
    // Fixed at the first call, so later changes to Q5_dbms have no effect. The date and time are
    // those of compiling this source file.
    static const VersionTexts texts =
        VersionTexts::make(PIM_VERSION_TEXT, __DATE__ " " __TIME__, Q5Environment::current()->find("Q5_dbms"));
    return texts;
}

String versionBanner(const char *programName)
{
    rememberedName = String(programName);
    return capitalised(rememberedName + " " + versionTexts().full + "\t" + versionTexts().buildDate);
}

String versionFinished(const char *programName)
{
    // A null name before any banner leaves the name empty.
    const String name = programName ? String(programName) : rememberedName;
    return capitalised(name + " " + versionTexts().full + " finished");
}

}  // namespace pim
