// The list browser: column widths and labels across modes and moves, filtering, cut marks,
// the sort criteria, drop positions and the right click.

#include "foundation/messages/exceptionhandler.h"
#include "gui/browsers/browsviewmodel.h"
#include "gui/browsers/msbrowscompare.h"
#include "gui/layout/textmetrics.h"
#include "gui/menus/msviewpopupmenu.h"
#include "gui/tests/browserfixture.h"
#include "gui/tests/menufixture.h"

#include <QHeaderView>
#include <QListView>
#include <QSignalSpy>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pim {
namespace {

// A window with one list browser in it. Rows and headers may be made before or after
// v.host->open(), and the tests use both orders.
struct View {
    View() : host(std::make_unique<BrowserHost>()), view(new CountingView(host.get(), "view")) {}

    // The width is in characters; the view multiplies it by its character width to get pixels.
    MsBrowsHeader *header(const char *label, int width = 10)
    {
        auto *made = new MsBrowsHeader(view);
        made->setLabel(label);
        made->setWidth(width);
        return made;
    }
    // The label fills the first column made and the details the following ones: {"1", "today"}
    // stand under Size and Date.
    CountingObject *row(const char *label, std::vector<String> details = {})
    {
        auto *made = new CountingObject(view, label);
        made->setDetails(details);
        return made;
    }
    // The labels of the shown rows; "*" after a selected one.
    std::string rows() const
    {
        std::string labels;
        for (MsBrowsObject *object : view->shownObjects()) {
            if (!labels.empty()) labels += ",";
            labels += object->label().text();
            if (object->selectState()) labels += "*";
        }
        return labels;
    }
    std::string titles() const
    {
        std::string labels;
        BrowsViewModel *model = view->itemModel();
        // The number of columns comes from the headers but the texts from the model, so a model
        // that lags behind its headers shows up.
        for (int column = 0; column < view->headerSet().count(); ++column) {
            if (!labels.empty()) labels += ",";
            labels += model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
        }
        return labels;
    }

    std::unique_ptr<BrowserHost> host;
    CountingView *view;
};

TEST(BrowsView, WidthsInCharactersSurviveModeSwitches)
{
    View v;
    MsBrowsHeader *name = v.header("Name", 10);
    MsBrowsHeader *size = v.header("Size", 20);
    v.host->open();
    // Pixels per character depend on the font at hand, so the expected widths are worked out from
    // this unit and not written as numbers.
    int unit = v.view->charWidth();
    ASSERT_GT(unit, 0);
    EXPECT_EQ(v.view->detailView()->columnWidth(1), 20 * unit);
    v.view->setMode(MsBrowsView::ICON);
    EXPECT_EQ(v.view->currentView(), v.view->iconView());
    // Changed while the detail view is out of sight; the column must take the new width when that
    // mode returns.
    size->setWidth(30);
    v.view->setMode(MsBrowsView::DETAIL);
    EXPECT_EQ(v.view->detailView()->columnWidth(1), 30 * unit);
    EXPECT_EQ(name->width(), 10);
    // Stands for a user dragging the column edge. One pixel more than 12 characters still reads as
    // 12, and the untouched second column keeps its 30.
    v.view->detailView()->setColumnWidth(0, 12 * unit + 1);
    v.view->setMode(MsBrowsView::SMALLICON);
    v.view->setMode(MsBrowsView::DETAIL);
    EXPECT_EQ(name->width(), 12);
    EXPECT_EQ(size->width(), 30);
}

TEST(BrowsView, TheSelectionAndRowsChangedOutOfSightCrossModes)
{
    View v;
    v.header("Name");
    v.row("a");
    CountingObject *b = v.row("b");
    v.host->open();
    // Selected in the detail mode, so that the icon view has to show a selection it did not make.
    b->setSelectState(true);
    v.view->setMode(MsBrowsView::ICON);
    EXPECT_TRUE(v.view->iconView()->selectionModel()->isSelected(v.view->itemModel()->index(1, 0)));
    // The new row and the new label arrive while the detail view is hidden, and it must show both
    // on its return.
    v.row("c");
    b->setLabel("B");
    v.view->setMode(MsBrowsView::DETAIL);
    EXPECT_EQ(v.view->detailView()->model()->rowCount(), 3);
    EXPECT_EQ(v.rows(), "a,B*,c");
    EXPECT_EQ(v.view->detailView()->selectionModel()->selectedRows().size(), 1);
    // The views share one selection model, which is why the selection needs no copying when the
    // mode changes.
    EXPECT_EQ(v.view->iconView()->selectionModel(), v.view->detailView()->selectionModel());
    EXPECT_EQ(v.view->selectedSet().count(), 1);
}

TEST(BrowsView, CharacterWidthOfAnEmptyFirstLabelIsTheAverage)
{
    TextMetrics metrics{13, 6, 20};
    EXPECT_EQ(MsBrowsView::charWidthFor("", 0, metrics), 6);
    // Four letters in 26 pixels make 6.5 a letter, which is taken up to 7. An empty label has no
    // letters to divide by, so the average of 6 stands in above.
    EXPECT_EQ(MsBrowsView::charWidthFor("Name", 26, metrics), 7);
    View v;
    // The same case in a real window, where a unit of 0 would leave the columns without width.
    v.header("");
    v.row("a");
    v.host->open();
    EXPECT_GT(v.view->charWidth(), 0);
}

TEST(BrowsView, LabelsSurviveMovesAndDeletions)
{
    View v;
    MsBrowsHeader *name = v.header("Name");
    MsBrowsHeader *size = v.header("Size");
    v.header("Date");
    v.row("a", {"1", "today"});
    v.host->open();
    size->setLabel("Bytes");
    // Moves the first column to the end: Name,Size,Date becomes Size,Date,Name, with Size now
    // called Bytes.
    name->setIndex(2);
    EXPECT_EQ(v.titles(), "Bytes,Date,Name");
    EXPECT_EQ(name->index(), 2);
    // The column keeps showing the text it showed.
    EXPECT_EQ(v.view->itemModel()->index(0, 0).data().toString().toStdString(), "1");
    // The texts belong to headers and not to positions, so the row's label is now in the third
    // column and its first detail in the first.
    EXPECT_EQ(v.view->itemModel()->index(0, 2).data().toString().toStdString(), "a");
    // The other headers keep label and width, though their positions change.
    delete size;
    EXPECT_EQ(v.titles(), "Date,Name");
    EXPECT_EQ(name->label(), "Name");
    EXPECT_EQ(name->width(), 10);
}

TEST(BrowsView, FilteringOutAndInRestoresOrderAndSelection)
{
    View v;
    CountingObject *a = v.row("a");
    CountingObject *b = v.row("b");
    CountingObject *c = v.row("c");
    v.row("d");
    v.host->open();
    b->setSelectState(true);
    b->setFilteredOutState(true);
    c->setFilteredOutState(true);
    EXPECT_EQ(v.rows(), "a,d");
    // b returns between a and d with its selection, while c stays out.
    b->setFilteredOutState(false);
    EXPECT_EQ(v.rows(), "a,b*,d");
    // The first row tries the other end: it must come back in front and not after d.
    a->setFilteredOutState(true);
    a->setFilteredOutState(false);
    EXPECT_EQ(v.rows(), "a,b*,d");
}

TEST(BrowsView, RowsStayRightAfterInsertsDeletesAndSorts)
{
    View v;
    MsBrowsHeader *name = v.header("Name");
    std::vector<CountingObject *> made;
    for (const char *label : {"h", "c", "f", "a", "g", "b", "e", "d"}) made.push_back(v.row(label));
    v.host->open();
    // Follows f by its selection through the changes below, which move its row number several
    // times.
    made[2]->setSelectState(true);
    made[1]->setFilteredOutState(true);
    delete made[4];
    made[6]->setFilteredOutState(true);
    made[1]->setFilteredOutState(false);
    v.row("i");
    delete made[0];
    // From h,c,f,a,g,b,e,d the rows g and h are deleted, e is filtered out, c came back to its old
    // place and i was added last.
    EXPECT_EQ(v.rows(), "c,f*,a,b,d,i");
    MsAsciiCompare up(MsCompareHeader::INCREASING, name);
    VtList<MsBrowsCompare> criteria;
    criteria.append(&up);
    v.view->sort(criteria);
    // The sort has ordered the hidden row too: e appears between d and f at once, without another
    // sort.
    made[6]->setFilteredOutState(false);
    EXPECT_EQ(v.rows(), "a,b,c,d,e,f*,i");
    const MsBrowsObject::Rows &shown = v.view->shownObjects();
    // Looks each row up in both directions, by number and by object, so an index left stale by the
    // deletes or the sort is found.
    for (int row = 0; row < shown.count(); ++row) {
        EXPECT_EQ(v.view->objectAt(row), shown[row]);
        EXPECT_EQ(shown.indexOf(shown[row]), row);
    }
    for (int position = 0; position < v.view->objectSet().count(); ++position)
        EXPECT_EQ(v.view->objectSet().indexOf(v.view->objectSet()[position]), position);
    // A new label does not sort again. By its ASCII value "B" would come before "a", yet the row
    // stays second.
    made[5]->setLabel("B");
    EXPECT_EQ(v.rows(), "a,B,c,d,e,f*,i") << "a changed row repaints its own row";
}

// A view that has read a row is told of each of its changes, also after the row was filtered
// out and shown again.
TEST(BrowsView, ARowReadByAViewAnnouncesItsChanges)
{
    View v;
    v.header("Name");
    CountingObject *a = v.row("a", {"1"});
    v.host->open();
    BrowsViewModel *model = v.view->itemModel();
    // Starts after the window has opened, so the signals of building the rows are not counted.
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(model->index(0, 0).data().toString(), "a");
    a->setLabel("b");
    a->setDetails({"2"});
    // One signal for the label and one for the details.
    EXPECT_EQ(changes.count(), 2);
    a->setFilteredOutState(true);
    a->setFilteredOutState(false);
    // The row is read again after its return; this is the point from which the cut mark below must
    // be announced.
    EXPECT_EQ(model->index(0, 0).data().toString(), "b");
    a->setCutState(true);
    // Hiding and showing the row adds no dataChanged of its own, so the cut mark brings the third.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.last().at(0).value<QModelIndex>().row(), 0);
}

TEST(BrowsView, MarksAndSelectionSetBeforeTheWindowShow)
{
    View v;
    CountingObject *a = v.row("a");
    CountingObject *b = v.row("b");
    a->setCutState(true);
    b->setSelectState(true);
    // The selection can be asked for before there is a window, and must be the same after opening.
    VtList<MsBrowsObject> selected = v.view->selectedSet();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0], b);
    v.host->open();
    EXPECT_EQ(v.rows(), "a,b*");
    // The model shows a cut mark through the foreground role and gives no colour of its own to the
    // other rows.
    EXPECT_TRUE(v.view->itemModel()->index(0, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(v.view->itemModel()->index(1, 0).data(Qt::ForegroundRole).isValid());
    // Selecting from the program before the window opens runs no hook, neither at once nor on
    // opening.
    EXPECT_EQ(a->selectCount + b->selectCount, 0);
}

TEST(BrowsView, SelectedSetReplacesTheSelectionAndTellsTheRows)
{
    View v;
    CountingObject *a = v.row("a");
    CountingObject *b = v.row("b");
    v.host->open();
    VtList<MsBrowsObject> both;
    both.append(a);
    both.append(b);
    v.view->setSelectedSet(both);
    EXPECT_EQ(v.rows(), "a*,b*");
    EXPECT_EQ(v.view->changes, 1);  // taking the focus
    VtList<MsBrowsObject> one;
    one.append(b);
    v.view->setSelectedSet(one);
    EXPECT_EQ(v.rows(), "a,b*");
    // The hook runs when a row loses the selection as well as when it gains it, so a has been told
    // twice.
    EXPECT_EQ(a->selectCount, 2);
    // The view does not keep BROWSE as such: it reads back as SINGLE.
    v.view->setSelectionPolicy(MsBrowsView::BROWSE);
    EXPECT_EQ(v.view->selectionPolicy(), MsBrowsView::SINGLE);
    // Two rows are given under a policy for one, and b alone ends up selected, as it was before.
    v.view->setSelectedSet(both);
    EXPECT_EQ(v.rows(), "a,b*");
}

// Two rows compared by one criterion over their labels.
int compareLabels(MsBrowsCompare &criterion, const char *first, const char *second)
{
    // This view is never opened, and the criterion's header belongs to the caller's view. The
    // comparison must manage with the two rows alone.
    View v;
    CountingObject *a = v.row(first);
    CountingObject *b = v.row(second);
    return criterion.compare(a, b);
}

TEST(BrowsView, CriteriaTable)
{
    View v;
    MsBrowsHeader *label = v.header("Label");
    // The letter picks the criterion: a compares text, where "10" comes before "9"; i and r
    // compare numbers. Integers may be hexadecimal or octal, so "0x10" equals 16 and "010" equals
    // 8, and an empty string counts as 0. A text that is not wholly a number makes the comparison
    // 0 and leaves a message.
    struct {
        char kind;
        const char *first, *second;
        int result;
        const char *failure;
    } cases[] = {
        {'a', "10", "9", -1, nullptr},
        {'i', "10", "9", 1, nullptr},
        {'r', "10", "9", 1, nullptr},
        {'i', "0x10", "16", 0, nullptr},
        {'i', "010", "8", 0, nullptr},
        {'i', "-5", "0", -1, nullptr},
        {'i', "+7", "7", 0, nullptr},
        {'i', "", "0", 0, nullptr},
        {'i', "1.5", "1", 0, "while converting string '1.5' to integer"},
        {'r', "", "0", 0, nullptr},
        {'r', "1e3", "1000", 0, nullptr},
        {'r', "12abc", "1", 0, "while converting string '12abc' to double"},
        {'r', "1", "x", 0, "while converting string 'x' to double"},
    };
    ExceptionHandler *handler = ExceptionHandler::current();
    for (auto &c : cases) {
        // The expected result is for the increasing order; the decreasing one must give its
        // negative, while ties and failures stay 0.
        for (int order : {MsCompareHeader::INCREASING, MsCompareHeader::DECREASING}) {
            std::unique_ptr<MsBrowsCompare> criterion;
            if (c.kind == 'a') criterion = std::make_unique<MsAsciiCompare>(order, label);
            if (c.kind == 'i') criterion = std::make_unique<MsIntegerCompare>(order, label);
            if (c.kind == 'r') criterion = std::make_unique<MsRealCompare>(order, label);
            // The comparison runs on the clone, so the copy must carry the kind, the order and the
            // header.
            std::unique_ptr<MsBrowsCompare> copy(criterion->clone());
            // The status is shared by the criteria and the handler keeps its messages, so both are
            // reset before each pass; otherwise one failure would show in the next case.
            MsBrowsCompare::sortStatus = 0;
            handler->clear();
            int result = compareLabels(*copy, c.first, c.second);
            // Reduced to its sign, as the size of the result does not matter to the table.
            int sign = result > 0 ? 1 : result < 0 ? -1 : 0;
            EXPECT_EQ(sign, order == MsCompareHeader::DECREASING ? -c.result : c.result) << c.first << " " << c.second;
            EXPECT_EQ(MsBrowsCompare::sortStatus, c.failure ? 1 : 0) << c.first;
            if (c.failure) {
                ASSERT_EQ(handler->count(), 1);
                EXPECT_EQ(handler->at(0).text(), c.failure);
            }
        }
    }
    // Later tests read the same status and handler, so neither may keep the last failure.
    handler->clear();
    MsBrowsCompare::sortStatus = 0;
}

TEST(BrowsView, TheSecondCriterionDecidesTiesAndAFailureKeepsEveryRow)
{
    View v;
    MsBrowsHeader *name = v.header("Name");
    MsBrowsHeader *size = v.header("Size");
    v.row("b", {"2"});
    v.row("c", {"1"});
    v.row("a", {"2"});
    CountingObject *bad = v.row("d", {"x"});
    // Keeps the row with the unreadable size out of sight for the first sort, which goes by name
    // and does not read sizes.
    bad->setFilteredOutState(true);
    v.host->open();
    MsIntegerCompare bySize(MsCompareHeader::DECREASING, size);
    MsAsciiCompare byName(MsCompareHeader::INCREASING, name);
    VtList<MsBrowsCompare> criteria;
    criteria.append(&byName);
    v.view->sort(criteria);
    EXPECT_EQ(v.rows(), "a,b,c");
    bad->setFilteredOutState(false);
    // Size now comes first and name decides between equal sizes.
    criteria.insertAt(0, &bySize);
    MsBrowsCompare::sortStatus = 0;
    v.view->sort(criteria);
    // The "x" in the size column fails the sort. The order is then left open, but no row may be
    // lost, so just the counts are checked.
    EXPECT_EQ(MsBrowsCompare::sortStatus, 1);
    EXPECT_EQ(v.view->objectSet().count(), 4);
    EXPECT_EQ(v.view->shownObjects().count(), 4);
    ExceptionHandler::current()->clear();
    // With a readable size the same criteria work: a and b tie at 2 and the name orders them, then
    // c with 1 and d with 0.
    bad->setDetails({"0"});
    MsBrowsCompare::sortStatus = 0;
    v.view->sort(criteria);
    EXPECT_EQ(v.rows(), "a,b,c,d");
}

TEST(BrowsView, SortsBeforeTheWindowKeepOnlyTheLastCriteria)
{
    View v;
    MsBrowsHeader *name = v.header("Name");
    v.row("b");
    v.row("a");
    v.row("c");
    MsAsciiCompare up(MsCompareHeader::INCREASING, name);
    MsAsciiCompare down(MsCompareHeader::DECREASING, name);
    VtList<MsBrowsCompare> first, second;
    first.append(&up);
    second.append(&down);
    v.view->sort(first);
    v.view->sort(second);
    // Before the window opens a sort is only noted, so the rows are still in the order they were
    // made.
    EXPECT_EQ(v.view->objectSet()[0]->label(), "b");
    v.host->open();
    // The second sort replaced the first, and opening applies it: descending by name.
    EXPECT_EQ(v.rows(), "c,b,a");
}

TEST(BrowsView, DropPositions)
{
    View v;
    v.header("Name", 20);
    CountingObject *a = v.row("a");
    CountingObject *b = v.row("b");
    CountingObject *c = v.row("c");
    v.host->open();
    QAbstractItemView *shown = v.view->currentView();
    // The lambda holds shown by reference, so after the switch to icons it measures in the icon
    // view. A negative index is raised to 0 and would measure the first row.
    auto rect = [&](MsBrowsObject *object) {
        return shown->visualRect(v.view->itemModel()->index(std::max(v.view->shownObjects().indexOf(object), 0), 0));
    };
    auto top = [&](MsBrowsObject *object) { return rect(object).topLeft() + QPoint(5, 1); };
    auto bottom = [&](MsBrowsObject *object) { return rect(object).bottomLeft() + QPoint(5, -1); };
    QPoint belowLast = bottom(c) + QPoint(0, 40);
    // Between rows, before and after are the rows on either side of the gap. Below the last row
    // that is still c and null, but a point outside the view gives null twice. On a row, before is
    // the target; empty space is refused in that mode, while a paste is accepted without
    // neighbours.
    struct {
        const char *what;
        int mode;
        QPoint point;
        bool paste, accepted;
        MsBrowsObject *before, *after;
    } cases[] = {
        {"upper half of the first", MsBrowsView::BETWEEN, top(a), false, true, nullptr, a},
        {"lower half of the first", MsBrowsView::BETWEEN, bottom(a), false, true, a, b},
        {"upper half of the last", MsBrowsView::BETWEEN, top(c), false, true, b, c},
        {"lower half of the last", MsBrowsView::BETWEEN, bottom(c), false, true, c, nullptr},
        {"below the last", MsBrowsView::BETWEEN, belowLast, false, true, c, nullptr},
        {"outside the view", MsBrowsView::BETWEEN, QPoint(-50, -50), false, true, nullptr, nullptr},
        {"on a row", MsBrowsView::ON, top(b), false, true, b, nullptr},
        {"on nothing", MsBrowsView::ON, belowLast, false, false, nullptr, nullptr},
        {"somewhere", MsBrowsView::SOMEWHERE, top(b), false, true, nullptr, nullptr},
        {"paste on", MsBrowsView::ON, QPoint(-1, -1), true, true, nullptr, nullptr},
    };
    for (auto &c : cases) {
        v.view->setDropMode(c.mode);
        MsBrowsView::DropPlace place = v.view->dropPlace(c.point, c.paste);
        EXPECT_EQ(place.accepted, c.accepted) << c.what;
        EXPECT_EQ(place.before, c.before) << c.what;
        EXPECT_EQ(place.after, c.after) << c.what;
    }
    // The icon modes test the halves across.
    v.view->setMode(MsBrowsView::ICON);
    v.view->setDropMode(MsBrowsView::BETWEEN);
    // Must be fetched again, as the mode switch has put another widget in place of the detail
    // view.
    shown = v.view->currentView();
    QRect second = rect(b);
    // Two pixels in from the left edge at half height: the left half means the gap before b, and
    // the right half further down the gap after it.
    MsBrowsView::DropPlace left = v.view->dropPlace(QPoint(second.left() + 2, second.center().y()), false);
    EXPECT_EQ(left.before, a);
    EXPECT_EQ(left.after, b);
    MsBrowsView::DropPlace right = v.view->dropPlace(QPoint(second.right() - 2, second.center().y()), false);
    EXPECT_EQ(right.before, b);
    EXPECT_EQ(right.after, c);
}

TEST(BrowsView, RightClickSelectsTheRowOnceAndShowsTheMenu)
{
    View v;
    MenuFixture menus;
    auto *entry = new RecordingPushButton(menus.menu, "entry");
    entry->setLabel("Open");
    // Declared after the view and the menu fixture, so it is destroyed before either of them.
    MsViewPopUpMenu popUp(v.view, "popUp");
    VtList<MsMenuButton> entries;
    entries.append(entry);
    popUp.setEntries(entries);
    v.header("Name", 20);
    CountingObject *a = v.row("a");
    CountingObject *b = v.row("b");
    v.host->open();
    a->setSelectState(true);
    QAbstractItemView *shown = v.view->currentView();
    // A point below both rows: without a row under it the click shows no menu.
    QTest::mouseClick(shown->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 150));
    EXPECT_FALSE(popUp.shownMenu()->isVisible());
    int before = v.view->changes;
    QTest::mouseClick(shown->viewport(), Qt::RightButton, Qt::NoModifier,
                      shown->visualRect(v.view->itemModel()->index(1, 0)).center());
    EXPECT_EQ(v.rows(), "a,b*");
    // The selection passes from a to b, yet the view is told once and not once for each row.
    EXPECT_EQ(v.view->changes, before + 1);
    EXPECT_TRUE(popUp.shownMenu()->isVisible());
    popUp.shownMenu()->hide();
    // The focus comes back from the menu first.
    QTest::qWait(10);
    // Taken again after the wait, so a change that comes with the returning focus is not counted
    // for the left click.
    before = v.view->changes;
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier,
                      shown->visualRect(v.view->itemModel()->index(0, 0)).center());
    EXPECT_EQ(v.rows(), "a*,b");
    EXPECT_EQ(v.view->changes, before + 1);
    QTest::mouseDClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier,
                       shown->visualRect(v.view->itemModel()->index(0, 0)).center());
    // The double click activates the row under it and leaves b alone.
    EXPECT_EQ(a->activateCount, 1);
    EXPECT_EQ(b->activateCount, 0);
}

}  // namespace
}  // namespace pim
