#include "foundation/configuration/q5ubenvironment.h"

#include "foundation/configuration/environ.h"
#include "foundation/files/makedirectories.h"
#include "foundation/configuration/userinfo.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pim {

int Q5FileEnvironment::load()
{
    removeAll();
    return readFile(path_);
}

// From the kernel's link to the program's file.
std::string Q5BaseEnvPart::programDirectory()
{
    char path[4096];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    std::string text(path, static_cast<size_t>(length));
    size_t slash = text.rfind('/');
    return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

String Q5BaseEnvPart::defaultHome()
{
    std::string installed = programDirectory() + "/../share";
    if (isDirectory(installed + "/etc")) return String(installed.c_str());
    return String(PIM_SOURCE_SHARE_DIR);
}

void Q5BaseEnvPart::loadDefaults()
{
    for (int i = 0; i < q5DefaultCount; ++i) define(q5Defaults[i].name, q5Defaults[i].value, Q5Var::RW, true);
}

void Q5BaseEnvPart::loadProcessEnvironment()
{
    EnvironIter iter;
    for (const char *entry = iter.first(); entry; entry = iter.next())
        if (std::strncmp(entry, "Q5_", 3) == 0) defineLine(normalName(entry).text());
}

int Q5BaseEnvPart::load()
{
    removeAll();
    loadDefaults();
    loadProcessEnvironment();
    Q5Var *home = find("Q5_home");
    if (!home && owner_) home = owner_->userPart().find("Q5_home");
    String homeText = home ? home->value() : defaultHome();
    if (!home) define("Q5_home", homeText, Q5Var::RW, true);
    return readFile(PathName(homeText, "etc", "q5env", "q5env"));
}

Q5UserEnvPart::Q5UserEnvPart() : Q5FileEnvironment(fileName()) {}

PathName Q5UserEnvPart::fileName()
{
    // The name as it is written, then as a store that upper-cases names would hold it.
    const char *named = Environ::getExact("Quill5UserEnv");
    if (!named) named = Environ::get("Quill5UserEnv");
    if (named && *named) return PathName(withoutModeSuffix(named));
    return PathName(getHomeDir(), "Quill5UserEnv", "txt");
}

int Q5UserEnvPart::set(const String &name, const String &value, int mode)
{
    if (Q5Environment::set(name, value, mode) != 0) return -1;
    String processValue = value + ";" + Q5Var::modeName(mode);
    Environ::set(normalName(name).text(), processValue.text());
    return 0;
}

Q5UBEnvironment::Q5UBEnvironment()
    : base_(std::make_unique<Q5BaseEnvPart>(this)), user_(std::make_unique<Q5UserEnvPart>())
{}

Q5UBEnvironment::Q5UBEnvironment(const Q5UBEnvironment &other)
    : Q5Environment(other), base_(std::make_unique<Q5BaseEnvPart>(*other.base_)),
      user_(std::make_unique<Q5UserEnvPart>(*other.user_))
{
    base_->setOwner(this);
}

Q5UBEnvironment &Q5UBEnvironment::operator=(const Q5UBEnvironment &other)
{
    if (this != &other) {
        Q5Environment::operator=(other);
        *base_ = *other.base_;
        *user_ = *other.user_;
        base_->setOwner(this);
    }
    return *this;
}

Q5UBEnvironment::~Q5UBEnvironment() = default;

int Q5UBEnvironment::load()
{
    removeAll();
    int userResult = user_->load();
    int baseResult = base_->load();
    merge(*base_);
    merge(*user_);
    return userResult < 0 && baseResult < 0 ? -1 : 0;
}

void Q5UBEnvironment::merge(const Q5Environment &part)
{
    // The part's variables come in its slot order: runs of neighbouring hashes. A table with fewer
    // slots than the part's takes each run into one probe run that grows with every variable of
    // it, so that a level file of many variables took time quadratic in their number. With room
    // for all of them, and at least the part's slots, first, each lands at or next to its home.
    const unsigned needed = std::max(unsigned(count() + part.count()), part.slotCount() / 2);
    if (2 * needed > slotCount()) resize(needed);
    Q5EnvIter iter(part);
    for (Q5Var *var = iter.first(); var; var = iter.next()) {
        const bool asFromFile = var->mode() == Q5Var::RW || var->mode() == Q5Var::RO;
        define(var->name(), var->value(), var->mode(), asFromFile);
    }
}

int Q5UBEnvironment::set(const String &name, const String &value, int mode)
{
    if (Q5Environment::set(name, value, mode) != 0) return -1;
    user_->set(name, value, mode);
    return 0;
}

void Q5UBEnvironment::markFromCommandLine(const String &name)
{
    Q5Environment::markFromCommandLine(name);
    user_->markFromCommandLine(name);
}

}  // namespace pim
