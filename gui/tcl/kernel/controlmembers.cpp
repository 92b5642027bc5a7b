/*
 * Defines the selection policy words; a word's position is its value, so "BROWSE" is 3.
 */
#include "gui/tcl/kernel/controlmembers.h"

#include "gui/controls/msfloatfield.h"

#include <cstring>

namespace pim {

namespace {

const char *const policyWords[] = {"SINGLE", "MULTIPLE", "EXTENDED", "BROWSE"};

}  // namespace

const EnumWords selectionPolicyWords{policyWords, 4};

}  // namespace pim
