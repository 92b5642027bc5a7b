/*
 * Fills a snapshot of one diagram label and answers script members from it. setLabel stores the
 * record, then makes a held snapshot for each named item reference; type reads the live record at
 * every call, while itemRefSet answers the list made at filling time. Making a snapshot can run a
 * script, so the loop checks again and again that record and holder still exist.
 */
#include "diagram/editor/tcl/extlabel.h"

#include "diagram/editor/tcl/extcompitemref.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/filabel.h"
#include "gui/tcl/kernel/guibinding.h"
#include "tclobj/objects/tclmembers.h"

namespace pim {

TclClass *ExtLabel::tclClass = nullptr;

namespace {

const TclMethodEntry members[] = {
    {"type", member<ExtLabel, &ExtLabel::type, TextResult>},
    {"longName", member<ExtLabel, &ExtLabel::longName, TextResult>},
    {"itemRefSet", member<ExtLabel, &ExtLabel::itemRefSet, NameListResult>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

ExtLabel::~ExtLabel()
{
    callDestructor();
    deleteAll(itemRefs_);
}

void ExtLabel::clear()
{
    deleteAll(itemRefs_);
    forgetRecord();
}

void ExtLabel::setLabel(FILabel *label)
{
    if (showsRecord()) clear();
    showRecord(label);
    if (!label) return;
    // A copy: a promoter's script may change the label while its references are made.
    VtList<FICompItemRef> references;
    references.appendAll(label->itemRefs());
    for (FICompItemRef *reference : references) {
        if (recordGone()) return;
        // The script may have removed this reference, leaving a dangling pointer in the copy, so
        // it is looked up by address before name() reads it.
        if (label->itemRefs().indexOf(reference) < 0 || reference->name().isEmpty()) continue;
        auto *snapshot = makeFilled(ExtCompItemRef::tclClass, reference, &ExtCompItemRef::setItemRef);
        // False means the script deleted this label itself, so no member may be touched from here
        // on.
        if (!keep(this, this, snapshot)) return;
        if (snapshot) itemRefs_.append(snapshot);
    }
}

FILabel *ExtLabel::label() const
{
    return static_cast<FILabel *>(liveRecord());
}

String ExtLabel::type() const
{
    return readShown<FILabel>([](FILabel &shown) { return shown.type(); });
}

const VtList<ExtCompItemRef> &ExtLabel::itemRefSet() const
{
    // Called only to raise 252006 when the record has gone; the list is answered either way.
    label();
    return itemRefs_;
}

void ExtLabel::letGo(ExtSnapshot *snapshot)
{
    itemRefs_.remove(static_cast<ExtCompItemRef *>(snapshot));
}

void registerExtLabelClass()
{
    ExtLabel::tclClass = registerGuiClass({"ExtLabel", abstractCreator, supers, members, nullptr, nullptr});
}

}  // namespace pim
