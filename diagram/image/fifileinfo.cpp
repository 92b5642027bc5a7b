/*
 * Does the bookkeeping of a diagram's working copy: which records it holds, which of them have
 * pending changes, and how a repository handle leads to its record. Loading makes labels, item
 * references and properties through the factories and links qualifying references last. Edited
 * records wait in the change lists until commitChanges settles them after a save or releaseChanges
 * drops them. Property changes are kept twice, in one list and by owner, and both must change
 * together. The attached property information is loaded, marked editing, saved and quit along with
 * the image.
 */
#include "diagram/image/handleidentity.h"
#include "diagram/image/fifileinfo.h"

#include "diagram/image/changelists.h"
#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/filabel.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/handleidentity.h"
#include "diagram/image/imagemessages.h"
#include "diagram/image/itemdelta.h"
#include "diagram/image/loadorder.h"
#include "diagram/image/properties/pipropinfo.h"
#include "repository/content/compitemref.h"
#include "repository/content/complabel.h"
#include "repository/content/component.h"
#include "repository/content/diagram.h"
#include "repository/content/diagrampart.h"
#include "repository/content/itemchange.h"
#include "repository/model/propertyvalue.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace pim {

namespace {

// Takes the newest entry of the property out of its owner's entries; false when absent.
bool leaveOwnerEntries(FIFileInfo::PropertiesByOwner &byOwner, FIFileInfo::PropertiesByOwner::iterator owned,
                       const FIProperty *property)
{
    std::vector<FIProperty *> &entries = owned->second;
    const auto at = std::find(entries.rbegin(), entries.rend(), property);
    if (at == entries.rend()) return false;
    // Converts the reverse iterator to the forward one for the same entry. With entries A, B, C
    // and property B, at stands on index 1, at.base() on index 2 and std::next(at).base() on index
    // 1 again, so B is erased.
    entries.erase(std::next(at).base());
    // Erasing the owner invalidates both owned and entries, so a caller walking the map must stop
    // once this function answers true.
    if (entries.empty()) byOwner.erase(owned);
    return true;
}

template <class Record> Record *newestMatching(const VtList<Record> &records, const OBID &id)
{
    for (int i = records.count() - 1; i >= 0; --i)
        if (records[i]->matches(id)) return records[i];
    return nullptr;
}

PropertyObject asPropertyObject(const Diagram &diagram)
{
    return PropertyObject(ORB_object(diagram));
}

}  // namespace

FIFileInfo::FIFileInfo() = default;

FIFileInfo::~FIFileInfo()
{
    // The information loses its link to the image before clear() quits it, and propInfo_ is reset
    // last because clear() still needs it. A subclass's clear() is not reached from a base
    // destructor, so what it does must have happened earlier.
    PIPropInfo *info = propInfo_;
    if (info) info->setFileInfo(nullptr);
    FIFileInfo::clear();
    propInfo_ = nullptr;
}

void FIFileInfo::clear()
{
    // clearing_ is raised before the first delete because record destructors consult it: a dying
    // item reference would otherwise mark the references it qualified as Changed. The change lists
    // are emptied first so that they hold no pointers to the records deleted below.
    editing_ = 0;
    clearing_ = 1;
    releaseChanges();
    // From the newest, so that each record leaves its lists at their ends.
    while (!components().isEmpty()) delete components().last();
    while (!unowned_.isEmpty()) delete unowned_.last();
    if (propInfo_) propInfo_->quit();
    clearing_ = 0;
}

int FIFileInfo::quit()
{
    // An unbound image that is editing merely drops its mark. With a diagram, editing_ falls only
    // after the repository has agreed, so a failed quit can be tried again.
    if (editing_ != 1) return 0;
    const Diagram bound = diagram();
    if (!bound.isNull() && bound->quit() != 0) return -1;
    editing_ = 0;
    return 0;
}

FIComponent *FIFileInfo::findComponent(const Component &component)
{
    return component.isNull() ? nullptr : components_.newest(identityOf(component));
}

FIProperty *FIFileInfo::findProperty(const PropertyValue &value)
{
    // The search goes through the owning part, so a property whose owner is not in the image is
    // not found, even when the image itself holds the record. findLabel works the same way through
    // the component.
    if (value.isNull()) return nullptr;
    FIPart *owner = findPart(DiagramPart(ORB_object(value->object())));
    return owner ? newestMatching(owner->properties(), identityOf(value)) : nullptr;
}

FILabel *FIFileInfo::findLabel(const CompLabel &label)
{
    if (label.isNull()) return nullptr;
    FIComponent *component = findComponent(label->component());
    return component ? newestMatching(component->labels(), identityOf(label)) : nullptr;
}

FICompItemRef *FIFileInfo::findItemRef(const CompItemRef &itemRef)
{
    if (itemRef.isNull()) return nullptr;
    // Only the references of labels on the image's components are reached.
    return itemRefIndex_.newest(identityOf(itemRef), [](FICompItemRef *candidate) {
        return candidate->label() && candidate->label()->component();
    });
}

void FIFileInfo::releaseChanges()
{
    releaseChangeList(labelChanges_);
    releaseChangeList(itemRefChanges_);
    releaseChangeList(propertyChanges_);
    // The map holds plain pointers to the same records, some of which were deleted with the list,
    // so it must be emptied too.
    propertyChangesByOwner_.clear();
}

void FIFileInfo::commitChanges()
{
    commitChangeList(propertyChanges_);
    propertyChangesByOwner_.clear();
    commitLabelChanges();
    commitChangeList(itemRefChanges_);
}

void FIFileInfo::commitLabelChanges()
{
    // Identities are gathered during the commit because the deletion records are gone once it
    // returns. The walk below then compares them with the live labels, and is skipped when nothing
    // was deleted.
    std::unordered_set<OBID, IdentityHash> deleted;
    commitChangeList(
        labelChanges_, [&deleted](const FILabel *label) { deleted.insert(label->obid()); },
        [](FILabel *label) { label->setStored(1); });
    if (deleted.empty()) return;
    // A label whose text was emptied lives on in the image; the repository no longer holds it.
    for (FIComponent *component : components())
        for (FILabel *label : component->labels())
            if (label->stored() && label->state() == FILabel::Unchanged && deleted.count(label->obid()))
                label->setStored(0);
}

FIProperty *FIFileInfo::newProperty(const PropertyValue &value, int copy)
{
    return new FIProperty(this, value, copy);  // owned by its part, or by the image
}

FILabel *FIFileInfo::newLabel(const CompLabel &label, int copy)
{
    return new FILabel(this, label, copy);  // owned by its component, or by the image
}

FICompItemRef *FIFileInfo::newItemRef(const CompItemRef &itemRef, int copy)
{
    return new FICompItemRef(this, itemRef, copy);  // owned by its label, or by the image
}

void FIFileInfo::setPropertyInfo(PIPropInfo *info)
{
    // Attaching the same information again must change nothing; going on would detach it and quit
    // its current object.
    if (info == propInfo_) return;
    if (propInfo_) {
        propInfo_->setFileInfo(nullptr);
        propInfo_->setObject(PropertyObject());
    }
    propInfo_ = info;
    if (!info) return;
    // An information attached elsewhere leaves that image, which must not point to it any more.
    if (FIFileInfo *other = info->fileInfo()) other->forgetPropertyInfo();
    // An information that already has an object ends its work on that one before it is bound to
    // this image's diagram.
    if (!info->object().isNull()) {
        info->setFileInfo(nullptr);
        info->quit();
    }
    info->setFileInfo(this);
    // The information starts out not editing, whatever the image's own state; beginEditing() is
    // what marks both.
    info->setEditing(0);
    info->setObject(asPropertyObject(diagram()));
}

void FIFileInfo::refreshPropertyInfo()
{
    if (propInfo_) propInfo_->setObject(asPropertyObject(diagram()));
}

void FIFileInfo::applyItemChanges(const Item &ref, const String &newSpacedName,
                                  const ORB_Sequence<ItemChange> &changedItems)
{
    for (FIComponent *component : components()) component->applyItemChanges(ref, newSpacedName, changedItems);
}

void FIFileInfo::applyItemDeltas(const ORB_Sequence<ItemDelta> &deltas)
{
    if (deltas.count() == 0) return;
    // The first entry of each identity, as a scan from the list's start finds it.
    std::unordered_map<OBID, FICompItemRef *, IdentityHash> firstEntry;
    // emplace leaves an existing key alone, so with entries of identities 5, 8 and 5 the third is
    // ignored and a delta for 5 reaches the first. The list must still be filled, so this belongs
    // before commitChanges().
    for (FICompItemRef *entry : itemRefChanges_) firstEntry.emplace(entry->obid(), entry);
    for (int i = 0; i < deltas.count(); ++i) {
        const ItemDelta &delta = deltas.elementAt(i);
        const auto found = firstEntry.find(delta.itemRefId);
        if (found != firstEntry.end()) found->second->setItem(Item(delta.itemId));
    }
}

void FIFileInfo::addPropertyChange(FIProperty *property)
{
    propertyChanges_.append(property);
    propertyChangesByOwner_[property->ownerId()].push_back(property);
}

void FIFileInfo::removePropertyChange(FIProperty *property)
{
    removeEntry(propertyChanges_, property);
    // The owner's entries are tried first, and the whole map is searched only when the record is
    // not there. Without that fallback a pointer to a record about to be deleted could stay behind
    // in the map.
    const auto owned = propertyChangesByOwner_.find(property->ownerId());
    if (owned != propertyChangesByOwner_.end() && leaveOwnerEntries(propertyChangesByOwner_, owned, property)) return;
    // A record read anew while listed names another owner than it entered under.
    for (auto each = propertyChangesByOwner_.begin(); each != propertyChangesByOwner_.end(); ++each)
        if (leaveOwnerEntries(propertyChangesByOwner_, each, property)) return;
}

FIProperty *FIFileInfo::pendingPropertyDeletion(const OBID &owner, const String &name) const
{
    const auto owned = propertyChangesByOwner_.find(owner);
    if (owned == propertyChangesByOwner_.end()) return nullptr;
    // Entries are stored oldest first, so the walk runs backwards. With a deletion of "a", a live
    // "a" and a deletion of "b", asking for "a" passes the last two and returns the first.
    for (auto at = owned->second.rbegin(); at != owned->second.rend(); ++at)
        if ((*at)->isDeletionRecord() && (*at)->name() == name) return *at;
    return nullptr;
}

void FIFileInfo::removeLabelChange(FILabel *label)
{
    removeEntry(labelChanges_, label);
}

void FIFileInfo::removeItemRefChange(FICompItemRef *itemRef)
{
    removeEntry(itemRefChanges_, itemRef);
}

int FIFileInfo::refuseSave()
{
    if (diagram().isNull()) {
        imagemessages::raiseRefusal(imagemessages::unbound, imagemessages::cannotSave, "?");
        return -1;
    }
    if (editing_ != 1) {
        imagemessages::raiseRefusal(imagemessages::notEditing, imagemessages::cannotSave, diagramName());
        return -1;
    }
    // This check also acts: an attached information that is editing is saved here, before the
    // image's own records, and a non-zero answer gives -1. Without one, or when it is not editing,
    // the answer is 0.
    return propInfo_ && propInfo_->editing() == 1 && propInfo_->save() != 0 ? -1 : 0;
}

int FIFileInfo::loadPropertyInfo()
{
    return propInfo_ ? propInfo_->load(asPropertyObject(diagram())) : 0;
}

void FIFileInfo::beginEditing()
{
    editing_ = 1;
    if (propInfo_) propInfo_->setEditing(1);
}

String FIFileInfo::diagramName()
{
    return messageNameOf(diagram());
}

void FIFileInfo::addComponent(FIComponent *component)
{
    components_.append(component);
}

void FIFileInfo::makeLabelRecords(const ORB_Sequence<CompLabel> &labels, const ORB_Sequence<CompItemRef> &itemRefs,
                                  const ORB_Sequence<PropertyValue> &properties, int copy)
{
    // Labels come first because a new item reference looks its label up in the image.
    recordsOf<FILabel>(labels, [&](const CompLabel &label) { return newLabel(label, copy); });
    const std::vector<FICompItemRef *> references =
        recordsOf<FICompItemRef>(itemRefs, [&](const CompItemRef &itemRef) { return newItemRef(itemRef, copy); });
    recordsOf<FIProperty>(properties, [&](const PropertyValue &value) { return newProperty(value, copy); });
    // Linking needs a second pass: if the first reference made is qualified by the third, the
    // third does not exist yet while the first is being built.
    for (FICompItemRef *itemRef : references)
        if (itemRef) itemRef->resolveQualifyingRef();
}

void FIFileInfo::removeComponent(FIComponent *component)
{
    components_.remove(component);
}

// The index holds plain pointers, so a reference must be taken out through unindexItemRef before
// it is destroyed, or findItemRef could examine a dead record.
void FIFileInfo::indexItemRef(FICompItemRef *itemRef)
{
    itemRefIndex_.add(itemRef);
}

void FIFileInfo::unindexItemRef(FICompItemRef *itemRef)
{
    itemRefIndex_.remove(itemRef);
}

}  // namespace pim
