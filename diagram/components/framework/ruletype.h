#pragma once

// The type name the diagram rules know a component by: its own, except that a connector's
// vertex (a segment) stands for its connector, so a flow drawn from a vertex is judged by the
// connector it leaves.

#include "foundation/text/string.h"

namespace pim {

class EditorComponent;

// Empty for a segment that belongs to no connector.
String ruleTypeOf(const EditorComponent *component);

}  // namespace pim
