#pragma once

// The Tcl classes of the label checks: "Q5SyntaxChecker" and "ShortLongName", both abstract,
// with class commands only. The extGui binding group registers them last.

namespace pim {

// Registers Q5SyntaxChecker and then ShortLongName, once per interpreter.
void registerCheckerClasses();

}  // namespace pim
