#pragma once

// One definition held by a knowledge base, with what each loaded layer knows of it. Every
// layer loaded since the definition was read has a manager here, the last one the top
// layer's: the locations in force at that layer (pointers into allLocations, the layer below's
// copied when the layer was pushed) and the members that the layer's records added to the
// definition. The CustLocDef owns the definition, every location read for it and the managers;
// only the top layer reads, so the locations a popped layer read are the last ones and go with it.

#include "customize/knowledge/custdefinition.h"
#include "customize/knowledge/custlocation.h"
#include "foundation/text/string.h"

#include <memory>
#include <vector>

namespace pim {

class DefLocKnowledgeDB;

struct CustLocManager {
    CustLocManager() = default;
    // The locations of the layer below; no members. `read` counts the locations read before.
    CustLocManager(const CustLocManager &below, std::size_t read) : locations(below.locations), readBefore(read) {}

    std::vector<CustLocation *> locations;
    std::vector<CustDefinition *> addedMembers;
    std::size_t readBefore = 0;
};

class CustLocDef {
public:
    // With one empty manager: the layer being read made it. The definition becomes owned.
    CustLocDef(const String &name, DefLocKnowledgeDB *knowledgeBase, std::unique_ptr<CustDefinition> definition);
    ~CustLocDef();
    CustLocDef(const CustLocDef &) = delete;
    CustLocDef &operator=(const CustLocDef &) = delete;

    const String &name() const { return name_; }
    CustDefinition *definition() const { return definition_.get(); }
    DefLocKnowledgeDB *knowledgeBase() const { return knowledgeBase_; }
    void forgetKnowledgeBase() { knowledgeBase_ = nullptr; }

    // The top layer's part.
    void addLocation(std::unique_ptr<CustLocation> location);
    void clearLocations();
    void addMember(CustDefinition *member);
    // Whether a location in force at the top layer matches the caller's; the later ones first.
    bool matches(const CustLocation &place) const;

    int layers() const { return int(managers_.size()); }
    void pushManager();
    // Leaves the top layer: the members it added leave the definition again, its locations go.
    void popManager();
    const CustLocManager &topManager() const { return *managers_.back(); }

private:
    String name_;
    DefLocKnowledgeDB *knowledgeBase_;
    std::vector<std::unique_ptr<CustLocation>> allLocations_;
    std::unique_ptr<CustDefinition> definition_;
    std::vector<std::unique_ptr<CustLocManager>> managers_;
};

}  // namespace pim
