#pragma once

// Mixed into the state symbol: an activity clause inside a state, 'do: name' (in the UML look
// 'do/ name'), is stored in the first label of the activity component, always with ':', and its
// name refers to a process element ("pe"). The look is read at each call; any value but "UML"
// takes ':'.

#include "foundation/text/string.h"

namespace pim {

class FIComponent;
class QualSpec;

class ActivityParser {
public:
    virtual ~ActivityParser() = default;

    // The component whose first label holds the activity of this name.
    virtual FIComponent *componentFor(const String &activity) = 0;
    virtual QualSpec qualification() = 0;

    // 0 with pos behind the clause when one starts at pos ('do' alone is one, with no name);
    // -1 with pos unchanged otherwise. With store set the clause goes into the label.
    int parseActivity(const String &text, unsigned &pos, int store);
    // Appends the first label's text as the look shows it.
    static void activityText(const FIComponent *component, String &result);
};

}  // namespace pim
