#pragma once

// Facts found by name that also keep the order in which their names were first entered (a
// hash dictionary alone has none). It owns every fact ever entered: a fact replaced under its
// name stays alive, so that pointers taken before stay valid for the dictionary's life.

#include "foundation/containers/dictionary.h"
#include "foundation/text/string.h"

#include <memory>
#include <vector>

namespace pim {

template <class Fact> class FactDictionary {
public:
    FactDictionary() : byName_(hashString) {}
    FactDictionary(const FactDictionary &) = delete;
    FactDictionary &operator=(const FactDictionary &) = delete;

    // Enters the fact under the name; a name already present keeps its place and gets the
    // new fact. Returns the fact.
    Fact *add(const String &name, std::unique_ptr<Fact> fact)
    {
        Fact *entered = fact.get();
        owned_.push_back(std::move(fact));
        if (Assoc<String, Fact> *entry = byName_.findAssoc(name)) {
            for (Fact *&placed : order_)
                if (placed == entry->value) placed = entered;
            entry->value = entered;
        } else {
            byName_.set(name, entered);
            order_.push_back(entered);
        }
        return entered;
    }

    // Null for a name without a fact.
    Fact *find(const String &name) const { return byName_.find(name); }
    int count() const { return static_cast<int>(order_.size()); }
    // The current facts, in the order in which their names were first entered.
    const std::vector<Fact *> &inOrder() const { return order_; }
    const Dictionary<String, Fact> &dictionary() const { return byName_; }

private:
    Dictionary<String, Fact> byName_;  // does not own: its values are owned_'s
    std::vector<Fact *> order_;
    std::vector<std::unique_ptr<Fact>> owned_;
};

}  // namespace pim
