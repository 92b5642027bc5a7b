/*
 * Puts the single role of an n-ary link's leg at the end away from the diamond. addLabel() asks
 * startsAtDiamond() which end that is, while the stereotype is set on the label itself and so
 * needs no such choice. The inherited prepare() reaches showStereotypes() through the virtual
 * call.
 */
#include "diagram/components/collaboration/nlinkconnector.h"

#include "diagram/components/framework/componentwords.h"
#include "diagram/components/knowledge/typevocabulary.h"
#include "diagram/components/labels/stsxmwlabel.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "diagram/components/framework/storedstate.h"
#include "repository/content/component.h"

namespace pim {

namespace {

const LabelTypeWord roleLabel = "role";
const ComponentTypeWord diamond = "nary_link";
using componentwords::startStereotype;

// The type of the stored component; empty when its state cannot be fetched.
String storedTypeOf(const OBID &id)
{
    const Component stored(id);
    return ensureStoredState(stored.proxy()) ? stored->type() : String();
}

}  // namespace

void *NLinkConnector::castTo(const std::type_info &type)
{
    return castToSelfOr<NLinkConnector, LinkConnector>(this, type);
}

bool NLinkConnector::startsAtDiamond()
{
    // A start component in the diagram decides alone; the stored record is consulted only when
    // there is none.
    if (EditorComponent *start = fromComponent()) return start->type() == diamond;
    return storedTypeOf(fromId()) == diamond;
}

void NLinkConnector::addLabel(FILabel *label)
{
    // Other labels are dropped here and not passed on to LinkConnector.
    if (label->type() != roleLabel) return;
    auto *text = dynamic_cast<GrText *>(label);
    // A leg drawn from the diamond to an instance has the instance at its end, so the role goes
    // there.
    if (startsAtDiamond())
        association()->setEndRole(text);
    else
        association()->setStartRole(text);
}

void NLinkConnector::showStereotypes()
{
    if (auto *role = dynamic_cast<StSxMWLabel *>(findLabel(roleLabel)))
        role->setPrefix(rolePrefix(getProperty(startStereotype)));
    // Placed after the prefix is set, and also when the leg has no role label.
    association()->placeEndTexts();
}

}  // namespace pim
