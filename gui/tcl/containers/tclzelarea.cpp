// The Tcl classes of labelled value areas: "ZelArea" (a row under any GuiParent), "ZaColumn"
// (under a ZelArea) and "ZaEntry" (under a ZaColumn; no element, deleted at once). Parts made
// while the area is shown appear at once.

#include "gui/containers/mszacolumn.h"
#include "gui/containers/mszaentry.h"
#include "gui/containers/mszelarea.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

using TclZelArea = TclBinding<MsZelArea>;
using TclZaColumn = TclBinding<MsZaColumn>;
using TclZaEntry = TclBinding<MsZaEntry>;

// Lets childCreator find the parent of a new "ZaColumn" by its Tcl name; the class name goes along
// with the cast.
MsZelArea *getZelArea(const char *name)
{
    return castGuiObject<MsZelArea>(name, "ZelArea");
}

// The same lookup one level down, for the parent of a new "ZaEntry".
MsZaColumn *getZaColumn(const char *name)
{
    return castGuiObject<MsZaColumn>(name, "ZaColumn");
}

// Made while its dialog is shown, the area or column takes its place at once.
template <class Binding, TclCreator creator> TclObject *relayingCreator(TclClass *cls, int argc, const char **argv)
{
    // The wrapped creator does all the real work, and its result is returned unchanged whatever
    // follows. Since dynamic_cast gives null for a null object, a failed creation skips the
    // relayout.
    TclObject *object = creator(cls, argc, argv);
    if (auto *binding = dynamic_cast<Binding *>(object)) {
        // A "ZelArea" is itself the area to lay out. For a "ZaColumn" this cast gives null and the
        // column is asked for its area instead, so one template serves both classes.
        MsZelArea *area = rttiCast<MsZelArea>(static_cast<RTTI *>(binding));
        if (!area) area = toolkitPart<MsZaColumn>(binding)->area();
        // A column can be without an area, and then there is nothing to lay out.
        if (area) area->relayout();
    }
    return object;
}

// Gives the area as its RTTI base, from which NameResult writes the "area" result.
RTTI *areaOf(const MsZaColumn &column)
{
    return column.area();
}

RTTI *columnOf(const MsZaEntry &entry)
{
    return entry.column();
}

// The entry's two labels, null once their column is gone.
template <MsLabel *(MsZaEntry::*part)() const, auto get, auto set>
int labelMember(TclObject *object, int argc, const char **argv)
{
    using Value = GetterValue<MsLabel, get>;
    // The label is fetched anew on each call through the accessor given as "part", so no pointer
    // outlives the column. Two words read the value and three set it; other counts are an error.
    MsLabel *label = (toolkitPart<MsZaEntry>(object)->*part)();
    if (argc == 2) {
        // Without a label a read still succeeds and writes no result.
        if (label) ResultOf<Value>::write(object, std::invoke(get, *label));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    typename WordOf<Value>::Value value;
    // The word is converted before the label is looked at, so a malformed value is an error even
    // when the label is gone. A good value is then dropped silently.
    if (!WordOf<Value>::read(argv[2], value)) return TCL_ERROR;
    if (label) std::invoke(set, *label, value);
    return memberStatus();
}

// Shared by "ZelArea" and "ZaColumn": both are registered as kinds of "DlgRow".
const char *areaSupers[] = {"DlgRow", nullptr};
const char *entrySupers[] = {"Object", nullptr};

const TclMethodEntry areaMembers[] = {
    {"pixmap", attributeMember<MsZelArea, &MsZelArea::pixmap, &MsZelArea::setPixmap>},
    {"columnSet", member<MsZelArea, &MsZelArea::columns, NameListResult>},
    {nullptr, nullptr},
};
const TclMethodEntry columnMembers[] = {
    {"area", member<MsZaColumn, areaOf, NameResult>},
    {"entrySet", member<MsZaColumn, &MsZaColumn::entries, NameListResult>},
    {nullptr, nullptr},
};
// The first template argument picks which of the two labels a row works on; the getter and setter
// pick the property.
const TclMethodEntry entryMembers[] = {
    {"labelForeground", labelMember<&MsZaEntry::label, &MsLabel::foreground, &MsLabel::setForeground>},
    {"labelBackground", labelMember<&MsZaEntry::label, &MsLabel::background, &MsLabel::setBackground>},
    {"labelFont", labelMember<&MsZaEntry::label, &MsLabel::font, &MsLabel::setFont>},
    {"labelText", labelMember<&MsZaEntry::label, &MsLabel::text, &MsLabel::setText>},
    {"valueForeground", labelMember<&MsZaEntry::value, &MsLabel::foreground, &MsLabel::setForeground>},
    {"valueBackground", labelMember<&MsZaEntry::value, &MsLabel::background, &MsLabel::setBackground>},
    {"valueFont", labelMember<&MsZaEntry::value, &MsLabel::font, &MsLabel::setFont>},
    {"valueText", labelMember<&MsZaEntry::value, &MsLabel::text, &MsLabel::setText>},
    {"column", member<MsZaEntry, columnOf, NameResult>},
    {nullptr, nullptr},
};

}  // namespace

void registerZelAreaClass()
{
    registerGuiClass({"ZelArea", relayingCreator<TclZelArea, elementCreator<TclZelArea>>, areaSupers, areaMembers,
                      nullptr, destroyGuiObject});
}

void registerZaColumnClass()
{
    // The area is looked up by getZelArea and the wrapper then lays it out again. Entries are
    // registered with the plain childCreator, without this step.
    registerGuiClass({"ZaColumn", relayingCreator<TclZaColumn, childCreator<TclZaColumn, MsZelArea, getZelArea>>,
                      areaSupers, columnMembers, nullptr, destroyGuiObject});
}

void registerZaEntryClass()
{
    registerGuiClass({"ZaEntry", childCreator<TclZaEntry, MsZaColumn, getZaColumn>, entrySupers, entryMembers, nullptr,
                      destroyGuiObject});
}

}  // namespace pim
