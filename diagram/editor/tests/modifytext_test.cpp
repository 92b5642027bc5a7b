// Label texts typed in place: the keys (UTF-8 characters, control characters, backspace, delete,
// Return, Tab, Escape, the cursor keys with Shift and Control), clicks inside and outside, drops
// and pastes, read-only diagrams, refused edits, focus following the pointer, Tab to the other
// label, and undo and redo of the whole edit.

#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/commands/nodes/modifytext.h"
#include "diagram/editor/tests/editorfixture.h"

#include <gtest/gtest.h>

namespace pim {
namespace {

using testing::CommandLog;
using testing::TestCommand;

const char *const eAcute = "\xC3\xA9";
const char *const euro = "\xE2\x82\xAC";
// Six bytes, because the character is written as its two UTF-16 surrogates of three bytes apiece,
// where standard UTF-8 would take four. The cursor positions below count these bytes.
const char *const clef = "\xED\xA0\xB4\xED\xB4\x9E";  // U+1D11E in the program's form

// A key written as {BackspaceKey} has character 0 and no modifiers; a key with modifiers must
// spell out the 0 in between to reach them.
struct Key {
    int code;
    int character = 0;
    int modifiers = 0;
};

// A note with an empty text at (100, 100) and a state beside it, on an editable diagram; an
// earlier command in the undo slot.
struct TypingFixture : testing::AreaFixture<STDArea> {
    // The area owns the command once it is handed over, so earlier is a plain pointer kept for
    // comparison. It must not be followed after an edit with a change has taken the undo slot,
    // since the command is deleted then.
    TypingFixture()
    {
        note = node("note", FPoint(100, 100));
        state = node("state", FPoint(400, 100));
        area().setUndoCommand(std::make_unique<TestCommand>(&area(), &log));
        earlier = area().undoCommand();
    }
    static EditorLabel *labelOf(EditorComponent *component, int index = 0)
    {
        return dynamic_cast<EditorLabel *>(component->fiComponent()->labels().at(index));
    }
    EditorLabel *text() { return labelOf(note); }
    void type(const std::vector<Key> &keys)
    {
        for (const Key &k : keys) key(k.code, k.character, k.modifiers);
    }
    // (350, 350) lies clear of both nodes, so the press is one outside the label being edited,
    // which ends the edit.
    void clickElsewhere()
    {
        move(FPoint(350, 350));
        press(FPoint(350, 350));
        release(FPoint(350, 350));
    }
    // Null both when no command is running and when the running one is of another type, so a null
    // answer means that no text edit is open.
    ModifyText *edit() { return dynamic_cast<ModifyText *>(area().currentCommand()); }

    CommandLog log;
    EditorComponent *note;
    EditorComponent *state;
    UndoCommand *earlier;
};

// Joins at run time what one literal could not hold: in a single literal the b after the bytes of
// é would be read as a further digit of the hex escape.
std::string join(std::initializer_list<const char *> parts)
{
    std::string all;
    for (const char *part : parts) all += part;
    return all;
}

TEST(ModifyTextTest, KeysEditTheTextAsTheyShould)
{
    const int shift = ShiftModifier, control = ControlModifier;
    // The last row traced: after a, Return and b the cursor is at 3; up puts it behind a, x makes
    // the first line "ax", down returns to the second line, Control with End goes to the end of
    // the text, and y leaves the cursor at 5.
    const struct {
        const char *what;
        std::vector<Key> keys;
        std::string text;
        // A byte offset into the text, not a count of characters: é, € and the clef take 2 + 3 + 6
        // = 11. In the row about words, Home goes to 0, Control with the right arrow skips "a " to
        // 2, before é, and the bar typed there leaves 3.
        int cursor;
    } rows[] = {
        {"é, € and a character outside the BMP",
         {{CharacterKey, 0xE9}, {CharacterKey, 0x20AC}, {CharacterKey, 0x1D11E}},
         join({eAcute, euro, clef}),
         11},
        {"backspace over them",
         {{CharacterKey, 0xE9}, {CharacterKey, 0x20AC}, {CharacterKey, 0x1D11E}, {BackspaceKey}, {BackspaceKey}},
         eAcute,
         2},
        {"delete after moving left", {{CharacterKey, 0x1D11E}, {CharacterKey, 'x'}, {HomeKey}, {DeleteKey}}, "x", 0},
        {"control characters insert nothing",
         {{CharacterKey, 7}, {CharacterKey, 127}, {CharacterKey, 0x85}, {CharacterKey, 0xD800}, {CharacterKey, 'a'}},
         "a",
         1},
        {"Return breaks the line", {{CharacterKey, 'a'}, {ReturnKey}, {CharacterKey, 'b'}}, "a\nb", 3},
        {"Escape does nothing", {{CharacterKey, 'a'}, {EscapeKey}, {CharacterKey, 'b'}}, "ab", 2},
        {"Shift selects, backspace deletes the selection",
         {{CharacterKey, 'a'},
          {CharacterKey, 0x20AC},
          {CharacterKey, 'c'},
          {LeftArrowKey, 0, shift},
          {LeftArrowKey, 0, shift},
          {BackspaceKey}},
         "a",
         1},
        {"Control moves by words, é a letter",
         {{CharacterKey, 'a'},
          {CharacterKey, ' '},
          {CharacterKey, 0xE9},
          {CharacterKey, 'b'},
          {HomeKey},
          {RightArrowKey, 0, control},
          {CharacterKey, '|'}},
         join({"a |", eAcute, "b"}),
         3},
        {"up and down between lines",
         {{CharacterKey, 'a'},
          {ReturnKey},
          {CharacterKey, 'b'},
          {UpArrowKey},
          {CharacterKey, 'x'},
          {DownArrowKey},
          {EndKey, 0, control},
          {CharacterKey, 'y'}},
         "ax\nby",
         5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // A new fixture for the row, so that no text, cursor or undo command is carried over from
        // the row before.
        TypingFixture fixture;
        fixture.clickInto(fixture.text());
        ASSERT_NE(fixture.edit(), nullptr);
        fixture.type(row.keys);
        ASSERT_NE(fixture.edit(), nullptr);  // none of these ends the edit
        EXPECT_EQ(std::string(fixture.text()->text().view()), row.text);
        EXPECT_EQ(fixture.text()->cursor(), row.cursor);
    }
}

TEST(ModifyTextTest, AnEditEndedElsewhereBecomesTheUndoCommandAndUndoesWhole)
{
    TypingFixture fixture;
    fixture.clickInto(fixture.text());
    EXPECT_TRUE(fixture.text()->isEditing());
    fixture.type({{CharacterKey, 'o'}, {CharacterKey, 'k'}, {BackspaceKey}, {CharacterKey, 0xE9}});
    // The area counts as changed while the edit is still running, before the click that ends it.
    EXPECT_EQ(fixture.area().isChanged(), 1);
    fixture.clickElsewhere();
    EXPECT_FALSE(fixture.text()->isEditing());
    auto *edit = dynamic_cast<ModifyText *>(fixture.area().undoCommand());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(fixture.log.deleted, 1);  // the earlier command went
    const String typed = String(join({"o", eAcute}).c_str());
    EXPECT_EQ(fixture.text()->text(), typed);
    // The first toggle undoes and the second redoes. Four keys were sent, one of them the
    // backspace that took k away, yet a single toggle leads back to the empty text.
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(fixture.text()->text(), String(""));
    ASSERT_EQ(fixture.area().toggleUndo(), 0);
    EXPECT_EQ(fixture.text()->text(), typed);
}

TEST(ModifyTextTest, AnEditWithoutAChangeIsDroppedAndTheEarlierCommandStays)
{
    // In the last row 27 and 0x9F come as the characters of a CharacterKey, unlike the EscapeKey
    // of the row before; they insert nothing, so the edit ends without a change.
    const struct {
        const char *what;
        std::vector<Key> keys;
    } rows[] = {
        {"nothing typed", {}},
        {"only moves and Escape", {{LeftArrowKey}, {EndKey}, {EscapeKey}}},
        {"only control characters", {{CharacterKey, 27}, {CharacterKey, 0x9F}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TypingFixture fixture;
        fixture.clickInto(fixture.text());
        fixture.type(row.keys);
        fixture.clickElsewhere();
        EXPECT_EQ(fixture.area().currentCommand(), nullptr);
        // The same pointer as before shows that the dropped edit did not pass through the undo
        // slot, which would have deleted this command.
        EXPECT_EQ(fixture.area().undoCommand(), fixture.earlier);
        EXPECT_EQ(fixture.area().isChanged(), 0);
    }
}

TEST(ModifyTextTest, TabEndsTheEditAndGoesOnToTheNodesOtherLabel)
{
    TypingFixture fixture;
    EditorLabel *name = TypingFixture::labelOf(fixture.state, 0);
    EditorLabel *other = TypingFixture::labelOf(fixture.state, 1);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(other, nullptr);
    fixture.clickInto(name);
    fixture.type({{CharacterKey, 'i'}, {TabKey}});
    // After the Tab there are two edits: the one on the first label has ended and sits in the undo
    // slot, the one on the second label is already current and takes keys without a click.
    EXPECT_NE(dynamic_cast<ModifyText *>(fixture.area().undoCommand()), nullptr);
    ASSERT_NE(fixture.edit(), nullptr);
    EXPECT_EQ(fixture.edit()->label(), other);
    EXPECT_EQ(fixture.area().editedLabel(), other);
    fixture.type({{CharacterKey, 'x'}});
    EXPECT_EQ(other->text(), String("x"));
    EXPECT_EQ(name->text(), String("i"));
}

TEST(ModifyTextTest, APressInsideMovesTheCursorAndAConnectorToolFinishesInstead)
{
    TypingFixture fixture;
    fixture.clickInto(fixture.text());
    fixture.type({{CharacterKey, 'a'}, {CharacterKey, 'b'}, {CharacterKey, 'c'}});
    EditorLabel *label = fixture.text();
    const FRectangle box = label->boundingBox();
    // One unit inside the left edge falls before the first character, hence the cursor at 0
    // instead of the 3 it had after typing.
    fixture.move(FPoint(box.x() + 1, box.center().y));
    fixture.press(FPoint(box.x() + 1, box.center().y));
    ASSERT_NE(fixture.edit(), nullptr);
    EXPECT_EQ(label->cursor(), 0);
    // A drag to the right selects.
    fixture.move(FPoint(box.x() + box.width - 1, box.center().y), LeftButtonHeld);
    fixture.release(FPoint(box.x() + box.width - 1, box.center().y));
    EXPECT_EQ(label->selectedText(), String("abc"));
    // deleteSelection of the area hands the selected characters to the edit.
    EXPECT_EQ(fixture.area().deleteSelection(), 0);
    EXPECT_EQ(label->text(), String(""));
    ASSERT_NE(fixture.edit(), nullptr);
    fixture.area().setCurrentSymbol("note_conn");
    // The box is a copy measured while the text was "abc", so the press goes to the middle of the
    // former text although the label is empty by now.
    fixture.press(box.center());
    // The edit ends there, kept, so that the connector may start at the note.
    EXPECT_NE(dynamic_cast<ModifyText *>(fixture.area().undoCommand()), nullptr);
    EXPECT_FALSE(label->isEditing());
}

TEST(ModifyTextTest, DropsAndPastesInsertAtTheCursorOrFinishOutside)
{
    TypingFixture fixture;
    fixture.clickInto(fixture.text());
    fixture.type({{CharacterKey, 'a'}, {CharacterKey, 'b'}, {LeftArrowKey}});
    // The events go straight to the command, so its answers can be read. The paste carries (0, 0)
    // and goes in at the cursor, between a and b; the arrival at (350, 350) further down ends the
    // edit instead.
    DataArrivalEvent paste(DataArrival, 0, FPoint(0, 0), String(euro));
    EXPECT_EQ(fixture.edit()->handleEvent(paste), EditorCommand::goOn);
    EXPECT_EQ(std::string(fixture.text()->text().view()), join({"a", euro, "b"}));
    DataArrivalEvent dropInside(DataArrival, 0, fixture.text()->boundingBox().center(), String("x"));
    EXPECT_EQ(fixture.edit()->handleEvent(dropInside), EditorCommand::goOn);
    // Where x lands depends on which character the centre of the box falls on, so its presence is
    // checked and not its place.
    EXPECT_NE(fixture.text()->text().view().find('x'), std::string_view::npos);
    DataArrivalEvent dropOutside(DataArrival, 0, FPoint(350, 350), String("y"));
    EXPECT_EQ(fixture.edit()->handleEvent(dropOutside), EditorCommand::endKeptPassOn);
    EXPECT_EQ(fixture.text()->text().view().find('y'), std::string_view::npos);
}

TEST(ModifyTextTest, ARefusedEditChangesNothingAndReportsItsReasons)
{
    // An actor's name is a class name, which takes no parenthesis.
    ShownArea<testing::ReportingArea<CODArea>> shown;
    ExceptionHandler::current()->clear();
    EditorComponent *actor = shown.area->collection()->newNode("cod_actor", FPoint(100, 100));
    actor->show();
    rttiCast<EGraphNode>(actor)->placeLabels();
    auto *name = dynamic_cast<EditorLabel *>(actor->fiComponent()->labels().first());
    ASSERT_NE(name, nullptr);
    // The command lives on the stack and is not handed to the area, so the events are passed to it
    // directly and its answers and changed() can be read.
    ModifyText edit(shown.area, name);
    KeyEvent typed(KeyPress, 0, name->boundingBox().center(), CharacterKey, '(');
    shown.area->hitTest(name->boundingBox().center(), 0, 1);
    EXPECT_EQ(edit.handleEvent(typed), EditorCommand::goOn);
    EXPECT_EQ(name->text(), String(""));
    // Neither the command nor the area may count a refused key as a change, or ending the edit
    // would keep a command with nothing to undo.
    EXPECT_EQ(edit.changed(), 0);
    EXPECT_EQ(shown.area->isChanged(), 0);
    EXPECT_GT(shown.area->reported, 0);
    KeyEvent accepted(KeyPress, 0, name->boundingBox().center(), CharacterKey, 'A');
    edit.handleEvent(accepted);
    EXPECT_EQ(name->text(), String("A"));
    EXPECT_EQ(edit.changed(), 1);
    // A refused paste over the selection leaves the selected characters.
    name->startSelection(0);
    name->extendSelection(1);
    // The paste would replace the selected A. The refusal has to cover both halves, taking A out
    // and putting the parenthesis in.
    DataArrivalEvent pasted(DataArrival, 0, FPoint(-1, -1), String("("));
    EXPECT_EQ(edit.handleEvent(pasted), EditorCommand::goOn);
    EXPECT_EQ(name->text(), String("A"));
    // Finished untouched, it is dropped.
    ModifyText untouched(shown.area, name);
    // The same refused key as above, sent to a second command on the label; as its one event
    // changed nothing, forceEnd answers that the edit is dropped.
    untouched.handleEvent(typed);
    EXPECT_EQ(untouched.forceEnd(), EditorCommand::endDroppedPassOn);
}

TEST(ModifyTextTest, WithFocusFollowingThePointerKeysTypeIntoTheLabelUnderIt)
{
    TypingFixture fixture;
    fixture.area().setPointerFocus(1);
    // No press opens the edit here: the pointer rests on the label and the first key starts it.
    fixture.move(fixture.text()->boundingBox().center());
    fixture.type({{CharacterKey, 'h'}, {CharacterKey, 'i'}});
    EXPECT_EQ(fixture.text()->text(), String("hi"));
    // Away from the label the next key ends the edit.
    fixture.move(FPoint(350, 350));
    fixture.type({{CharacterKey, 'x'}});
    // The x that ended the edit is not inserted, and no new edit starts, as the pointer is over no
    // label.
    EXPECT_EQ(fixture.edit(), nullptr);
    EXPECT_EQ(fixture.text()->text(), String("hi"));
    EXPECT_NE(dynamic_cast<ModifyText *>(fixture.area().undoCommand()), nullptr);
}

TEST(ModifyTextTest, TypedTextIsTheCharactersUtf8OrNothingForAControlCharacter)
{
    // The rows sit on the edges of the ranges: 31 is the last of the low control characters, 0x80
    // and 0x9F bound the second block, and 0xA0 is the first character after it. 0xDC00 is half of
    // a surrogate pair, 0x110000 is one past the last code point and -5 is no character; these
    // give an empty string too.
    const struct {
        int character;
        const char *text;
    } rows[] = {
        {'a', "a"}, {0xE9, eAcute}, {0x20AC, euro},     {0x1D11E, clef}, {31, ""},       {127, ""},
        {0x80, ""}, {0x9F, ""},     {0xA0, "\xC2\xA0"}, {0xDC00, ""},    {0x110000, ""}, {-5, ""},
    };
    for (const auto &row : rows) EXPECT_EQ(ModifyText::typedText(row.character), String(row.text)) << row.character;
}

}  // namespace
}  // namespace pim
