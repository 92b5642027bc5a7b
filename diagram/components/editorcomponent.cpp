/*
 * Gives diagram components their common handling of labels, selection and visibility. Labels come
 * from the image component's list and count as drawn where they are EditorLabel objects. A
 * selected component is on the selection list while it is shown: hiding takes it off, showing puts
 * it back, and deselecting also frees the selection object.
 */
#include "diagram/components/editorcomponent.h"

#include "diagram/components/core/typevocabulary.h"
#include "diagram/components/editorlabel.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/figraphcomponent.h"
#include "graphics/grselection.h"

namespace pim {

namespace {

const LabelTypeWord nameLabel = "name";

}  // namespace

EditorComponent::~EditorComponent()
{
    delete selection_;
}

std::vector<EditorLabel *> EditorComponent::drawnLabelsLastFirst() const
{
    std::vector<EditorLabel *> drawn;
    const VtList<FILabel> &labels = fiComponent()->labels();
    for (int i = labels.count() - 1; i >= 0; --i)
        if (auto *label = dynamic_cast<EditorLabel *>(labels[i])) drawn.push_back(label);
    return drawn;
}

const std::type_info &EditorComponent::typeInfo() const
{
    return typeid(EditorComponent);
}

void *EditorComponent::castTo(const std::type_info &type)
{
    if (type == typeid(EditorComponent)) return this;
    return RTTI::castTo(type);
}

void EditorComponent::select()
{
    // The list entry is made while selection_ is still null, so a subclass must call this before
    // it sets its selection.
    if (!selection_ && shown_) addToSelectionList();
}

void EditorComponent::showLabels()
{
    // The qualified call is not virtual: GrText's own show runs, whatever the label class
    // overrides.
    for (EditorLabel *label : drawnLabelsLastFirst()) label->GrText::show();
}

void EditorComponent::hideLabels()
{
    for (EditorLabel *label : drawnLabelsLastFirst()) label->GrText::hide();
}

void EditorComponent::drawLabels()
{
    for (EditorLabel *label : drawnLabelsLastFirst()) label->GrText::draw();
}

int EditorComponent::hasLabels()
{
    return fiComponent()->labels().isEmpty() ? 0 : 1;
}

FILabel *EditorComponent::labelAt(const FPoint &)
{
    const VtList<FILabel> &labels = fiComponent()->labels();
    // The point is not used: a single label is the answer, and with none or several there is no
    // answer.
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

FIGraphComponent *EditorComponent::fiGraphComponent()
{
    return rttiCast<FIGraphComponent>(fiComponent());
}

const FIGraphComponent *EditorComponent::fiGraphComponent() const
{
    return const_cast<EditorComponent *>(this)->fiGraphComponent();
}

void EditorComponent::copyLabelTexts(EditorComponent *other)
{
    for (FILabel *theirs : other->fiComponent()->labels()) {
        auto *shown = dynamic_cast<EditorLabel *>(theirs);
        if (!shown) continue;
        // Where the other component has several labels of one type, the text of the last one
        // stays.
        for (EditorLabel *own : drawnLabelsLastFirst())
            if (own->type() == theirs->type()) own->setText(shown->text());
    }
}

bool EditorComponent::nameComesFirst() const
{
    return fiComponent()->labels().first()->type() == nameLabel;
}

FILabel *EditorComponent::primaryLabel(FILabel *given)
{
    const VtList<FILabel> &labels = fiComponent()->labels();
    if (labels.count() == 1) return labels.first();
    if (labels.count() != 2) return nullptr;
    // Given one of two labels, both methods return the other; without one they differ. For the
    // labels x and name the primary is name and the secondary x.
    if (given) return given == labels.first() ? labels[1] : labels.first();
    return nameComesFirst() ? labels.first() : labels[1];
}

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
    // Made 0 or 1, so that 5 after 1 counts as no change.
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
    // A hidden component has already left the list in setShown.
    if (shown_) removeFromSelectionList();
    selection_->hide();
    delete selection_;
    selection_ = nullptr;
}

const String &EditorComponent::type() const
{
    return fiComponent()->type();
}

}  // namespace pim
