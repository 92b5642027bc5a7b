// The Tcl class "Label": a line of static text with "text" and "alignment".

#include "gui/controls/mslabel.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

using TclLabel = TclBinding<MsLabel>;

const char *alignmentNames[] = {"LEFT", "CENTER", "RIGHT"};
const EnumWords alignmentWords{alignmentNames, 3};

const char *supers[] = {"DlgElement", nullptr};
const TclMethodEntry members[] = {
    {"text", attributeMember<MsLabel, &MsLabel::text, &MsLabel::setText>},
    {"alignment", attributeMember<MsLabel, &MsLabel::alignment, &MsLabel::setAlignment, EnumWord<alignmentWords>,
                                  EnumResult<alignmentWords>>},
    {nullptr, nullptr},
};

}  // namespace

void registerLabelClass()
{
    registerGuiClass({"Label", elementCreator<TclLabel>, supers, members, nullptr, destroyGuiObject});
}

}  // namespace pim
