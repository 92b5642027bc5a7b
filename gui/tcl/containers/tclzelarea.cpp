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

MsZelArea *getZelArea(const char *name)
{
    return castGuiObject<MsZelArea>(name, "ZelArea");
}

MsZaColumn *getZaColumn(const char *name)
{
    return castGuiObject<MsZaColumn>(name, "ZaColumn");
}

// Made while its dialog is shown, the area or column takes its place at once.
template <class Binding, TclCreator creator> TclObject *relayingCreator(TclClass *cls, int argc, const char **argv)
{
    TclObject *object = creator(cls, argc, argv);
    if (auto *binding = dynamic_cast<Binding *>(object)) {
        MsZelArea *area = rttiCast<MsZelArea>(static_cast<RTTI *>(binding));
        if (!area) area = toolkitPart<MsZaColumn>(binding)->area();
        if (area) area->relayout();
    }
    return object;
}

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
    using Value = ValueOf<decltype(get), MsLabel>;
    MsLabel *label = (toolkitPart<MsZaEntry>(object)->*part)();
    if (argc == 2) {
        if (label) TclValue<Value>::write(std::invoke(get, *label));
        return TCL_OK;
    }
    if (argc != 3) return wrongArgsError(argv[0], argv[1]);
    Value value;
    if (!TclValue<Value>::read(argv[2], value)) return TCL_ERROR;
    if (label) std::invoke(set, *label, value);
    return setterStatus();
}

using L = MsLabel;
using E = MsZaEntry;
const char *areaSupers[] = {"DlgRow", nullptr};
const char *entrySupers[] = {"Object", nullptr};

const TclMethodEntry areaMembers[] = {
    {"pixmap", attributeMember<MsZelArea, &MsZelArea::pixmap, &MsZelArea::setPixmap>},
    {"columnSet", nameListMember<MsZelArea, &MsZelArea::columns>},
    {nullptr, nullptr},
};
const TclMethodEntry columnMembers[] = {
    {"area", referenceMember<MsZaColumn, areaOf>},
    {"entrySet", nameListMember<MsZaColumn, &MsZaColumn::entries>},
    {nullptr, nullptr},
};
const TclMethodEntry entryMembers[] = {
    {"labelForeground", labelMember<&E::label, &L::foreground, &L::setForeground>},
    {"labelBackground", labelMember<&E::label, &L::background, &L::setBackground>},
    {"labelFont", labelMember<&E::label, &L::font, &L::setFont>},
    {"labelText", labelMember<&E::label, &L::text, &L::setText>},
    {"valueForeground", labelMember<&E::value, &L::foreground, &L::setForeground>},
    {"valueBackground", labelMember<&E::value, &L::background, &L::setBackground>},
    {"valueFont", labelMember<&E::value, &L::font, &L::setFont>},
    {"valueText", labelMember<&E::value, &L::text, &L::setText>},
    {"column", referenceMember<MsZaEntry, columnOf>},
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
    registerGuiClass({"ZaColumn", relayingCreator<TclZaColumn, childCreator<TclZaColumn, MsZelArea, getZelArea>>,
                      areaSupers, columnMembers, nullptr, destroyGuiObject});
}

void registerZaEntryClass()
{
    registerGuiClass({"ZaEntry", childCreator<TclZaEntry, MsZaColumn, getZaColumn>, entrySupers, entryMembers, nullptr,
                      destroyGuiObject});
}

}  // namespace pim
