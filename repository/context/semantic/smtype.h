#pragma once

// One semantic type: which component types (each with the label type that names the object)
// make an object of it, the item type it defines or refers to, and whether an object of it is
// one diagram's component or a repository item shared by many diagrams. The first component
// type decides the kind of the type's objects.

#include "foundation/rtti.h"
#include "foundation/text/string.h"

#include <istream>
#include <utility>
#include <vector>

namespace pim {

class SMType : public virtual RTTI {
public:
    enum Scope : int { compScope = 0, itemScope = 1 };
    enum ObjectKind : int { noObject = 0, nodeObject = 1, connectorObject = 2 };

    // "NIL", scope Comp, no item type, no component types, no default.
    SMType() = default;
    // The component types are added again through addComp, under its tests.
    SMType(const SMType &other);
    SMType &operator=(const SMType &other);
    ~SMType() override = default;

    void *castTo(const std::type_info &type) override;

    const String &name() const { return name_; }
    int scope() const { return scope_; }
    const String &itemType() const { return itemType_; }
    void setName(const String &name) { name_ = name; }
    void setScope(int scope) { scope_ = scope; }
    void setItemType(const String &itemType) { itemType_ = itemType; }

    int getCompCount() const { return int(components_.size()); }
    // Empty for an index outside the pairs.
    String getCompType(int index) const;
    String getLabelType(int index) const;
    // The diagram code of the component type's fact; empty when none is known.
    String getFileType(int index) const;
    int isDefault() const { return default_; }
    // NODE, CONN or CONO (compNode, compConn, compCono) of the first pair's fact, else 0.
    int getCompKind() const;
    int isSubordinate() const;
    int getObjectKind() const;
    int findCompType(const String &componentType) const;
    int hasCompType(const String &componentType) const { return findCompType(componentType) >= 0; }
    int occursIn(const String &fileType) const;
    int isNil() const;
    int isAny() const;
    bool operator==(const SMType &other) const { return name_ == other.name_; }
    bool operator!=(const SMType &other) const { return !(*this == other); }

    // Appends a pair: 0; -1 after WARNING 181010 (the pair is there), 181011 (another object
    // kind) or 181012 (connected node and other kinds mixed), nothing added.
    int addComp(const String &componentType, const String &labelType);
    // 0; -1 after WARNING 181020 for each default type that claims a component type of this one,
    // the flag left clear.
    int setDefault(int on);
    // One record of five words: name, component type, "comp" or "item", label type, item type.
    // 0; -1 at the end of the input, for another scope word or a word holding a zero byte (the
    // stream failed) or when addComp refused the pair. The type is unchanged unless all five
    // words were read.
    int read(std::istream &in);

    // The object kind of a component kind.
    static int objectKindOf(int componentKind);

private:
    String name_ = "NIL";
    int scope_ = compScope;
    String itemType_;
    std::vector<std::pair<String, String>> components_;
    int default_ = 0;
};

}  // namespace pim
