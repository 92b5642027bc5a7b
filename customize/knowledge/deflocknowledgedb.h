#pragma once

// The frame of a knowledge base of one kind K ("open", "prop"): named definitions and, for
// each, the locations where it applies, read from the knowledge files Kdefs.Kdefs and
// Klocs.Klocs of layers stacked from the most general to the most specific:
//
//     installation ($Q5_home/etc, for the corporate level), each selected module (<module>/etc,
//     in the module handler's order), project, configuration, phase and system version (the
//     custom file versions of that level)
//
// A later layer adds definitions and members, or clears a definition's locations ("Clear"),
// for as long as it is loaded; popping it restores what the layer below knew. The knowledge
// base follows the client context lazily: a level change marks it stale, and the next lookup
// (or setContext) pops the layers no longer valid and loads the missing ones.
//
//     OpenKnowledgeDB knowledge(modules);
//     std::vector<OpenStrategy *> found;
//     if (knowledge.definitionsFor(place, found) != 0) ...   // messages raised, found empty
//
// Mended against the plain algorithm: a level whose file fails to download, or whose
// identifier is no object identifier, fails (200001) before anything is read and is tried
// again at the next lookup; a level change keeps the layers of the levels it keeps down to
// the first whose files changed since they were read (the installation's by their
// modification times, a repository level's by the versions' update times).
//
// Int results are 0, or -1 with the reasons raised (module 200, ERROR).

#include "customize/knowledge/custlocdef.h"
#include "customize/modules/modulehandlerref.h"
#include "foundation/date.h"
#include "foundation/files/pathname.h"
#include "foundation/text/string.h"
#include "repository/content/levelpath.h"
#include "repository/context/clcontextsubscriber.h"
#include "repository/interfaces.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pim {

class CustomInput;
class ModuleHandler;

class DefLocKnowledgeDB : public ClContextSubscriber {
public:
    // Empty and stale, among the subscribers of the process's client context.
    explicit DefLocKnowledgeDB(ModuleHandler *modules);
    ~DefLocKnowledgeDB() override;

    void *castTo(const std::type_info &type) override;

    // The client context changed level: stale; the layers whose files did not change stay valid.
    void notify() override;

    virtual String knowledgeName() const = 0;
    // One definitions or locations file of the kind, from its first record to its end.
    virtual int readDefinitions(CustomInput &in) = 0;
    virtual int readLocations(CustomInput &in) = 0;
    // A location of the kind with the kind's own fields of a locations record read (the first
    // of them, which may be "Clear", also into `first`).
    virtual std::unique_ptr<CustLocation> readOwnLocationFields(CustomInput &in, String &first) = 0;
    // The group list: the definitions a definition-list field names. -1 for an unknown name.
    virtual int addGroupMember(const String &name) = 0;
    virtual void clearGroupList() = 0;

    // The layers of a path of level identifiers (corporate first; a sixth level is ignored).
    int setContext(const LevelPath &ids);
    // setContext with the client context's identifiers, when stale.
    int ensureUpToDate();
    // Fills the group list from a definition-list field: the number of names no definition
    // has, those written into `missing` as 'a', 'b'.
    int parseGroupList(const String &text, String &missing);
    // A definition read by the top layer, owned from now on.
    CustLocDef &addDefinition(const String &name, std::unique_ptr<CustDefinition> definition);
    CustLocDef *findLocDef(const String &name) const;
    // Replaces the module handler; the loaded layers stay as they are.
    void setModuleHandler(ModuleHandler *modules);

    // Layers by hand (tests, fuzzing, benchmarks); setContext uses the same.
    void pushLayer();
    void popLayer();
    // A file's text read as the kind's definitions or locations: 0 or -1.
    int readDefinitionsText(const std::string &text);
    int readLocationsText(const std::string &text);

    const std::vector<CustLocDef *> &definitionList() const { return definitionList_; }
    const LevelPath &loadedPath() const { return loadedPath_; }
    const LevelPath &validPath() const { return validPath_; }
    const std::vector<String> &loadedModules() const { return loadedModules_; }
    bool needsUpdate() const { return needsUpdate_; }

protected:
    // The records of a locations file, the kind's own fields first: 0, or -1 after
    // `undefinedName` (a record naming no definition) or `cutShort` (a read error).
    int readLocationRecords(CustomInput &in, int undefinedName, int cutShort);

private:
    using ReadTimes = std::unordered_map<std::string, Date>;

    int readIfReadable(const PathName &file, const String &extension);
    int readLevelFile(const String &id, const String &extension);
    int readInstallationFile(const String &id, const PathName &file, const String &extension);
    int readRepositoryFile(const String &id, const String &file, const String &extension);
    bool levelFileChanged(const String &id, const String &extension);
    // Against the time recorded at the last reading, none when the file was not there.
    static bool installationFileChanged(const String &file, const std::optional<Date> &recorded);
    static bool repositoryFileChanged(const CustomLevelVersion &level, const String &file,
                                      const std::optional<Date> &recorded);
    int loadLevel(const String &id);
    void unloadLevel();
    int loadModules();
    void unloadModules();
    // Whether the selected modules are the loaded ones; modulesLoaded_ becomes their shared part.
    bool sameModules();
    ReadTimes &readTimes(const String &extension);
    bool moduleHandlerPresent() const;

    int modulesLoaded_ = 0;
    LevelPath loadedPath_;
    LevelPath validPath_;
    bool needsUpdate_ = true;
    std::unordered_map<std::string, std::unique_ptr<CustLocDef>> definitionsByName_;
    ReadTimes locsReadTimes_;
    ReadTimes defsReadTimes_;
    ModuleHandlerRef moduleHandler_;
    std::vector<CustLocDef *> definitionList_;
    std::vector<String> loadedModules_;
};

}  // namespace pim
