/*
 * Stacks one manager per layer over a definition and changes the top one. Locations are owned by
 * allLocations_ in reading order while the managers hold plain pointers to them, so leaving a
 * layer cuts the tail off the first and drops the last of the second.
 */
#include "customize/knowledge/custlocdef.h"

namespace pim {

CustLocDef::CustLocDef(const String &name, DefLocKnowledgeDB *knowledgeBase, std::unique_ptr<CustDefinition> definition)
    : name_(name), knowledgeBase_(knowledgeBase), definition_(std::move(definition))
{
    definition_->setOwned();
    managers_.push_back(std::make_unique<CustLocManager>());
}

CustLocDef::~CustLocDef()
{
    // The definition may be a Tcl object whose destructor script asks about the others: it
    // goes while its locations and managers are still whole.
    definition_.reset();
}

void CustLocDef::addLocation(std::unique_ptr<CustLocation> location)
{
    managers_.back()->locations.push_back(location.get());
    allLocations_.push_back(std::move(location));
}

void CustLocDef::clearLocations()
{
    // The objects stay in allLocations_, because the managers of lower layers may still point to
    // them.
    managers_.back()->locations.clear();
}

void CustLocDef::addMember(CustDefinition *member)
{
    managers_.back()->addedMembers.push_back(member);
}

bool CustLocDef::matches(const CustLocation &place) const
{
    const std::vector<CustLocation *> &locations = managers_.back()->locations;
    for (auto stored = locations.rbegin(); stored != locations.rend(); ++stored)
        if (place.matches(*stored)) return true;
    return false;
}

void CustLocDef::pushManager()
{
    // With 3 locations read so far readBefore becomes 3, and popManager() later cuts allLocations_
    // back to those 3.
    managers_.push_back(std::make_unique<CustLocManager>(*managers_.back(), allLocations_.size()));
}

void CustLocDef::popManager()
{
    // Needs at least two managers, since the other methods rely on managers_.back();
    // DefLocKnowledgeDB::popLayer() erases a definition that has just one.
    for (CustDefinition *member : managers_.back()->addedMembers) definition_->removeMember(member);
    allLocations_.resize(managers_.back()->readBefore);
    managers_.pop_back();
}

}  // namespace pim
