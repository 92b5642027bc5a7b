// The property information against the repository's test peer, which decodes the saved records
// with XDR code of its own and applies them: a load's order, one save of the changes newest
// first and a reload that shows them; saves refused or failed keep the changes and a retry sends
// the same bytes; quitting, the attached information, reading another object's properties and
// the item properties' forms; item lookups only while editing; and the stubs of the four
// external rows, their argument bytes and decoded replies.

#include "repository/content/itempropertydiff.h"
#include "diagram/image/properties/pipropinfo.h"
#include "diagram/image/properties/pipropitemref.h"
#include "diagram/image/properties/piproperty.h"
#include "repository/content/rowdata.h"
#include "repository/content/rowitemselection.h"
#include "diagram/image/scopecode.h"
#include "diagram/image/tests/propinfopeer.h"
#include "diagram/image/tests/testimage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {
namespace {

using testing::LoggedRequest;
using testing::peerId;
using testing::PropertyPeer;
using testing::StateBytes;
using wire::raisedNumbers;

// The handle names serial 100, the scenario's diagram "orders" of project 3, so the requests the
// tests send through it have an object to reach in the peer. A serial the scenario does not list
// would leave the expectations below without data.
const PropertyObject orders()
{
    return PropertyObject(peerId("Graph", 100));
}

// "name=value" of every property, in the information's order.
std::string propertiesOf(const PIPropInfo &info)
{
    // Text and order are compared in one string: with C, B and A loaded it gives "C=3 B=Order Line
    // A=1". The separator goes before each entry but the first, so an empty information yields an
    // empty string.
    std::string text;
    for (const PIProperty *property : info.properties())
        text += std::string(text.empty() ? "" : " ") + property->name().text() + "=" + property->value().text();
    return text;
}

// Checks the records and the change lists separately. A removed property is no longer among the
// properties after its save, so a leftover of it could show up in the change lists alone.
bool allUnchanged(const PIPropInfo &info)
{
    for (const PIProperty *property : info.properties()) {
        if (property->state() != PIObject::Unchanged) return false;
        for (const PIPropItemRef *itemRef : property->itemRefs())
            if (itemRef->state() != PIObject::Unchanged) return false;
    }
    return info.propertyChanges().isEmpty() && info.itemRefChanges().isEmpty();
}

TEST(PropInfoPeerTest, PropertiesLoadInReverseAndOneSaveSendsTheChangesNewestFirst)
{
    // The peer is declared outside the inner block so that the information is destroyed while the
    // peer still runs. The request counts after the block therefore include whatever that
    // destruction sent.
    PropertyPeer fixture;
    {
        PIPropInfo info;
        ASSERT_EQ(info.edit(orders()), 0);
        // The scenario lists A, B and C, and the load turns the order round. A property added
        // later goes to the end, which is why D follows B after the save but comes first after the
        // reload, where the peer's order B, C, D is reversed again.
        EXPECT_EQ(propertiesOf(info), "C=3 B=Order Line A=1");
        EXPECT_TRUE(allUnchanged(info));
        const PIProperty *withRef = info.findProperty("B");
        ASSERT_EQ(withRef->itemRefs().count(), 1);
        EXPECT_EQ(withRef->itemRefs().first()->name(), "Order");
        EXPECT_EQ(ORB_object(withRef->itemRefs().first()->qualItem()), ORB_object(Item(peerId("Item", 501))));
        // Looking up by the repository's handle must give the very record that the name gave, so
        // the pointers are compared and not the contents.
        EXPECT_EQ(info.findProperty(PropertyValue(peerId("PropertyValue", 111))), withRef);

        info.changeProperty("D", "4");
        info.removeProperty("A");
        ASSERT_EQ(info.save(), 0);
        // The removal of A came last and so stands first. A keeps its repository identity 110,
        // while D has none yet and appears as "new1"; the dash after each identity is the place of
        // the source a copy would name, as in the test that reads another object.
        EXPECT_EQ(fixture.decoded("PropertyObject", 3),
                  std::vector<std::string>{"properties: Deleted PropertyValue#110 - A=1; New new1 - D=4 | itemRefs: "});
        EXPECT_TRUE(allUnchanged(info));
        EXPECT_EQ(propertiesOf(info), "C=3 B=Order Line D=4");

        ASSERT_EQ(info.load(orders()), 0);
        EXPECT_EQ(propertiesOf(info), "D=4 C=3 B=Order Line");
        EXPECT_TRUE(raisedNumbers().empty());
    }
    // Two loads were sent, one by the edit and one by the reload, against a single save and a
    // single start of editing.
    EXPECT_EQ(fixture.sent("PropertyObject", 2), 2u);
    EXPECT_EQ(fixture.sent("PropertyObject", 3), 1u);
    EXPECT_EQ(fixture.sent("RepositoryObject", 4), 1u);
    // The reload quit the editing first; the second binding was never edited.
    EXPECT_EQ(fixture.sent("RepositoryObject", 5), 1u);
}

TEST(PropInfoPeerTest, ASaveWithoutEditingIsRefusedAndKeepsTheChanges)
{
    PropertyPeer fixture;
    PIPropInfo info;
    // A load binds the information to the diagram without starting to edit it. Changes can still
    // be made in this state, and it is the save that refuses them.
    ASSERT_EQ(info.load(orders()), 0);
    info.changeProperty("B", "Order Item");
    EXPECT_EQ(info.save(), -1);
    // The list holds the reason first and the general message second, so the text is read at index
    // 1. Reading the numbers leaves the entries in place, so they must be cleared before the next
    // exact comparison.
    ASSERT_EQ(raisedNumbers(), (std::vector<int>{112259, 112162}));
    EXPECT_EQ(ExceptionHandler::current()->at(1).text(), "Cannot save 'orders'.");
    ExceptionHandler::current()->clear();
    EXPECT_EQ(info.propertyChanges().count(), 1);
    EXPECT_EQ(info.findProperty("B")->state(), PIObject::Changed);
    // The item reference in the changed value follows the text.
    EXPECT_EQ(info.findProperty("B")->itemRefs().first()->state(), PIObject::Changed);
    // The refusal happens on the client's side: no save request has reached the peer.
    EXPECT_EQ(fixture.sent("PropertyObject", 3), 0u);

    // With no object bound the reason differs from that of a bound information not being edited,
    // and the message has "?" where the object's name would be.
    PIPropInfo unbound;
    EXPECT_EQ(unbound.save(), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112258, 112162}));
    EXPECT_EQ(ExceptionHandler::current()->at(1).text(), "Cannot save '?'.");
}

TEST(PropInfoPeerTest, AFailedSaveKeepsTheChangesAndTheRetrySendsTheSameBytes)
{
    // The rule applies once, so the first save gets the result -1 and is not applied to the model.
    // The second no longer matches it and is handled by the peer's ordinary code.
    PropertyPeer fixture(R"({"iface": "PropertyObject", "method": 3, "times": 1,
                             "answer": {"results": [["int", -1], ["int", 0]]}})");
    PIPropInfo info;
    ASSERT_EQ(info.edit(orders()), 0);
    info.changeProperty("C", "30");
    info.removeProperty("A");
    EXPECT_EQ(info.save(), -1);
    ExceptionHandler::current()->clear();
    EXPECT_EQ(info.propertyChanges().count(), 2);
    EXPECT_EQ(info.save(), 0);
    const std::vector<LoggedRequest> saves = fixture.peer.requestsTo("PropertyObject", 3);
    ASSERT_EQ(saves.size(), 2u);
    // Equal argument bytes show that the failure altered neither the order of the two changes nor
    // their states or identities. Marking records as saved before the reply is known would break
    // this.
    EXPECT_EQ(saves[0].field("args"), saves[1].field("args"));
    EXPECT_TRUE(allUnchanged(info));
    // Only the save that succeeded reached the model.
    EXPECT_EQ(fixture.decoded("PropertyObject", 3).size(), 1u);
}

TEST(PropInfoPeerTest, QuittingWhileEditingEndsTheEditingOnceUnlessAttached)
{
    PropertyPeer fixture;
    PIPropInfo info;
    ASSERT_EQ(info.edit(orders()), 0);
    // Quitting ends the editing at the repository, empties the properties and drops the object.
    // The second quit has nothing left to end, so the count of requests stays at 1.
    info.quit();
    EXPECT_EQ(fixture.sent("RepositoryObject", 5), 1u);
    EXPECT_TRUE(info.properties().isEmpty());
    EXPECT_TRUE(info.object().isNull());
    info.quit();
    EXPECT_EQ(fixture.sent("RepositoryObject", 5), 1u);

    testing::TestImage image(peerId("Graph", 100));
    // Refusing the other diagram returns -1 without raising anything, unlike the refused saves and
    // reads, which leave entries in the exception list.
    image.setPropertyInfo(&info);
    // Attached, the information stands for the image's diagram alone.
    EXPECT_EQ(info.load(PropertyObject(peerId("Graph", 200))), -1);
    EXPECT_TRUE(raisedNumbers().empty());
    ASSERT_EQ(info.load(orders()), 0);
    // Sets the editing flag directly, without a request to the repository. The quit that follows
    // must send none either: the count is still the 1 from the unattached quit above.
    info.setEditing(1);
    info.quit();
    EXPECT_EQ(fixture.sent("RepositoryObject", 5), 1u);
    // The two loads are the first edit and the accepted load of "orders"; the refused load of
    // serial 200 sent nothing.
    EXPECT_EQ(fixture.sent("PropertyObject", 2), 2u);
}

TEST(PropInfoPeerTest, ReadingAnotherObjectAddsNewCopiesFoundByTheSourcesHandles)
{
    PropertyPeer fixture;
    PIPropInfo info;
    // Reading needs a bound target to add to. The information has none here, so a valid source is
    // refused, and the message names that source, "invoices". The next refusal is the reverse
    // case, a bound target with a null source.
    EXPECT_EQ(info.read(PropertyObject(peerId("Graph", 200))), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112258, 112149}));
    EXPECT_EQ(ExceptionHandler::current()->at(1).text(), "Cannot load 'invoices'.");
    ExceptionHandler::current()->clear();

    ASSERT_EQ(info.edit(orders()), 0);
    EXPECT_EQ(info.read(PropertyObject()), -1);
    EXPECT_EQ(raisedNumbers(), (std::vector<int>{112258, 112149}));
    ExceptionHandler::current()->clear();

    ASSERT_EQ(info.read(PropertyObject(peerId("Graph", 200))), 0);
    // The copy has an identity of its own, yet the handle of the source, serial 210, finds it
    // through the identity it was copied from. The checks below keep the two apart: the new
    // identity shares class and implementation with the source but is not equal to it.
    PIProperty *copy = info.findProperty(PropertyValue(peerId("PropertyValue", 210)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->state(), PIObject::New);
    EXPECT_EQ(copy->copiedFrom(), peerId("PropertyValue", 210));
    EXPECT_EQ(copy->obid().className(), "PropertyValue");
    EXPECT_EQ(copy->obid().implementationId(), testing::peerRepository);
    EXPECT_FALSE(copy->obid() == peerId("PropertyValue", 210));
    EXPECT_EQ(info.propertyChanges().count(), 1);
    ASSERT_EQ(info.save(), 0);
    // The third column now carries the source, PropertyValue#210, where a property made from
    // scratch has a dash.
    EXPECT_EQ(fixture.decoded("PropertyObject", 3),
              std::vector<std::string>{"properties: New new1 PropertyValue#210 author=bob | itemRefs: "});
}

TEST(PropInfoPeerTest, ItemPropertiesAreReachedThroughTheirWorkItem)
{
    PropertyPeer fixture;
    PIPropInfo info;
    // The information is given item properties 700, but the properties belong to work item 600.
    // One request finds that work item, and the load is then addressed to it, as the target class
    // and serial of the request show.
    ASSERT_EQ(info.edit(ItemProperties(peerId("ItemProperties", 700))), 0);
    EXPECT_EQ(propertiesOf(info), "stereotype=entity");
    EXPECT_EQ(fixture.sent("ItemProperties", 1), 1u);
    const std::vector<LoggedRequest> loads = fixture.peer.requestsTo("PropertyObject", 2);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].field("targetClass"), "WorkItem");
    EXPECT_EQ(loads[0].number("targetSerial"), 600);
    ASSERT_EQ(info.read(ItemProperties(peerId("ItemProperties", 700))), 0);
    // Reading the same object again does not merge by name: the loaded "stereotype" and its new
    // copy stand side by side.
    EXPECT_EQ(info.properties().count(), 2);
}

TEST(PropInfoPeerTest, AnItemIsLookedUpOnlyWhileEditing)
{
    PropertyPeer fixture;
    PIPropInfo info;
    ASSERT_EQ(info.load(orders()), 0);
    PIProperty *property = info.newProperty("owner", "Ledger");
    // The begin and length of -1 leave the whole value as the name, so the reference stands for
    // "Ledger". With the information loaded but not edited, asking for its item gives null and
    // sends nothing.
    auto *itemRef = new PIPropItemRef(property, "class", ScopeCode::scopeSystem, -1, -1);
    EXPECT_TRUE(itemRef->item().isNull());
    EXPECT_EQ(fixture.sent("PropertyObject", 8), 0u);
    EXPECT_EQ(fixture.sent("Project", 18), 0u);

    info.quit();
    ASSERT_EQ(info.edit(orders()), 0);
    // The quit emptied the information, so the property and reference made before it must not be
    // used again; both are made anew for the editing case.
    property = info.newProperty("owner", "Ledger");
    itemRef = new PIPropItemRef(property, "class", ScopeCode::scopeSystem, -1, -1);
    const Item found = itemRef->item();
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found->name(), "Ledger");
    EXPECT_EQ(itemRef->state(), PIObject::New);
    EXPECT_EQ(fixture.sent("PropertyObject", 8), 1u);
    const std::vector<LoggedRequest> lookups = fixture.peer.requestsTo("Project", 18);
    ASSERT_EQ(lookups.size(), 1u);
    // The lookup goes to project 3, the project the scenario gives to the diagram "orders". The
    // scenario lists no item "Ledger", so the item comes from the peer's answer to this request.
    EXPECT_EQ(lookups[0].number("targetSerial"), 3);
    // Asked once: the item is kept.
    EXPECT_EQ(ORB_object(itemRef->item()), ORB_object(found));
    EXPECT_EQ(fixture.sent("Project", 18), 1u);
}

// An image bound to the peer's diagram 100, with one label whose text "Ledger" is set before any
// reference is made on it. References with begin and length -1 then take the whole text as their
// name.
struct LabelRefs : testing::TestImage {
    LabelRefs() : TestImage(peerId("Graph", 100))
    {
        label = new FILabel(new testing::TestComponent(this, "class"), "name");
        label->setValue("Ledger");
    }
    FILabel *label;
};

TEST(PropInfoPeerTest, ALabelsReferenceFindsOrCreatesItsItemOnlyWhileTheImageIsEditing)
{
    PropertyPeer fixture;
    LabelRefs image;
    auto *unqualified = new FICompItemRef(image.label, "class", ScopeCode::noScope, -1, -1);
    EXPECT_TRUE(unqualified->resolveItem().isNull());
    // Neither editing nor a configuration version is given, so there is nothing to declare or to
    // ask for, and the work item is null without a request.
    EXPECT_TRUE(unqualified->workItem(ConfigVersion()).isNull());
    EXPECT_EQ(fixture.sent("Project", 18), 0u);
    EXPECT_EQ(fixture.sent("ItemKeeper", 10), 0u);

    image.setEditing(1);
    const Item item = unqualified->resolveItem();
    ASSERT_FALSE(item.isNull());
    const std::vector<LoggedRequest> lookups = fixture.peer.requestsTo("Project", 18);
    // The first lookup is for the qualifier "<unknown>" and the second for "Ledger" beneath it.
    // The first one's arguments end in a nil identity, since the qualifier has no qualifier
    // itself.
    ASSERT_EQ(lookups.size(), 2u);
    // An unqualified reference without a scope is placed under the item "<unknown>" first.
    StateBytes unknown;
    unknown.text("<unknown>").text("<unknown>").word(0).word(0).integer(0).text("").word(0).integer(0);
    EXPECT_EQ(lookups[0].field("args"), unknown.hexFields());
    EXPECT_EQ(item->name(), "Ledger");
    EXPECT_EQ(item->qualifier()->name(), "<unknown>");

    // While editing, a work item is declared: for no scope, its qualifier first.
    EXPECT_FALSE(unqualified->workItem(ConfigVersion()).isNull());
    EXPECT_EQ(fixture.sent("ItemKeeper", 7), 2u);
    image.setEditing(0);
    // Out of editing, a set configuration version makes the difference: the work item is asked for
    // by another method, once, where the null version above led to no request.
    EXPECT_FALSE(unqualified->workItem(ConfigVersion(peerId("ConfigVersion", 900))).isNull());
    EXPECT_EQ(fixture.sent("ItemKeeper", 10), 1u);
}

// A results record of the fields, with its mark, as the peer's rules take it.
std::string resultsOf(const StateBytes &fields)
{
    // The mark is one word with the high bit set for the last fragment and the byte length in the
    // rest. A record of 24 bytes, such as a lone nil identity, starts with 80000018.
    return StateBytes().word(0x80000000u | static_cast<std::uint32_t>(fields.fields().size())).hexFields() +
           fields.hexFields();
}

// An identifier of the peer's objects (time 0), in the wire form.
StateBytes &peerRef(StateBytes &bytes, const char *className, std::uint32_t serial)
{
    return bytes.word(serial).word(0x7F000001).integer(0).text(className).word(testing::peerRepository).integer(0);
}

// A nil identity takes the same six fields as a set one, each zero or empty, 24 bytes in total. It
// has no state mark after it, even in a reply.
StateBytes &nil(StateBytes &bytes)
{
    return bytes.word(0).word(0).integer(0).text("").word(0).integer(0);
}

TEST(PropInfoPeerTest, TheExternalRowsSendTheirRecordsAndDecodeTheirReplies)
{
    StateBytes diffs, itemDiffs, rows;
    // Each reply starts with its count, and a set reference is followed by the mark for no packed
    // state. The row reply has the method's result 0 ahead of the count, and its three closing
    // zeros are the empty lists of properties, items and cells.
    peerRef(diffs.integer(1), "PropertyValue", 110).noState();
    nil(diffs).text("A");
    peerRef(itemDiffs.integer(1), "WorkItem", 600).noState().integer(0);
    peerRef(rows.integer(0).integer(1), "Row", 310).noState().integer(0).integer(0).integer(0);
    const std::string rules =
        std::string(R"({"iface": "PropertyObject", "method": 9, "answer": {"resultsBytes": ")") + resultsOf(diffs) +
        R"("}}, {"iface": "ItemKeeper", "method": 15, "answer": {"resultsBytes": ")" + resultsOf(itemDiffs) +
        R"("}}, {"iface": "Matrix", "method": 4, "answer": {"resultsBytes": ")" + resultsOf(rows) + R"("}})";
    PropertyPeer fixture(rules);
    const Graph graph(peerId("Graph", 100));

    const ORB_Sequence<PropertyDiff> propertyDiffs = graph->propertyDiffs(PropertyObject(peerId("Graph", 200)), {});
    ASSERT_EQ(propertyDiffs.count(), 1);
    EXPECT_EQ(ORB_object(propertyDiffs.elementAt(0).firstValue),
              ORB_object(PropertyValue(peerId("PropertyValue", 110))));
    EXPECT_TRUE(propertyDiffs.elementAt(0).secondValue.isNull());
    EXPECT_EQ(propertyDiffs.elementAt(0).propertyName, "A");

    const ORB_Sequence<ItemPropertyDiff> itemDiffsRead = graph->itemPropertyDiffs(ItemKeeper(peerId("Graph", 200)), {});
    ASSERT_EQ(itemDiffsRead.count(), 1);
    EXPECT_EQ(ORB_object(itemDiffsRead.elementAt(0).workItem), ORB_object(WorkItem(peerId("WorkItem", 600))));

    ORB_Sequence<RowItemSelection> selections;
    // The second argument lets elementAt make the missing element, so the empty sequence grows to
    // one selection.
    selections.elementAt(0, 1) = {"class", "attribute", 2};
    ORB_Sequence<RowData> rowData;
    EXPECT_EQ(Matrix(peerId("Matrix", 300))->loadRowData(selections, rowData), 0);
    ASSERT_EQ(rowData.count(), 1);
    EXPECT_EQ(ORB_object(rowData.elementAt(0).row), ORB_object(Row(peerId("Row", 310))));

    PIPropInfo info;
    ASSERT_EQ(info.edit(orders()), 0);
    info.removeProperty("A");
    ASSERT_EQ(info.save(), 0);
    EXPECT_TRUE(raisedNumbers().empty());

    StateBytes other, selection, saved;
    // Both difference calls send the other object's identity and then a nil one for the empty
    // second argument, so one expected byte string serves for the two.
    nil(peerRef(other, "Graph", 200));
    selection.integer(1).text("class").text("attribute").integer(2);
    peerRef(saved.integer(1), "PropertyValue", 110);
    // The saved record is a count of 1, the identity, a nil source, the state, name and value, and
    // then a count of 0 for the item references. Requests carry no state marks, unlike the replies
    // built above.
    nil(saved).integer(PIObject::Deleted).text("A").text("1").integer(0);
    EXPECT_EQ(fixture.peer.requestsTo("PropertyObject", 9)[0].field("args"), other.hexFields());
    EXPECT_EQ(fixture.peer.requestsTo("ItemKeeper", 15)[0].field("args"), other.hexFields());
    EXPECT_EQ(fixture.peer.requestsTo("Matrix", 4)[0].field("args"), selection.hexFields());
    EXPECT_EQ(fixture.peer.requestsTo("PropertyObject", 3)[0].field("args"), saved.hexFields());
}

}  // namespace
}  // namespace pim
