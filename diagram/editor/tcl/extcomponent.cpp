/*
 * Shows one diagram component to scripts, together with a snapshot for each of its labels.
 * setComponent shows the record and then fills labels_; the getters go back to the live record at
 * each question, while labels_ stays as filled until clear, letGo or the destructor changes it.
 * Making a label snapshot can run a script that removes the component, a label or this object, so
 * the filling code checks what still exists before it goes on.
 */
#include "diagram/editor/tcl/extcomponent.h"

#include "diagram/editor/tcl/extlabel.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/fifileinfo.h"
#include "diagram/image/filabel.h"
#include "gui/tcl/kernel/guibinding.h"
#include "orb/scripting/tclobjectmembers.h"
#include "repository/interfaces.h"

namespace pim {

TclClass *ExtComponent::tclClass = nullptr;

namespace {

constexpr char itemClass[] = "Item";
constexpr char diagramClass[] = "Diagram";

// The wrapper's name of an object found, "" where there was nothing to look for.
template <const char *className> struct FoundObjectResult {
    template <class Handle> static void write(TclObject *self, const std::optional<Handle> &found)
    {
        // An empty optional writes "", while a null handle that was found still goes to
        // ObjectResult.
        if (found)
            ObjectResult<className>::write(self, *found);
        else
            setTclResult("");
    }
};

const TclMethodEntry members[] = {
    {"type", member<ExtComponent, &ExtComponent::type, TextResult>},
    {"longName", member<ExtComponent, &ExtComponent::longName, TextResult>},
    {"labelSet", member<ExtComponent, &ExtComponent::labelSet, NameListResult>},
    {"nameItem", member<ExtComponent, &ExtComponent::nameItem, FoundObjectResult<itemClass>>},
    {"fileVersion", member<ExtComponent, &ExtComponent::fileVersion, FoundObjectResult<diagramClass>>},
    {"getProperty", member<ExtComponent, &ExtComponent::getProperty, TextResult, TextWord>},
    {"changeProperty", member<ExtComponent, &ExtComponent::changeProperty, NoResult, TextWord, StoredTextWord>},
    {"removeProperty", member<ExtComponent, &ExtComponent::removeProperty, NoResult, TextWord>},
    {nullptr, nullptr},
};

const char *supers[] = {"Object", nullptr};

}  // namespace

ExtComponent::~ExtComponent()
{
    // labels_ is still filled while this runs.
    callDestructor();
    deleteAll(labels_);
}

void ExtComponent::clear()
{
    deleteAll(labels_);
    forgetRecord();
}

void ExtComponent::setComponent(FIComponent *component)
{
    // clear is virtual, so a connector drops its end snapshots too. With no record shown nothing
    // is cleared, and setConnector relies on that: the segment labels it appended beforehand stay.
    if (showsRecord()) clear();
    showRecord(component);
    // Comes last, and its answer is not needed: this object may be deleted by the time it returns.
    if (component) appendLabelsOf(component);
}

bool ExtComponent::appendLabelsOf(FIComponent *component)
{
    // A copy: a promoter's script may change the component while its labels are made.
    VtList<FILabel> shown;
    shown.appendAll(component->labels());
    const auto life = component->lifetime();
    for (FILabel *label : shown) {
        // True tells that this object still exists, not that every label was added.
        if (life.expired() || recordGone()) return true;
        // A script may have removed the label meanwhile, so the pointer is only compared until it
        // is found again.
        if (component->labels().indexOf(label) < 0) continue;
        auto *snapshot = makeFilled(ExtLabel::tclClass, label, &ExtLabel::setLabel);
        // This object is gone, so no member may be touched from here on.
        if (!keep(this, this, snapshot)) return false;
        if (snapshot) labels_.append(snapshot);
    }
    return true;
}

FIComponent *ExtComponent::component() const
{
    return static_cast<FIComponent *>(liveRecord());
}

String ExtComponent::type() const
{
    return readShown<FIComponent>([](FIComponent &shown) { return shown.type(); });
}

const VtList<ExtLabel> &ExtComponent::labelSet() const
{
    // Called for its message 252006 when the component has left the diagram; the label snapshots
    // are returned even then.
    component();
    return labels_;
}

std::optional<Item> ExtComponent::nameItem() const
{
    if (!component()) return std::nullopt;
    for (ExtLabel *snapshot : labels_) {
        FILabel *label = snapshot->label();
        // A vanished label ends the search, even one that stands before the "name" label.
        if (!label) return std::nullopt;
        if (label->type() != "name") continue;
        // The first "name" label decides; a second one is not tried.
        if (label->itemRefs().isEmpty()) return std::nullopt;
        // What resolving the item raises is no failure of this question.
        const MessageMark mark;
        Item item = label->itemRefs().first()->resolveItem();
        mark.drop();
        return item;
    }
    return std::nullopt;
}

std::optional<Diagram> ExtComponent::fileVersion() const
{
    const FIComponent *shown = component();
    FIFileInfo *image = shown ? shown->fileInfo() : nullptr;
    if (!image) return std::nullopt;
    // As in nameItem, messages raised by the lookup are dropped.
    const MessageMark mark;
    Diagram diagram = image->diagram();
    mark.drop();
    return diagram;
}

String ExtComponent::getProperty(const String &name) const
{
    return readShown<FIComponent>([&name](FIComponent &shown) { return shown.getProperty(name); });
}

void ExtComponent::changeProperty(const String &name, const String &value)
{
    if (FIComponent *shown = component()) shown->setProperty(name, value);
}

void ExtComponent::removeProperty(const String &name)
{
    if (FIComponent *shown = component()) shown->removeProperty(name);
}

void ExtComponent::letGo(ExtSnapshot *snapshot)
{
    // Takes the pointer off the list without deleting it, so a later deleteAll does not delete it
    // again.
    labels_.remove(static_cast<ExtLabel *>(snapshot));
}

void registerExtComponentClass()
{
    ExtComponent::tclClass =
        registerGuiClass({"ExtComponent", emptySnapshotCreator<ExtComponent>, supers, members, nullptr, nullptr});
}

}  // namespace pim
