#pragma once

// The vocabulary words that several components of one diagram kind name, named once.

#include "diagram/components/knowledge/typevocabulary.h"

namespace pim::componentwords {

inline constexpr ItemTypeWord classItem = "cl";
inline constexpr ItemTypeWord processElement = "pe";
inline constexpr LabelTypeWord nameLabel = "name";
inline constexpr PropertyNameWord startStereotype = "link_start_stereotype";
inline constexpr PropertyNameWord endStereotype = "link_end_stereotype";
inline constexpr PropertyNameWord messageDirection = "msg_direction";
inline constexpr PropertyNameWord messageType = "msg_type";
inline constexpr ComponentTypeWord objectType = "etd_object";
inline constexpr ComponentTypeWord terminationType = "object_termination";

}  // namespace pim::componentwords
