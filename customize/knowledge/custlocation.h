#pragma once

// A place in a diagram: phase type, diagram type, component type, label type (empty: any)
// and a structural condition. A caller describes its own place as a location and asks
// matches() of each stored one. The kinds add fields of their own (OpenLocation,
// PropLocation), compared first.

#include "foundation/rtti.h"
#include "foundation/text/string.h"

namespace pim {

class CustLocation : public virtual RTTI {
public:
    // The condition codes; 0 sets no condition.
    enum Condition { noCondition = 0, leaf, middle, top, key, noKey, initiator };

    CustLocation() = default;
    CustLocation(const CustLocation &) = default;
    CustLocation &operator=(const CustLocation &) = default;
    ~CustLocation() override = default;

    void *castTo(const std::type_info &type) override;

    // Called on the caller's location with a stored one; null never matches.
    virtual bool matches(const CustLocation *stored) const;

    // The code of a locations file's condition word: "LEAF" .. "INITIATOR" ("NO_KEY" for 5),
    // 0 for any other.
    static int conditionCode(const String &word);
    // The condition words of scripts ("NOCND" .. "INITIATOR", "NOKEY" for 5): the code, or -1.
    static int scriptConditionCode(const char *word);
    static const char *scriptConditionWord(int code);

    String phaseType;
    String diagramType;
    String componentType;
    String labelType;
    int condition = noCondition;

protected:
    // Both non-empty and different.
    static bool differ(const String &mine, const String &stored);
};

}  // namespace pim
