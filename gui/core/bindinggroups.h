#pragma once

// The binding groups: families of Tcl classes and commands that the command line ("-b name")
// or a script (PimRegister::<group>) makes available. Each group registers once; a group that
// includes others runs their routines first, which do nothing when already registered.

#include <tcl.h>

namespace pim {

enum BindingGroup { GUI_GROUP, REPOSITORY_GROUP, EXTGUI_GROUP, SEMANTIC_GROUP, LOCK_GROUP, REPORT_GROUP, GROUP_COUNT };

class BindingGroups {
public:
    using GroupSet = unsigned;
    static constexpr GroupSet allGroups = (1u << GROUP_COUNT) - 1;

    // Adds the groups a "-b" value names ("all" for every group); false for an unknown name.
    static bool select(const char *name, GroupSet &groups);
    // Creates the group commands, then registers the selected groups in group order.
    static void registerBindingGroups(GroupSet groups);
    static void registerGroupCommands(Tcl_Interp *interp);
    // The group's routine: its included groups, then its own steps, once.
    static void registerGroup(BindingGroup group);
    static bool isRegistered(BindingGroup group);

    // A step that a subsystem adds to a group before the group is registered.
    using Step = void (*)();
    static void addStep(BindingGroup group, Step step);
};

}  // namespace pim
