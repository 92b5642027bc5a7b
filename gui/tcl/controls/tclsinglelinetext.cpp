// The Tcl classes of one-line text fields: "SingleLineText" and the number fields "IntField"
// and "FloatField", each with the event "textModified", fired for the user's edits only.

#include "gui/controls/msfloatfield.h"
#include "gui/controls/msintfield.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

template <class Field> class TclTextField : public TclBinding<Field> {
public:
    using TclBinding<Field>::TclBinding;
    void textModified() override { fireGuiEvent(this, "textModified"); }
};

using T = MsSingleLineText;
const char *textSupers[] = {"DlgElement", nullptr};
const char *fieldSupers[] = {"SingleLineText", nullptr};
const TclMethodEntry textMembers[] = {
    {"text", attributeMember<T, &T::text, &T::setText>},
    {"editable", attributeMember<T, &T::isEditable, &T::setEditable>},
    {"columnCount", attributeMember<T, &T::columnCount, &T::setColumnCount>},
    {"cursorIndex", attributeMember<T, &T::cursorIndex, &T::setCursorIndex>},
    {nullptr, nullptr},
};
const TclMethodEntry intMembers[] = {
    {"intValue", attributeMember<MsIntField, &MsIntField::intValue, &MsIntField::setIntValue>},
    {nullptr, nullptr},
};
const TclMethodEntry floatMembers[] = {
    {"floatValue", attributeMember<MsFloatField, &MsFloatField::floatValue, &MsFloatField::setFloatValue>},
    {nullptr, nullptr},
};
const char *events[] = {"textModified", nullptr};

}  // namespace

void registerSingleLineTextClass()
{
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
