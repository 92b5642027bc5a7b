// The dumb terminal's screen: how written bytes become lines, and what keys send.

#include "gui/processes/terminalscreen.h"
#include "gui/processes/terminalview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pim {

namespace {

// Reads the screen back as UTF-8, one string for each line, so that trailing blanks and empty
// lines count in the comparison.
std::vector<std::string> linesOf(const TerminalScreen &screen)
{
    std::vector<std::string> lines;
    for (int line = 0; line < screen.lineCount(); ++line) lines.push_back(screen.line(line).toStdString());
    return lines;
}

}  // namespace

TEST(TerminalScreenTest, ControlCharactersAndSequencesAsADumbTerminal)
{
    // Rows and columns count from 0 on a screen 10 wide. In "abc\b\bX" the cursor goes from 3 back
    // to 1, X replaces b and the cursor ends at 2. The column in "\x1b[5G" counts from 1, so x
    // lands at index 4. The huge count before C stops at the last column, 9, and the bar written
    // there leaves the cursor at 10. The literal with \x7f is split because the b after it would
    // otherwise be read as another hex digit.
    struct Case {
        std::string written;
        std::vector<std::string> lines;
        int row, column;
    } cases[] = {
        {"one\r\ntwo", {"one", "two"}, 1, 3},
        {"one\ntwo", {"one", "   two"}, 1, 6},  // a bare line feed keeps the column
        {"abc\b\bX", {"aXc"}, 0, 2},
        {"ab\b \b", {"a "}, 0, 1},  // the echo of an erased character
        {"\b\bx", {"x"}, 0, 1},
        {"a\tb", {"a       b"}, 0, 9},
        {"abcdefghij\r\x1b[3Cx", {"abcxefghij"}, 0, 4},
        {"abcdef\r\x1b[2C\x1b[K", {"ab"}, 0, 2},
        {"abcdef\x1b[3D\x1b[1K", {"    ef"}, 0, 3},
        {"abc\x1b[2K", {""}, 0, 3},
        {"one\r\ntwo\r\n\x1b[2Jthree", {"three"}, 0, 5},
        {"x\x1b[1;31mred\x1b[0m\x1b(B!", {"xred!"}, 0, 5},  // colours and character sets skipped
        {"\x1b[5Gx", {"    x"}, 0, 5},
        {"a\x07\x01\x7f"
         "b",
         {"ab"},
         0,
         2},
        {"\xc3\xa4\xe2\x82\xac", {"\xc3\xa4\xe2\x82\xac"}, 0, 2},
        {"\x1b[999999999999C|", {"         |"}, 0, 10},
        {"\x1b[", {""}, 0, 0},
    };
    for (const Case &test : cases) {
        TerminalScreen screen;
        screen.setColumns(10);
        // The text goes in as a single write; sequences cut across writes have a test of their own
        // below.
        screen.write(test.written);
        EXPECT_EQ(linesOf(screen), test.lines) << test.written;
        EXPECT_EQ(screen.cursorRow(), test.row) << test.written;
        EXPECT_EQ(screen.cursorColumn(), test.column) << test.written;
    }
}

TEST(TerminalScreenTest, LongLinesWrapAndOldLinesGo)
{
    TerminalScreen screen;
    screen.setColumns(4);
    screen.write("abcdefghij");
    EXPECT_EQ(linesOf(screen), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    screen.write("\r\nwxyz");  // filling the last column wraps only with the next character
    // The lines are abcd, efgh, ij and wxyz. The cursor stands at 4, one past the last column,
    // without having opened a fifth line.
    EXPECT_EQ(screen.lineCount(), 4);
    EXPECT_EQ(screen.cursorColumn(), 4);

    // Ten lines more than the screen keeps, so the oldest have to go. Each write ends in a line
    // feed, which leaves the cursor on an empty last line at index keptLines - 1.
    for (int line = 0; line < TerminalScreen::keptLines + 10; ++line) screen.write("line\r\n");
    EXPECT_EQ(screen.lineCount(), TerminalScreen::keptLines);
    EXPECT_EQ(screen.cursorRow(), TerminalScreen::keptLines - 1);
}

TEST(TerminalScreenTest, PiecesJoinAcrossWrites)
{
    TerminalScreen screen;
    // The first three bytes form one character in column 0. The sequence ESC [ 2 D then moves left
    // by two but stops at column 0, so the final x replaces that character. The title in between
    // is ended by ESC and a backslash that also arrive in separate writes.
    for (const char *piece : {"\xe2", "\x82", "\xac", "\x1b", "[", "2", "D", "\x1b]", "2;Bu", "ild\x1b", "\\", "x"})
        screen.write(piece);
    EXPECT_EQ(linesOf(screen), (std::vector<std::string>{"x"}));
    QString title;
    ASSERT_TRUE(screen.takeTitle(title));
    EXPECT_EQ(title, "Build");
    // A title is handed out once; without a new one the next call answers false.
    EXPECT_FALSE(screen.takeTitle(title));

    // Unlike write, writeText takes a bare line feed as the start of a new line, so "two" begins
    // in column 0. The x from above is still there, which gives "xone".
    screen.writeText("one\ntwo\n");
    EXPECT_EQ(linesOf(screen), (std::vector<std::string>{"xone", "two", ""}));
}

TEST(TerminalScreenTest, TitlesFromTheOutput)
{
    TerminalScreen screen;
    QString title;
    // Sequences numbered 0 and 2 set the title, while 1 leaves it alone. The last sequence is left
    // open here and is continued by the next write, and the finished title can be taken meanwhile.
    screen.write("\x1b]0;first\x07\x1b]1;icon only\x07\x1b]2;");
    ASSERT_TRUE(screen.takeTitle(title));
    EXPECT_EQ(title, "first");
    // An endless title sequence is cut, and the text after its end is shown.
    screen.write(std::string(100000, 'x') + "\x07shown");
    ASSERT_TRUE(screen.takeTitle(title));
    EXPECT_EQ(title.size(), TerminalScreen::maxTitleLength);
    // None of the characters cut from the title may spill onto the screen.
    EXPECT_EQ(linesOf(screen), (std::vector<std::string>{"shown"}));
}

TEST(TerminalViewTest, KeysAsATerminalKeyboardSendsThem)
{
    // With Control the byte comes from the key when the text is empty, so C gives 3, and a text
    // that already holds the control character is not changed again. Backspace sends \x7f although
    // its text is "\b". Cursor and editing keys have no text and send escape sequences, other
    // characters go out as UTF-8, and a modifier pressed alone sends nothing.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::string bytes;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a", "a"},
        {Qt::Key_C, Qt::ControlModifier, "", "\x03"},
        {Qt::Key_D, Qt::ControlModifier, "\x04", "\x04"},
        {Qt::Key_BracketLeft, Qt::ControlModifier, "", "\x1b"},
        {Qt::Key_Return, Qt::NoModifier, "\r", "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "\r"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "\x7f"},
        {Qt::Key_Tab, Qt::NoModifier, "\t", "\t"},
        {Qt::Key_Up, Qt::NoModifier, "", "\x1b[A"},
        {Qt::Key_Delete, Qt::NoModifier, "", "\x1b[3~"},
        {Qt::Key_Adiaeresis, Qt::NoModifier, QString::fromUtf8("\xc3\xa4"), "\xc3\xa4"},
        {Qt::Key_Shift, Qt::ShiftModifier, "", ""},
    };
    for (const Case &test : cases)
        EXPECT_EQ(TerminalView::keyBytes(test.key, test.modifiers, test.text), test.bytes) << test.key;
}

}  // namespace pim
