// The Tcl class "MultiLineText": a multi-line plain text, with the events "textModified" (the
// user's edits) and "selectionChanged" (the user's caret moves and selections). The output
// terminal's class derives from it.

#include "gui/controls/msmultilinetext.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

class TclMultiLineText : public TclBinding<MsMultiLineText> {
public:
    using TclBinding::TclBinding;
    void textModified() override { fireGuiEvent(this, "textModified"); }
    void selectionChanged() override { fireGuiEvent(this, "selectionChanged"); }
};

using M = MsMultiLineText;
const char *supers[] = {"DlgElement", nullptr};
const TclMethodEntry members[] = {
    {"text", attributeMember<M, &M::text, &M::setText>},
    {"rowCount", attributeMember<M, &M::rowCount, &M::setRowCount>},
    {"columnCount", attributeMember<M, &M::columnCount, &M::setColumnCount>},
    {"editable", attributeMember<M, &M::isEditable, &M::setEditable>},
    {"cursorIndex", attributeMember<M, &M::cursorIndex, &M::setCursorIndex>},
    {"selectedText", readOnlyMember<M, &M::selectedText>},
    {"appendText", argumentsMember<M, &M::appendText, String>},
    {"setSelectedText", argumentsMember<M, &M::setSelection, int, int>},
    {"readFile", argumentsMember<M, &M::readFile, PathName>},
    {"writeFile", argumentsMember<M, &M::writeFile, PathName>},
    {"setClipboardValue", argumentsMember<M, &M::copyToClipboard>},
    {nullptr, nullptr},
};
const char *events[] = {"textModified", "selectionChanged", nullptr};

}  // namespace

void registerMultiLineTextClass()
{
    registerGuiClass({"MultiLineText", elementCreator<TclMultiLineText>, supers, members, events, destroyGuiObject});
}

}  // namespace pim
