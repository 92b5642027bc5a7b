// The wire forms of the records the diagram and property interfaces carry: one byte fixture per
// record kind (null and set handles, a row's data with its cells), read as a reply carries it,
// checked field for field and written back as a request carries it; and their sequences: empty,
// emptied by a count of 0, kept whole when an element breaks off or a count cannot be met.

#include "diagram/image/itemdelta.h"
#include "repository/content/itempropertydiff.h"
#include "diagram/image/properties/pipropitemref.h"
#include "diagram/image/properties/piproperty.h"
#include "repository/content/rowdata.h"
#include "repository/content/rowitemselection.h"
#include "diagram/image/tests/testimage.h"
#include "orb/tests/wirefixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pim {
namespace {

using testing::Bytes;
using testing::Ident;
using testing::idOf;
using testing::ImageFixture;
using testing::nilIdent;
using testing::StateBytes;
using wire::hex;
using wire::raisedNumbers;

// Starting at an offset lets a caller leave out leading bytes, such as a record's mark. The high
// half of each byte is written first, so 0x7f becomes "7f".
std::string hexOf(const Bytes &bytes, std::size_t from = 0)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// What a writer puts into a request's record, without the record's mark.
template <class T> std::string encoded(const T &value)
{
    // The record has to be ended before its content is taken. The 4 bytes skipped are the mark, so
    // the result can be compared with a fixture that holds the fields alone.
    MemRecStream stream(ORB_streamBase::encode);
    stream << value;
    stream.endRecord();
    return hexOf(wire::content(stream), 4);
}

// Reads a value from one record as a reply carries it (references with their packed states);
// the stream's error bits.
template <class T> int decoded(const Bytes &fields, T &value)
{
    // The mark is built by hand, with the high bit for the last fragment and the number of field
    // bytes below it. A count that did not match the fields would make the stream end early or
    // wait for more.
    Bytes record = StateBytes().word(0x80000000u | static_cast<std::uint32_t>(fields.size())).fields();
    record.insert(record.end(), fields.begin(), fields.end());
    MemRecStream stream(ORB_streamBase::decode);
    // Tells the stream that set references are followed by their state, as in replies. The
    // fixtures therefore put a state mark after each of them; without this setting that mark would
    // be taken for the next field.
    stream.setPackedStates(true);
    wire::load(stream, record);
    // A record stream must be moved to the start of a record before the first read. The value is
    // read after that, and an error result of 0 means it was read whole.
    stream.skipRecord();
    stream >> value;
    return stream.error();
}

// The reply's form read, checked, and written back in the request's form.
template <class T>
void checkWireForm(const StateBytes &reply, const StateBytes &request, const std::function<void(const T &)> &check)
{
    // One value makes the round trip: filled from the reply's bytes, checked, then written and
    // compared with the request's bytes. If the read fails, the assertion leaves this helper at
    // once, so neither the check nor the writing works on a half-read value.
    T value;
    ASSERT_EQ(decoded(reply.fields(), value), 0);
    check(value);
    EXPECT_EQ(encoded(value), request.hexFields());
}

// Turns the library's string into a standard one, so that two fields can be joined with a
// separator and checked in one comparison.
std::string text(const String &value)
{
    return value.text();
}

const Ident property{"PropertyValue", 7};
const Ident item{"Item", 40};

struct WireFormsTest : ImageFixture {};

TEST_F(WireFormsTest, AnInformationsPropertyIsItsIdentitiesStateNameAndValue)
{
    // obid (serial 7, host 127.0.0.1, time 1000, "PropertyValue", implementation 2.1, user 0),
    // a nil copiedFrom, New, "colour", "red".
    const Bytes fixture = hex("00000007 7f000001 000003e8 0000000d 50726f70 65727479 56616c75 65000000"
                              " 00020001 00000000"
                              " 00000000 00000000 00000000 00000000 00000000 00000000"
                              " 00000001 00000006 636f6c6f 75720000 00000003 72656400");
    PIProperty read;
    // Texts are a length and their characters, filled with zeros to a multiple of four:
    // "PropertyValue" has length 13 and takes 16 bytes, "colour" 6 and 8, "red" 3 and 4.
    ASSERT_EQ(decoded(fixture, read), 0);
    EXPECT_EQ(read.obid(), idOf(property));
    EXPECT_EQ(read.copiedFrom(), OBID::nil);
    EXPECT_EQ(read.state(), PIObject::New);
    EXPECT_EQ(read.name(), "colour");
    EXPECT_EQ(read.value(), "red");
    // A record read from the wire belongs to no information until something adds it to one, so the
    // pointer stays null.
    EXPECT_EQ(read.propInfo(), nullptr);
    // The record holds identities and no object references, so there are no state marks to drop
    // and the reply's bytes are also the request's.
    EXPECT_EQ(encoded(read), hexOf(fixture));
}

TEST_F(WireFormsTest, AnInformationsItemReferenceCarriesItsItemsAsReferences)
{
    StateBytes head;
    // The common beginning is the identity, the source, the state, the property's identity, the
    // type and the scope 2. The two forms part at the qualifying item, the first field sent as an
    // object reference.
    head.ref({"PropertyItemRef", 8}).ref(property).integer(PIObject::Changed).ref(property).text("class");
    head.integer(2);
    StateBytes reply = head, request = head;
    // The qualifying item is set and so has a state mark in the reply; the item at the end is nil
    // and has none. The request is the same without the mark.
    reply.ref(item).noState().integer(3).integer(-1).text(" Ac").text("Ac").ref(nilIdent);
    request.ref(item).integer(3).integer(-1).text(" Ac").text("Ac").ref(nilIdent);
    checkWireForm<PIPropItemRef>(reply, request, [](const PIPropItemRef &ref) {
        EXPECT_EQ(ref.obid(), idOf({"PropertyItemRef", 8}));
        EXPECT_EQ(ref.copiedFrom(), idOf(property));
        EXPECT_EQ(ref.state(), PIObject::Changed);
        EXPECT_EQ(ref.propertyId(), idOf(property));
        EXPECT_EQ(ref.type(), "class");
        EXPECT_EQ(ref.scope(), 2);
        EXPECT_EQ(ORB_object(ref.qualItem()), ORB_object(Item(idOf(item))));
        EXPECT_EQ(ref.nameBegin(), 3);
        EXPECT_EQ(ref.nameLength(), -1);
        EXPECT_EQ(ref.spacedName(), " Ac");
        EXPECT_EQ(ref.name(), "Ac");
        EXPECT_EQ(const_cast<PIPropItemRef &>(ref).itemId(), OBID::nil);
        // The property's identity was read, but the pointer is null: the identity is not resolved
        // to a record while the reference is attached to nothing.
        EXPECT_EQ(ref.property(), nullptr);
    });
}

TEST_F(WireFormsTest, TheImagesRecordsFollowTheirBasesFields)
{
    const Ident node{"Node", 10}, label{"CompLabel", 20};
    StateBytes propertyForm;
    // Identity, source and state come first, as in the other image records here, and then the
    // record's own fields. Properties, components and labels carry identities alone, so one
    // fixture serves for both directions.
    propertyForm.ref(property).ref(nilIdent).integer(FIObject::Deleted).ref(node).text("colour").text("red");
    checkWireForm<FIProperty>(propertyForm, propertyForm, [&](const FIProperty &read) {
        EXPECT_EQ(read.obid(), idOf(property));
        EXPECT_EQ(read.state(), FIObject::Deleted);
        EXPECT_EQ(read.ownerId(), idOf(node));
        EXPECT_EQ(text(read.name()) + "=" + text(read.value()), "colour=red");
        EXPECT_EQ(read.fileInfo(), nullptr);
        EXPECT_EQ(read.owner(), nullptr);
    });

    StateBytes componentForm;
    componentForm.ref(node).ref({"Node", 9}).integer(FIObject::New).text("class");
    checkWireForm<FIComponent>(componentForm, componentForm, [](const FIComponent &read) {
        EXPECT_EQ(read.copiedFrom(), idOf({"Node", 9}));
        EXPECT_EQ(read.type(), "class");
        // The labels are not part of the component's form; they are records of their own that name
        // the component by its identity, as the label below does.
        EXPECT_TRUE(read.labels().isEmpty());
    });

    StateBytes labelForm;
    labelForm.ref(label).ref(nilIdent).integer(FIObject::Changed).ref(node).text("name").text("Order").integer(1);
    checkWireForm<FILabel>(labelForm, labelForm, [&](const FILabel &read) {
        EXPECT_EQ(read.componentId(), idOf(node));
        EXPECT_EQ(text(read.type()) + "=" + text(read.value()), "name=Order");
        EXPECT_EQ(read.stored(), 1);
        EXPECT_EQ(read.component(), nullptr);
    });

    StateBytes refHead;
    refHead.ref({"CompItemRef", 30}).ref(nilIdent).integer(FIObject::Unchanged).ref(label).ref({"CompItemRef", 31});
    refHead.text("class").integer(1);
    // Both forms start as copies of the common head, and then differ by a single state mark, the
    // one after the item at the end. The label and the qualifying reference are sent as plain
    // identities and stay unresolved after the read.
    StateBytes refReply = refHead, refRequest = refHead;
    refReply.ref(nilIdent).integer(0).integer(5).text("Order").text("Order").ref(item).noState();
    refRequest.ref(nilIdent).integer(0).integer(5).text("Order").text("Order").ref(item);
    checkWireForm<FICompItemRef>(refReply, refRequest, [&](const FICompItemRef &read) {
        EXPECT_EQ(read.labelId(), idOf(label));
        EXPECT_EQ(read.qualifyingRefId(), idOf({"CompItemRef", 31}));
        EXPECT_EQ(read.initialType(), "class");
        EXPECT_EQ(read.initialScope(), 1);
        EXPECT_EQ(read.qualItemId(), OBID::nil);
        EXPECT_EQ(read.nameBegin(), 0);
        EXPECT_EQ(read.nameLength(), 5);
        EXPECT_EQ(read.itemId(), idOf(item));
        EXPECT_EQ(read.label(), nullptr);
        EXPECT_EQ(read.qualifyingRef(), nullptr);
    });
}

TEST_F(WireFormsTest, TheValueRecordsOfTheInterfaces)
{
    StateBytes delta;
    delta.ref(item).ref({"CompItemRef", 30});
    checkWireForm<ItemDelta>(delta, delta, [](const ItemDelta &read) {
        EXPECT_EQ(read.itemId, idOf(item));
        EXPECT_EQ(read.itemRefId, idOf({"CompItemRef", 30}));
    });

    StateBytes selection;
    // The negative number shows that the field is signed on both ways: -3 must come back as -3.
    selection.text("class").text("attribute").integer(-3);
    checkWireForm<RowItemSelection>(selection, selection, [](const RowItemSelection &read) {
        EXPECT_EQ(text(read.text1) + "/" + text(read.text2), "class/attribute");
        EXPECT_EQ(read.number, -3);
    });

    // A difference with no first value: the nil identity in its place.
    StateBytes diffReply, diffRequest;
    // The nil first value has no state mark, while the set second value has one. A reader that
    // expected a mark after each reference would take the length of "colour" for it.
    diffReply.ref(nilIdent).ref(property).noState().text("colour");
    diffRequest.ref(nilIdent).ref(property).text("colour");
    checkWireForm<PropertyDiff>(diffReply, diffRequest, [](const PropertyDiff &read) {
        EXPECT_TRUE(read.firstValue.isNull());
        EXPECT_EQ(ORB_object(read.secondValue), ORB_object(PropertyValue(idOf(property))));
        EXPECT_EQ(read.propertyName, "colour");
    });

    StateBytes itemDiffReply, itemDiffRequest;
    // The count of 1 after the work item opens a nested list, whose element has the form of the
    // property difference above. Its nil second value again goes without a mark.
    itemDiffReply.ref({"WorkItem", 50}).noState().integer(1).ref(property).noState().ref(nilIdent).text("size");
    itemDiffRequest.ref({"WorkItem", 50}).integer(1).ref(property).ref(nilIdent).text("size");
    checkWireForm<ItemPropertyDiff>(itemDiffReply, itemDiffRequest, [](const ItemPropertyDiff &read) {
        EXPECT_EQ(ORB_object(read.workItem), ORB_object(WorkItem(idOf({"WorkItem", 50}))));
        ASSERT_EQ(read.diffs.count(), 1);
        EXPECT_EQ(read.diffs.elementAt(0).propertyName, "size");
        EXPECT_TRUE(read.diffs.elementAt(0).secondValue.isNull());
    });
}

TEST_F(WireFormsTest, ARowsDataNestsItsCellsData)
{
    const Ident row{"Row", 60}, cell{"Cell", 61};
    StateBytes reply, request;
    // The row, its property values, its items (one null), then one cell with one item.
    reply.ref(row).noState().integer(1).ref(property).noState().integer(2).ref(item).noState().ref(nilIdent);
    reply.integer(1).ref(cell).noState().integer(0).integer(1).ref(item).noState();
    request.ref(row).integer(1).ref(property).integer(2).ref(item).ref(nilIdent);
    request.integer(1).ref(cell).integer(0).integer(1).ref(item);
    checkWireForm<RowData>(reply, request, [&](const RowData &read) {
        EXPECT_EQ(ORB_object(read.row), ORB_object(Row(idOf(row))));
        EXPECT_EQ(read.properties.count(), 1);
        ASSERT_EQ(read.items.count(), 2);
        EXPECT_TRUE(read.items.elementAt(1).isNull());
        ASSERT_EQ(read.cells.count(), 1);
        EXPECT_EQ(ORB_object(read.cells.elementAt(0).cell), ORB_object(Cell(idOf(cell))));
        EXPECT_EQ(read.cells.elementAt(0).properties.count(), 0);
        EXPECT_EQ(read.cells.elementAt(0).items.count(), 1);
    });
}

TEST_F(WireFormsTest, NothingIsWrittenToAStreamInError)
{
    MemRecStream stream(ORB_streamBase::encode);
    // The error is set before the first write. Three kinds of record are then written in a row,
    // and each writer must leave the stream empty and the error as it was.
    stream.setError(ORB_streamBase::badData);
    stream << ItemDelta{idOf(item), idOf(item)} << PIProperty() << FILabel();
    EXPECT_EQ(stream.size(), 0u);
    EXPECT_EQ(stream.error(), ORB_streamBase::badData);
}

ORB_Sequence<ItemDelta> twoDeltas()
{
    ORB_Sequence<ItemDelta> deltas;
    // The elements differ in their item reference, 30 and 31, so a test can tell which one it is
    // looking at. The second argument makes the element where the sequence does not have it yet.
    deltas.elementAt(0, 1) = {idOf(item), idOf({"CompItemRef", 30})};
    deltas.elementAt(1, 1) = {idOf(item), idOf({"CompItemRef", 31})};
    return deltas;
}

TEST_F(WireFormsTest, SequencesAreACountAndTheirElements)
{
    // An empty sequence still writes its count, one zero word; with nothing there, a reader would
    // take the next field for the count.
    EXPECT_EQ(encoded(ORB_Sequence<ItemDelta>()), "00000000");
    StateBytes two;
    two.integer(2).ref(item).ref({"CompItemRef", 30}).ref(item).ref({"CompItemRef", 31});
    EXPECT_EQ(encoded(twoDeltas()), two.hexFields());

    // Starts with two elements, so that a count of 0 has something to remove: the read must
    // replace the old contents and not merely add nothing to them.
    ORB_Sequence<ItemDelta> emptied = twoDeltas();
    EXPECT_EQ(decoded(StateBytes().integer(0).fields(), emptied), 0);
    EXPECT_EQ(emptied.count(), 0);
}

TEST_F(WireFormsTest, ASequenceThatCannotBeReadWholeKeepsItsContents)
{
    StateBytes cutShort;
    // The count promises three elements, but the bytes hold two whole ones and the first identity
    // of the third. The two good elements must not reach the caller's sequence.
    cutShort.integer(3).ref(item).ref({"CompItemRef", 30}).ref(item).ref({"CompItemRef", 31}).ref(item);
    const struct {
        const char *what;
        Bytes fields;
        std::vector<int> raised;
    } cases[] = {
        {"the third element cut short", cutShort.fields(), {}},
        {"a count of 0x7FFFFFFF", hex("7fffffff 00000000"), {120074}},
        {"a negative count", hex("ffffffff 00000000"), {120075}},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.what);
        ORB_Sequence<ItemDelta> kept = twoDeltas();
        EXPECT_NE(decoded(one.fields, kept), 0);
        // The count tells a kept sequence from a partly read one: it is still 2, neither the 3
        // announced nor a number of elements read so far.
        ASSERT_EQ(kept.count(), 2);
        EXPECT_EQ(kept.elementAt(1).itemRefId, idOf({"CompItemRef", 31}));
        EXPECT_EQ(raisedNumbers(), one.raised);
        // Emptied here because the numbers are compared exactly, and those of this case would
        // otherwise be found again in the next.
        ExceptionHandler::current()->clear();

        // The same bytes are read into a sequence of larger records, which must also fail and
        // leave its one element in place. What this read raises is not compared, but it is cleared
        // before the next case.
        ORB_Sequence<PIPropItemRef> records(1);
        records.elementAt(0, 1) = PIPropItemRef();
        EXPECT_NE(decoded(one.fields, records), 0);
        EXPECT_EQ(records.count(), 1);
        ExceptionHandler::current()->clear();
    }
}

}  // namespace
}  // namespace pim
