#pragma once

// The snapshots of the selected components that scripts take of an editor area: the members
// "getSelectedComponents", "editSelectedComponents" and "releaseSelectedComponents" of the Tcl
// class "EditorArea", and the process-wide list of each area's last snapshots, kept under the
// area's Tcl name. A list holds one snapshot per selected node followed by one per component
// inside it, then one "ExtConnector" per selected connector, then one per selected connected
// node (segments get none); it owns them, and a snapshot a script deletes leaves it.
//
// An area's list goes with its next snapshots, with a load, an edit, a read or a quit of its
// diagram and with the area itself.

namespace pim {

class EditorArea;
class TclObject;

// The snapshots' names, the diagram's editing state written into its image first when it is
// open for editing.
int getSelectedComponentsMember(TclObject *area, int argc, const char **argv);
// The same, every node asked to open what it contains for editing; a node that cannot fails
// the member and no list is kept, and so does a read-only diagram (252003). The diagram is
// marked modified.
int editSelectedComponentsMember(TclObject *area, int argc, const char **argv);
// Deletes the area's list; always succeeds.
int releaseSelectedComponentsMember(TclObject *area, int argc, const char **argv);

// Deletes the list kept for the area, if any.
void releaseSelectionSnapshots(EditorArea &area);
void releaseSelectionSnapshots(const char *areaName);

}  // namespace pim
