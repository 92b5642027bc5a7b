// The records and sequences of the property information and the diagram interfaces, read from
// one record; and a "loadProperties" reply of the same bytes, answered in process, loaded into a
// property information, whose records are then changed, read again as copies, saved (encoding
// every record) and quit.

#include "diagram/image/ficompitemref.h"
#include "diagram/image/ficomponent.h"
#include "diagram/image/filabel.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/itemdelta.h"
#include "repository/content/itempropertydiff.h"
#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/properties/pipropitemref.h"
#include "diagram/image/properties/piproperty.h"
#include "repository/content/rowdata.h"
#include "repository/content/rowitemselection.h"
#include "foundation/messages/exceptionhandler.h"
#include "fuzz/diagram/inprocessqueue.h"
#include "fuzz/repository/proxystates.h"
#include "orb/admin/orb_admin.h"
#include "repository/interfaces.h"
#include "repository/model/cachedstate.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace pim;

namespace {

// Only the class name and the serial vary; the other fields are fixed, so two ids of one class
// differ by serial alone.
OBID idOf(const char *className, std::uint32_t serial)
{
    return OBID(serial, 0x7F000001, 1, className, 0x00030001, 0);
}

// Every >> goes on where the one before it stopped, so the bytes left by the first sequence decide
// what the next one sees. A choice of 6 gives 6 % 4 = 2 and reads rows, then deltas.
void readRecords(const char *bytes, std::size_t size, std::uint8_t choice)
{
    MemRecStream results(1);
    if (!fuzzing::resultsOf(results, bytes, size)) return;
    ORB_Sequence<PIProperty> properties;
    ORB_Sequence<PIPropItemRef> itemRefs;
    ORB_Sequence<ItemDelta> deltas;
    ORB_Sequence<PropertyDiff> diffs;
    ORB_Sequence<ItemPropertyDiff> itemDiffs;
    ORB_Sequence<RowData> rows;
    ORB_Sequence<RowItemSelection> selections;
    ORB_Sequence<FIProperty> imageProperties;
    ORB_Sequence<FILabel> labels;
    ORB_Sequence<FICompItemRef> imageItemRefs;
    ORB_Sequence<FIComponent> components;
    switch (choice % 4) {
        case 0: results >> properties >> itemRefs >> deltas; break;
        case 1: results >> diffs >> itemDiffs >> selections; break;
        case 2: results >> rows >> deltas; break;
        default: results >> imageProperties >> labels >> imageItemRefs >> components; break;
    }
    // Whatever was read copies and writes again.
    MemRecStream out(0);
    // Case 0 fills itemRefs, case 2 rows, and the default case labels and imageItemRefs; a
    // sequence its case did not read goes out as constructed.
    out << ORB_Sequence<PIPropItemRef>(itemRefs) << rows << labels << imageItemRefs;
}

// Only PropertyObject.2 is answered with the input's bytes. The other answers are fixed words, and
// a call with no answer gets the queue's empty record.
void loadAndSave(const char *bytes, std::size_t size)
{
    fuzzing::InProcessQueue queue;
    queue.answer("PropertyObject.2", std::vector<char>(bytes, bytes + size));
    // One zero word makes an 8 byte record, the mark 0x80000004 and the word; with the byte count
    // in front the reply is 12 bytes.
    queue.answer("RepositoryObject.4", fuzzing::InProcessQueue::recordOf({0}));
    queue.answer("RepositoryObject.5", fuzzing::InProcessQueue::recordOf({0}));
    queue.answer("PropertyObject.3", fuzzing::InProcessQueue::recordOf({0, 0}));
    // The admin object is given the address of a local queue, so it must be set back to null
    // before this function returns. The inner block destroys info while the queue is still in
    // place.
    ORB_admin::instance()->setRequestQueue(&queue);
    {
        PIPropInfo info;
        if (info.edit(PropertyObject(idOf("Graph", 1))) == 0) {
            std::vector<String> names;
            // The names are copied first, because the changes below may alter the list this loop
            // walks.
            for (PIProperty *property : info.properties()) names.push_back(property->name());
            for (const String &name : names) info.changeProperty(name, info.getProperty(name) + "x");
            // A reply may hold no property at all, and front() needs at least one name.
            if (!names.empty()) info.removeProperty(names.front());
            info.changeProperty("added", "value");
            // The queue's key holds no object id, so a load for serial 2 is answered from the same
            // entry as one for serial 1.
            info.read(PropertyObject(idOf("Graph", 2)));
            for (PIProperty *property : info.properties())
                for (PIPropItemRef *itemRef : property->itemRefs()) itemRef->setNameBegin(itemRef->nameBegin() + 1);
            info.save();
        }
        // Runs whether or not edit succeeded.
        info.quit();
    }
    ORB_admin::instance()->setRequestQueue(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An empty input has no choice byte, and size - 1 would wrap round to a huge length.
    if (size > 65536 || size == 0) return 0;
    const char *bytes = reinterpret_cast<const char *>(data) + 1;
    readRecords(bytes, size - 1, data[0]);
    loadAndSave(bytes, size - 1);
    // The fuzzer runs many inputs in one process, so cached states and pending messages are
    // dropped here to keep them from reaching the next input.
    releaseCachedStates();
    ExceptionHandler::current()->clear();
    return 0;
}
