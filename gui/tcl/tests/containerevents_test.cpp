// The notebook dialog, the viewport and the control panel through their Tcl classes, on
// offscreen windows: what the user does reaches the scripts once, in order.

#include "foundation/files/location.h"
#include "foundation/configuration/q5_pathname.h"
#include "gui/containers/msnotebkpage.h"
#include "gui/containers/msviewport.h"
#include "gui/controls/mscontrolpanel.h"
#include "gui/controls/mspushbutton.h"
#include "gui/dialogs/msnotebkdialog.h"
#include "gui/dialogs/msntbkindialog.h"
#include "gui/layout/msdlgrow.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pim {
namespace {

// The tests share one window and one dialog, built once, and gtest runs them in the order they are
// defined unless told otherwise. What one test leaves, such as an open dialog, is there for the
// next.
class ContainerEvents : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The handlers append to the list events, which takeEvents reads. The wide label's text is
        // 120 characters (10 times 12), so that its column outgrows a narrow viewport.
        evalScript(R"(
            MainWindow new .ce
            DlgColumn new .ce.c
            Label new .ce.c.l
            Viewport new .ce.c.v
            DlgColumn new .ce.c.v.inner
            Label new .ce.c.v.inner.wide
            .ce.c.v.inner.wide text [string repeat "wide text " 12]
            NoteBkDialog new .ce.props
            .ce.props autoPopDown 1
            set events {}
            foreach page {one two three} {
                NoteBkPage new .ce.props.$page
                .ce.props.$page label [string totitle $page]
                DlgColumn new .ce.props.$page.col
                Label new .ce.props.$page.col.text
                .ce.props.$page.col.text text "Page $page"
                .ce.props.$page raised "lappend events raised-$page"
                .ce.props.$page lowered "lappend events lowered-$page"
            }
            foreach event {pageChanged applyNowPressed okPressed} { .ce.props $event "lappend events $event" }
        )");
        showMainWindow(".ce", 300, 200);
    }

    static MsNoteBkDialog *dialog() { return part<MsNoteBkDialog>(".ce.props"); }
};

std::string names(const VtList<MsDlgElement> &elements)
{
    // Joins with single spaces: children OK and Help give "OK Help", and no children an empty
    // string.
    std::string list;
    for (MsDlgElement *element : elements) list += (list.empty() ? "" : " ") + std::string(element->name().text());
    return list;
}

TEST_F(ContainerEvents, DialogRowNotebookAndFirstRaise)
{
    // Drops what building the window recorded, so that only the pop-up counts.
    takeEvents();
    dialog()->popUp();
    // The first pop-up is held to two raises of page one and no pageChanged.
    EXPECT_EQ(takeEvents(), "raised-one raised-one");
    EXPECT_EQ(std::string(dialog()->workElement()->name().text()), "propsInDialog");
    EXPECT_EQ(names(dialog()->buttonRow()->children()), "OK Apply Cancel Help");
    EXPECT_EQ(dialog()->noteBook()->tabBar()->tabText(0), "One");
    // The notebook over the dialog's client area, above the buttons.
    QWidget *noteBook = dialog()->noteBook();
    EXPECT_EQ(noteBook->pos(), QPoint(0, 0));
    // QRect::bottom is y + height - 1: a notebook 100 high at y 0 ends at 99, and a row directly
    // below it starts at 100.
    EXPECT_LE(noteBook->geometry().bottom(), dialog()->buttonRow()->window()->y());
}

TEST_F(ContainerEvents, DialogTabClickAndApply)
{
    dialog()->popUp();
    takeEvents();
    QTabBar *tabs = dialog()->noteBook()->tabBar();
    // tabRect is in the tab bar's own coordinates, which mouseClick expects; index 1 is page two.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(takeEvents(), "lowered-one raised-two pageChanged");
    // A link only: nothing shows, hides or switches.
    evalScript(".ce.props currentPage .ce.props.three");
    EXPECT_EQ(takeEvents(), "");
    EXPECT_EQ(tabs->currentIndex(), 1);

    QWidget *apply = nullptr;
    for (MsDlgElement *button : dialog()->buttonRow()->children())
        if (button->name() == "Apply") apply = button->window();
    ASSERT_NE(apply, nullptr);
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(takeEvents(), "applyNowPressed");
    // autoPopDown is 1 in the set-up script, yet Apply must leave the dialog open.
    EXPECT_TRUE(dialog()->isVisible());
}

TEST_F(ContainerEvents, DialogPageMadeLaterJoinsAtOnce)
{
    dialog()->popUp();
    // The dialog is already up, so the new tab and the changed label have to reach the existing
    // tab bar.
    evalScript("NoteBkPage new .ce.props.four; .ce.props.four label Four; .ce.props.one label First");
    QTabBar *tabs = dialog()->noteBook()->tabBar();
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(3), "Four");
    EXPECT_EQ(tabs->tabText(0), "First");
    // Brings the shared dialog back to its three pages.
    evalScript(".ce.props.four delete");
    QApplication::processEvents();
    EXPECT_EQ(tabs->count(), 3);
}

TEST_F(ContainerEvents, ViewportScrollsItsChild)
{
    auto *viewport = part<MsViewport>(".ce.c.v");
    QApplication::processEvents();
    // Far narrower than the wide label, to force the horizontal scroll bar.
    viewport->resize(100, 100);
    QApplication::processEvents();
    QScrollBar *horizontal = viewport->horizontalScrollBar();
    ASSERT_TRUE(horizontal->isVisible());
    QWidget *child = part<MsDlgElement>(".ce.c.v.inner")->window();
    // Position before any scrolling, the reference for the single step and for the return at the
    // end.
    int childX = child->x();
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(child->x(), childX - MsViewport::lineStep);
    horizontal->triggerAction(QAbstractSlider::SliderToMaximum);
    int margin = part<MsDlgElement>(".ce.c.v.inner")->horMargin();
    // With a client 100 wide, a child of 600 and a margin of 5, the child must stand at x = -505,
    // since -505 + 600 + 5 = 100.
    EXPECT_EQ(child->x() + child->width() + margin, viewport->viewport()->width());
    // Scrolled to the end, the child's far edge stays on the client's; wider than the child, back to 0.
    viewport->resize(200, 100);
    QApplication::processEvents();
    // A wider client leaves less to scroll; the value has to follow the smaller maximum.
    EXPECT_EQ(horizontal->value(), horizontal->maximum());
    EXPECT_EQ(child->x() + child->width() + margin, viewport->viewport()->width());
    viewport->resize(2000, 100);
    QApplication::processEvents();
    EXPECT_EQ(horizontal->value(), 0);
    EXPECT_EQ(child->x(), childX);
}

TEST_F(ContainerEvents, PanelClickSelects)
{
    // The pictures are written before the panel exists, because its entries name bitmaps to be
    // found under the home directory.
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("bitmaps"));
    for (const char *name : {"first", "second"}) {
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(QColor(192, 192, 192));
        ASSERT_TRUE(picture.save(home.filePath(QString("bitmaps/%1.bmp").arg(name)), "BMP"));
    }
    VtList<Location> homes;
    homes.append(new Location(String(home.path().toUtf8().constData()) + "/"));
    VtList<Location> before;
    // Copies the locations and not just the pointers, so the saved list does not depend on the
    // objects being replaced.
    for (const Location *location : Q5_PathName::homes()) before.append(new Location(*location));
    Q5_PathName::setHomes(homes);
    evalScript(R"(
        HorControlPanel new .ce.c.panel
        .ce.c.panel entrySet {first second}
        .ce.c.panel selectionChanged {lappend events "selected [.ce.c.panel selected]"}
    )");
    // Put back at once, before the ASSERT below can leave the test with the temporary home still
    // set.
    Q5_PathName::setHomes(before);
    homes.deleteAll();
    before.deleteAll();
    takeEvents();
    auto *panel = part<MsControlPanel>(".ce.c.panel");
    QList<QToolButton *> buttons = panel->findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 2);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    // One list element: it stands in braces because it contains a space.
    EXPECT_EQ(takeEvents(), "{selected second}");
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_FALSE(buttons[0]->isChecked());
    evalScript(".ce.c.panel delete");
}

}  // namespace
}  // namespace pim
