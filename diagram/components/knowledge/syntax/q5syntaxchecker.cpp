/*
 * Checks characters and texts against the label syntax held by a configuration variable. These
 * checks go through checkerFor, which looks in one cache for the whole process and, on a miss,
 * compiles the variable's value together with the separators of its labels. The cache owns the
 * checkers, so clearing it in varsChanged ends the life of every pointer handed out before.
 */
#include "diagram/components/knowledge/syntax/q5syntaxchecker.h"

#include "diagram/components/knowledge/syntax/syntaxvariables.h"
#include "foundation/containers/dictionary.h"
#include "foundation/configuration/q5environment.h"

#include <memory>

namespace pim {

namespace {

constexpr char defaultSpecification[] = "0:[][]";
constexpr char defaultSeparators[] = ",/";

struct VariableSeparators {
    const char *variable;
    const char *separators;
};

// Separators are cleared from the compiled sets, so even under "0:[][]" a "$" is refused in a
// class word, while a variable not listed here loses only "," and "/".
const VariableSeparators separatorTable[] = {
    {classSyntax, ",/$:=(){}"},
    {dataSyntax, ",/$:=(){}[]*"},
    {processSyntax, ",/$:=(){}[]"},
};

// The compiled checkers by variable name; owns them.
class CheckerCache {
public:
    CheckerCache() : checkers_(hashString) {}
    ~CheckerCache() { clear(); }

    LabSyntaxChecker *find(const String &variable) const { return checkers_.find(variable); }
    LabSyntaxChecker *add(const String &variable, std::unique_ptr<LabSyntaxChecker> checker)
    {
        // The unique_ptr lets go only after set has returned, so an exception from set still
        // leaves the checker with an owner.
        checkers_.set(variable, checker.get());
        return checker.release();
    }
    void clear() { checkers_.clear(2); }  // mode 2 deletes the values too

private:
    Dictionary<String, LabSyntaxChecker> checkers_;
};

CheckerCache &cache()
{
    static CheckerCache checkers;
    return checkers;
}

String specificationOf(const String &variable)
{
    const Q5Var *var = Q5Environment::current()->find(variable);
    return var && !var->value().isEmpty() ? var->value() : String(defaultSpecification);
}

}  // namespace

const char *Q5SyntaxChecker::separatorsFor(const String &variable)
{
    for (const VariableSeparators &entry : separatorTable)
        if (variable == entry.variable) return entry.separators;
    return defaultSeparators;
}

const LabSyntaxChecker *Q5SyntaxChecker::checkerFor(const String &variable)
{
    // An invalid specification is kept too, as a checker that refuses every word, and is not
    // compiled again until varsChanged.
    if (LabSyntaxChecker *checker = cache().find(variable)) return checker;
    return cache().add(
        variable, std::make_unique<LabSyntaxChecker>(specificationOf(variable), lengthLimit, separatorsFor(variable)));
}

int Q5SyntaxChecker::checkChar(const String &variable, char c, int index)
{
    return checkerFor(variable)->checkChar(c, index, true);
}

int Q5SyntaxChecker::checkString(const String &variable, const String &text, bool limit)
{
    // For "100:[][]" the effective length is 79: with the limit an 80th character is refused,
    // without it a word may have 100.
    return checkerFor(variable)->checkString(text, limit);
}

int Q5SyntaxChecker::checkMultiString(const String &variable, const String &text, char separator)
{
    return checkerFor(variable)->checkMultiString(text, separator, true);
}

void Q5SyntaxChecker::varsChanged()
{
    cache().clear();
}

int Q5SyntaxChecker::checkSyntaxSpec(const String &specification)
{
    // A temporary checker leaves the cache alone; the separators do not affect the answer, as
    // validity rests on the length and the form of the sets.
    return LabSyntaxChecker(specification, lengthLimit, defaultSeparators).isValid() ? 0 : -1;
}

}  // namespace pim
