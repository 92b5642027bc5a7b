#pragma once

// The item references a label makes by itself, unqualified: of an item type its label fact
// names, with the initial scope the fact gives that type (no scope when the fact lacks it).

namespace pim {

class FICompItemRef;
class FILabel;
class LabelFact;
class String;

// The initial scope of the item type in the fact; noScope for a type it lacks or no fact.
int initialScopeOf(const LabelFact *fact, const String &itemType);
// A reference of the label over [begin, begin + length) of its text (-1, -1: the whole
// text), owned by the label.
FICompItemRef *makeDirectRef(FILabel *label, const LabelFact *fact, const String &itemType, int begin, int length);

}  // namespace pim
