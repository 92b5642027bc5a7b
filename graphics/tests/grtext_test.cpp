/*
 * Checks the editable text node: its box, cursor, selection, edits, hit positions and repainting.
 * A test makes a text, drives it through cursor and edit calls, and compares its state, the damage
 * held by the picture and the calls recorded by the device. Where damage or calls matter, a
 * repaint or a clearing of the device comes first, so that what is found afterwards stems from the
 * step under test. Text and picture share the selection: the picture names the one text that holds
 * it. Positions are byte offsets, and the last tests show that they keep to whole UTF-8
 * characters.
 */
#include "graphics/objects/grtext.h"
#include "graphics/tests/grfixture.h"

#include <memory>

namespace pim {
namespace {

// On the recording device a font of size 20 has the height 20, the ascent 15 in a cell ascent of
// 20 (so 5 units above the ascent), the descent 5, and characters 10 units wide.
class TextTest : public PictureTest {
protected:
    // The alignment is set before placeAt, so that the position is read as the right alignment
    // point, and the content comes last, so that the box grows about that point. The cursor ends
    // up behind the content, since it stood at the end of the empty text.
    std::unique_ptr<GrText> makeText(const char *content, FPoint at = FPoint(100, 50), int h = AlignCentre,
                                     int v = AlignCentre)
    {
        auto text = std::make_unique<GrText>(&picture, at, &normal, &editing);
        text->setAlignment(h, v);
        text->placeAt(at);
        text->setText(String(content));
        return text;
    }

    // The texts hand back the addresses of these two sets from fontColor, so they live in the
    // fixture and outlast the texts made in a test.
    FontColor normal{FontSpec(String("Arial"), 0, 20, 0), Color(0, 0, 0), Color(255, 255, 255)};
    FontColor editing{FontSpec(String("Arial"), 1, 20, 0), Color(0, 0, 128), Color(255, 255, 200)};
};

// Even an empty text has one line, 25 units high, so the box starts at 50 - 12.5 = 37.5 and ends
// at 62.5. That puts y = 60 inside and y = 63 outside.
TEST_F(TextTest, NewTextIsAnEmptyBoxCentredOnItsPosition)
{
    GrText text(&picture, FPoint(100, 50), &normal, &editing);
    EXPECT_RECT(text.getBox(), 100, 37.5f, 0, 25);
    EXPECT_EQ(text.lineCount(), 1);
    // Hit across 20 units of width, but only on its real height.
    EXPECT_TRUE(text.contains(FPoint(109, 60)));
    EXPECT_FALSE(text.contains(FPoint(100, 63)));
}

// Lines are 20 apart and the last needs its full 25, so three lines take 20 + 20 + 25 = 65; "wxyz"
// sets the width of 40. Centred on (100,50), the box starts at (100 - 20, 50 - 32.5); aligned to
// the end, at (100 - 40, 50 - 65).
TEST_F(TextTest, BoxGrowsAboutItsAlignmentPoint)
{
    struct Case {
        int h, v;
        float x, y;
    } cases[] = {
        {AlignStart, AlignStart, 100, 50}, {AlignCentre, AlignCentre, 80, 17.5f}, {AlignEnd, AlignEnd, 60, -15},
        {AlignStart, AlignEnd, 100, -15},  {AlignEnd, AlignStart, 60, 50},
    };
    for (const Case &c : cases) {
        auto text = makeText("ab", FPoint(100, 50), c.h, c.v);
        text->setText(String("ab\ncd\nwxyz"));
        EXPECT_EQ(text->lineCount(), 3);
        EXPECT_RECT(text->getBox(), c.x, c.y, 40, 65);
    }
}

TEST_F(TextTest, SetTextWithEqualCharactersChangesNothing)
{
    auto text = makeText("abc");
    text->show();
    repaint();
    // A result of 1 means that nothing changed; neither damage nor a drawing call may follow from
    // it.
    EXPECT_EQ(text->setText(String("abc")), 1);
    EXPECT_TRUE(picture.damage().empty());
    EXPECT_EQ(calls(), "");
    // A cursor at the old end goes to the new end; one in the middle stays.
    EXPECT_EQ(text->cursor(), 3);
    text->setText(String("abcdef"));
    EXPECT_EQ(text->cursor(), 6);
    text->setCursor(2);
    text->setText(String("xyzxyz"));
    EXPECT_EQ(text->cursor(), 2);
    // The cursor at 2 lies beyond the new text and is held at its end.
    text->setText(String("x"));
    EXPECT_EQ(text->cursor(), 1);
}

TEST_F(TextTest, TypingRepaintsOnlyTheLineAndALineBreakTheWholeText)
{
    auto text = makeText("ab\ncd", FPoint(0, 0), AlignStart, AlignStart);
    text->show();
    repaint();
    text->setCursor(1);
    ASSERT_EQ(text->insertChar('x'), 0);
    EXPECT_EQ(text->text(), "axb\ncd");
    EXPECT_EQ(text->cursor(), 2);
    // The old line "ab" is wiped at once, one unit larger than its 20 x 25. The damage is as wide
    // as the new line, 30 + 1, and does not reach down to the second line's text at its full
    // height.
    EXPECT_EQ(calls(), "fillRectangle (0,0) (21,26)\n");
    ASSERT_EQ(picture.damage().size(), 1u);
    EXPECT_RECT(picture.damage()[0], 0, 0, 31, 26);
    repaint();

    ASSERT_EQ(text->insertChar('\n'), 0);
    EXPECT_EQ(text->text(), "ax\nb\ncd");
    EXPECT_EQ(text->lineCount(), 3);
    // A line break moves all the lines below it, so both old lines are wiped, 45 + 1 high. The
    // damage joins the old and the new extent: the width of 31 comes from the old "axb", the
    // height of 65 from the three new lines.
    EXPECT_EQ(calls(), "fillRectangle (0,0) (31,46)\n");
    ASSERT_EQ(picture.damage().size(), 1u);
    EXPECT_RECT(picture.damage()[0], 0, 0, 31, 65);
}

// Refuses any proposal containing an exclamation mark and can be switched to read-only, to reach
// the two ways in which an edit is turned down.
class GuardedText : public GrText {
public:
    using GrText::GrText;
    bool acceptText(const String &proposal) override { return proposal.index('!') < 0; }
    bool isReadOnly() override { return readOnly; }
    bool readOnly = false;
};

// The results tell two cases apart: 0 when a deletion at the end of the text finds nothing to
// remove, -1 when the edit is refused. A refused insertion is refused whole, so "c!" does not
// leave its "c" behind.
TEST_F(TextTest, EditsAreRefusedWhenReadOnlyOrVetoed)
{
    GuardedText text(&picture, FPoint(0, 0), &normal, &editing);
    text.setText(String("ab"));
    text.show();
    text.setCursor(0);
    EXPECT_EQ(text.deleteBackward(), 0);
    text.setCursor(2);
    EXPECT_EQ(text.deleteForward(), 0);
    EXPECT_EQ(text.insertChar('!'), -1);
    EXPECT_EQ(text.insertText(String("c!")), -1);
    EXPECT_EQ(text.text(), "ab");
    EXPECT_EQ(text.cursor(), 2);

    text.readOnly = true;
    // Empties the damage, so that the last check speaks only of the refused edits. In a read-only
    // text the deletions answer -1 even though there are characters to delete.
    repaint();
    EXPECT_EQ(text.insertChar('c'), -1);
    EXPECT_EQ(text.deleteBackward(), -1);
    text.setCursor(0);
    EXPECT_EQ(text.deleteForward(), -1);
    EXPECT_EQ(text.deleteSelection(), -1);
    EXPECT_EQ(text.text(), "ab");
    EXPECT_TRUE(picture.damage().empty());
}

TEST_F(TextTest, DeletingAcrossALineBreakJoinsTheLines)
{
    auto text = makeText("ab\ncd");
    // Position 3 is the start of "cd", right behind the line break, so deleting backward removes
    // the break itself.
    text->setCursor(3);
    EXPECT_EQ(text->deleteBackward(), 0);
    EXPECT_EQ(text->text(), "abcd");
    EXPECT_EQ(text->lineCount(), 1);
    EXPECT_EQ(text->cursor(), 2);
    EXPECT_EQ(text->deleteForward(), 0);
    EXPECT_EQ(text->text(), "abd");
    text->setCursor(0);
    text->cursorEnd(GrText::shiftModifier);
    EXPECT_EQ(text->deleteSelection(), 0);
    EXPECT_EQ(text->text(), "");
    // Deleting the selection must also make the picture forget which text held it.
    EXPECT_EQ(picture.selectedText(), nullptr);
}

// With control, right stops at the start of the next word, and punctuation makes no stop of its
// own: "a++ b" goes from 1 to 4. A line break does stop a word move on either side. Control with
// up goes to the start of the line, or of the line before if already there; down goes to the next
// line's start, or to the end of the text on the last line. Plain down keeps the column, 1 to 4,
// but on the last line it goes to the end.
TEST_F(TextTest, CursorMovementsByCharacterWordAndLine)
{
    enum Move { Left, Right, Up, Down, Home, End };
    const int ctrl = GrText::controlModifier;
    struct Case {
        const char *text;
        int from;
        Move move;
        int modifiers;
        int to;
    } cases[] = {
        {"foo  bar", 0, Right, ctrl, 5}, {"foo bar", 7, Left, ctrl, 4},  {"a+", 2, Left, ctrl, 0},
        {"foo bar", 4, Left, ctrl, 0},   {"foo bar", 4, Right, ctrl, 7}, {"a++ b", 1, Right, ctrl, 4},
        {"ab\ncd", 2, Right, ctrl, 3},   {"ab\ncd", 3, Left, ctrl, 2},   {"foo", 0, Left, 0, 0},
        {"foo", 3, Right, 0, 3},         {"foo", 1, Right, 0, 2},        {"foo", 1, Left, 0, 0},
        {"ab\ncd", 4, Home, 0, 3},       {"ab\ncd", 1, End, 0, 2},       {"a\nb", 1, Home, 0, 0},
        {"ab\ncd", 2, Home, 0, 0},       {"ab\ncd", 4, Home, ctrl, 0},   {"ab\ncd", 1, End, ctrl, 5},
        {"ab\ncd", 5, Up, ctrl, 3},      {"ab\ncd", 3, Up, ctrl, 0},     {"ab\ncd", 0, Down, ctrl, 3},
        {"ab\ncd", 4, Down, ctrl, 5},    {"ab\ncd", 1, Down, 0, 4},      {"ab\ncd", 4, Up, 0, 1},
        {"ab\ncd", 1, Up, 0, 1},         {"ab\ncd", 4, Down, 0, 5},
    };
    for (const Case &c : cases) {
        auto text = makeText(c.text, FPoint(0, 0), AlignStart, AlignStart);
        text->setCursor(c.from);
        switch (c.move) {
            case Left: text->cursorLeft(c.modifiers); break;
            case Right: text->cursorRight(c.modifiers); break;
            case Up: text->cursorUp(c.modifiers); break;
            case Down: text->cursorDown(c.modifiers); break;
            case Home: text->cursorHome(c.modifiers); break;
            case End: text->cursorEnd(c.modifiers); break;
        }
        // The move is printed as a number, counted from Left = 0 in the order of the enumeration.
        EXPECT_EQ(text->cursor(), c.to) << '"' << c.text << "\" from " << c.from << " move " << c.move << " modifiers "
                                        << c.modifiers;
    }
}

TEST_F(TextTest, ShiftExtendsTheSelectionAndAPlainMoveDropsIt)
{
    auto text = makeText("abcdef");
    text->setCursor(0);
    text->cursorRight(GrText::shiftModifier);
    text->cursorRight(GrText::shiftModifier);
    EXPECT_EQ(text->selectionStart(), 0);
    EXPECT_EQ(text->selectionEnd(), 2);
    EXPECT_EQ(text->selectedText(), "ab");
    EXPECT_EQ(picture.selectedText(), text.get());
    // The plain move goes on from the cursor at 2 to 3; it does not merely collapse the selection
    // to one of its ends.
    text->cursorRight(0);
    EXPECT_FALSE(text->hasSelection());
    EXPECT_EQ(text->cursor(), 3);
    EXPECT_EQ(picture.selectedText(), nullptr);

    // Back over the start: the range is taken between the two ends either way.
    text->cursorLeft(GrText::shiftModifier);
    text->cursorHome(GrText::shiftModifier);
    EXPECT_EQ(text->selectedText(), "abc");
    // Typing replaces the selection.
    EXPECT_EQ(text->insertChar('X'), 0);
    EXPECT_EQ(text->text(), "Xdef");
    EXPECT_EQ(text->cursor(), 1);
}

// Out-of-range positions are accepted by the cursor, the selection and pointOf alike, and each
// edit afterwards works from the clamped place, not from the number given.
TEST_F(TextTest, PositionsOutsideTheTextAreHeldAtItsEnds)
{
    auto text = makeText("abc");
    text->setEditing(true);
    text->setCursor(5000);
    EXPECT_EQ(text->cursor(), 3);
    EXPECT_EQ(text->insertChar('d'), 0);
    EXPECT_EQ(text->text(), "abcd");
    text->setCursor(-3);
    EXPECT_EQ(text->cursor(), 0);
    EXPECT_EQ(text->insertChar('_'), 0);
    EXPECT_EQ(text->text(), "_abcd");

    text->startSelection(-10);
    text->extendSelection(200);
    EXPECT_EQ(text->selectionStart(), 0);
    EXPECT_EQ(text->selectionEnd(), 5);
    EXPECT_EQ(text->selectedText(), "_abcd");
    EXPECT_POINT(text->pointOf(99), text->pointOf(5).x, text->pointOf(5).y);
}

TEST_F(TextTest, SelectingInOneTextClearsTheOther)
{
    auto first = makeText("one");
    auto second = makeText("two");
    first->startSelection(0);
    first->extendSelection(2);
    EXPECT_EQ(picture.selectedText(), first.get());
    second->startSelection(1);
    second->extendSelection(3);
    EXPECT_FALSE(first->hasSelection());
    EXPECT_EQ(picture.selectedText(), second.get());
    // Destroying the text that holds the selection must clear the picture's pointer to it, which
    // would otherwise dangle.
    second.reset();
    EXPECT_EQ(picture.selectedText(), nullptr);
}

TEST_F(TextTest, ExtendingASelectionRepaintsOnlyTheLinesItChanges)
{
    auto text = makeText("ab\ncd\nef", FPoint(0, 0), AlignStart, AlignStart);
    text->show();
    repaint();
    // Lines start at 0, 3 and 6, so the range from 4 to 7 touches the second and third only. The
    // damage starts at y = 20 and is 20 + 25 + 1 = 46 high.
    text->startSelection(4);
    text->extendSelection(7);
    // Lines 1 and 2, from y 20 and 40.
    ASSERT_EQ(picture.damage().size(), 1u);
    EXPECT_RECT(picture.damage()[0], 0, 20, 21, 46);
}

TEST_F(TextTest, IndexAtFindsTheNearestCharacterBoundary)
{
    auto text = makeText("abc\nde", FPoint(0, 0), AlignStart, AlignStart);
    // Above the text gives its start and below it the end, whatever x is. Beside a line, the
    // answer stays on that line: 3 is the place before the break, 4 the start of "de".
    EXPECT_EQ(text->indexAt(FPoint(5, -1)), 0);
    EXPECT_EQ(text->indexAt(FPoint(5, 100)), 6);
    // The middle of b gives the index after it; just left of the middle the one before.
    EXPECT_EQ(text->indexAt(FPoint(15, 10)), 2);
    EXPECT_EQ(text->indexAt(FPoint(14.9f, 10)), 1);
    EXPECT_EQ(text->indexAt(FPoint(200, 10)), 3);
    EXPECT_EQ(text->indexAt(FPoint(-5, 30)), 4);
    // pointOf answers on the baseline, not at the top of the line: the second line starts at y =
    // 20 and its baseline lies 20 below.
    EXPECT_POINT(text->pointOf(5), 10, 40);
    // A line of a million characters, halved rather than walked.
    const std::string million(1000000, 'a');
    auto longLine = makeText(million.c_str(), FPoint(0, 0), AlignStart, AlignStart);
    // Character 500000 starts at x = 5000000 and has its middle at 5000005, so one unit decides
    // between the two indices. Even single precision keeps such whole numbers exact, as they lie
    // below 2 to the power of 24.
    EXPECT_EQ(longLine->indexAt(FPoint(5000005, 10)), 500001);
    EXPECT_EQ(longLine->indexAt(FPoint(5000004, 10)), 500000);
    EXPECT_EQ(longLine->indexAt(FPoint(1e9f, 10)), 1000000);
}

TEST_F(TextTest, DrawsTheSelectionInvertedAndOnlyTheLinesInTheArea)
{
    auto text = makeText("abcd\nxy", FPoint(0, 0), AlignStart, AlignStart);
    text->show();
    text->startSelection(1);
    text->extendSelection(3);
    // Drops whatever the selecting recorded, so that the indices used below count from the first
    // call of draw. The unselected pieces come first and the selected one after them, as call 2.
    device.clear();
    text->draw();
    EXPECT_EQ(calls(), "text (0,20) \"a\"\ntext (30,20) \"d\"\ntext (10,20) \"bc\"\ntext (0,40) \"xy\"\n");
    EXPECT_EQ(device.calls()[2].foreground, normal.background);
    EXPECT_EQ(device.calls()[2].background, normal.foreground);
    device.clear();
    // The area from y = 30 to 40 lies below the first line, which ends at 25, and inside the
    // second, which spans 20 to 45.
    text->draw(FRectangle(FPoint(0, 30), 100, 10));
    EXPECT_EQ(calls(), "text (0,40) \"xy\"\n");
}

TEST_F(TextTest, EditingSwapsTheFontSetsAndShowsTheCursor)
{
    auto text = makeText("ab", FPoint(0, 0), AlignStart, AlignStart);
    text->show();
    repaint();
    text->setEditing(true);
    EXPECT_EQ(text->fontColor(), &editing);
    EXPECT_EQ(text->otherFontColor(), &normal);
    // The cursor stands behind two characters of 10 units and runs from the ascent, 5 below the
    // top, to the bottom of the line.
    EXPECT_EQ(calls(), "line (20,5) (20,25)\n");
    device.clear();
    text->setCursor(0);
    // The old cursor wiped in the background colour, and the stripe under it repainted later.
    EXPECT_EQ(calls(), "line (20,5) (20,25)\nline (0,5) (0,25)\n");
    EXPECT_EQ(device.calls()[0].pen.color, picture.background());
    EXPECT_EQ(device.calls()[1].pen.color, editing.foreground);
    text->setEditing(false);
    EXPECT_EQ(text->fontColor(), &normal);
}

namespace grtext_test {

// "a", "é" (2 bytes), "€" (3), a character outside the Basic Multilingual Plane (a surrogate
// pair of 3 bytes each, the program's form), "b": the characters start at 0, 1, 3, 6 and 12.
const char *const mixed = "a\xC3\xA9\xE2\x82\xAC\xED\xA0\xB4\xED\xB4\x9E"
                          "b";
// The starts of the five characters followed by the length of the text, 13, which is a valid
// cursor position too.
const std::vector<int> boundaries = {0, 1, 3, 6, 12, 13};

}  // namespace grtext_test

TEST_F(TextTest, TheCursorStepsOverWholeCharactersOfUtf8)
{
    using grtext_test::boundaries;
    auto text = makeText(grtext_test::mixed);
    text->setCursor(0);
    std::vector<int> right = {text->cursor()};
    // Five steps for five characters; a step of one byte would record positions that are not in
    // the list.
    for (int i = 0; i < 5; ++i) text->cursorRight(0), right.push_back(text->cursor());
    EXPECT_EQ(right, boundaries);
    std::vector<int> left = {text->cursor()};
    for (int i = 0; i < 5; ++i) text->cursorLeft(0), left.push_back(text->cursor());
    EXPECT_EQ(left, std::vector<int>(boundaries.rbegin(), boundaries.rend()));
    // Positions inside a character go to its start.
    const int inside[][2] = {{2, 1}, {4, 3}, {5, 3}, {7, 6}, {9, 6}, {11, 6}};
    for (const auto &[given, start] : inside) {
        text->setCursor(given);
        EXPECT_EQ(text->cursor(), start) << given;
    }
    // A new text (an undo, say) moves a cursor that would fall inside a character to its start.
    for (const auto &[given, start] : inside) {
        // Twenty one-byte characters let the cursor stand exactly at each given position, and
        // short of the end, from where it would jump to the new end instead.
        auto replaced = makeText("xxxxxxxxxxxxxxxxxxxx");
        replaced->setCursor(given);
        replaced->setText(grtext_test::mixed);
        EXPECT_EQ(replaced->cursor(), start) << given;
    }
    // Both ends go back to a character's start, 2 to 1 and 10 to 6, which leaves exactly the two
    // characters in between.
    text->startSelection(2);
    text->extendSelection(10);
    EXPECT_EQ(text->selectedText(), String("\xC3\xA9\xE2\x82\xAC"));
    // Every point across the line hits a character's start or the end.
    for (float x = text->getBox().x() - 5; x < text->getBox().x() + text->getBox().width + 5; x += 1) {
        const int index = text->indexAt(FPoint(x, text->getBox().y() + 10));
        EXPECT_NE(std::find(boundaries.begin(), boundaries.end(), index), boundaries.end()) << x;
    }
}

TEST_F(TextTest, DeletingRemovesWholeCharactersOfUtf8)
{
    auto text = makeText(grtext_test::mixed);
    text->cursorEnd(0);
    const char *const backwards[] = {"a\xC3\xA9\xE2\x82\xAC\xED\xA0\xB4\xED\xB4\x9E", "a\xC3\xA9\xE2\x82\xAC",
                                     "a\xC3\xA9", "a", ""};
    for (const char *expected : backwards) {
        EXPECT_EQ(text->deleteBackward(), 0);
        EXPECT_EQ(text->text(), String(expected));
    }
    text->setText(String(grtext_test::mixed));
    text->setCursor(0);
    // The "b" stands in a literal of its own because a hexadecimal escape takes in every hex digit
    // that follows; written together, it would become part of the escape before it.
    const char *const forwards[] = {"\xC3\xA9\xE2\x82\xAC\xED\xA0\xB4\xED\xB4\x9E"
                                    "b",
                                    "\xE2\x82\xAC\xED\xA0\xB4\xED\xB4\x9E"
                                    "b",
                                    "\xED\xA0\xB4\xED\xB4\x9E"
                                    "b",
                                    "b", ""};
    for (const char *expected : forwards) {
        EXPECT_EQ(text->deleteForward(), 0);
        EXPECT_EQ(text->text(), String(expected));
    }
    // A lone byte of a sequence is no character to insert.
    EXPECT_EQ(text->insertChar('\xC3'), -1);
    EXPECT_EQ(text->text(), String(""));
}

TEST_F(TextTest, WordMovesCountCharactersOutsideAsciiAsLetters)
{
    // "ab é€d x": the second word holds é and €.
    auto text = makeText("ab \xC3\xA9\xE2\x82\xAC"
                         "d x");
    // The words start at 0, 3 and 10, as the second takes 2 + 3 + 1 bytes. If the bytes outside
    // ASCII did not count as letters, the move from 3 could stop at the "d" at 8.
    text->setCursor(0);
    text->cursorRight(GrText::controlModifier);
    EXPECT_EQ(text->cursor(), 3);
    text->cursorRight(GrText::controlModifier);
    EXPECT_EQ(text->cursor(), 10);
    text->cursorLeft(GrText::controlModifier);
    EXPECT_EQ(text->cursor(), 3);
}

}  // namespace
}  // namespace pim
