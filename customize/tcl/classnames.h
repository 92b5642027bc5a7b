#pragma once

// The Tcl class names of the customisation classes, named once.

namespace pim::customizeclassnames {

inline constexpr char moduleHandler[] = "ModuleHandler";
inline constexpr char moduleSpec[] = "ModuleSpec";

}  // namespace pim::customizeclassnames
