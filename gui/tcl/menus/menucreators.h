#pragma once

// The creators that the menu classes share with the classes built on them (the customised menus
// of the customisation):
//
//     ownedMenuCreator<Binding, BarButton, Cascade>     «Menu new path»: exactly the path; its
//                                                       owner a BarButton or a Cascade
//     groupedButtonCreator<Binding, Menu, getMenu, Group, getGroup>
//                                                       «MenuRadioButton new path group»

#include "gui/tcl/kernel/guibinding.h"

namespace pim {

// The word count comes first; another owner gives 210037.
template <class Binding, class BarButton, class Cascade>
TclObject *ownedMenuCreator(TclClass *cls, int argc, const char **argv)
{
    if (argc != 3) {
        wrongArgsError(argv[0], argc > 1 ? argv[1] : "");
        return nullptr;
    }
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    TclObject *owner = TclObject::find(path.parentPath.c_str(), 1);
    if (!owner) return nullptr;
    const String name(path.baseName);
    if (auto *barButton = toolkitPart<BarButton>(owner)) return new Binding(cls, argv[2], barButton, name);
    if (auto *cascade = toolkitPart<Cascade>(owner)) return new Binding(cls, argv[2], cascade, name);
    wrongClassError(path.parentPath.c_str(), "MenuBarButton, CascadeButton");
    return nullptr;
}

// The path, its menu, then the name of the group as the fourth word.
template <class Binding, class Menu, Menu *(*menuCast)(const char *), class Group, Group *(*groupCast)(const char *)>
TclObject *groupedButtonCreator(TclClass *cls, int argc, const char **argv)
{
    CreatorPath path;
    if (!readCreatorPath(argc, argv, false, path)) return nullptr;
    Menu *menu = menuCast(path.parentPath.c_str());
    if (!menu) return nullptr;
    if (argc != 4) {
        wrongArgsError(argv[0], argv[1]);
        return nullptr;
    }
    Group *group = groupCast(argv[3]);
    if (!group) return nullptr;
    return new Binding(cls, argv[2], menu, String(path.baseName), group);
}

}  // namespace pim
