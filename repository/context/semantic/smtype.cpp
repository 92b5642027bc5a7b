/*
 * Holds the pairs of component and label type that make up a semantic type, and works out the
 * type's kind from the first pair at each query. Added, copied and read pairs all enter through
 * addComp, which is where duplicates and mixed kinds are refused. ComponentFacts supplies kinds
 * and diagram codes, while setDefault also walks the type database for rival defaults.
 */
#include "repository/context/semantic/smtype.h"

#include "foundation/messages/exceptionhandler.h"
#include "repository/context/semantic/componentfacts.h"
#include "repository/context/semantic/smtypedb.h"

#include <string>
#include <string_view>

namespace pim {

namespace {

constexpr int pairPresent = 181010;
constexpr int otherObjectKind = 181011;
constexpr int subordinationMixed = 181012;
constexpr int defaultClaimed = 181020;

ComponentFacts &preparedFacts()
{
    ComponentFacts &facts = ComponentFacts::current();
    facts.prepare();
    return facts;
}

}  // namespace

SMType::SMType(const SMType &other)
    : RTTI(other), name_(other.name_), scope_(other.scope_), itemType_(other.itemType_), default_(other.default_)
{
    for (const auto &[component, label] : other.components_) addComp(component, label);
}

SMType &SMType::operator=(const SMType &other)
{
    // Without this test, assigning a type to itself would clear the very pairs the loop then
    // copies.
    if (this == &other) return *this;
    name_ = other.name_;
    scope_ = other.scope_;
    itemType_ = other.itemType_;
    default_ = other.default_;
    components_.clear();
    for (const auto &[component, label] : other.components_) addComp(component, label);
    return *this;
}

void *SMType::castTo(const std::type_info &type)
{
    return castToSelfOr<SMType, RTTI>(this, type);
}

String SMType::getCompType(int index) const
{
    return index >= 0 && index < getCompCount() ? components_[index].first : String();
}

String SMType::getLabelType(int index) const
{
    return index >= 0 && index < getCompCount() ? components_[index].second : String();
}

String SMType::getFileType(int index) const
{
    if (index < 0 || index >= getCompCount()) return String();
    return preparedFacts().fileTypeOf(components_[index].first);
}

int SMType::getCompKind() const
{
    if (components_.empty()) return compNone;
    const int kind = preparedFacts().kindOf(components_.front().first);
    // Folds the detailed kinds by numeric range, so the result depends on how the component kinds
    // are numbered: every value from compNode to compDivConvNode answers compNode.
    if (kind >= compNode && kind <= compDivConvNode) return compNode;
    if (kind >= compConn && kind <= compDivConvConn) return compConn;
    return kind == compCono ? compCono : compNone;
}

int SMType::isSubordinate() const
{
    return getCompKind() == compCono;
}

int SMType::objectKindOf(int componentKind)
{
    if ((componentKind >= compNode && componentKind <= compDivConvNode) || componentKind == compCono) return nodeObject;
    return componentKind >= compConn && componentKind <= compDivConvConn ? connectorObject : noObject;
}

int SMType::getObjectKind() const
{
    return objectKindOf(getCompKind());
}

int SMType::findCompType(const String &componentType) const
{
    for (int index = 0; index < getCompCount(); ++index)
        if (components_[index].first == componentType) return index;
    return -1;
}

int SMType::occursIn(const String &fileType) const
{
    if (isAny()) return 1;
    // An unknown component has an empty diagram code, so without the isEmpty test an empty
    // argument would match it.
    for (int index = 0; index < getCompCount(); ++index)
        if (!fileType.isEmpty() && getFileType(index) == fileType) return 1;
    return 0;
}

int SMType::isNil() const
{
    return name_ == SMTypeDB::nilName();
}

int SMType::isAny() const
{
    return name_ == SMTypeDB::anyName();
}

int SMType::addComp(const String &componentType, const String &labelType)
{
    ComponentFacts &facts = preparedFacts();
    // The first pair is taken untested and sets the kind for the rest. If its own kind is unknown,
    // a later node or connector pair is refused with 181011. A later pair of unknown kind skips
    // both kind tests.
    if (!components_.empty()) {
        for (const auto &[component, label] : components_)
            if (component == componentType && label == labelType) {
                ExceptionHandler::current()->raise(WARNING, pairPresent) << name_;
                return -1;
            }
        if (const int kind = facts.kindOf(componentType); kind != compNone) {
            if (objectKindOf(kind) != getObjectKind()) {
                ExceptionHandler::current()->raise(WARNING, otherObjectKind) << name_;
                return -1;
            }
            // The object kind cannot tell these apart: compCono and compNode both map to
            // nodeObject, so a compCono pair offered to a compNode type passes the test above and
            // is stopped here.
            if ((kind == compCono) != bool(isSubordinate())) {
                ExceptionHandler::current()->raise(WARNING, subordinationMixed) << name_;
                return -1;
            }
        }
    }
    components_.emplace_back(componentType, labelType);
    return 0;
}

int SMType::setDefault(int on)
{
    if (!on) {
        default_ = 0;
        return 0;
    }
    ExceptionHandler *handler = ExceptionHandler::current();
    // Success means that the count did not move, so messages already waiting do not matter: with 3
    // waiting and two rival defaults found it ends at 5, the flag is cleared and the result is -1.
    const int mark = handler->count();
    for (SMTypeIter types(""); SMType *other = types.current(); types.next()) {
        if (*other == *this || !other->isDefault()) continue;
        for (int index = 0; index < other->getCompCount(); ++index)
            if (hasCompType(other->getCompType(index))) {
                handler->raise(WARNING, defaultClaimed) << name_ << other->getCompType(index) << other->name();
                break;
            }
    }
    default_ = handler->count() == mark ? 1 : 0;
    return default_ ? 0 : -1;
}

int SMType::read(std::istream &in)
{
    std::string name, component, scope, label, item;
    in >> name >> component >> scope >> label >> item;
    // good() is also false when the input ends right after the last word, so that word needs
    // whitespace behind it, such as a newline.
    if (!in.good()) return -1;
    // A word with a zero byte would be cut short into another name.
    const bool cut = std::string_view(name + component + scope + label + item).find('\0') != std::string_view::npos;
    if (cut || (scope != "comp" && scope != "item")) {
        in.setstate(std::ios::failbit);
        return -1;
    }
    name_ = String(name.c_str());
    scope_ = scope == "item" ? itemScope : compScope;
    itemType_ = String(item.c_str());
    // Pairs already held stay, so several records read into one object collect their pairs under
    // the last name. If addComp refuses, the new name, scope and item type remain.
    return addComp(String(component.c_str()), String(label.c_str()));
}

}  // namespace pim
