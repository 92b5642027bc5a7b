/*
 * Collects the attributes of one customisation entry, answers whether the entry is visible and in
 * scope, and builds its Tcl object. Values arrive through setAttribute; createTclObject later
 * relies on the type, name and objSpec gathered there. It checks the class, has the subclass's
 * createObject make the instance, applies objSpec pair by pair and links the holder last. At the
 * end of life, leaveOwner must run while key() still works, before the base destructor has the
 * owner forget the object.
 */
#include "customize/objects/customizeobject.h"

#include "customize/modules/custlevelhandler.h"
#include "customize/objects/customizehandler.h"
#include "customize/customizemessages.h"
#include "customize/objects/listwords.h"
#include "customize/objects/objectholder.h"
#include "foundation/messages/exceptionhandler.h"
#include "repository/context/clientcontext.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclctor.h"
#include "tclobj/objects/tclerror.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace pim {

using namespace customizemessages;

namespace {

constexpr unsigned visibleLevels = 5;

// The name of the client context's current object of scope list `index` (0 the project,
// 1 the configuration, 2 the phase, 3 the system): the level path names the versions as
// "configuration:number" and "phase.type", "system.type".
std::string currentScopeName(int index)
{
    // Depths start at 2 for the project, so index 1, the configuration, reads depth 3, where
    // "conf:2" is cut at its last colon to "conf". Without a context, or above that depth, the
    // result is "NONE".
    ClientContext *context = ClientContext::existing();
    const int depth = index + 2;
    if (!context || context->currentLevel() < depth) return "NONE";
    std::string name(context->levelNameAt(depth).view());
    const char separator = index == 0 ? '\0' : index == 1 ? ':' : '.';
    if (separator) {
        const std::size_t at = name.rfind(separator);
        if (at != std::string::npos) name.erase(at);
    }
    return name;
}

// An empty list, or one starting with "*", admits every name; a "*" further back is compared as an
// ordinary name.
bool restricts(const std::vector<String> &names)
{
    return !names.empty() && names.front() != "*";
}

}  // namespace

CustomizeObject::CustomizeObject() : visible_(visibleLevels), visibleText_("1 1 1 1 1")
{
    for (unsigned bit = 0; bit < visibleLevels; ++bit) visible_.set(bit);
}

CustomizeObject::~CustomizeObject()
{
    if (owner_) owner_->forgetObject(this);
}

void *CustomizeObject::castTo(const std::type_info &type)
{
    return castToSelfOr<CustomizeObject, RTTI>(this, type);
}

// Appends one list per scope level: on an empty scope_, "{p1 p2} *" admits projects p1 and p2 and
// any configuration. A value that is no list, or holds more than four, changes nothing.
void CustomizeObject::setScope(const char *value)
{
    std::vector<std::string> lists;
    if (!splitListWords(value, lists) || lists.size() > 4) return;
    for (const std::string &list : lists) {
        std::vector<std::string> names;
        // A list that cannot be split keeps its place as an empty one, so the lists after it still
        // meet their own index in matchesScope.
        if (!splitListWords(list, names)) names.clear();
        std::vector<String> scopeNames;
        scopeNames.reserve(names.size());
        for (const std::string &name : names) scopeNames.emplace_back(std::string_view(name));
        scope_.push_back(std::move(scopeNames));
    }
}

// A known name returns 1 even when setScope or setVisible turned its value down; flag text without
// a leading number counts as 0.
int CustomizeObject::setAttribute(const char *name, const char *value)
{
    const std::string_view attribute(name);
    if (attribute == "name")
        name_ = value;
    else if (attribute == "type")
        type_ = value;
    else if (attribute == "scope")
        setScope(value);
    else if (attribute == "visible")
        setVisible(String(value));
    else if (attribute == "objSpec")
        objSpec_ = value;
    else if (attribute == "readOnly")
        readOnly_ = int(std::strtol(value, nullptr, 10));
    else if (attribute == "unregister")
        unregister_ = int(std::strtol(value, nullptr, 10));
    else
        return 0;
    return 1;
}

void CustomizeObject::setVisible(const String &value)
{
    std::vector<std::string> elements;
    if (!splitListWords(value.view(), elements) || elements.size() != visibleLevels) return;
    // The constructor set all five bits, so only zeros matter: "yes 0 1 1 1" clears bit 1 and
    // visibleBits gives "1 0 1 1 1", while visibleText_ keeps the wording.
    for (unsigned bit = 0; bit < visibleLevels; ++bit)
        if (!elements[bit].empty() && elements[bit][0] == '0') visible_.clear(bit);
    visibleText_ = value;
}

String CustomizeObject::visibleBits() const
{
    std::string bits;
    for (unsigned bit = 0; bit < visibleLevels; ++bit) {
        if (bit) bits += ' ';
        bits += visible_.test(bit) ? '1' : '0';
    }
    return String(std::string_view(bits));
}

int CustomizeObject::isVisible(const LevelPath &path) const
{
    const int level = CustLevelHandler::levelOf(path);
    return level < int(visibleLevels) && visible_.test(unsigned(level)) ? 1 : 0;
}

int CustomizeObject::matchesScope(const LevelPath &path) const
{
    if (alwaysInScope_) return 1;
    // The path decides how many lists are checked, the client context supplies the names: at level
    // 2 only lists 0 and 1 count. A missing list restricts nothing.
    const int levels = CustLevelHandler::levelOf(path);
    if (levels == CustLevelHandler::none) return 0;
    for (int i = 0; i < levels && i < int(scope_.size()); ++i) {
        if (!restricts(scope_[std::size_t(i)])) continue;
        const String current(std::string_view(currentScopeName(i)));
        const std::vector<String> &names = scope_[std::size_t(i)];
        if (std::find(names.begin(), names.end(), current) == names.end()) return 0;
    }
    return 1;
}

int CustomizeObject::validInCurrentEnvironment()
{
    return inScope(ClientContext::global()->currentLevelPath());
}

TclObject *CustomizeObject::createTclObject()
{
    // The type comes from a file: only the kind's class or a script class derived from it
    // may be made, so an entry cannot make a window or any other program object.
    TclClass *cls = TclClass::find(type_.text(), 0);
    if (!cls || !makesClass(*cls) || !cls->constructor()) {
        raiseError(noSpecClass, type_, name_);
        return nullptr;
    }
    const char *words[] = {cls->className().c_str(), "new", name_.text()};
    TclObject *made = createObject(cls, 3, words);
    if (!made) return nullptr;
    // The holder is not linked yet, so its destructor would not clear tclObject_, which createKept
    // may have set; resetting it here avoids a dangling pointer.
    auto discard = [&] {
        if (tclObject_ == made) tclObject_ = nullptr;
        made->destroy();
        return nullptr;
    };
    std::vector<std::string> pairs;
    if (!splitListWords(objSpec_.view(), pairs) || pairs.size() % 2 != 0) {
        raiseError(badObjectSpec, name_);
        return discard();
    }
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const char *value = pairs[i + 1].c_str();
        // Each pair is a method and its one argument, so "label Open" calls label with Open. The
        // mark shows whether the failed call raised its own message, so that an interpreter error
        // is converted only when none was.
        const MessageMark mark;
        if (cls->callMethod(made, pairs[i].c_str(), 1, &value, 1) == TCL_OK) continue;
        if (!mark.raised()) tclErrorToMessages();  // an interpreter error, as of a boolean
        return discard();
    }
    auto *holder = dynamic_cast<ObjectHolder *>(made);
    if (!holder) return discard();
    holder->setObject(this);
    return made;
}

bool CustomizeObject::makesClass(const TclClass &cls) const
{
    return cls.isA(specClassName());
}

TclObject *CustomizeObject::tclObjectOfName() const
{
    return TclObject::find(name_.text(), 0);
}

void CustomizeObject::registerWith(CustomizeHandler *handler)
{
    if (owner_) owner_->deregisterObject(this);
    handler->registerObject(this);
}

// Uses the constructor unchecked; createTclObject makes sure there is one before it calls
// createObject.
TclObject *CustomizeObject::createKept(TclClass *cls, int argc, const char **argv)
{
    tclObject_ = cls->constructor()->create(cls, argc, argv);
    return tclObject_;
}

// Needs the subclass part alive, because key() is pure virtual here. The holder is unlinked so
// that the Tcl object no longer points to a dying entry; owner_ stays set for the base destructor.
void CustomizeObject::leaveOwner()
{
    if (tclObject_)
        if (auto *holder = dynamic_cast<ObjectHolder *>(tclObject_)) holder->setObject(nullptr);
    if (owner_) owner_->forgetKey(key(), this);
    tclObject_ = nullptr;
}

}  // namespace pim
