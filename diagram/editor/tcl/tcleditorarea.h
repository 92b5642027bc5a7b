#pragma once

// The abstract Tcl class "EditorArea" {DrawingArea}: what every diagram kind's area offers
// scripts (the current tool, the read-only and changed state, the possible operations, the
// selection colour and the three fonts, the operations on the selection, loading, editing,
// reading, saving and quitting a diagram, renaming an item in it, its property information, the
// snapshots of the selected components: selectionsnapshots.h), on every Tcl object that is an
// editor area. Scripts create the kinds' classes ("CADArea" ...,
// tcleditorareakinds.h); "EditorArea new" is refused.
//
// Each member converts its words, calls one operation of the area and converts the answer; an
// operation that answers -1 fails the member, with the messages it raised (perhaps none: an
// empty error). The area's events fire before the member answers (EditorAreaEvents).

namespace pim {

class EditorArea;
class PIPropInfo;
class TclObject;

// 210036 when there is no such object, 210037 naming "EditorArea" when it is of another class.
EditorArea *findEditorArea(const char *name);

// A member of an editor area's class run as one entry into the area: the events it causes fire
// before it answers.
using TclMemberHandler = int (*)(TclObject *object, int argc, const char **argv);
int heldMemberCall(TclMemberHandler handler, TclObject *object, int argc, const char **argv);
template <TclMemberHandler handler> int held(TclObject *object, int argc, const char **argv)
{
    return heldMemberCall(handler, object, argc, argv);
}

// The diagram's property information as a Tcl object of the class "PIPropInfo", which the area
// owns: a script's "delete" of it is refused.
PIPropInfo *newAreaPropInfo();

void registerEditorAreaClass();

}  // namespace pim
