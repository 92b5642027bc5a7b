#pragma once

// Which add-on modules are selected. The handler reads the module selection files
// (modules.modules: records of name, select state "on", "off" or empty, and directory, by
// default $Q5_home/modules/<name>) of the installation ($Q5_home/etc), of each repository
// level from the project down to the client context's position and of the user
// (<home>/dudoz), evaluates them in that order (a later entry of a module overrides an earlier
// one) against each module's requirements and conflicts, which only see the modules selected
// before it, and publishes the selection as "ModuleSpec" Tcl objects, which it owns and makes
// anew at every evaluation. The selected modules' directories become the home locations.
//
// Outside input is kept in bounds: an entry of a repository level may only name a directory
// in $Q5_home/modules or one that the installation's or the user's file names (else 221019),
// and a default directory needs a name of one path component. Refusals of the evaluation are
// warning texts (221015, 221016, 221018, 221019), never raised messages.
//
// Int results are 0, or 1 with the reasons raised.

#include "foundation/files/pathname.h"
#include "foundation/rtti.h"
#include "foundation/text/string.h"
#include "repository/content/levelpath.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pim {

class CustomInput;
class ModuleSpec;
class TclObject;

class ModuleHandler : public virtual RTTI {
public:
    // Empty lists; load() reads the installation's and the user's files and evaluates.
    ModuleHandler();
    ~ModuleHandler() override;
    ModuleHandler(const ModuleHandler &) = delete;
    ModuleHandler &operator=(const ModuleHandler &) = delete;

    void *castTo(const std::type_info &type) override;

    // The first load: 0, or 1 after reporting the messages pending.
    int load();
    int setCurrentContext();
    int evaluate(int clearWarnings);
    // The selected module of the name, else the first newly deselected one of that name.
    TclObject *getModuleSpec(const String &name) const;
    // dir/name.extension under each module's path, where it can be read, in the modules' order.
    std::vector<PathName> findFiles(const String &directory, const String &name, const String &extension,
                                    const std::vector<ModuleSpec *> &modules) const;
    std::vector<PathName> getSelectedFiles(const String &directory, const String &name, const String &extension) const;
    int readSelectionFile(const PathName &file, int userFlag);
    int readSelectionText(std::string_view text, int userFlag);

    virtual void moduleSpecSetChanged() {}
    // The name scripts know the handler by, for messages.
    virtual String scriptName() const { return String(); }

    const std::vector<TclObject *> &newlySelected() const { return newlySelected_; }
    const std::vector<TclObject *> &selected() const { return selected_; }
    const std::vector<TclObject *> &newlyDeselected() const { return newlyDeselected_; }
    const std::vector<String> &warnings() const { return warnings_; }
    // The ModuleSpec parts of a list of the handler's Tcl objects.
    static std::vector<ModuleSpec *> specsOf(const std::vector<TclObject *> &objects);
    const LevelPath &levelPath() const { return levelPath_; }
    // Expires when the handler goes, for those that keep a pointer to it.
    std::weak_ptr<void> liveness() const { return alive_; }

private:
    using EntryList = std::vector<std::unique_ptr<ModuleSpec>>;

    int readSelection(CustomInput &in, int userFlag);
    int readUserFile();
    void leaveLevel();
    int enterLevel(const LevelPath &path, int depth);
    int loadLevel(int depth);
    int evaluateEntry(ModuleSpec &entry, int level);
    bool allowedAt(const ModuleSpec &entry, int level);
    void dropSelected(const String &name);
    void releaseObject(TclObject *object);
    void setHomes() const;
    void warn(int number, const String &first, const String &second, const String &third = String());

    int levelIndex_ = 0;
    LevelPath levelPath_;
    std::array<EntryList, 6> levels_;
    std::unordered_map<std::string, TclObject *> selectedByName_;
    std::vector<String> warnings_;
    std::vector<TclObject *> newlySelected_;
    std::vector<TclObject *> selected_;
    std::vector<TclObject *> newlyDeselected_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pim
