/*
 * Keeps a named reference to an item inside a label of a file image, together with what qualifies
 * it: another reference or an item. Links to the label and the qualifying reference are held
 * twice, as an identity that is streamed and as a pointer that holds only within the image. The
 * label, the qualifying reference and the image each list the reference, so every change of a link
 * updates both sides. The name is cut from the label's text, and the item is looked up from name,
 * type and qualifier when first needed. Changes pass through setState, which keeps the image's
 * change list in step.
 */
#include "diagram/image/changelists.h"
#include "diagram/image/handleidentity.h"
#include "diagram/image/ficompitemref.h"

#include "diagram/image/fifileinfo.h"
#include "diagram/image/filabel.h"
#include "diagram/image/itemrefname.h"
#include "diagram/image/scopecode.h"
#include "orb/wire/memrecstream.h"
#include "repository/content/compitemref.h"
#include "repository/content/complabel.h"
#include "repository/content/diagram.h"
#include "repository/content/file.h"
#include "repository/content/itemchange.h"
#include "repository/content/workitem.h"
#include "repository/model/project.h"

namespace pim {

namespace {

Item qualifierOf(const Item &item)
{
    return item.isNull() ? Item() : item->qualifier();
}

}  // namespace

Item fileItemOf(const Diagram &diagram)
{
    if (diagram.isNull()) return Item();
    const File file = diagram->file();
    return file.isNull() ? Item() : file->item();
}

FICompItemRef::FICompItemRef() = default;

// Copies the data and identities but not label_, qualifyingRef_ or qualifiedRefs_.
FICompItemRef::FICompItemRef(const FICompItemRef &other)
    : FIPart(other), labelId_(other.labelId_), qualifyingRefId_(other.qualifyingRefId_),
      initialType_(other.initialType_), initialScope_(other.initialScope_), qualItem_(other.qualItem_),
      nameBegin_(other.nameBegin_), nameLength_(other.nameLength_), spacedName_(other.spacedName_), name_(other.name_),
      item_(other.item_)
{}

FICompItemRef::FICompItemRef(const FICompItemRef &deleted, DeletionRecord)
    : FIPart(deleted, deletionRecord), labelId_(deleted.labelId_), qualifyingRefId_(deleted.qualifyingRefId_),
      initialType_(deleted.initialType_), initialScope_(deleted.initialScope_), qualItem_(deleted.qualItem_),
      nameBegin_(deleted.nameBegin_), nameLength_(deleted.nameLength_), spacedName_(deleted.spacedName_),
      name_(deleted.name_), item_(deleted.item_)
{
    // Entered through the deleted record's image, whose change list owns the deletion record from
    // here on.
    if (deleted.fileInfo()) deleted.fileInfo()->addItemRefChange(this);
}

// Takes its data from a repository reference and joins the image. The qualifying reference is kept
// only as an identity here; resolveQualifyingRef turns it into a pointer later.
FICompItemRef::FICompItemRef(FIFileInfo *image, const CompItemRef &itemRef, int copy) : FIPart(image, itemRef, copy)
{
    if (!itemRef.isNull()) {
        qualifyingRefId_ = identityOf(itemRef->qualifyingRef());
        qualItem_ = itemRef->qualItem();
        labelId_ = identityOf(itemRef->label());
        initialType_ = itemRef->initialType();
        initialScope_ = ScopeCode::scopeFromItemScope(itemRef->initialScope());
        nameBegin_ = itemRef->nameBegin();
        nameLength_ = itemRef->nameLength();
        spacedName_ = itemRef->spacedName();
        name_ = ItemRefName::withoutWhiteSpace(spacedName_);
        item_ = itemRef->item();
    }
    if (!image) return;
    image->indexItemRef(this);
    // The label is looked up by identity, and labelId_ then takes the identity of the label found.
    // Without one the reference goes to the image's unowned list, from which setLabel or the
    // destructor takes it out.
    label_ = image->findLabel(CompLabel(labelId_));
    if (label_) {
        label_->addItemRef(this);
        labelId_ = label_->obid();
    } else {
        image->addUnowned(this);
    }
    if (state() == Unchanged) return;
    image->addItemRefChange(this);
    // The source is not null here, since qualItem_ is filled only from a non-null itemRef.
    if (!qualItem_.isNull()) carryQualItemOver(itemRef);
}

FICompItemRef::FICompItemRef(FILabel *label, const String &type, int scopeCode, int nameBegin, int nameLength)
    : FIPart(label->fileInfo(), "CompItemRef"), initialType_(type), initialScope_(scopeCode), nameBegin_(nameBegin),
      nameLength_(nameLength)
{
    joinLabel(label);
}

FICompItemRef::FICompItemRef(FILabel *label, const String &type, const Item &qualItem, int nameBegin, int nameLength)
    : FIPart(label->fileInfo(), "CompItemRef"), initialType_(type), qualItem_(qualItem), nameBegin_(nameBegin),
      nameLength_(nameLength)
{
    joinLabel(label);
}

FICompItemRef::FICompItemRef(FILabel *label, const String &type, FICompItemRef *qualifyingRef, int nameBegin,
                             int nameLength)
    : FIPart(label->fileInfo(), "CompItemRef"), initialType_(type), nameBegin_(nameBegin), nameLength_(nameLength)
{
    // A qualifying reference of another image is ignored, and the new reference starts without a
    // qualifier. One of the same image also passes on its initial scope.
    if (qualifyingRef && qualifyingRef->fileInfo() == label->fileInfo()) {
        qualifyingRef_ = qualifyingRef;
        qualifyingRefId_ = qualifyingRef->obid();
        initialScope_ = qualifyingRef->initialScope();
        qualifyingRef->qualifiedRefs_.append(this);
    }
    joinLabel(label);
}

// Shared end of the constructors that make a reference in a label. label_ has to be set before
// updateNames, which reads the label's text.
void FICompItemRef::joinLabel(FILabel *label)
{
    label_ = label;
    labelId_ = label->obid();
    label->addItemRef(this);
    if (FIFileInfo *image = fileInfo()) {
        image->indexItemRef(this);
        image->addItemRefChange(this);
    }
    updateNames();
}

FICompItemRef &FICompItemRef::operator=(const FICompItemRef &other)
{
    FIPart::operator=(other);
    labelId_ = other.labelId_;
    qualifyingRefId_ = other.qualifyingRefId_;
    initialType_ = other.initialType_;
    initialScope_ = other.initialScope_;
    qualItem_ = other.qualItem_;
    nameBegin_ = other.nameBegin_;
    nameLength_ = other.nameLength_;
    spacedName_ = other.spacedName_;
    name_ = other.name_;
    item_ = other.item_;
    qualifyingRef_ = nullptr;
    label_ = nullptr;
    return *this;
}

// Unhooks the reference from its qualifier, the references it qualifies, its label and the image's
// lists. While the image is clearing it stops there; otherwise the deletion is recorded and the
// references left without their qualifier are changed too.
FICompItemRef::~FICompItemRef()
{
    FIFileInfo *image = fileInfo();
    leaveQualifier();
    // Copied because the member list is emptied now, while the references in it are needed again
    // at the end.
    const VtList<FICompItemRef> qualified = qualifiedRefs_;
    qualifiedRefs_.clear();
    for (FICompItemRef *itemRef : qualified) itemRef->qualifyingRef_ = nullptr;
    if (label_)
        label_->removeItemRef(this);
    else if (image)
        image->removeUnowned(this);
    if (!image) return;
    image->unindexItemRef(this);
    // The old entry leaves before a deletion record enters: a Changed reference is replaced in the
    // list by its deletion record, while a New one just disappears, having no stored object to
    // delete.
    if (state() != Unchanged) image->removeItemRefChange(this);
    if (image->clearing()) return;
    if (state() != New) new FICompItemRef(*this, deletionRecord);  // owned by itemRefChanges
    for (FICompItemRef *itemRef : qualified) {
        itemRef->qualifyingRefId_ = OBID();
        itemRef->initialScope_ = ScopeCode::noScope;
        itemRef->setState(Changed);
    }
}

void FICompItemRef::setState(int state)
{
    // Leaving Unchanged takes the qualified references along, and must be tested before moveState
    // alters the state. If A qualifies B and B qualifies C, all Unchanged, then
    // A.setState(Changed) enters C first, then B, then A. A return to Unchanged is not passed on.
    if (this->state() == Unchanged && state != Unchanged)
        for (int i = 0; i < qualifiedRefs_.count(); ++i) qualifiedRefs_[i]->setState(state);
    followStep(moveState(state), fileInfo(), this, &FIFileInfo::addItemRefChange, &FIFileInfo::removeItemRefChange);
}

void FICompItemRef::setNameBegin(int nameBegin)
{
    ItemRefName::changeSpan(*this, nameBegin_, nameBegin);
}

void FICompItemRef::setNameLength(int nameLength)
{
    ItemRefName::changeSpan(*this, nameLength_, nameLength);
}

void FICompItemRef::updateNames()
{
    // A reference outside any label (one whose label was not loaded) has no text to name.
    ItemRefName names = ItemRefName::of(label_ ? label_->value() : String(), nameBegin_, nameLength_);
    // The item was found under the old name, so it is dropped; resolveItem looks it up again when
    // asked.
    item_ = Item();
    spacedName_ = names.spacedName;
    name_ = names.name;
}

void FICompItemRef::setQualifyingRef(FICompItemRef *qualifyingRef)
{
    if (qualifyingRef == qualifyingRef_) return;
    // Refuses a qualifier from another image and one that would close a circle: if A already
    // qualifies B, setting B as the qualifier of A changes nothing.
    if (qualifyingRef && (qualifiesOrIs(qualifyingRef) || qualifyingRef->fileInfo() != fileInfo())) return;
    qualItem_ = Item();
    item_ = Item();
    // Needs the old qualifyingRef_, so it runs before the pointer is overwritten below. The
    // qualifying item was cleared above because a qualifying reference replaces it.
    leaveQualifier();
    if (qualifyingRef) {
        qualifyingRefId_ = qualifyingRef->obid();
        qualifyingRef->qualifiedRefs_.append(this);
        initialScope_ = qualifyingRef->initialScope();
    } else {
        qualifyingRefId_ = OBID();
        initialScope_ = ScopeCode::noScope;
    }
    qualifyingRef_ = qualifyingRef;
    setState(Changed);
}

// The counterpart of setQualifyingRef: the item replaces a qualifying reference, and the scope
// taken from that reference goes with it.
void FICompItemRef::setQualItem(const Item &qualItem)
{
    if (qualItem == qualItem_) return;
    qualItem_ = qualItem;
    leaveQualifier();
    qualifyingRef_ = nullptr;
    qualifyingRefId_ = OBID();
    item_ = Item();
    initialScope_ = ScopeCode::noScope;
    setState(Changed);
}

// Moves the reference to another label of the same image; a null label or one of another image is
// ignored. Begin and length stay, so the name becomes whatever the new label's text has at that
// span.
void FICompItemRef::setLabel(FILabel *label)
{
    FIFileInfo *image = fileInfo();
    if (!label || label->fileInfo() != image) return;
    if (label_)
        label_->removeItemRef(this);
    else if (image)
        image->removeUnowned(this);
    label_ = label;
    labelId_ = label->obid();
    label->addItemRef(this);
    updateNames();
    setState(Changed);
}

void FICompItemRef::setInitialScope(int scopeCode)
{
    if (scopeCode == initialScope_) return;
    initialScope_ = scopeCode;
    setState(Changed);
}

// Looks the item up once and keeps it in item_ until a name or qualifier change clears it. Outside
// editing, or without a name, image, diagram or project, the answer is item_ as it stands,
// possibly null.
Item FICompItemRef::resolveItem()
{
    FIFileInfo *image = fileInfo();
    if (!item_.isNull() || name_.isEmpty() || !image || !image->editing()) return item_;
    const Diagram diagram = image->diagram();
    if (diagram.isNull()) return item_;
    // Climbs the chain of qualifying references, which ends because setQualifyingRef and
    // resolveQualifyingRef link no circles.
    Item qualifier = qualifyingRef_ ? qualifyingRef_->resolveItem() : qualItem_;
    const Project project = diagram->project();
    if (project.isNull()) return item_;
    if (ScopeCode::itemScopeFromScope(initialScope_) == Item::noScope && qualifier.isNull())
        qualifier = project->findCreateItem("<unknown>", "<unknown>", Item());
    item_ = project->findCreateItem(name_, initialType_, qualifier);
    return item_;
}

// Null when the item cannot be resolved, when there is no diagram, or when the qualifying
// reference has no work item itself.
WorkItem FICompItemRef::workItem(const ConfigVersion &context)
{
    if (item_.isNull()) resolveItem();
    FIFileInfo *image = fileInfo();
    const Diagram diagram = image ? image->diagram() : Diagram();
    if (item_.isNull() || diagram.isNull()) return WorkItem();
    if (qualifyingRef_ && qualifyingRef_->workItem(context).isNull()) return WorkItem();
    const Item::Scope scope = ScopeCode::itemScopeFromScope(initialScope_);
    const ItemKeeper keeper = diagram;
    // image is not null here, since a diagram was obtained from it. Outside editing the
    // declaration is only looked up in the context; while editing, the call that may declare the
    // item is used instead.
    if (!image->editing()) return keeper->findDeclaration(item_, context);
    if (scope == Item::noScope && keeper->findDeclareItem(item_->qualifier(), Item::scopeSystem).isNull())
        return WorkItem();
    return keeper->findDeclareItem(item_, scope);
}

OBID FICompItemRef::itemId() const
{
    return identityOf(item_);
}

OBID FICompItemRef::qualItemId() const
{
    return identityOf(qualItem_);
}

// Links the loaded identity to its reference, marking nothing Changed. An identity the image does
// not know is dropped. If the data has A and B qualify each other, the one resolved first is
// linked and the other stays unlinked.
void FICompItemRef::resolveQualifyingRef()
{
    FIFileInfo *image = fileInfo();
    if (!image || qualifyingRef_ || qualifyingRefId_ == OBID::nil) return;
    FICompItemRef *qualifying = image->findItemRef(CompItemRef(qualifyingRefId_));
    if (!qualifying) {
        qualifyingRefId_ = OBID();
        return;
    }
    if (qualifiesOrIs(qualifying)) return;
    qualifyingRefId_ = qualifying->obid();
    qualifyingRef_ = qualifying;
    qualifying->qualifiedRefs_.append(this);
}

void FICompItemRef::applyItemChanges(const Item &ref, const String &newSpacedName,
                                     const ORB_Sequence<ItemChange> &changedItems)
{
    // Both identities are taken before the loop, so each is replaced at most once: with changes 1
    // to 2 and 2 to 3, a reference to item 1 ends at 2, not at 3.
    const OBID resolved = identityOf(resolveItem());
    const OBID qualifying = qualItemId();
    const OBID renamed = identityOf(ref);
    // A nil identity names no item, so it is never a change's.
    bool itemDone = resolved == OBID::nil;
    bool qualifierDone = qualifying == OBID::nil;
    for (int i = 0; i < changedItems.count() && !(itemDone && qualifierDone); ++i) {
        const ItemChange &change = changedItems.elementAt(i);
        if (!itemDone && change.oldId == resolved) {
            itemDone = true;
            // Only the renamed item itself changes the label's text; for other changed items just
            // the identity is exchanged. A length of -1 is kept, any other becomes that of the new
            // name.
            if (resolved == renamed && label_) {
                label_->replaceName(nameBegin_, spacedName_, newSpacedName);
                if (nameLength_ != -1) nameLength_ = static_cast<std::int32_t>(newSpacedName.length());
                updateNames();
            }
            // Must follow updateNames, which clears item_.
            item_ = Item(change.newId);
        }
        if (!qualifierDone && change.oldId == qualifying) {
            qualifierDone = true;
            qualItem_ = Item(change.newId);
        }
    }
}

// Walks from other up through its qualifiers, and is true when this reference is met on the way,
// other itself included.
bool FICompItemRef::qualifiesOrIs(const FICompItemRef *other) const
{
    for (const FICompItemRef *at = other; at; at = at->qualifyingRef_)
        if (at == this) return true;
    return false;
}

// Only the qualifier's list is changed; callers reset qualifyingRef_ and its identity themselves.
void FICompItemRef::leaveQualifier()
{
    if (qualifyingRef_) qualifyingRef_->qualifiedRefs_.remove(this);
}

// Keeps a copied reference relative to its file: a qualifier that was the source file's item
// becomes the target file's item, and one that was the qualifier of the source's item becomes that
// of the target's. Any other qualifier stays.
void FICompItemRef::carryQualItemOver(const CompItemRef &source)
{
    const Item sourceItem = fileItemOf(source->diagram());
    const Item targetItem = fileItemOf(fileInfo()->diagram());
    if (sourceItem.isNull()) return;
    if (qualItem_ == sourceItem)
        qualItem_ = targetItem;
    else if (qualItem_ == qualifierOf(sourceItem))
        qualItem_ = qualifierOf(targetItem);
}

// Sends links as identities, never as pointers. The reading operator below takes the same fields
// in the same order, so a field added to one must be added to the other at the same place.
ORB_ostream &operator<<(ORB_ostream &stream, const FICompItemRef &record)
{
    stream << static_cast<const FIPart &>(record);
    stream << record.labelId_ << record.qualifyingRefId_ << record.initialType_ << record.initialScope_;
    stream << record.qualItem_;
    stream << record.nameBegin_ << record.nameLength_ << record.spacedName_ << record.name_;
    return stream << record.item_;
}

MemRecStream &operator>>(MemRecStream &stream, FICompItemRef &record)
{
    stream >> static_cast<FIPart &>(record);
    stream >> record.labelId_ >> record.qualifyingRefId_ >> record.initialType_ >> record.initialScope_;
    stream >> record.qualItem_;
    stream >> record.nameBegin_ >> record.nameLength_ >> record.spacedName_ >> record.name_;
    stream >> record.item_;
    return stream;
}

}  // namespace pim
