#include "repository/context/configuration/q5levelenvpart.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/files/temporaryfile.h"
#include "repository/context/clientcontext.h"
#include "repository/context/contextmessages.h"

#include <cstring>
#include <vector>

namespace pim {

using namespace contextmessages;

namespace {

// What a repository level may not set: the programs the process runs (the external programs
// among the built-in defaults, and the help viewer), the keys of the scrambler and of enciphered
// scripts, the installation directory, the broker's address, and the client context's own
// variables (its position and roles, which it publishes itself: a level's line, or the mode of
// one, would hold the published position stale). Names in normal form.
const char *const refusedNames[] = {
    "Q5_editor",      "Q5_a_printer",     "Q5_ps_printer",  "Q5_diff",       "Q5_viewer", "Q5_previewer",
    "Q5_archive_cmd", "Q5_unarchive_cmd", "Q5_help_viewer", "Q5_script_key", "Q5_home",   "Q5_brokerport",
    "Q5_levelpath",   "Q5_levelpath_ids", "Q5_corproles",   "Q5_projroles",
};
const char *const refusedPrefixes[] = {"Q5_scramble_"};

// The name without a qualifier ("__" and what follows).
std::string_view unqualified(std::string_view name)
{
    const std::size_t qualifier = name.find("__");
    return qualifier == std::string_view::npos ? name : name.substr(0, qualifier);
}

}  // namespace

bool Q5LevelEnvPart::acceptedFromLevel(const String &name)
{
    const String normal = normalName(name);
    const std::string_view plain = unqualified(normal.view());
    for (const char *refused : refusedNames)
        if (plain == refused) return false;
    for (const char *prefix : refusedPrefixes)
        if (normal.view().substr(0, std::strlen(prefix)) == prefix) return false;
    return true;
}

int Q5LevelEnvPart::load()
{
    removeAll();
    ClientContext *context = ClientContext::existing();
    if (level_.isNull() || !context) return 0;
    const TemporaryFile scratch("q5env");
    const String q5env("q5env");
    if (!scratch.created() ||
        context->downLoadCustomFileAt(levelKind_, q5env, q5env, String("etc"), scratch.path()) != 0)
        return -1;
    String text;
    if (scratch.path().read(text) != 0) return -1;
    defineLines(text.view());
    dropRefusedSettings();
    return 0;
}

void Q5LevelEnvPart::dropRefusedSettings()
{
    std::vector<String> refused;
    Q5EnvIter iter(*this);
    for (Q5Var *var = iter.first(); var; var = iter.next())
        if (!acceptedFromLevel(var->name())) refused.push_back(var->name());
    for (const String &name : refused) {
        ExceptionHandler::current()->raise(WARNING, refusedSetting) << name << level_->text();
        removeAt(findSlot(&name), 2);
    }
}

CustomLevelVersion Q5LevelEnvPart::currentLevel() const
{
    ClientContext *context = ClientContext::existing();
    if (!context || levelKind_ < 2 || levelKind_ > 5) return CustomLevelVersion();
    return context->customLevelAt(levelKind_);
}

int Q5LevelEnvPart::update()
{
    if (levelKind_ < 2 || levelKind_ > 5) return 0;
    const CustomLevelVersion current = currentLevel();
    if (current == level_) return 0;
    level_ = current;
    load();
    return 1;
}

}  // namespace pim
