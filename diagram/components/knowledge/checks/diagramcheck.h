#pragma once

// The editing rules of one diagram kind, asked by component type names only: how many
// components of a type a container may hold, what may carry a note, where a connector may
// start, which types it may join, what may be placed on what and what must lie inside its
// container. The editor's rule wrapper owns the check of its area, asks it before every
// insertion, connection, placement and move, and turns a refusal into its own message; the
// rules know nothing of positions or of the diagram's contents.
//
// Every kind's subclass tries its own rules in order and answers the defaults below when none
// of them says yes. The defaults ask mayHaveNote as a virtual operation, so a kind that changes
// it changes the note rules with it.

#include "diagram/components/knowledge/typevocabulary.h"
#include "foundation/text/string.h"

#include <climits>
#include <span>

namespace pim {

class DiagramCheck {
public:
    static constexpr int noLimit = INT_MAX;

    DiagramCheck() = default;
    DiagramCheck(const DiagramCheck &) = delete;
    DiagramCheck &operator=(const DiagramCheck &) = delete;
    virtual ~DiagramCheck();

    // How many components of the type one container may hold: 0 none, 1 at most one;
    // by default noLimit.
    virtual int maxCount(const String &container, const String &type) const;
    // By default: maxCount of the pair is above 1.
    virtual bool allowsMany(const String &container, const String &type) const;
    // By default every type but "note_conn".
    virtual bool mayHaveNote(const String &type) const;
    // By default: a "note_conn" from a type that may have a note.
    virtual bool mayStartAt(const String &start, const String &connector) const;
    // By default: a "note_conn" between two types that may have a note, exactly one a "note".
    virtual bool mayConnect(const String &from, const String &to, const String &connector) const;
    // Whether a connected node of the placed type may sit on the host; every kind answers.
    virtual bool mayPlaceOn(const String &host, const String &placed) const = 0;
    // By default false.
    virtual bool mustLieInside(const String &container, const String &type) const;

    // How many of a type one diagram may hold: noLimit for every type.
    int maxPerDiagram(const String &type) const;

protected:
    // The type is the named one; a name outside the vocabulary does not compile.
    static bool is(const String &type, ComponentTypeWord word) { return type == word; }
    static bool isOneOf(const String &type, std::span<const ComponentTypeWord> words)
    {
        return pim::isOneOf(type, words);
    }
    // The two ends are the two types, in either direction.
    static bool joins(const String &from, const String &to, ComponentTypeWord one, ComponentTypeWord other)
    {
        return (from == one && to == other) || (from == other && to == one);
    }
    // The rules' answer when the kind's own rules say no.
    bool defaultMayStartAt(const String &start, const String &connector) const;
    bool defaultMayConnect(const String &from, const String &to, const String &connector) const;
};

}  // namespace pim
