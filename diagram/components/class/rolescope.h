#pragma once

// The scope of an association's role names: a role is a name in the class at the other end, so
// the first reference of a role label is defined by the first reference of that class's "name"
// label. The association connectors call it at commit, for each end.

namespace pim {

class FIComponent;
class FILabel;

// Nothing without references on either side, or when the role is already so defined.
void scopeRoleByClass(FILabel *roleLabel, FIComponent *otherEnd);

}  // namespace pim
