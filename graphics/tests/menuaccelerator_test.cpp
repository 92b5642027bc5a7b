/*
 * Checks the tables that lead from the text of a menu shortcut to key codes and back, one table of
 * cases per conversion. A shortcut text becomes modifiers, a key code and a value; its key name
 * then becomes a virtual key number, and Qt's keys map to the same numbers. Key events turn those
 * numbers, or typed characters, into the key codes the shortcuts also use. The conversions have to
 * agree with each other, so a name or key added to one may need an entry in the next.
 */
#include "graphics/events/graphicevent.h"
#include "graphics/events/keynametovirtualkey.h"
#include "graphics/events/menuaccelerator.h"
#include "graphics/events/qtkeymap.h"

#include <Qt>

#include <gtest/gtest.h>

namespace pim {
namespace {

TEST(MenuAcceleratorTest, ParsesAndWritesBack)
{
    struct Case {
        const char *text;
        // The modifiers are a sum of bits: Shift 1, Ctrl 2 and Alt 4, so Shift+Ctrl is 3 and all
        // three are 7. The value is the upper-case character or the function key's number, and 0
        // for the named keys.
        int modifiers, keyCode, value;
        const char *written;
    };
    const Case cases[] = {
        {"Ctrl+S", 2, CharacterKey, 'S', "Ctrl+S"},
        {"Shift+Ctrl+F5", 3, FunctionKey, 5, "Shift+Ctrl+F5"},
        {"  Ctrl + Shift + Alt+ F12", 7, FunctionKey, 12, "Shift+Ctrl+Alt+F12"},  // written in a fixed order
        {"Alt+Delete", 4, DeleteKey, 0, "Alt+Del"},
        {"Backspace", 0, BackspaceKey, 0, "Backspace"},
        {"Shift+Tab", 1, TabKey, 0, "Shift+Tab"},
        {"Ctrl+Ins", 2, InsertKey, 0, "Ctrl+Ins"},
        {"a", 0, CharacterKey, 'A', "A"},
        {"F", 0, CharacterKey, 'F', "F"},  // a lone F is the character
        {"Ctrl++", 2, CharacterKey, '+', "Ctrl++"},
    };
    for (const Case &c : cases) {
        MenuAccelerator accelerator{String(c.text)};
        EXPECT_EQ(accelerator.modifiers, c.modifiers) << c.text;
        EXPECT_EQ(accelerator.keyCode, c.keyCode) << c.text;
        EXPECT_EQ(accelerator.value, c.value) << c.text;
        EXPECT_EQ(accelerator.asString(), c.written) << c.text;
        EXPECT_FALSE(accelerator.isInvalid()) << c.text;
    }
}

TEST(MenuAcceleratorTest, InvalidTexts)
{
    // Each text breaks one rule: a key must follow the modifiers, nothing may follow the key, and
    // only a plus separates the parts. Esc is not among the known names.
    const char *texts[] = {
        "Shift + Ctrl + f5",  // f5 is two characters without an upper-case F
        "Ctrl-S",
        "Ctrl",
        "Fx",
        "Ctrl+",
        "Esc",
        "Ctrl+S+",
        "",
    };
    for (const char *text : texts) EXPECT_TRUE(MenuAccelerator(String(text)).isInvalid()) << '"' << text << '"';
    // What was read before the fault stays.
    MenuAccelerator partial{String("Ctrl+Fx")};
    // The F was already taken as a function key when the x failed, so the key code stays while the
    // number is still 0, which gives the name F0. With Ctrl-S no key was read, so the name is
    // empty.
    EXPECT_EQ(partial.keyCode, FunctionKey);
    EXPECT_EQ(partial.keyName(), "F0");
    EXPECT_EQ(MenuAccelerator(String("Ctrl-S")).keyName(), "");
}

TEST(KeyNameTest, NamesToVirtualKeys)
{
    struct Case {
        const char *name;
        int code;  // -1: none
    };
    // Function keys count up from 112, so F12 is 112 + 11 = 123 and F24 is 135. Delete is known in
    // both spellings but Insert only as Ins.
    const Case cases[] = {
        {"Del", 46}, {"Delete", 46}, {"Backspace", 8}, {"Tab", 9},  {"Ins", 45},    {"S", 'S'}, {"F", 70},
        {"F1", 112}, {"F12", 123},   {"F24", 135},     {"Esc", -1}, {"Insert", -1}, {"", -1},   {"Fx", -1},
    };
    for (const Case &c : cases) {
        // A name that is not known gives an empty optional and not a code of 0.
        std::optional<unsigned short> code = keyNameToVirtualKey(String(c.name));
        if (c.code < 0)
            EXPECT_FALSE(code.has_value()) << c.name;
        else
            EXPECT_EQ(code, c.code) << c.name;
    }
}

// The name comes from the parsed accelerator and not from the text, so Delete arrives in the
// spelling the accelerator writes. Each name tried must be one the lookup knows.
TEST(KeyNameTest, AcceleratorNamesAllHaveCodes)
{
    for (const char *text : {"Ctrl+S", "Alt+Delete", "Shift+F3", "Backspace", "Ctrl+Tab", "Ins"}) {
        // The braces matter: with parentheses this line would declare a function with a String
        // parameter called text.
        MenuAccelerator accelerator{String(text)};
        EXPECT_TRUE(keyNameToVirtualKey(accelerator.keyName()).has_value()) << text;
    }
}

TEST(QtKeyMapTest, BothDirections)
{
    struct Case {
        int qtKey, virtualKey;
    };
    const Case cases[] = {
        {Qt::Key_A, 'A'},         {Qt::Key_Z, 'Z'},          {Qt::Key_0, '0'},     {Qt::Key_F1, 112},
        {Qt::Key_F24, 135},       {Qt::Key_Delete, 46},      {Qt::Key_Insert, 45}, {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},         {Qt::Key_Return, 13},      {Qt::Key_Escape, 27}, {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},         {Qt::Key_Home, 36},   {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},         {Qt::Key_Right, 39},       {Qt::Key_Down, 40},   {Qt::Key_Space, 32},
        {Qt::Key_Semicolon, 186}, {Qt::Key_Apostrophe, 222},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QtKeyMap::virtualKey(c.qtKey), c.virtualKey) << std::hex << c.qtKey;
        EXPECT_EQ(QtKeyMap::qtKey(c.virtualKey), c.qtKey) << c.virtualKey;
    }
    // Enter and Backtab share the numbers of Return and Tab, so they map one way only; the way
    // back gives Return and Tab.
    EXPECT_EQ(QtKeyMap::virtualKey(Qt::Key_Enter), 13);
    EXPECT_EQ(QtKeyMap::virtualKey(Qt::Key_Backtab), 9);
    // 0 stands for no key in both directions. F24 is the last function key with a number.
    EXPECT_EQ(QtKeyMap::virtualKey(Qt::Key_F25), 0);
    EXPECT_EQ(QtKeyMap::virtualKey(Qt::Key_unknown), 0);
    EXPECT_EQ(QtKeyMap::qtKey(0), 0);
}

TEST(KeyEventTest, KeysAndCharactersToKeyCodes)
{
    struct Case {
        int virtualKey, keyCode;
    };
    // Here -1 means that the pressed key has no key code of its own. Return is such a key: 13
    // gives a code only as a character, in the next table.
    const Case pressed[] = {
        {33, PageUpKey},     {34, PageDownKey},  {35, EndKey},    {36, HomeKey}, {37, LeftArrowKey}, {38, UpArrowKey},
        {39, RightArrowKey}, {40, DownArrowKey}, {46, DeleteKey}, {'A', -1},     {13, -1},           {45, -1}};
    for (const Case &c : pressed) EXPECT_EQ(KeyEvent::keyCodeOfVirtualKey(c.virtualKey), c.keyCode) << c.virtualKey;

    // The first field holds a character code in this table, and 0 means an ordinary character or
    // one without a key code.
    const Case typed[] = {{8, BackspaceKey}, {9, TabKey}, {10, LineFeedKey}, {13, ReturnKey}, {27, EscapeKey},
                          {'a', 0},          {1, 0},      {127, 0}};
    for (const Case &c : typed) EXPECT_EQ(KeyEvent::keyCodeOfCharacter(c.virtualKey), c.keyCode) << c.virtualKey;

    KeyEvent event;
    EXPECT_EQ(event.kind, KeyPress);
    EXPECT_EQ(event.position, FPoint(0, 0));
    ButtonEvent button;
    EXPECT_EQ(button.position, FPoint(0, 0));
}

}  // namespace
}  // namespace pim
