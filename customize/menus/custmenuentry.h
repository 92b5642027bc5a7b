#pragma once

// The enabling rules of a customised push, check or radio button, which the context handlers
// apply when the selection, the level or the editor area changes: which change re-evaluates
// the entry (checkOn), the selection count it needs, the browser types and Tcl classes every
// selected object must have, the editor operations it needs and an enable script. The entry
// is listed by the menu handler that made it (not owned either way): whichever goes first
// unlinks the other.
//
//     entry.setCheckOn("selectionChange");  // another word changes nothing
//     entry.setEnableScript("%this sensitive [expr {[llength [.main selectedObjSet]] < 3}]");

#include "customize/objects/objectholder.h"
#include "diagram/editor/edoperations.h"
#include "foundation/text/string.h"

#include <vector>

namespace pim {

class CustMenuHandler;

class CustMenuEntry : public ObjectHolder {
public:
    enum CheckOn { checkNone, onSelectionChange, onLevelChange, onAreaChange };
    enum SelCount { noSelection, exactlyOne, oneOrMore, anyCount };

    CustMenuEntry() = default;
    // Leaves the handler's list.
    ~CustMenuEntry() override;

    void *castTo(const std::type_info &type) override;

    int checkOn() const { return checkOn_; }
    void setCheckOn(const char *word);
    // The word written, "" for none.
    const char *checkOnWord() const;
    int selCount() const { return selCount_; }
    void setSelCount(const char *word);
    // The word written, "" for any count.
    const char *selCountWord() const;

    const std::vector<String> &selTypes() const { return selTypes_; }
    void setSelTypes(const std::vector<String> &types) { selTypes_ = types; }
    const std::vector<String> &selIsATypes() const { return selIsATypes_; }
    void setSelIsATypes(const std::vector<String> &types) { selIsATypes_ = types; }

    const EdOperations &operations() const { return operations_; }
    String operationWords() const { return String(operations_); }
    // Blank-separated operation words; a word outside the list gives every bit.
    void setOperations(const String &words);

    const String &enableScript() const { return enableScript_; }
    // Stores the script with "%this" replaced by the entry's Tcl name as one word.
    void setEnableScript(const String &script);

    CustMenuHandler *handler() const { return handler_; }
    // Leaves the previous handler's list and joins this one's.
    void joinHandler(CustMenuHandler *handler);
    void leaveHandler();
    // The handler's side, when it goes first.
    void forgetHandler() { handler_ = nullptr; }

private:
    int checkOn_ = checkNone;
    int selCount_ = anyCount;
    EdOperations operations_;
    std::vector<String> selTypes_;
    std::vector<String> selIsATypes_;
    String enableScript_;
    CustMenuHandler *handler_ = nullptr;
};

}  // namespace pim
