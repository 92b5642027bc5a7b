#pragma once

// The named run-time parameters of an implementation, as scripts read and change them:
// "orb_linger", "orb_timeout", "orb_report", "orb_maxinstances", "orb_maxclients",
// "probe_control", "probe_maxdelay" and "probe_timeout".

#include "foundation/text/string.h"

namespace pim {

class Implementation;

class ORB_Parameters {
public:
    explicit ORB_Parameters(Implementation *implementation) : implementation_(implementation) {}

    // The value as text; an unknown name raises ERROR 120066 and gives an empty text, a value
    // that cannot be read raises ERROR 120067.
    String get(const String &name) const;
    // 0, or -1 with ERROR 120066 (unknown name, or "probe_control" without a number) or ERROR
    // 120068 (the implementation refused the value).
    int set(const String &name, const String &value);

    // The code of a parameter name (0 to 7), or -1.
    static int codeOf(const String &name);

private:
    Implementation *implementation_;
};

// Reads "v" or "v1 v2" into the probe-control pair: one number v gives (v / 2, (v / 2) * 2).
// False, the pair unchanged, when the text holds no number.
bool parseProbeControl(const char *text, int &first, int &second);

}  // namespace pim
