/*
 * Writes name server definitions as Tcl lists into the interpreter's result. A single record fills
 * the top level of a dynamic string, while a sequence puts each record into a sublist; both end in
 * listResult, which hands the string over and returns the pending-message status.
 */
#include "orb/scripting/serverrecordresults.h"

#include "orb/scripting/tclrepbind.h"
#include "orb/services/serverrecord.h"
#include "tclobj/objects/zltclglobs.h"

#include <string>

namespace pim {

namespace {

// The element calls quote where needed, so a command line with spaces stays one field.
void appendRecord(Tcl_DString &list, const ServerRecord &record)
{
    const std::string numbers[] = {std::to_string(record.fullId), std::to_string(record.id),
                                   std::to_string(record.version)};
    Tcl_DStringAppendElement(&list, record.name.text());
    for (const std::string &number : numbers) Tcl_DStringAppendElement(&list, number.c_str());
    Tcl_DStringAppendElement(&list, policyText(record.policy));
    Tcl_DStringAppendElement(&list, record.protocol.text());
    Tcl_DStringAppendElement(&list, record.executable.text());
    Tcl_DStringAppendElement(&list, record.commandLine.text());
    Tcl_DStringAppendElement(&list, record.host.text());
    Tcl_DStringAppendElement(&list, std::to_string(static_cast<unsigned long>(record.lifeTime)).c_str());
}

int listResult(Tcl_DString &list)
{
    // This hands the string to the interpreter and reinitialises `list`, so no Tcl_DStringFree has
    // to follow.
    Tcl_DStringResult(ZlTclGlobs::interp, &list);
    return tclRepErrorsPending();
}

}  // namespace

const char *policyText(int policy)
{
    const char *name = policyName(policy);
    // The fallback keeps null away from the Tcl calls, which need a real string.
    return name ? name : "<bad policy>";
}

int serverRecordResult(const ServerRecord &record)
{
    // Whether the call failed or the server knows no such definition, the record has id 0.
    if (record.fullId == 0) {
        Tcl_ResetResult(ZlTclGlobs::interp);
        return tclRepErrorsPending();
    }
    Tcl_DString list;
    Tcl_DStringInit(&list);
    appendRecord(list, record);
    return listResult(list);
}

int serverRecordListResult(const ORB_Sequence<ServerRecord> &records)
{
    // An empty sequence gives an empty result. Unlike in serverRecordResult, a record with id 0
    // still gets its sublist.
    Tcl_DString lists;
    Tcl_DStringInit(&lists);
    for (int i = 0; i < records.count(); ++i) {
        Tcl_DStringStartSublist(&lists);
        appendRecord(lists, records.elementAt(i));
        Tcl_DStringEndSublist(&lists);
    }
    return listResult(lists);
}

}  // namespace pim
