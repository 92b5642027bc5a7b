// The controls example in the test program: each page of its notebook dialog, and the dialog
// widened by 200 pixels, photographed into screenshots/ of the build folder for a person to
// look at; no text of a label or button is cut off.

#include "gui/dialogs/msnotebkdialog.h"
#include "gui/dialogs/msntbkindialog.h"
#include "gui/tcl/tests/scriptfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

// The visible labels and buttons of the dialog narrower than their text needs.
std::string clippedTexts(QWidget *dialog)
{
    std::string clipped;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->isVisible() && label->width() < label->minimumSizeHint().width())
            clipped += " " + label->text().toStdString();
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        QString text = button->text().remove('&');
        if (button->isVisible() && button->width() < button->fontMetrics().horizontalAdvance(text))
            clipped += " " + text.toStdString();
    }
    return clipped;
}

TEST(ControlsExample, PagesAndWidenedDialog)
{
    std::string result = evalScript("source {" PIM_EXAMPLES_DIR "/controls.tcl}");
    ASSERT_EQ(result.rfind("error", 0), std::string::npos) << result;
    auto *dialog = part<MsNoteBkDialog>(".main.controls");
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();
    QDir().mkpath("screenshots");
    QTabBar *tabs = dialog->noteBook()->tabBar();
    ASSERT_EQ(tabs->count(), 5);
    for (int index = 0; index < tabs->count(); ++index) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QApplication::processEvents();
        EXPECT_EQ(tabs->currentIndex(), index);
        QString name = "screenshots/controls-" + tabs->tabText(index).toLower() + ".png";
        EXPECT_TRUE(dialog->grab().save(name)) << name.toStdString();
        EXPECT_EQ(clippedTexts(dialog), "") << tabs->tabText(index).toStdString();
    }
    // The first page holds the controls that grow with the dialog.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    dialog->resize(dialog->width() + 200, dialog->height());
    QApplication::processEvents();
    EXPECT_TRUE(dialog->grab().save("screenshots/controls-wide.png"));
    EXPECT_EQ(clippedTexts(dialog), "");
}

}  // namespace
}  // namespace pim
