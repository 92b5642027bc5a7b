/*
 * Parses an accelerator text such as Ctrl+F5 into modifier bits, a key code and a value, and
 * writes these back in one fixed spelling. The constructor strips the modifier words first, then
 * matches what remains as a named key, a function key or a single character. A text that fits none
 * of these gets modifiers of -1.
 */
#include "graphics/events/menuaccelerator.h"

#include "graphics/events/graphicevent.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace pim {

namespace {

struct ModifierWord {
    std::string_view word;
    int bit;
};

constexpr std::array<ModifierWord, 3> modifierWords = {{
    {"Shift", MenuAccelerator::Shift},
    {"Ctrl", MenuAccelerator::Ctrl},
    {"Alt", MenuAccelerator::Alt},
}};

struct AcceleratorKey {
    std::string_view name;
    int keyCode;
};

constexpr std::array<AcceleratorKey, 5> acceleratorKeys = {{
    {"Backspace", BackspaceKey},
    {"Delete", DeleteKey},
    {"Del", DeleteKey},
    {"Tab", TabKey},
    {"Ins", InsertKey},
}};

void skipBlanks(std::string_view &text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
}

}  // namespace

MenuAccelerator::MenuAccelerator(const String &text)
{
    std::string_view rest = text.view();
    for (;;) {
        skipBlanks(rest);
        // Words match as case-sensitive prefixes, in whatever order they come; a repeated one sets
        // the same bit again.
        auto word = std::find_if(modifierWords.begin(), modifierWords.end(),
                                 [&](const ModifierWord &candidate) { return rest.starts_with(candidate.word); });
        if (word == modifierWords.end()) break;
        rest.remove_prefix(word->word.size());
        modifiers |= word->bit;
        skipBlanks(rest);
        // A modifier must be followed by a plus, with blanks allowed around it, so Ctrl alone is
        // invalid.
        if (rest.empty() || rest.front() != '+') {
            modifiers = -1;
            return;
        }
        rest.remove_prefix(1);
    }

    value = 0;
    for (const AcceleratorKey &key : acceleratorKeys) {
        if (rest == key.name) {
            keyCode = key.keyCode;
            return;
        }
    }
    // The size test lets a lone F through to the single-character case below.
    if (rest.size() > 1 && rest.front() == 'F') {
        keyCode = FunctionKey;
        // The copy gives sscanf a terminated string, which a view does not promise.
        String number(rest.substr(1));
        if (std::sscanf(number.text(), "%d", &value) != 1) modifiers = -1;
        return;
    }
    if (rest.size() == 1) {
        keyCode = CharacterKey;
        // Ctrl+s and Ctrl+S both give 83. The cast keeps toupper defined for bytes above 127.
        value = std::toupper(static_cast<unsigned char>(rest.front()));
        return;
    }
    modifiers = -1;
}

String MenuAccelerator::keyName() const
{
    switch (keyCode) {
        case CharacterKey:
            // An invalid text may leave no character at all.
            return value != 0 ? String(char(value), 1) : String();
        case BackspaceKey: return String("Backspace");
        // Delete and Del share one key code, so both come back as Del.
        case DeleteKey: return String("Del");
        case TabKey: return String("Tab");
        case InsertKey: return String("Ins");
        case FunctionKey: {
            char name[16];
            std::snprintf(name, sizeof name, "F%d", value);
            return String(name);
        }
        default: return String();
    }
}

String MenuAccelerator::asString() const
{
    String text;
    // The order is fixed here, whatever the input had: Ctrl + Shift+s comes back as Shift+Ctrl+S.
    if (modifiers & Shift) text += "Shift+";
    if (modifiers & Ctrl) text += "Ctrl+";
    if (modifiers & Alt) text += "Alt+";
    text += keyName();
    return text;
}

}  // namespace pim
