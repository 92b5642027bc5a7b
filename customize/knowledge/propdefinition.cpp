/*
 * Keeps two lists in step: the members of a definition and, in each member, the definitions that
 * list it. addMember() writes both sides, and setMembers(), removeMember() and the destructor undo
 * both, so either end may be destroyed first.
 */
#include "customize/knowledge/propdefinition.h"

#include <algorithm>

namespace pim {

namespace {

template <class T> void eraseLast(std::vector<T *> &list, const void *item)
{
    auto found = std::find(list.rbegin(), list.rend(), item);
    if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace

PropDefinition::PropDefinition(const String &name, const String &longName, const String &ifClass,
                               const String &ifOptions, const std::vector<PropDefinition *> &members)
    : CustDefinition(name), longName(longName), ifClass(ifClass), ifOptions(ifOptions)
{
    setMembers(members);
}

PropDefinition::~PropDefinition()
{
    // Comes first so that a definition listing itself has left its own listedBy_ before the loop
    // below walks it.
    setMembers({});
    // A lister with two entries for this definition occurs twice in listedBy_; the first pass
    // erases both entries and the second finds none.
    for (PropDefinition *lister : listedBy_) std::erase(lister->members_, this);
}

void *PropDefinition::castTo(const std::type_info &type)
{
    return castToSelfOr<PropDefinition, CustDefinition>(this, type);
}

// The member must not be null. Adding it twice is allowed and makes two entries on each side.
void PropDefinition::addMember(PropDefinition *member)
{
    members_.push_back(member);
    member->listedBy_.push_back(this);
}

void PropDefinition::setMembers(const std::vector<PropDefinition *> &members)
{
    for (PropDefinition *member : members_) member->dropListing(this);
    members_.clear();
    for (PropDefinition *member : members) addMember(member);
}

void PropDefinition::removeMember(CustDefinition *member)
{
    // Compared as addresses only: a member that went before has left the list already.
    auto found = std::find_if(members_.rbegin(), members_.rend(), [member](PropDefinition *candidate) {
        return static_cast<CustDefinition *>(candidate) == member;
    });
    if (found == members_.rend()) return;
    PropDefinition *definition = *found;
    // Only the last entry goes, and dropListing() likewise takes one back entry, so the counts on
    // both sides stay equal. The pointer is saved first because erasing invalidates the iterator.
    members_.erase(std::next(found).base());
    definition->dropListing(this);
}

void PropDefinition::dropListing(PropDefinition *lister)
{
    eraseLast(listedBy_, lister);
}

}  // namespace pim
