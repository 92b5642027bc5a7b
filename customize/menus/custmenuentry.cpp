/*
 * Keeps the enabling rules of one customised menu entry and its link to the menu handler that
 * lists it. Check and count words are turned into indexes of fixed tables and back, and an unknown
 * one leaves the old value standing. Joining, leaving and destruction keep the handler's list and
 * the back pointer in step.
 */
#include "customize/menus/custmenuentry.h"

#include "customize/menus/custmenuhandler.h"
#include "tclobj/objects/tclclasscb.h"
#include "tclobj/objects/tclobject.h"

#include <cstring>
#include <iterator>

namespace pim {

namespace {

// The positions follow the CheckOn and SelCount enumerators, so a new word needs its enumerator at
// the same index: many is at 2, as is oneOrMore.
const char *const checkOnWords[] = {"", "selectionChange", "levelChange", "areaChange"};
const char *const selCountWords[] = {"0", "1", "many", ""};

// The index of the word among the words from `first`, or -1.
int wordIndex(const char *const *words, int count, int first, const char *word)
{
    for (int index = first; index < count; ++index)
        if (std::strcmp(words[index], word) == 0) return index;
    return -1;
}

}  // namespace

CustMenuEntry::~CustMenuEntry()
{
    // Without this the handler would keep a pointer to a destroyed entry.
    leaveHandler();
}

void *CustMenuEntry::castTo(const std::type_info &type)
{
    return castToSelfOr<CustMenuEntry, ObjectHolder>(this, type);
}

void CustMenuEntry::setCheckOn(const char *word)
{
    const int found = wordIndex(checkOnWords, int(std::size(checkOnWords)), onSelectionChange, word);
    if (found >= 0) checkOn_ = found;
}

const char *CustMenuEntry::checkOnWord() const
{
    return checkOnWords[checkOn_];
}

void CustMenuEntry::setSelCount(const char *word)
{
    // "" names any count when read, and is no word to write.
    const int found = wordIndex(selCountWords, anyCount, noSelection, word);
    if (found >= 0) selCount_ = found;
}

const char *CustMenuEntry::selCountWord() const
{
    return selCountWords[selCount_];
}

void CustMenuEntry::setOperations(const String &words)
{
    operations_ = EdOperations(words);
}

void CustMenuEntry::setEnableScript(const String &script)
{
    // The name is put in once, at this moment; a name given later does not reach the stored
    // script.
    TclObject *self = rttiCast<TclObject>(this);
    const char *name = self ? self->getName() : "";
    enableScript_ = String(TclCodeAttrib::replaceThis(script.text(), name).c_str());
}

void CustMenuEntry::joinHandler(CustMenuHandler *handler)
{
    leaveHandler();
    handler_ = handler;
    if (handler_) handler_->addEntry(this);
}

void CustMenuEntry::leaveHandler()
{
    if (handler_) handler_->removeEntry(this);
    handler_ = nullptr;
}

}  // namespace pim
