/*
 * Keeps a component's label, its text and the item references in that text consistent with the
 * image's list of label changes. State changes go through setState, which reaches the references
 * first and then lets the state move decide whether the label enters or leaves labelChanges.
 * stored_ tells a label the repository has from one that exists only in the image; setState,
 * setValue and the destructor choose by it. A deletion record shares the identity of its label,
 * which is how pendingDeletion finds it again.
 */
#include "diagram/image/changelists.h"
#include "diagram/image/filabel.h"

#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/fifileinfo.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/handleidentity.h"
#include "diagram/image/itemrefname.h"
#include "orb/wire/memrecstream.h"
#include "repository/content/complabel.h"
#include "repository/content/component.h"

#include <algorithm>
#include <cstdint>

namespace pim {

FILabel::FILabel() = default;

FILabel::FILabel(const FILabel &other)
    : FIPart(other), componentId_(other.componentId_), type_(other.type_), value_(other.value_), stored_(other.stored_)
{}

FILabel::FILabel(const FILabel &deleted, DeletionRecord)
    : FIPart(deleted, deletionRecord), componentId_(deleted.componentId_), type_(deleted.type_), value_(deleted.value_),
      stored_(1)
{
    if (deleted.fileInfo()) deleted.fileInfo()->addLabelChange(this);
}

FILabel::FILabel(FIFileInfo *image, const CompLabel &label, int copy) : FIPart(image, label, copy)
{
    if (!label.isNull()) {
        type_ = label->type();
        value_ = label->value();
        componentId_ = identityOf(label->component());
    }
    // The lookup can find a record copied from the label's component, so componentId_ is then
    // taken from the record found: a label of A copied along with A ends up naming A's copy. When
    // nothing is found the repository's identity stays and the image holds the label as unowned.
    if (image) component_ = image->findComponent(Component(componentId_));
    if (component_) {
        component_->addLabel(this);
        componentId_ = component_->obid();
    } else if (image) {
        image->addUnowned(this);
    }
    stored_ = state() == Unchanged ? 1 : 0;
    if (image && state() != Unchanged) image->addLabelChange(this);
}

FILabel::FILabel(FIComponent *component, const String &type)
    : FIPart(component->fileInfo(), "CompLabel"), componentId_(component->obid()), type_(type), component_(component)
{
    component_->addLabel(this);
    // The base constructor made the label New, so it is entered here and the step to Unchanged
    // takes it off the list again.
    if (fileInfo()) fileInfo()->addLabelChange(this);
    // Without a text the label is not in the repository, nor on its way there.
    setState(Unchanged);
}

FILabel &FILabel::operator=(const FILabel &other)
{
    FIPart::operator=(other);
    componentId_ = other.componentId_;
    type_ = other.type_;
    value_ = other.value_;
    stored_ = other.stored_;
    component_ = nullptr;
    return *this;
}

FILabel::~FILabel()
{
    // The references go while the label is still linked to its component. The properties go last,
    // in the base destructor, after the label's own deletion record is made.
    deleteItemRefs();
    FIFileInfo *image = fileInfo();
    if (component_)
        component_->removeLabel(this);
    else if (image)
        image->removeUnowned(this);
    if (!image) return;
    if (state() != Unchanged) image->removeLabelChange(this);
    // A label whose text was emptied has its deletion on its way already.
    if (leavesDeletionRecord() && stored_ && !pendingDeletion()) new FILabel(*this, deletionRecord);  // owned there
}

void FILabel::setState(int state)
{
    if (state == Changed) {
        // This runs before the test of stored_, so the references are marked even when the label
        // itself stays Unchanged.
        for (int i = 0; i < itemRefs_.count(); ++i) {
            itemRefs_[i]->setState(Changed);
            itemRefs_[i]->updateNames();
        }
    }
    if (this->state() == Unchanged && state == Changed && !stored_) return;
    followStep(moveState(state), fileInfo(), this, &FIFileInfo::addLabelChange, &FIFileInfo::removeLabelChange);
}

void FILabel::setComponent(FIComponent *component)
{
    FIFileInfo *image = fileInfo();
    if (!component || component == component_ || !image || component->fileInfo() != image) return;
    if (component_)
        component_->removeLabel(this);
    else
        image->removeUnowned(this);
    component_ = component;
    componentId_ = component->obid();
    component_->addLabel(this);
    setState(Changed);
}

void FILabel::setValue(const String &text)
{
    // Whether the text was empty before and is empty now picks the case; empty to empty does
    // nothing.
    if (!text.isEmpty() && !value_.isEmpty()) {
        if (text == value_) return;
        value_ = text;
        setState(Changed);
    } else if (!text.isEmpty()) {
        value_ = text;
        if (!stored_) {
            setState(New);
            return;
        }
        // The pending record has no image, so its destructor touches no list. It has to leave
        // labelChanges here before it is deleted, or the list would keep a dangling pointer.
        if (FILabel *pending = pendingDeletion()) {
            fileInfo()->removeLabelChange(pending);
            delete pending;
        }
        setState(Changed);
    } else if (!value_.isEmpty()) {
        deleteItemRefs();
        deleteProperties();
        FIFileInfo *image = fileInfo();
        if (image && state() != Unchanged) image->removeLabelChange(this);
        // The record copies the text, so it is made before value_ is cleared. stored_ stays 1,
        // which leads a later text to the pending record instead of to New.
        if (image && stored_) new FILabel(*this, deletionRecord);  // owned by labelChanges
        value_ = String();
        setState(Unchanged);
    }
}

void FILabel::setType(const String &type)
{
    type_ = type;
    setState(Changed);
}

void FILabel::addItemRef(FICompItemRef *itemRef)
{
    itemRefs_.append(itemRef);
}

void FILabel::removeItemRef(FICompItemRef *itemRef)
{
    itemRefs_.remove(itemRef);
}

void FILabel::applyItemChanges(const Item &ref, const String &newSpacedName,
                               const ORB_Sequence<ItemChange> &changedItems)
{
    for (int i = 0; i < itemRefs_.count(); ++i) itemRefs_[i]->applyItemChanges(ref, newSpacedName, changedItems);
}

void FILabel::replaceName(int begin, const String &oldSpacedName, const String &newSpacedName)
{
    // Example: in " Foo bar" the name " Foo " at 0 has lead 1, trail 1 and core 3. Replacing it
    // with "Quux" gives delta 1, start 1 and end 4, so the text becomes " Quux bar" and a
    // reference at 5 moves to 6.
    int lead = 0;
    int trail = 0;
    ItemRefName::countWhiteSpace(oldSpacedName, lead, trail);
    const std::int64_t core = std::int64_t(oldSpacedName.length()) - lead - trail;
    const int delta = static_cast<int>(std::int64_t(newSpacedName.length()) - core);
    // A span outside the text (a reference the server placed badly) replaces at the text's end.
    const std::int64_t size = value_.length();
    const std::int64_t start = std::clamp<std::int64_t>(lead + std::int64_t(begin == -1 ? 0 : begin), 0, size);
    const std::int64_t end = std::clamp<std::int64_t>(start + core, start, size);
    const std::string_view text = value_.view();
    String replaced(text.substr(0, std::size_t(start)));
    replaced += newSpacedName;
    replaced += String(text.substr(std::size_t(end)));
    for (int i = 0; i < itemRefs_.count(); ++i) {
        FICompItemRef *itemRef = itemRefs_[i];
        // The new text is taken only if a reference begins exactly at begin. It was built in full
        // beforehand, because the view points into value_ and ends with this assignment.
        if (itemRef->nameBegin() == begin)
            value_ = replaced;
        else if (itemRef->nameBegin() > begin)
            itemRef->shiftBegin(delta);
    }
}

FILabel *FILabel::pendingDeletion() const
{
    FIFileInfo *image = fileInfo();
    if (!image) return nullptr;
    // The first entry with this identity decides; if it is the label itself, no deletion is
    // pending.
    for (FILabel *entry : image->labelChanges())
        if (entry->obid() == obid()) return entry->isDeletionRecord() && entry != this ? entry : nullptr;
    return nullptr;
}

// The loop relies on each reference leaving itemRefs_ as it is destroyed.
void FILabel::deleteItemRefs()
{
    while (!itemRefs_.isEmpty()) delete itemRefs_.first();
}

void FILabel::deleteProperties()
{
    while (!properties().isEmpty()) delete properties().first();
}

ORB_ostream &operator<<(ORB_ostream &stream, const FILabel &record)
{
    stream << static_cast<const FIPart &>(record);
    return stream << record.componentId_ << record.type_ << record.value_ << record.stored_;
}

MemRecStream &operator>>(MemRecStream &stream, FILabel &record)
{
    stream >> static_cast<FIPart &>(record);
    stream >> record.componentId_ >> record.type_ >> record.value_ >> record.stored_;
    return stream;
}

}  // namespace pim
