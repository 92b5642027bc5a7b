/*
 * Gives the selectable elements of a diagram their shared behaviour, worked out from the record
 * that fiComponent answers. The drawn labels are filtered from the record's labels and cached, and
 * the label loops run over copies of that cache. Being selected (selection_) and being shown
 * (shown_) are separate states, and the selection list must match their overlap, so the methods
 * that change either one also adjust the list. Attached connectors and connected nodes are found
 * through the graph record, with guards against going round in circles.
 */
#include "diagram/components/framework/editorcomponent.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/knowledge/compfact.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/editorconnector.h"
#include "diagram/components/framework/editorconode.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/components/framework/hitindex.h"
#include "diagram/components/framework/hitregion.h"
#include "diagram/image/graph/ficonnectednode.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/graph/figraphcomponent.h"
#include "graphics/objects/grselection.h"

namespace pim {

namespace {

const LabelTypeWord nameLabel = "name";

}  // namespace

EditorComponent::~EditorComponent()
{
    // The index must not keep a component that is gone. The selection list cannot be left here:
    // the derived part no longer exists, and removeFromSelectionList is pure virtual in this
    // class.
    if (hitIndex_) hitIndex_->leave(hitSlot_);
    delete selection_;
}

const std::vector<EditorLabel *> &EditorComponent::texts() const
{
    const FIComponent *record = fiComponent();
    // The found flag tells a first call from a later one, as a fresh atLabelChange says nothing
    // about an earlier search.
    if (foundTexts_.found && foundTexts_.atLabelChange == record->labelChanges()) return foundTexts_.texts;
    foundTexts_.texts.clear();
    for (FILabel *label : record->labels())
        if (auto *text = dynamic_cast<EditorLabel *>(label)) foundTexts_.texts.push_back(text);
    foundTexts_.found = true;
    foundTexts_.atLabelChange = record->labelChanges();
    return foundTexts_.texts;
}

std::vector<EditorLabel *> EditorComponent::drawnLabelsLastFirst() const
{
    const std::vector<EditorLabel *> &drawn = texts();
    // Returns a copy, so a loop over it is not disturbed when texts() fills its cache again.
    return std::vector<EditorLabel *>(drawn.rbegin(), drawn.rend());
}

EditorLabel *EditorComponent::firstLabel() const
{
    const VtList<FILabel> &labels = fiComponent()->labels();
    return labels.isEmpty() ? nullptr : dynamic_cast<EditorLabel *>(labels.first());
}

void *EditorComponent::castTo(const std::type_info &type)
{
    return castToSelfOr<EditorComponent, RTTI>(this, type);
}

void EditorComponent::select()
{
    // Runs before the subclass hands over its handles, so a null selection_ still means not yet
    // selected, and selecting again does not list the component twice. A hidden component is
    // entered later by setShown.
    if (!selection_ && shown_) addToSelectionList();
}

void EditorComponent::showLabels()
{
    for (EditorLabel *label : drawnLabelsLastFirst()) static_cast<GrText *>(label)->show();
}

void EditorComponent::hideLabels()
{
    for (EditorLabel *label : drawnLabelsLastFirst()) static_cast<GrText *>(label)->hide();
}

void EditorComponent::drawLabels()
{
    for (EditorLabel *label : drawnLabelsLastFirst()) static_cast<GrText *>(label)->draw();
}

void EditorComponent::addHitRegion(HitRegion &region)
{
    for (EditorLabel *text : texts()) region.add(text->hitBox());
}

void EditorComponent::regionChanged()
{
    if (!hitIndex_) return;
    hitIndex_->changed(hitSlot_);
    othersMayTakeIn();
}

int EditorComponent::hasLabels()
{
    return fiComponent()->labels().isEmpty() ? 0 : 1;
}

FILabel *EditorComponent::labelAt(const FPoint &)
{
    const VtList<FILabel> &labels = fiComponent()->labels();
    return labels.count() == 1 ? labels.first() : nullptr;
}

void EditorComponent::commitLabels()
{
    for (EditorLabel *label : drawnLabelsLastFirst()) label->commitText();
}

void EditorComponent::restoreLabels()
{
    for (EditorLabel *label : drawnLabelsLastFirst()) label->restoreText();
}

void EditorComponent::addMissingLabels()
{
    CompCollection *owner = collection();
    // Without a collection nothing can make the label, and without a fact no label types are
    // known.
    if (!owner || !fact_) return;
    for (const LabelFact *labelFact : fact_->labelFacts.inOrder()) {
        if (labelFact->onSegment) continue;
        // Types already present are passed over, so prepare can run again, as after a rename,
        // without doubling labels.
        if (!fiComponent()->findLabel(labelFact->type)) owner->newLabel(fiComponent(), labelFact);
    }
}

void EditorComponent::collectAttached(std::set<EditorConnector *> &connectors, std::set<EditorCoNode *> &nodes)
{
    const FIGraphComponent *record = fiGraphComponent();
    if (!record) return;
    for (const VtList<FIConnector> *ends : {&record->connectorsFrom(), &record->connectorsTo()})
        for (int i = ends->count() - 1; i >= 0; --i) {
            auto *connector = rttiCast<EditorConnector>(ends->at(i));
            // The insertion succeeds only the first time, so a connector that starts and ends
            // here, and thus stands in both lists, is followed once. Hidden connectors are not
            // followed, nor is anything reached only through them.
            if (connector && connector->shown() && connectors.insert(connector).second)
                connector->collectAttached(connectors, nodes);
        }
    const VtList<FIConnectedNode> &onThis = record->connectedNodes();
    for (int i = onThis.count() - 1; i >= 0; --i) {
        auto *node = rttiCast<EditorCoNode>(onThis[i]);
        if (node && node->shown() && nodes.insert(node).second) node->collectAttached(connectors, nodes);
    }
}

void EditorComponent::updateAttached()
{
    const FIGraphComponent *record = fiGraphComponent();
    if (!record || updating_) return;
    updating_ = true;
    for (FIConnectedNode *onThis : record->connectedNodes())
        if (auto *node = rttiCast<EditorCoNode>(onThis)) node->followOwner();
    updating_ = false;
}

void EditorComponent::prepare()
{
    // Must come before the restore, so that the labels just made get their texts as well.
    addMissingLabels();
    restoreLabels();
}

FIGraphComponent *EditorComponent::fiGraphComponent()
{
    return rttiCast<FIGraphComponent>(fiComponent());
}

const FIGraphComponent *EditorComponent::fiGraphComponent() const
{
    // Goes through the virtual function that is not const, so a subclass that overrides only that
    // one changes both answers.
    return const_cast<EditorComponent *>(this)->fiGraphComponent();
}

void EditorComponent::copyLabelTexts(EditorComponent *other)
{
    for (FILabel *theirs : other->fiComponent()->labels()) {
        auto *shown = dynamic_cast<EditorLabel *>(theirs);
        if (!shown) continue;
        // Labels are matched by type. If the other component has two drawn labels of one type, the
        // later one in its record's order wins.
        for (EditorLabel *own : drawnLabelsLastFirst())
            if (own->type() == theirs->type()) own->setText(shown->text());
    }
}

bool EditorComponent::nameComesFirst() const
{
    // Needs at least one label; both callers have checked that there are two.
    return fiComponent()->labels().first()->type() == nameLabel;
}

// With two labels and none given, only the first one's type is tested: for "name" and another type
// the first is answered, otherwise the second, whatever its type. A given label that is neither of
// the two yields the first.
FILabel *EditorComponent::primaryLabel(FILabel *given)
{
    const VtList<FILabel> &labels = fiComponent()->labels();
    if (labels.count() == 1) return labels.first();
    if (labels.count() != 2) return nullptr;
    if (given) return given == labels.first() ? labels[1] : labels.first();
    return nameComesFirst() ? labels.first() : labels[1];
}

// Differs from primaryLabel only when there are two labels and none is given; with a single label
// both answer that same one.
FILabel *EditorComponent::secondaryLabel(FILabel *given)
{
    const VtList<FILabel> &labels = fiComponent()->labels();
    if (labels.count() == 1) return labels.first();
    if (labels.count() != 2) return nullptr;
    if (given) return given == labels.first() ? labels[1] : labels.first();
    return nameComesFirst() ? labels[1] : labels.first();
}

void EditorComponent::setShown(int shown)
{
    // Brought to 0 or 1 so that another nonzero value does not count as a change and enter a
    // selected component twice.
    shown = shown ? 1 : 0;
    if (shown == shown_) return;
    shown_ = shown;
    if (!selection_) return;
    if (shown)
        addToSelectionList();
    else
        removeFromSelectionList();
}

void EditorComponent::deselect()
{
    if (!selection_) return;
    // A hidden component already left the list in setShown. The early return above lets a
    // destructor call deselect again after the collection has done so.
    if (shown_) removeFromSelectionList();
    selection_->hide();
    delete selection_;
    selection_ = nullptr;
}

const String &EditorComponent::type() const
{
    return fiComponent()->type();
}

CompCollection *EditorComponent::collection() const
{
    return CompCollection::holding(fiComponent());
}

const Brush *EditorComponent::handleBrush() const
{
    const CompCollection *owner = collection();
    // Brush numbers start at 1, so 3 reads the last of the three slots; outside a collection no
    // brush can be lent.
    return owner ? owner->brush(3) : nullptr;
}

}  // namespace pim
