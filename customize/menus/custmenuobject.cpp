/*
 * Ties one menu entry to the Tcl object made for it, from the test whether the entry applies at a
 * level to the object's deletion. createObject() makes an object only under a free name and
 * remembers it. Later the link is checked from the other side: madeObject() and deleteTclObject()
 * accept an object only when its holder still points to this entry, so another object that now
 * bears the name is left alone.
 */
#include "customize/menus/custmenuobject.h"

#include "customize/customizemessages.h"
#include "customize/menus/custmenuentry.h"
#include "customize/menus/custmenuhandler.h"
#include "customize/modules/custlevelhandler.h"
#include "foundation/messages/exceptionhandler.h"
#include "repository/content/levelpath.h"
#include "tclobj/objects/dotpathname.h"
#include "tclobj/objects/tclclass.h"
#include "tclobj/objects/tclctor.h"

#include <string>

namespace pim {

using namespace customizemessages;

namespace {

const char *const customisedMenuClasses[] = {
    "CustMenuBarButton",   "CustMenu",          "CustCascadeButton", "CustMenuPushButton", "CustMenuCheckButton",
    "CustMenuRadioButton", "CustMenuSeparator", "CustMenuArbiter",
};

}  // namespace

CustMenuObject::~CustMenuObject()
{
    // menuHandler() reads owner(), so this step has to come before leaveOwner(); afterwards the
    // handler could not be reached to drop this entry from its marked lists.
    if (CustMenuHandler *handler = menuHandler()) handler->forgetMarked(this);
    deleteTclObject();
    leaveOwner();
}

void *CustMenuObject::castTo(const std::type_info &type)
{
    return castToSelfOr<CustMenuObject, CustomizeObject>(this, type);
}

CustMenuHandler *CustMenuObject::menuHandler() const
{
    return dynamic_cast<CustMenuHandler *>(owner());
}

int CustMenuObject::inScope(const LevelPath &path)
{
    if (path.depth() >= 1 && !isVisible(path)) return 0;
    // A scope with more parts than the level's number rules the entry out: with 2 parts, level 1
    // fails (1 < 2) while level 2 goes on to matchesScope(). A path without a level skips this
    // test.
    const int level = CustLevelHandler::levelOf(path);
    if (level != CustLevelHandler::none && level < int(scope().size())) return 0;
    return matchesScope(path);
}

bool CustMenuObject::makesClass(const TclClass &cls) const
{
    for (const char *name : customisedMenuClasses)
        if (cls.isA(name)) return true;
    return false;
}

TclObject *CustMenuObject::createObject(TclClass *cls, int argc, const char **argv)
{
    // A file never takes the name of an object it did not make: the script's object stays.
    if (TclObject::find(name().text(), 0)) {
        raiseError(nameOfScriptObject, name());
        return nullptr;
    }
    const bool radioButton = cls->isA("CustMenuRadioButton");
    std::string arbiterPath;
    const char *words[] = {argc > 0 ? argv[0] : "", argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : "", nullptr};
    if (radioButton) {
        // The arbiter is a sibling, so the button ".main.mb.view.menu.large" with the arbiter
        // "size" gets ".main.mb.view.menu.size". The string is declared outside this block because
        // words[3] points into it until create() returns.
        arbiterPath = std::string(DotPathName(name()).parent().path().view()) + "." + std::string(arbiter().view());
        words[3] = arbiterPath.c_str();
    }
    TclObject *made = nullptr;
    {
        const MessageMark mark;
        made = cls->constructor()->create(cls, radioButton ? 4 : argc, words);
        mark.drop();
    }
    if (!made) {
        if (radioButton) raiseError(radioButtonNotMade, name());
        return nullptr;
    }
    if (auto *entry = rttiCast<CustMenuEntry>(made)) entry->joinHandler(menuHandler());
    setTclObject(made);
    return made;
}

TclObject *CustMenuObject::madeObject() const
{
    TclObject *named = tclObjectOfName();
    auto *holder = rttiCast<ObjectHolder>(named);
    return holder && holder->object() == this ? named : nullptr;
}

int CustMenuObject::deleteTclObject()
{
    TclObject *made = madeObject();
    // When the name does not lead to the object, the remembered pointer is tried, but only if
    // isLive() confirms it before it is used.
    if (!made) made = tclObject() && TclObject::isLive(tclObject()) ? tclObject() : nullptr;
    auto *holder = rttiCast<ObjectHolder>(made);
    if (!holder || holder->object() != this) return 0;
    // Unlinked first: the toolkit may free the object later, when this one is gone.
    holder->setObject(nullptr);
    setTclObject(nullptr);
    made->destroy();
    return 0;
}

}  // namespace pim
