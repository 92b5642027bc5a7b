#pragma once

// The frame of every customisation handler (object types, views, menus). A handler reads the
// customisation files of its kinds (kind.extension) from four places and files each entry as
// a CustomizeObject by the level it came from; it then picks one winner per key, in rising
// precedence:
//
//     installation ($Q5_home/etc), selected modules (<module>/etc), repository levels from the
//     project down to the current level, user (<home>/dudoz)
//
// A read-only winner keeps its key against every later object; an "unregister" entry removes
// the winner of its key whatever its flag. The subclass makes the winners visible
// (applyChanges) and answers the level changes (levelChanged).
//
//     handler.setCurrentContext()   // follows ClientContext::global(): 0, or 1 with messages
//
// The handler owns every object it read. It follows the module selection of the ModuleHandler
// it was given (not owned); once that one is gone, the handler fails with 210036.
//
// Mended against the plain algorithm: a level whose files fail to arrive or to read is left
// again, so that the next setCurrentContext tries it anew instead of counting it loaded.

#include "customize/modules/modulehandlerref.h"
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

class CustomizeObject;
class ModuleHandler;
class ModuleSpec;
class TclObject;

class CustomizeHandler : public virtual RTTI {
public:
    CustomizeHandler(const char *kind, ModuleHandler *modules);
    CustomizeHandler(std::vector<String> kinds, ModuleHandler *modules);
    ~CustomizeHandler() override;
    CustomizeHandler(const CustomizeHandler &) = delete;
    CustomizeHandler &operator=(const CustomizeHandler &) = delete;

    void *castTo(const std::type_info &type) override;

    // The first load: installation and user file of each kind, then the selected modules'
    // files, the winners and applyChanges. 0, or 1 after reporting the messages.
    int load();
    // 0 or 1 (messages pending): the handler follows the client context's position.
    int setCurrentContext();
    // One file of the customisation format: 0, or 1 after 221002, 221022 or an entry's message.
    int readFile(const char *path);
    // The same for the text of a file.
    int readText(std::string_view text);
    // When messages are pending: they become the Tcl result and a background error; 1.
    static int reportPending();
    static TclObject *findObject(const String &name);

    // The last step of every setCurrentContext, and the Tcl method "levelChanged".
    virtual int levelChanged() = 0;
    // False, after 210036 with its name, once the module handler is gone.
    bool moduleHandlerPresent() const;

    void registerObject(CustomizeObject *object);
    void deregisterObject(CustomizeObject *object);
    void setActive(const String &key, CustomizeObject *object);
    void removeActiveKey(const String &key);
    void removePreviousKey(const String &key);
    // An object that goes: out of the registered lists, its key out of the dictionaries
    // where it is the object filed there.
    void forgetObject(CustomizeObject *object);
    virtual void forgetKey(const String &key, CustomizeObject *object);

    int levelIndex() const { return levelIndex_; }
    const LevelPath &levelPath() const { return levelPath_; }
    int userFlag() const { return userFlag_; }
    const String &extension() const { return extension_; }
    const std::vector<CustomizeObject *> &registered() const { return registered_; }
    CustomizeObject *activeObject(const String &key) const;
    CustomizeObject *previousActiveObject(const String &key) const;
    // The objects filed at a level index 0 to 5, in reading order.
    std::vector<CustomizeObject *> levelObjects(int index) const;

protected:
    void setExtension(const char *extension) { extension_ = extension; }

    virtual int leaveLevel();
    virtual int applyChanges() = 0;
    // The handler's files of the repository level at a depth 2 to 5: 0 or 1.
    virtual int loadLevel(int depth);
    virtual int processEntry(const char **attributes, int count) = 0;
    // Files the object under the level being read: the filed object, or null when it was
    // refused (and deleted).
    virtual CustomizeObject *addObject(std::unique_ptr<CustomizeObject> owned);
    virtual void entryUnregistered(CustomizeObject *entry) = 0;

    const std::vector<CustomizeObject *> &previousRegistered() const { return previousRegistered_; }

private:
    using ObjectList = std::vector<std::unique_ptr<CustomizeObject>>;
    using KeyMap = std::unordered_map<std::string, CustomizeObject *>;

    int readInstallationAndUser();
    int enterLevel(int depth, const String &name);
    // After a move that stopped half way: the winners without the levels left; 1.
    int settleFailedMove(bool moved);
    int readModuleFiles(const std::vector<ModuleSpec *> &added, const std::vector<ModuleSpec *> &removed);
    // The handler's copy of a module of the same directory, or null.
    ModuleSpec *copyOf(const ModuleSpec &module) const;
    void rebuildActiveSet();
    void consider(CustomizeObject *object);
    String origin(bool entry) const;
    // The level the handler stands at: its path's, the corporate's for an empty path.
    int ownLevel() const;

    int levelIndex_ = 0;
    LevelPath levelPath_;
    int userFlag_ = 0;
    String extension_;
    std::array<ObjectList, 6> levels_;
    KeyMap active_;
    KeyMap previousActive_;
    std::vector<String> kinds_;
    ModuleSpec *currentModule_ = nullptr;
    std::vector<std::unique_ptr<ModuleSpec>> modules_;
    std::vector<std::string> moduleCanonicalPaths_;  // of modules_, resolved once
    std::vector<CustomizeObject *> previousRegistered_;
    std::vector<CustomizeObject *> selectedModuleObjects_;
    ObjectList moduleObjects_;
    ModuleHandlerRef moduleHandler_;
    std::vector<CustomizeObject *> registered_;
};

}  // namespace pim
