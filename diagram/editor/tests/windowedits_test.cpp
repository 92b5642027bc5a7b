// The edit commands driven by the window system's own mouse and key messages: a node dragged
// into place, a band over three nodes, characters typed and erased. Each ends as the same events
// given to the area directly (the harness) end.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/tests/editorfixture.h"
#include "diagram/editor/tests/savetext.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::AreaFixture;
using testing::saveText;

// Plays a gesture either through the viewport's mouse messages and real key clicks or through
// the harness's world events.
struct Player : AreaFixture<STDArea> {
    explicit Player(bool windowed) : windowed(windowed)
    {
        area().setGridDelta(0);
        area().setDrawingSize(800, 600);
    }

    QPoint pixelOf(const FPoint &world) { return QPoint(area().deviceX(world.x), area().deviceY(world.y)); }
    void send(QEvent::Type type, const FPoint &world, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *viewport = area().viewport();
        const QPoint at = pixelOf(world);
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // Pointer over the start, press, a drag in steps of 20 units, release.
    void drag(const FPoint &from, const FPoint &to)
    {
        const int steps = 5;
        if (windowed) {
            send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
            send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        } else {
            move(from);
            press(from);
        }
        for (int i = 1; i <= steps; ++i) {
            const FPoint at(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
            if (windowed)
                send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            else
                move(at, LeftButtonHeld);
        }
        if (windowed)
            send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        else
            release(to);
    }
    void typeEAcuteAndEuroThenEraseOne()
    {
        if (windowed) {
            // As a keyboard sends them: the characters as text of keys the key map lacks.
            for (const char *typed : {"\xC3\xA9", "\xE2\x82\xAC"}) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
                QApplication::sendEvent(&area(), &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
                QApplication::sendEvent(&area(), &release);
            }
            QTest::keyClick(&area(), Qt::Key_Backspace);
        } else {
            key(CharacterKey, 0xE9);
            key(CharacterKey, 0x20AC);
            key(BackspaceKey);
        }
    }
    std::string selectedTypes()
    {
        std::string types;
        for (EditorComponent *each : collection().selectedNodes()) types += std::string(each->type().view()) + " ";
        return types;
    }

    bool windowed;
};

TEST(WindowEditsTest, ANodeDraggedIntoPlaceEndsAsInTheHarness)
{
    std::string texts[2];
    for (bool windowed : {false, true}) {
        Player player(windowed);
        player.area().setCurrentSymbol("state");
        player.drag(FPoint(150, 120), FPoint(250, 180));
        ASSERT_NE(player.area().undoCommand(), nullptr);
        texts[windowed] = saveText(player.collection());
    }
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(texts[0], "state 190,150 120x60 '' ''\n");
}

TEST(WindowEditsTest, ABandOverThreeNodesSelectsThemAsInTheHarness)
{
    std::string selected[2];
    for (bool windowed : {false, true}) {
        Player player(windowed);
        player.node("state", FPoint(40, 40));
        player.node("final_state", FPoint(200, 60));
        player.node("note", FPoint(100, 180));
        player.node("state", FPoint(300, 220));  // outside the band
        player.collection().deselectAll();
        player.drag(FPoint(20, 20), FPoint(260, 260));
        selected[windowed] = player.selectedTypes();
    }
    EXPECT_EQ(selected[1], selected[0]);
    EXPECT_EQ(selected[0], "state final_state note ");
}

TEST(WindowEditsTest, CharactersTypedAndErasedByRealKeysEndAsInTheHarness)
{
    String texts[2];
    for (bool windowed : {false, true}) {
        Player player(windowed);
        EditorComponent *note = player.node("note", FPoint(100, 100));
        auto *label = dynamic_cast<EditorLabel *>(note->fiComponent()->labels().first());
        ASSERT_NE(label, nullptr);
        const FPoint at = label->boundingBox().center();
        player.move(at);
        player.press(at);
        player.release(at);
        ASSERT_TRUE(player.area().textEditing());
        player.typeEAcuteAndEuroThenEraseOne();
        texts[windowed] = label->text();
    }
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(texts[0], String("\xC3\xA9"));
}

}  // namespace
}  // namespace pim
