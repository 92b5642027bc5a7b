#pragma once

// The process configuration once the client context exists: the union of base and user part
// (Q5UBEnvironment) with the settings of the selected modules and of the current repository
// levels between them. A lookup sees, in rising precedence:
//
//     base part, module part, project, configuration version, phase version, system version,
//     user part
//
// by the merge rules of Q5UBEnvironment: RO and PO variables are never replaced, RW and RO
// values do not replace PW ones (those the program sets, such as the client context's own).
// The parts follow the client context and the home locations only when reloadIfChanged or
// load runs, not on every level change.

#include "foundation/configuration/q5ubenvironment.h"
#include "repository/context/configuration/q5levelenvpart.h"
#include "repository/context/configuration/q5moduleenvpart.h"

#include <array>

namespace pim {

class Q5CCEnvironment : public Q5UBEnvironment {
public:
    Q5CCEnvironment();
    Q5CCEnvironment(const Q5CCEnvironment &other);
    Q5CCEnvironment &operator=(const Q5CCEnvironment &other);
    ~Q5CCEnvironment() override;

    // The last one made; null once it is gone.
    static Q5CCEnvironment *instance();
    // Becomes the process configuration with the variables and parts of the one it replaces
    // (which it deletes), then follows the levels and homes.
    static void takeOver();

    // Copies the union, base and user part of another configuration, nothing else.
    void assignUnion(const Q5UBEnvironment &other);
    // Before the broker is open as Q5UBEnvironment::load; else every part anew: -1 only when
    // both the base and the user part failed.
    int load() override;
    // Rebuilds the union when a module or level part changed; variables marked changed (or
    // set from the command line) keep those marks.
    void reloadIfChanged();
    // At the end of the session: the level parts let go of their objects.
    void releaseLevels();

    Q5ModuleEnvPart &modulePart() { return modulePart_; }
    // levelKind 2 to 5.
    Q5LevelEnvPart &levelPart(int levelKind) { return levelParts_[std::size_t(levelKind - 2)]; }

private:
    // The module and level parts follow what they depend on: whether any changed.
    bool updateParts();
    void mergeParts();

    Q5ModuleEnvPart modulePart_;
    std::array<Q5LevelEnvPart, 4> levelParts_{Q5LevelEnvPart(2), Q5LevelEnvPart(3), Q5LevelEnvPart(4),
                                              Q5LevelEnvPart(5)};
};

}  // namespace pim
