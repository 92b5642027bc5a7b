#pragma once

// The notation of the drawings, Q5_diagram_look ("UML" by default, or "OMT"), read at each use.
// Some texts test for one look and some for the other, so a value that is neither counts as
// "OMT" for the first and as "UML" for the second.

namespace pim {

bool isUmlLook();
bool isOmtLook();

}  // namespace pim
