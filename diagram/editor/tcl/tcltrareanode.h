#pragma once

// The Tcl class "TrAreaNode" {Object}: one node of a version tree, made with the path of its tree
// area (a root) or of its parent node (a child) as parent path; words after the path are
// ignored. A node whose tree left its area takes no children (252100). Deleting a node deletes
// its subtree and the subtree's Tcl objects. It fires "activated" on a double click on its box;
// "selected" is declared for scripts and never fired.

namespace pim {

class TrAreaNode;

// 210036 when there is no such object, 210037 naming "TrAreaNode" when it is of another class.
TrAreaNode *findTrAreaNode(const char *name);

void registerTrAreaNodeClass();

}  // namespace pim
