#pragma once

// The vocabulary words that several components of one diagram kind name, named once.

#include "diagram/components/knowledge/typevocabulary.h"

namespace pim::componentwords {

inline constexpr ItemTypeWord classItem = "cl";
inline constexpr ComponentTypeWord objectType = "etd_object";
inline constexpr ComponentTypeWord terminationType = "object_termination";

}  // namespace pim::componentwords
