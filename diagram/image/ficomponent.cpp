/*
 * Ties a component record to two lists: the image's components, which it joins in the constructors
 * that take an image and leaves on destruction, and its own labels, which come and go through
 * addLabel and removeLabel. Both label calls also note a change, so whoever kept an earlier
 * labelChanges value can tell that the list has moved on. Item renames are handed down to the
 * labels.
 */
#include "diagram/image/ficomponent.h"

#include "diagram/image/fifileinfo.h"
#include "diagram/image/filabel.h"
#include "orb/wire/memrecstream.h"
#include "repository/content/component.h"
#include "repository/content/itemchange.h"

namespace pim {

FIComponent::FIComponent() = default;

FIComponent::FIComponent(const FIComponent &other) : FIPart(other), type_(other.type_) {}

FIComponent::FIComponent(const FIComponent &deleted, DeletionRecord)
    : FIPart(deleted, deletionRecord), type_(deleted.type_)
{}

// The handle is tested before it is asked for its type, so a null component gives a record with an
// empty type.
FIComponent::FIComponent(FIFileInfo *image, const Component &component, int copy)
    : FIPart(image, component, copy), type_(component.isNull() ? String() : component->type())
{
    if (image) image->addComponent(this);
}

FIComponent::FIComponent(FIFileInfo *image, const String &className, const String &type)
    : FIPart(image, className), type_(type)
{
    if (image) image->addComponent(this);
}

// labels_ and labelChanges_ stay as they are, since this record goes on owning its own labels.
FIComponent &FIComponent::operator=(const FIComponent &other)
{
    FIPart::operator=(other);
    type_ = other.type_;
    return *this;
}

// The loop relies on each dying label leaving through removeLabel; otherwise first() would return
// the deleted label again. During destruction that call reaches this class's removeLabel, not an
// override.
FIComponent::~FIComponent()
{
    while (!labels_.isEmpty()) delete labels_.first();
    if (FIFileInfo *image = fileInfo()) image->removeComponent(this);
}

void *FIComponent::castTo(const std::type_info &type)
{
    return castToSelfOr<FIComponent, RTTI>(this, type);
}

void FIComponent::setType(const String &type)
{
    // Outside an image the whole call is dropped, the new type included, not just the state
    // change.
    if (!fileInfo() || type == type_) return;
    type_ = type;
    setState(Changed);
}

FILabel *FIComponent::findLabel(const String &labelType)
{
    for (int i = labels_.count() - 1; i >= 0; --i)
        if (labels_[i]->type() == labelType) return labels_[i];
    return nullptr;
}

void FIComponent::addLabel(FILabel *label)
{
    labels_.append(label);
    labelChanges_.note();
}

void FIComponent::removeLabel(FILabel *label)
{
    labels_.remove(label);
    labelChanges_.note();
}

void FIComponent::applyItemChanges(const Item &ref, const String &newSpacedName,
                                   const ORB_Sequence<ItemChange> &changedItems)
{
    for (int i = 0; i < labels_.count(); ++i) labels_[i]->applyItemChanges(ref, newSpacedName, changedItems);
}

ORB_ostream &operator<<(ORB_ostream &stream, const FIComponent &record)
{
    return stream << static_cast<const FIPart &>(record) << record.type_;
}

MemRecStream &operator>>(MemRecStream &stream, FIComponent &record)
{
    // The reading order must mirror operator<<, base fields first, or the following fields are
    // read from the wrong place.
    stream >> static_cast<FIPart &>(record);
    stream >> record.type_;
    return stream;
}

}  // namespace pim
