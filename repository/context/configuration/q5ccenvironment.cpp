/*
 * Keeps the process configuration as one union of variables merged from the base, module, level
 * and user parts. Bringing the parts up to date and merging them are separate steps: updateParts
 * reports whether a module or level part changed, and mergeParts adds to whatever the union holds,
 * so both load and reloadIfChanged empty it first. takeOver puts a new object in the place of the
 * current configuration.
 */
#include "repository/context/configuration/q5ccenvironment.h"

#include "orb/admin/orb_open.h"

#include <string>
#include <vector>

namespace pim {

namespace {

// Set by both constructors but not by assignment. When that object goes, the pointer becomes null
// even if an older one is still alive.
Q5CCEnvironment *lastMade = nullptr;

// The marks of a variable that a rebuild of the union must keep.
struct Marks {
    String name;
    bool changed;
    bool fromCommandLine;
};

}  // namespace

Q5CCEnvironment::Q5CCEnvironment()
{
    lastMade = this;
}

Q5CCEnvironment::Q5CCEnvironment(const Q5CCEnvironment &other)
    : Q5UBEnvironment(other), modulePart_(other.modulePart_), levelParts_(other.levelParts_)
{
    lastMade = this;
}

Q5CCEnvironment &Q5CCEnvironment::operator=(const Q5CCEnvironment &other)
{
    if (this != &other) {
        Q5UBEnvironment::operator=(other);
        modulePart_ = other.modulePart_;
        levelParts_ = other.levelParts_;
    }
    return *this;
}

Q5CCEnvironment::~Q5CCEnvironment()
{
    if (lastMade == this) lastMade = nullptr;
}

Q5CCEnvironment *Q5CCEnvironment::instance()
{
    return lastMade;
}

void Q5CCEnvironment::takeOver()
{
    auto *environment = new Q5CCEnvironment;
    Q5Environment *previous = Q5Environment::current();
    if (auto *union_ = dynamic_cast<Q5UBEnvironment *>(previous))
        environment->assignUnion(*union_);
    else
        environment->Q5Environment::operator=(*previous);
    // The variables are copied by now, so the replaced configuration can go; `previous` must not
    // be used after this.
    delete Q5Environment::setCurrent(environment);
    environment->reloadIfChanged();
}

void Q5CCEnvironment::assignUnion(const Q5UBEnvironment &other)
{
    Q5UBEnvironment::operator=(other);
}

bool Q5CCEnvironment::updateParts()
{
    // The installation's own file is read by the base part; while the union is being rebuilt
    // it holds no Q5_home, which the base part always does.
    const Q5Var *home = find("Q5_home");
    if (!home) home = basePart().find("Q5_home");
    modulePart_.setInstallation(home ? home->value() : String());
    bool changed = modulePart_.update() != 0;
    // update() stands before the || so that each part is updated even when an earlier one has
    // changed; the other way round, the first change would skip the rest.
    for (Q5LevelEnvPart &part : levelParts_) changed = part.update() != 0 || changed;
    return changed;
}

// The order is the precedence: a later part replaces earlier values where the merge rules allow
// it, with the levels running from 2 to 5.
void Q5CCEnvironment::mergeParts()
{
    merge(basePart());
    merge(modulePart_);
    for (const Q5LevelEnvPart &part : levelParts_) merge(part);
    merge(userPart());
}

int Q5CCEnvironment::load()
{
    if (!orb_isOpen()) return Q5UBEnvironment::load();
    removeAll();
    const int userResult = userPart().load();
    const int baseResult = basePart().load();
    // Needs the base part loaded, since the emptied union has no Q5_home; the result does not
    // matter because the merge follows anyway.
    updateParts();
    mergeParts();
    return userResult < 0 && baseResult < 0 ? -1 : 0;
}

void Q5CCEnvironment::reloadIfChanged()
{
    if (!updateParts()) return;
    std::vector<Marks> marked;
    Q5EnvIter iter(*this);
    for (Q5Var *var = iter.first(); var; var = iter.next())
        if (var->changed() || var->fromCommandLine())
            marked.push_back({var->name(), var->changed(), var->fromCommandLine()});
    removeAll();
    mergeParts();
    // A name that no part supplies any more is not found after the merge, and its marks are
    // dropped.
    for (const Marks &marks : marked)
        if (Q5Var *var = find(marks.name)) {
            var->setChanged(marks.changed);
            var->setFromCommandLine(marks.fromCommandLine);
        }
}

void Q5CCEnvironment::releaseLevels()
{
    for (Q5LevelEnvPart &part : levelParts_) part.releaseLevel();
}

}  // namespace pim
