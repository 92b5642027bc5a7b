#include "gui/controls/mspushbutton.h"
#include "gui/kernel/mnemonictext.h"

#include "gui/dialogs/mstemplatedialog.h"
#include "gui/layout/msdlgrow.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/tests/testapplication.h"

#include <QFont>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

class CountingButton : public MsPushButton {
public:
    using MsPushButton::MsPushButton;
    void activated() override { ++count; }
    int count = 0;
};

TEST(MsPushButton, NewTextKeepsTheMnemonicLetterWhereItHasIt)
{
    struct Case {
        const char *caption, *text, *result;
    };
    const Case cases[] = {
        {"", "&Open", "&Open"},  // no mnemonic yet: taken unchanged
        {"&Apply", "Use Again", "Use &Again"},
        {"&Apply", "all", "all"},  // exact letters only
        {"Save&", "Save as", "Save as"},  // "&" at the end is no mnemonic
        {"E&xit", "Text export", "Te&xt export"},
    };
    for (const Case &c : cases) EXPECT_EQ(MnemonicText::keepingMnemonic(c.caption, c.text), c.result) << c.caption;
    EXPECT_EQ(MnemonicText::withoutMnemonic("Te&xt &export"), "Text &export");
    EXPECT_EQ(MnemonicText::mnemonicOf("Save&"), 0);
}

TEST(MsPushButton, AnEmptyLabelIsStillFiftyByFourteenDialogUnits)
{
    TextMetrics metrics{13, 6, 20};
    metrics.dialogBaseUnit = 6;
    int width = 0, height = 0;
    MsPushButton::naturalSizeFor(0, metrics, width, height);
    EXPECT_EQ(width, 75);  // 50 units at base 6
    EXPECT_EQ(height, 22);  // 14 units of a 13-pixel line
    MsPushButton::naturalSizeFor(200, metrics, width, height);
    EXPECT_EQ(width, 236);  // the label and three average characters on each side
    EXPECT_EQ(height, 22);
    metrics.dialogBaseUnit = 8;
    MsPushButton::naturalSizeFor(0, metrics, width, height);
    EXPECT_EQ(width, 100);
}

TEST(MsPushButton, DialogBaseUnitIsHalfTheAverageLetterRounded)
{
    testApplication();
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    int letters = TextMetrics::textWidth(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int base = TextMetrics::of(font).dialogBaseUnit;
    // Half the average letter, rounded up: the average is 2 x base - 1 or 2 x base.
    EXPECT_GE(letters / 26, 2 * base - 1);
    EXPECT_LE(letters / 26, 2 * base);
}

TEST(MsPushButton, DefaultFollowsTheFocusInTheRowAndNeverGoesToADisabledButton)
{
    testApplication();
    MsMainWindow main("main");
    main.setUp();
    main.show();
    MsTemplateDialog dialog(&main, "d");
    auto *extra = new CountingButton(&dialog, "extra");
    extra->setDefault(true);
    EXPECT_TRUE(extra->isDefault());  // stored before the window exists
    extra->setDefault(false);
    auto *work = new MsDlgRow(&dialog, "work");
    auto *inWork = new CountingButton(work, "inWork");
    dialog.popUp();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(extra->parent(), dialog.buttonRow());
    auto *ok = rttiCast<MsPushButton>(dialog.buttonRow()->children()[0]);
    // Focus moves as the window system reports them; the focus then is outside the row.
    auto focus = [](QWidget *widget, QEvent::Type type) {
        QFocusEvent event(type, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &event);
    };
    auto *cancel = rttiCast<MsPushButton>(dialog.buttonRow()->children()[2]);
    focus(cancel, QEvent::FocusIn);
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(ok->isDefault());
    focus(cancel, QEvent::FocusOut);
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_TRUE(ok->isDefault());  // back to the row's first sensitive button
    // A button made on the dialog itself sits in the row but takes no part in the scheme.
    focus(extra, QEvent::FocusIn);
    focus(extra, QEvent::FocusOut);
    EXPECT_FALSE(ok->isDefault());
    focus(inWork, QEvent::FocusIn);
    EXPECT_TRUE(inWork->isDefault());
    ok->setSensitive(false);
    EXPECT_FALSE(ok->isDefault());
    ok->setDefault(true);
    EXPECT_FALSE(ok->isDefault());
    QTest::keyClick(inWork, Qt::Key_Return);
    EXPECT_EQ(inWork->count, 1);
}

}  // namespace
}  // namespace pim
