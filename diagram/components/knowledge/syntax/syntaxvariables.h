#pragma once

// The configuration variables that hold label syntax specifications (see labsyntaxchecker.h);
// each has the built-in default "0:[][]", any length and any characters.

namespace pim {

inline constexpr char moduleSyntax[] = "Q5_module_syntax";
inline constexpr char processSyntax[] = "Q5_process_syntax";
inline constexpr char dataSyntax[] = "Q5_data_syntax";
inline constexpr char stateSyntax[] = "Q5_state_syntax";
inline constexpr char conditionSyntax[] = "Q5_condition_syntax";
inline constexpr char actionSyntax[] = "Q5_action_syntax";
inline constexpr char controlSyntax[] = "Q5_control_syntax";
inline constexpr char sectionSyntax[] = "Q5_section_syntax";
inline constexpr char classSyntax[] = "Q5_class_syntax";

// A label whose words are not checked.
inline constexpr char noSyntax[] = "";

}  // namespace pim
