// The chains of the images' records as tables of "chain before, operation, chain after" with
// the stored records each operation marks Changed: the segments of a connector, the rows of a
// matrix and the cells of a row. Segments move wherever they are told; rows and cells do nothing
// where they already stand; a new record without a place goes first. Deleting a record closes
// the chain over it, and its deletion record carries no neighbours.

#include "diagram/image/matrix/ficell.h"
#include "diagram/image/graph/ficonnector.h"
#include "diagram/image/graph/figraph.h"
#include "diagram/image/matrix/fimatrix.h"
#include "diagram/image/matrix/firow.h"
#include "diagram/image/graph/fisegment.h"
#include "diagram/image/tests/testimage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pim {
namespace {

using testing::ImageFixture;

// Records named by letters, stored (Unchanged) once built; the chain read along next.
template <class Record> class Named {
public:
    Record *add(Record *record, char name)
    {
        records_[name] = record;
        return record;
    }
    Record *operator[](char name) const { return records_.at(name); }
    // The record leaves the names, for an operation that deletes it.
    Record *take(char name)
    {
        // Taken out before the delete, because changed() reads the state of all records still
        // named and would touch a destroyed one.
        Record *record = records_.at(name);
        records_.erase(name);
        return record;
    }
    std::string chain(Record *first) const
    {
        std::string text;
        // The limit ends a chain that was linked into a ring: A and B pointing at each other give
        // ABABABABAB, a failed comparison instead of an endless loop. The longest chain expected
        // here has three letters.
        for (Record *at = first; at && text.size() < 10; at = at->next()) text += nameOf(at);
        return text;
    }
    std::string changed() const
    {
        std::string text;
        // Letters come in the map's order, not the chain's: after A moves to the end of ABC the
        // chain is BCA, but this text is ABC. New records are not listed, as their state is not
        // Changed.
        for (const auto &[name, record] : records_)
            if (record->state() == ChangeState::Changed) text += name;
        return text;
    }

private:
    char nameOf(const Record *record) const
    {
        for (const auto &[name, named] : records_)
            if (named == record) return name;
        // A record that was never named, such as a helper made inside an operation, shows up as a
        // mismatch.
        return '?';
    }

    std::map<char, Record *> records_;
};

// One row of a table: the letters in before are built and committed, operation acts on them, and
// after and changed are the expected texts of chain() and changed().
template <class Chain> struct ChainCase {
    const char *what;
    const char *before;
    std::function<void(Chain &)> operation;
    const char *after;
    const char *changed;
};

// The images are unbound: the records need no repository, and nothing is sent.
struct ChainTest : ImageFixture {
    // Shared by the cases of one test, so a loop must clear them between cases; each test gets a
    // new fixture.
    FIGraph graph;
    FIMatrix matrix;
};

struct Segments : Named<FISegment> {
    FIConnector *connector = nullptr;
    FIConnector *other = nullptr;
};

TEST_F(ChainTest, SegmentsGoAndMoveWhereTheyAreTold)
{
    const auto newSegment = [this](FIConnector *connector, FISegment *after) {
        return new FISegment(&graph, "Segment", connector, after);
    };
    // The changed column lists records whose stored links differ. Moving A to the end of ABC
    // alters both of A's links, B's previous and C's next, hence ABC. Deleting B alters A's next
    // and C's previous, hence AC. Putting S before A alters A's previous alone. A place on another
    // connector is no place in this chain: a new segment then goes first, and a move does nothing.
    const ChainCase<Segments> cases[] = {
        {"new, after none", "AB", [&](Segments &s) { s.add(newSegment(s.connector, nullptr), 'S'); }, "SAB", "A"},
        {"new, after B", "AB", [&](Segments &s) { s.add(newSegment(s.connector, s['B']), 'S'); }, "ABS", "B"},
        {"new, after another connector's", "AB",
         [&](Segments &s) { s.add(newSegment(s.connector, newSegment(s.other, nullptr)), 'S'); }, "SAB", "A"},
        {"the first moved before none", "ABC", [](Segments &s) { s['A']->moveBefore(nullptr); }, "BCA", "ABC"},
        {"the last moved after none", "ABC", [](Segments &s) { s['C']->moveAfter(nullptr); }, "CAB", "ABC"},
        {"the last moved before A", "ABC", [](Segments &s) { s['C']->moveBefore(s['A']); }, "CAB", "ABC"},
        {"moved after itself", "AB", [](Segments &s) { s['A']->moveAfter(s['A']); }, "AB", ""},
        {"moved before another connector's", "AB",
         [&](Segments &s) { s['A']->moveBefore(newSegment(s.other, nullptr)); }, "AB", ""},
        {"B deleted", "ABC", [](Segments &s) { delete s.take('B'); }, "AC", "AC"},
        {"B moved to the other connector", "ABC", [](Segments &s) { s['B']->setConnector(s.other, nullptr); }, "AC",
         "ABC"},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.what);
        Segments segments;
        segments.connector = new FIConnector(&graph, "link", nullptr, nullptr);
        segments.other = new FIConnector(&graph, "link", nullptr, nullptr);
        FISegment *last = nullptr;
        // Each letter goes after the one before, so ABC yields A after none, B after A and C after
        // B.
        for (const char *name = one.before; *name; ++name)
            last = segments.add(newSegment(segments.connector, last), *name);
        // Makes the new records count as stored; from here a Changed state comes from the
        // operation alone.
        graph.commitChanges();
        one.operation(segments);
        EXPECT_EQ(segments.chain(segments.connector->firstSegment()), one.after);
        EXPECT_EQ(segments.changed(), one.changed);
        graph.clear();
    }
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(ChainTest, ADeletedSegmentsRecordHasNoNeighbours)
{
    auto *connector = new FIConnector(&graph, "link", nullptr, nullptr);
    auto *a = new FISegment(&graph, "Segment", connector, nullptr);
    auto *b = new FISegment(&graph, "Segment", connector, a);
    new FISegment(&graph, "Segment", connector, b);
    graph.commitChanges();
    delete b;
    // Three entries: the two neighbours, whose links were closed over b, and b's deletion record.
    ASSERT_EQ(graph.segmentChanges().count(), 3);
    // The deletion record is looked for at both ends of the list, so its place relative to the
    // neighbours is left open.
    const FISegment *deleted =
        graph.segmentChanges()[0]->isDeletionRecord() ? graph.segmentChanges()[0] : graph.segmentChanges()[2];
    EXPECT_TRUE(deleted->isDeletionRecord());
    EXPECT_EQ(deleted->previousId(), OBID::nil);
    EXPECT_EQ(deleted->nextId(), OBID::nil);
    EXPECT_EQ(connector->segments().count(), 2);
}

TEST_F(ChainTest, TheFirstOfTwoUnlinkedSegmentsIsTheOneNearerTheStart)
{
    auto *connector = new FIConnector(&graph, "link", nullptr, nullptr);
    auto *a = new FISegment(&graph, "Segment", connector, nullptr);
    auto *b = new FISegment(&graph, "Segment", connector, a);
    a->unlink();
    b->unlink();
    // Each segment now has no previous and no next, so either could pass for first or last; a is
    // expected for both.
    EXPECT_EQ(connector->firstSegment(), a);
    EXPECT_EQ(connector->lastSegment(), a);
    // Moved to the end, a segment links up with the one other segment, whatever the list's order.
    a->moveBefore(nullptr);
    EXPECT_EQ(b->next(), a);
    EXPECT_EQ(a->previous(), b);
}

TEST_F(ChainTest, RowsGoFirstOrAfterAndStayWhereTheyStand)
{
    const auto newRow = [this](FIRow *after) { return new FIRow(&matrix, "row", after); };
    // A request that leaves a row where it stands marks nothing: before none means the end, where
    // B of AB already is. Moving C after A in ABC changes links in all three rows, giving ACB.
    const ChainCase<Named<FIRow>> cases[] = {
        {"new, after none", "AB", [&](Named<FIRow> &r) { r.add(newRow(nullptr), 'S'); }, "SAB", "A"},
        {"new, after the last", "AB", [&](Named<FIRow> &r) { r.add(newRow(r['B']), 'S'); }, "ABS", "B"},
        {"the last moved before none", "AB", [](Named<FIRow> &r) { r['B']->moveBefore(nullptr); }, "AB", ""},
        {"the first moved after none", "AB", [](Named<FIRow> &r) { r['A']->moveAfter(nullptr); }, "AB", ""},
        {"the first moved before its next", "AB", [](Named<FIRow> &r) { r['A']->moveBefore(r['B']); }, "AB", ""},
        {"the first moved before none", "ABC", [](Named<FIRow> &r) { r['A']->moveBefore(nullptr); }, "BCA", "ABC"},
        {"the last moved after A", "ABC", [](Named<FIRow> &r) { r['C']->moveAfter(r['A']); }, "ACB", "ABC"},
        {"B deleted", "ABC", [](Named<FIRow> &r) { delete r.take('B'); }, "AC", "AC"},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.what);
        Named<FIRow> rows;
        FIRow *last = nullptr;
        for (const char *name = one.before; *name; ++name) last = rows.add(newRow(last), *name);
        matrix.commitChanges();
        one.operation(rows);
        EXPECT_EQ(rows.chain(matrix.firstRow()), one.after);
        EXPECT_EQ(rows.changed(), one.changed);
        matrix.clear();
    }
}

struct Cells : Named<FICell> {
    FIRow *row = nullptr;
    FIRow *other = nullptr;
};

TEST_F(ChainTest, CellsGoFirstOrAfterOnTheirRowAndStayWhereTheyStand)
{
    const auto newCell = [this](FIRow *row, FICell *after) { return new FICell(&matrix, "cell", row, after); };
    // Moving B to the other row marks B for its new row and A and C for closing the gap, hence ABC
    // changed while AC remains. A neighbour from another row gives no place, so the new cell goes
    // first.
    const ChainCase<Cells> cases[] = {
        {"new, after none", "AB", [&](Cells &c) { c.add(newCell(c.row, nullptr), 'S'); }, "SAB", "A"},
        {"new, after B", "AB", [&](Cells &c) { c.add(newCell(c.row, c['B']), 'S'); }, "ABS", "B"},
        {"new, after another row's", "AB", [&](Cells &c) { c.add(newCell(c.row, newCell(c.other, nullptr)), 'S'); },
         "SAB", "A"},
        {"the last moved before none", "AB", [](Cells &c) { c['B']->moveBefore(nullptr); }, "AB", ""},
        {"the first moved after none", "AB", [](Cells &c) { c['A']->moveAfter(nullptr); }, "AB", ""},
        {"the last moved after none", "ABC", [](Cells &c) { c['C']->moveAfter(nullptr); }, "CAB", "ABC"},
        {"B moved to another row, first there", "ABC", [](Cells &c) { c['B']->setRow(c.other, nullptr); }, "AC", "ABC"},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.what);
        Cells cells;
        cells.row = new FIRow(&matrix, "row", nullptr);
        cells.other = new FIRow(&matrix, "row", cells.row);
        FICell *last = nullptr;
        for (const char *name = one.before; *name; ++name) last = cells.add(newCell(cells.row, last), *name);
        matrix.commitChanges();
        one.operation(cells);
        // Just the first row's chain is read; the arrival on the other row is checked in the next
        // test.
        EXPECT_EQ(cells.chain(cells.row->firstCell()), one.after);
        EXPECT_EQ(cells.changed(), one.changed);
        matrix.clear();
    }
}

TEST_F(ChainTest, ACellMovedToARowWithoutAPlaceBecomesItsFirstCell)
{
    // Nothing is committed here: the test is about links and ids, not about states.
    auto *row = new FIRow(&matrix, "row", nullptr);
    auto *other = new FIRow(&matrix, "row", row);
    auto *first = new FICell(&matrix, "cell", other, nullptr);
    auto *moved = new FICell(&matrix, "cell", row, nullptr);
    moved->setRow(other, nullptr);
    // The other row held first alone; without a place given, moved goes ahead of it, and both
    // directions of the link are checked.
    EXPECT_EQ(other->firstCell(), moved);
    EXPECT_EQ(moved->next(), first);
    EXPECT_EQ(first->previous(), moved);
    EXPECT_EQ(moved->rowId(), other->obid());
}

TEST_F(ChainTest, DeletingAStoredRowLeavesItsCellsDeletionsThenItsOwn)
{
    auto *a = new FIRow(&matrix, "row", nullptr);
    auto *b = new FIRow(&matrix, "row", a);
    auto *c = new FIRow(&matrix, "row", b);
    new FICell(&matrix, "cell", b, nullptr);
    new FICell(&matrix, "cell", b, nullptr);
    matrix.commitChanges();
    // Takes b's two cells along, and a and c are linked across the gap.
    delete b;
    EXPECT_EQ(a->next(), c);
    EXPECT_EQ(c->previous(), a);
    EXPECT_EQ(a->state(), FIObject::Changed);
    EXPECT_EQ(c->state(), FIObject::Changed);
    ASSERT_EQ(matrix.cellChanges().count(), 2);
    EXPECT_TRUE(matrix.cellChanges()[0]->isDeletionRecord());
    EXPECT_TRUE(matrix.cellChanges()[1]->isDeletionRecord());
    // Rows a and c come in as Changed before b's own deletion record, which is why it is looked
    // for at index 2.
    ASSERT_EQ(matrix.rowChanges().count(), 3);
    const FIRow *deleted = matrix.rowChanges()[2];
    EXPECT_TRUE(deleted->isDeletionRecord());
    EXPECT_EQ(deleted->previousId(), OBID::nil);
    EXPECT_EQ(deleted->nextId(), OBID::nil);
}

}  // namespace
}  // namespace pim
