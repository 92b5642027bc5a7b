// The Tcl classes of one-line text fields: "SingleLineText" and the number fields "IntField"
// and "FloatField", each with the event "textModified", fired for the user's edits only.

#include "gui/controls/msfloatfield.h"
#include "gui/controls/msintfield.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

// One wrapper for all three fields. The number fields add no events, so the toolkit's
// textModified() is the only call passed on.
template <class Field> class TclTextField : public TclBinding<Field> {
public:
    using TclBinding<Field>::TclBinding;
    void textModified() override { fireGuiEvent(this, "textModified"); }
};

const char *textSupers[] = {"DlgElement", nullptr};
// Makes the number fields kinds of "SingleLineText" in Tcl, so that class's members need not be
// repeated in their tables.
const char *fieldSupers[] = {"SingleLineText", nullptr};
// Bound to MsSingleLineText, not to a template parameter: the same handlers also meet "IntField"
// and "FloatField" objects through their super class, so those toolkit classes must remain
// castable to MsSingleLineText.
const TclMethodEntry textMembers[] = {
    {"text", attributeMember<MsSingleLineText, &MsSingleLineText::text, &MsSingleLineText::setText>},
    {"editable", attributeMember<MsSingleLineText, &MsSingleLineText::isEditable, &MsSingleLineText::setEditable>},
    {"columnCount",
     attributeMember<MsSingleLineText, &MsSingleLineText::columnCount, &MsSingleLineText::setColumnCount>},
    {"cursorIndex",
     attributeMember<MsSingleLineText, &MsSingleLineText::cursorIndex, &MsSingleLineText::setCursorIndex>},
    {nullptr, nullptr},
};
// Holds only what the integer field adds to the text members.
const TclMethodEntry intMembers[] = {
    {"intValue", attributeMember<MsIntField, &MsIntField::intValue, &MsIntField::setIntValue>},
    {nullptr, nullptr},
};
const TclMethodEntry floatMembers[] = {
    {"floatValue", attributeMember<MsFloatField, &MsFloatField::floatValue, &MsFloatField::setFloatValue>},
    {nullptr, nullptr},
};
// Shared by the three registrations, whose objects all come from TclTextField.
const char *events[] = {"textModified", nullptr};

}  // namespace

void registerSingleLineTextClass()
{
    // Unlike the abstract bases of other control families, this super class has a creator and
    // events, so scripts can make plain text fields from it.
    registerGuiClass({"SingleLineText", elementCreator<TclTextField<MsSingleLineText>>, textSupers, textMembers, events,
                      destroyGuiObject});
}

void registerIntFieldClass()
{
    registerGuiClass(
        {"IntField", elementCreator<TclTextField<MsIntField>>, fieldSupers, intMembers, events, destroyGuiObject});
}

void registerFloatFieldClass()
{
    registerGuiClass({"FloatField", elementCreator<TclTextField<MsFloatField>>, fieldSupers, floatMembers, events,
                      destroyGuiObject});
}

}  // namespace pim
