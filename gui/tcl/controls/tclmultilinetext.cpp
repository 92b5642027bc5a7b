// The Tcl class "MultiLineText": a multi-line plain text, with the events "textModified" (the
// user's edits) and "selectionChanged" (the user's caret moves and selections). The output
// terminal's class derives from it.

#include "gui/controls/msmultilinetext.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

// Both overrides only pass the toolkit's call on as a Tcl event; the text and the selection stay
// in MsMultiLineText, where a script reads them through the members below.
class TclMultiLineText : public TclBinding<MsMultiLineText> {
public:
    using TclBinding::TclBinding;
    void textModified() override { fireGuiEvent(this, "textModified"); }
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

const char *supers[] = {"DlgElement", nullptr};
// Rows made with attributeMember pair a getter with a setter, while rows made with member call a
// single function. For those, the types after the result type are the words expected: "appendText"
// takes one text, "readFile" and "writeFile" a path each. "setSelectedText" takes two integers,
// not a text, and calls setSelection.
const TclMethodEntry members[] = {
    {"text", attributeMember<MsMultiLineText, &MsMultiLineText::text, &MsMultiLineText::setText>},
    {"rowCount", attributeMember<MsMultiLineText, &MsMultiLineText::rowCount, &MsMultiLineText::setRowCount>},
    {"columnCount", attributeMember<MsMultiLineText, &MsMultiLineText::columnCount, &MsMultiLineText::setColumnCount>},
    {"editable", attributeMember<MsMultiLineText, &MsMultiLineText::isEditable, &MsMultiLineText::setEditable>},
    {"cursorIndex", attributeMember<MsMultiLineText, &MsMultiLineText::cursorIndex, &MsMultiLineText::setCursorIndex>},
    {"selectedText", member<MsMultiLineText, &MsMultiLineText::selectedText, ValueResult>},
    {"appendText", member<MsMultiLineText, &MsMultiLineText::appendText, ValueResult, TextWord>},
    {"setSelectedText", member<MsMultiLineText, &MsMultiLineText::setSelection, ValueResult, IntWord, IntWord>},
    {"readFile", member<MsMultiLineText, &MsMultiLineText::readFile, ValueResult, PathWord>},
    {"writeFile", member<MsMultiLineText, &MsMultiLineText::writeFile, ValueResult, PathWord>},
    {"setClipboardValue", member<MsMultiLineText, &MsMultiLineText::copyToClipboard, ValueResult>},
    {nullptr, nullptr},
};
// Both names must stay the same as those fired by the overrides above.
const char *events[] = {"textModified", "selectionChanged", nullptr};

}  // namespace

void registerMultiLineTextClass()
{
    registerGuiClass({"MultiLineText", elementCreator<TclMultiLineText>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
