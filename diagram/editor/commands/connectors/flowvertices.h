#pragma once

// Questions about the vertices where flows of a data flow diagram split and join (components of
// kind DIV_CONV_NODE), asked before flows are cut, joined or ended at them. Only shown
// connectors count.

#include <memory>
#include <set>

namespace pim {

class CompCollection;
class EditorComponent;
class EditorConnector;
class JoinConnector;

// The shown connectors ending at (starting at) the node that are not in the set.
int incomingOutside(EditorComponent *node, const std::set<EditorConnector *> &connectors);
int outgoingOutside(EditorComponent *node, const std::set<EditorConnector *> &connectors);
// A vertex with exactly one shown flow in and one out, which a join may merge.
bool isPassThroughVertex(EditorComponent *node);
// -1 when flows lead from the node through shown vertices back to a vertex on the way, walked
// backwards and then forwards; 250008 is then shown to the user. Else 0. The walk keeps its own
// stack, so a chain of any length ends, and a visited set, so a cycle is found once.
int checkFlowCycle(EditorComponent *node);
// A hub or vertex with exactly one shown connector ending (starting) at it: the one it keeps.
bool keepsLastConnector(EditorComponent *node, bool ending);
// After a connector end left the node: the join of its two flows when it is now a pass-through
// vertex, else null. A refused join is dropped at once, nothing changed, and refused is set.
std::unique_ptr<JoinConnector> joinLeftVertex(EditorComponent *node, CompCollection *collection, bool &refused);

}  // namespace pim
