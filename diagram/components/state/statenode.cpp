/*
 * Builds the compartments of a rounded state and keeps the lines between them within its outline.
 * The constructors create the compartments, addLabel puts the name into compartment 0, and
 * placeSeparators shortens each shown line at both ends by cornerInset, with the radius that
 * cornerRadius reads from the drawing. A drawing of another kind has radius 0 and gets lines of
 * full length.
 */
#include "diagram/components/state/statenode.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/nodes/compartinfo.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/framework/editorlabel.h"
#include "graphics/objects/shapes/gr4segment.h"
#include "graphics/objects/grzigzagline.h"

#include <algorithm>
#include <cmath>

namespace pim {

StateNode::StateNode(FIFileInfo *image, const CompFact *fact, GrNode *drawing) : EdNonosNode(image, fact, drawing)
{
    // While a constructor runs, the call resolves to StateNode's own version, so a derived class
    // with more compartments has to call its override itself.
    createCompartments();
}

StateNode::StateNode(FIFileInfo *image, const Node &node, int copy, const CompFact *fact, GrNode *drawing)
    : EdNonosNode(image, node, copy, fact, drawing)
{
    createCompartments();
}

void *StateNode::castTo(const std::type_info &type)
{
    return castToSelfOr<StateNode, EdNonosNode>(this, type);
}

void StateNode::addLabel(FILabel *label)
{
    if (label->type() != componentwords::nameLabel) return;
    auto *name = dynamic_cast<EditorLabel *>(label);
    if (!name) return;
    nameLabel_ = name;
    setLabel(0, name);
}

void StateNode::removeLabel(FILabel *label)
{
    if (nameLabel_ && static_cast<FILabel *>(nameLabel_) == label) nameLabel_ = nullptr;
    EdNonosNode::removeLabel(label);
}

void StateNode::createCompartments()
{
    setCompartmentCount(1);
    EdNonosNode::createCompartments();
}

// With radius 10 and distance 4.7, whole is 4, the line lies 6 from the corner's centre and half
// the chord is 8, so the inset is 2.
float StateNode::cornerInset(float distance, float radius)
{
    const float whole = std::max(std::trunc(distance), 0.0f);
    if (!(whole < radius)) return 0;
    const float across = radius - whole;
    return radius - std::sqrt(std::max(radius * radius - across * across, 0.0f));
}

float StateNode::cornerRadius() const
{
    const auto *rounded = dynamic_cast<const Gr4Segment *>(drawing());
    return rounded ? rounded->radius() : 0;
}

void StateNode::placeSeparators(float x0, float x1)
{
    const FRectangle box = drawing()->boundingBox();
    const float top = box.y();
    const float bottom = box.y() + box.height;
    const float radius = cornerRadius();
    const bool linesHidden = isOmtLook() && keepsSeparatorsInOmtLook() == 0;
    for (int k = 1; k < compartments().count(); ++k) {
        const CompartInfo *compartment = compartments()[k];
        if (!compartment->shown) continue;
        const float y = compartment->top;
        float inset = cornerInset(std::min(y - top, bottom - y), radius);
        float left = x0;
        float right = x1;
        // Both ends land on the same outline point at the left: the line stays in the list but has
        // no length.
        if (linesHidden) {
            left += inset;
            right = left;
            inset = 0;
        }
        // Compartment 0 has no line above it, so line k - 1 marks the top of compartment k.
        GrZigZagLine *separator = separators()[k - 1];
        separator->movePoint(separator->point(0), FPoint(left + inset, y));
        separator->movePoint(separator->point(1), FPoint(right - inset, y));
    }
}

}  // namespace pim
