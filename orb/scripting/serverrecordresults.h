#pragma once

// The results of the name server's definitions for scripts: one list per record, the ten
// fields in order, the policy by its name and the numbers in decimal.

#include "orb/calls/orb_sequence.h"
#include "orb/scripting/tclrepbind.h"
#include "orb/services/impdescriptor.h"

namespace pim {

class ServerRecord;

// The policy's name, "<bad policy>" for a value without one.
const char *policyText(int policy);

// A policy result of the generated rows (orb/scripting/tclobjectmembers.h): its name.
struct ReturnedPolicy {
    static bool write(TclObject *, int policy) { return tclRepReturnChars(policyText(policy), 0) == 0; }
};

// One record's list, or an empty result for a record without implementation id (no such
// definition, or a failed call); fails only with messages pending.
int serverRecordResult(const ServerRecord &record);
// A list of records' lists.
int serverRecordListResult(const ORB_Sequence<ServerRecord> &records);

}  // namespace pim
