/*
 * Keeps configuration variables in a hash table keyed by normalised name and moves them between
 * text files, the command line and the process configuration. File lines, set calls and arguments
 * all end in define, which lets the mode of the variable already present decide whether it may
 * change. The process configuration hangs on one file-wide pointer, filled by current on first use
 * and exchanged by setCurrent. Saving rereads the user's file and lays the changed variables over
 * it.
 */
#include "foundation/configuration/q5environment.h"

#include "foundation/configuration/environ.h"
#include "foundation/files/pathname.h"
#include "foundation/configuration/q5ubenvironment.h"
#include "foundation/files/wholefile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace pim {

namespace {

Q5Environment *currentEnvironment = nullptr;

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isConfigurationName(const String &name)
{
    // The bare prefix "Q5_" is not a name: at least one character must follow.
    return name.length() > 3 && std::strncmp(name.text(), "Q5_", 3) == 0;
}

const char *skipSpace(const char *p)
{
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    return p;
}

}  // namespace

long Q5Var::intValue() const
{
    // strtol, unlike atol, is defined for numbers beyond the range: it gives the nearest end.
    return std::strtol(value_.text(), nullptr, 10);
}

double Q5Var::floatValue() const
{
    return std::atof(value_.text());
}

const char *Q5Var::modeName(int mode)
{
    switch (mode) {
        case RO: return "RO";
        case PW: return "PW";
        case PO: return "PO";
        default: return "RW";
    }
}

int Q5Var::modeFromName(const char *name)
{
    for (int mode : {RO, PW, PO})
        if (std::strcmp(name, modeName(mode)) == 0) return mode;
    return RW;
}

Q5Environment::Q5Environment() : HashTable(128) {}

Q5Environment::Q5Environment(const Q5Environment &other) : HashTable(other)
{
    copyElements(1);
}

Q5Environment &Q5Environment::operator=(const Q5Environment &other)
{
    // Without this test a self-assignment would destroy the very variables it is about to copy.
    if (this != &other) {
        HashTable::clear(1);
        HashTable::operator=(other);
        copyElements(1);
    }
    return *this;
}

Q5Environment::~Q5Environment()
{
    // Must happen here: virtual calls made from HashTable's own destructor would no longer reach
    // this class's destroyElement.
    HashTable::clear(1);
}

std::uint32_t Q5Environment::hash(const void *key) const
{
    return static_cast<const String *>(key)->hash();
}

const void *Q5Environment::keyOf(const void *element) const
{
    // The key is the name inside the variable itself, so it lives as long as the element. Q5Var
    // has no setter for it; a changed name would no longer match its slot.
    return &static_cast<const Q5Var *>(element)->name();
}

bool Q5Environment::equalKeys(const void *key1, const void *key2) const
{
    // An exact comparison, in step with hash. Differences of case are removed earlier, by
    // normalName, so lookups have to go through find or define.
    return *static_cast<const String *>(key1) == *static_cast<const String *>(key2);
}

void *Q5Environment::copyElement(const void *element, int) const
{
    return new Q5Var(*static_cast<const Q5Var *>(element));
}

void Q5Environment::destroyElement(void *element, int) const
{
    delete static_cast<Q5Var *>(element);
}

String Q5Environment::normalName(const String &name)
{
    if (!isConfigurationName(name)) return name;
    // Names are mostly written in lower case: those go back as they are, looked at once up to
    // their '=' and never copied; the others are lowered from their first capital on.
    const char *text = name.text();
    const unsigned length = name.length();
    unsigned first = 3;
    while (first < length && text[first] != '=' && !std::isupper(static_cast<unsigned char>(text[first]))) ++first;
    // For "Q5_lcType=AbC" the scan stops at index 5, the 'T', and the result is "Q5_lctype=AbC":
    // text after the '=' keeps its case, so a whole "name=value" entry can be passed.
    if (first == length || text[first] == '=') return name;
    String normal(name);
    for (unsigned i = first; i < length && text[i] != '='; ++i)
        normal[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return normal;
}

Q5Var *Q5Environment::find(const String &name) const
{
    String key = normalName(name);
    return static_cast<Q5Var *>(elementAt(findSlot(&key)));
}

Q5Var *Q5Environment::find(const String &name, const String &qualifier) const
{
    // The joined name is normalised as a whole, so "Q5_font" with "VB" finds Q5_font__vb.
    if (!qualifier.isEmpty())
        if (Q5Var *qualified = find(name + "__" + qualifier)) return qualified;
    return find(name);
}

Q5Var *Q5Environment::define(const String &name, const String &value, int mode, bool fromFile)
{
    String key = normalName(name);
    // An empty slot is also the place insertAt uses below, so nothing may alter the table between
    // the two calls.
    int slot = findSlot(&key);
    if (auto var = static_cast<Q5Var *>(elementAt(slot))) {
        if (var->mode() == Q5Var::RO || var->mode() == Q5Var::PO || (var->mode() == Q5Var::PW && fromFile))
            return nullptr;
        // The new mode comes with the value: setting an RW variable with mode RO succeeds once,
        // and every later define of it is refused.
        var->setValue(value, mode);
        return var;
    }
    auto var = new Q5Var(key, value, mode);
    insertAt(slot, var);
    return var;
}

void Q5Environment::removeAll()
{
    // The slots stay: a load removes everything and then defines a hundred variables again,
    // which would otherwise grow the table from four slots by doubling six times.
    destroyAll(1);
}

int Q5Environment::set(const String &name, const String &value, int mode)
{
    Q5Var *var = define(name, value, mode, false);
    if (!var) return -1;
    var->setChanged(true);
    // A program change after a command-line setting is meant to be saved again. It also means
    // markFromCommandLine has to come after set, as in applyArguments.
    var->setFromCommandLine(false);
    return 0;
}

int Q5Environment::set(const String &name, const String &qualifier, const String &value, int mode)
{
    // Goes through the virtual three-argument set, so a subclass overriding only that one still
    // handles qualified and integer settings.
    return set(name + "__" + qualifier, value, mode);
}

int Q5Environment::setInt(const String &name, int value, int mode)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return set(name, String(text), mode);
}

int Q5Environment::setInt(const String &name, const String &qualifier, int value, int mode)
{
    return setInt(name + "__" + qualifier, value, mode);
}

void Q5Environment::markFromCommandLine(const String &name)
{
    if (Q5Var *var = find(name)) var->setFromCommandLine(true);
}

bool Q5Environment::defineLine(const char *line)
{
    if (line[0] == '#' || line[0] == '%') return false;
    const char *p = skipSpace(line);
    const char *nameStart = p;
    while (isNameCharacter(*p)) ++p;
    String name(nameStart, int(p - nameStart));
    if (name.isEmpty()) return false;
    p = skipSpace(p);
    if (*p != '=') return false;
    p = skipSpace(p + 1);
    const char *valueStart = p;
    // The first ';' ends the value: "Q5_x=a;b;RO" gives value "a", and the mode text "b", being
    // unknown, gives RW.
    const char *separator = std::strchr(p, ';');
    const char *valueEnd = separator ? separator : p + std::strlen(p);
    // Blanks before a ';' belong to the value; at the end of the line they do not.
    if (!separator)
        while (valueEnd > valueStart && std::isspace(static_cast<unsigned char>(valueEnd[-1]))) --valueEnd;
    int mode = Q5Var::RW;
    if (separator) {
        const char *modeStart = skipSpace(separator + 1);
        const char *modeEnd = modeStart;
        while (std::isalpha(static_cast<unsigned char>(*modeEnd))) ++modeEnd;
        mode = Q5Var::modeFromName(String(modeStart, int(modeEnd - modeStart)).text());
    }
    if (!isConfigurationName(name)) return false;
    return define(name, String(valueStart, int(valueEnd - valueStart)), mode, true) != nullptr;
}

int Q5Environment::readFile(const PathName &path)
{
    std::string text;
    if (readWholeFile(path.path(), text) != 0) return -1;
    defineLines(text);
    return 0;
}

void Q5Environment::defineLines(std::string_view text)
{
    // Each line whole, however long: a part of a line is never read as a definition.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // defineLine needs a terminated string, which a piece of a view is not. A '\r' left from a
        // CRLF line end is dropped there as a trailing blank, or ends the letters of the mode.
        defineLine(std::string(text.substr(start, end - start)).c_str());
        start = end + 1;
    }
}

bool Q5Environment::isStorable(const String &name, const String &value)
{
    for (unsigned i = 0; i < name.length(); ++i)
        if (!isNameCharacter(name.text()[i])) return false;
    return std::strpbrk(value.text(), "\n\r;") == nullptr;
}

int Q5Environment::writeFile(const PathName &path) const
{
    std::vector<const Q5Var *> vars;
    Q5EnvIter iter(*this);
    // A variable the file could not hold as it is never reaches it.
    for (Q5Var *var = iter.first(); var; var = iter.next())
        if (isStorable(var->name(), var->value())) vars.push_back(var);
    // The table yields hash order; sorting makes the file's order depend on the names alone.
    std::sort(vars.begin(), vars.end(), [](const Q5Var *a, const Q5Var *b) { return a->name() < b->name(); });

    std::FILE *file = std::fopen(path.path(), "w");
    if (!file) return -1;
    bool written = true;
    for (const Q5Var *var : vars)
        if (std::fprintf(file, "%s=%s;%s\n", var->name().text(), var->value().text(), Q5Var::modeName(var->mode())) < 0)
            written = false;
    // Output is buffered, so a full disk may show up only when fclose flushes.
    if (std::fclose(file) != 0) written = false;
    return written ? 0 : -1;
}

int Q5Environment::save()
{
    Q5UserEnvPart user;
    // The result is ignored on purpose: if the file does not exist yet, user stays empty and
    // writeFile creates it.
    user.readFile(user.path());
    Q5EnvIter iter(*this);
    // Uses define rather than set, because the user part's set would also write to the process
    // environment. Passing false lets a change replace a PW line of the file.
    for (Q5Var *var = iter.first(); var; var = iter.next())
        if (var->changed() && !var->fromCommandLine()) user.define(var->name(), var->value(), var->mode(), false);
    return user.writeFile(user.path());
}

Q5Environment *Q5Environment::current()
{
    if (!currentEnvironment) {
        auto environment = new Q5UBEnvironment;
        // Installed before loading, so that anything loading asks for sees this one rather
        // than making another.
        currentEnvironment = environment;
        environment->load();
        // Exported to the process environment, where setlocale with an empty locale name looks.
        // This happens only for a configuration made here, not for one installed by setCurrent.
        if (Q5Var *ctype = environment->find("Q5_lc_ctype")) Environ::set("LC_CTYPE", ctype->value().text());
        if (Q5Var *collate = environment->find("Q5_lc_collate")) Environ::set("LC_COLLATE", collate->value().text());
    }
    return currentEnvironment;
}

Q5Environment *Q5Environment::setCurrent(Q5Environment *environment)
{
    Q5Environment *previous = currentEnvironment;
    // Installing null makes the next call of current build and load a new configuration.
    currentEnvironment = environment;
    return previous;
}

int Q5Environment::applyArguments(int &argc, char **argv)
{
    // Kept arguments move down in place; kept never exceeds i, so no unread entry is overwritten.
    // From "prog -Q5_a=v +Q5_b -- -Q5_c" remain "prog -- -Q5_c", with argc 3 and 2 returned.
    int kept = 0;
    int taken = 0;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        const char *argument = argv[i];
        if (options && std::strcmp(argument, "--") == 0) options = false;
        const bool on = argument[0] == '+';
        // The first character is tested before argument + 1 is read, so an empty argument is kept
        // without reading past its end.
        if (!options || (!on && argument[0] != '-') || std::strncmp(argument + 1, "Q5_", 3) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        String name;
        String value;
        const char *equals = std::strchr(argument, '=');
        if (on) {
            name = argument + 1;
            value = "1";
        } else if (equals) {
            name = String(argument + 1, int(equals - argument - 1));
            value = equals + 1;
        } else {
            name = argument + 1;
            value = "0";
        }
        Q5Environment *environment = current();
        // A refused set, as on an RO variable, leaves the flag alone, yet the argument is still
        // removed and counted.
        if (environment->set(name, value, Q5Var::PW) == 0) environment->markFromCommandLine(name);
        ++taken;
    }
    // Keeps the convention that argv[argc] is null; when nothing was taken, the old terminator
    // still stands.
    if (kept < argc) argv[kept] = nullptr;
    argc = kept;
    return taken;
}

}  // namespace pim
