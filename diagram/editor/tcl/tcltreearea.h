#pragma once

// The Tcl class "TreeArea" {DrawingArea}: a version tree area under a GUI parent. It fires
// "selectionChanged" when a click or a right press changed the selection, and hands data dropped
// or pasted on it to the method its destination set names for the format, with three words: the
// data, "1" or "0" (the drag started in the area), and the name of the node under the drop point
// (empty for none and for a paste).

namespace pim {

class TreeArea;

// 210036 when there is no such object, 210037 naming "TreeArea" when it is of another class.
TreeArea *findTreeArea(const char *name);

void registerTreeAreaClass();

}  // namespace pim
