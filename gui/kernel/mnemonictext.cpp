/*
 * Edits captions by inserting or erasing a single "&", with the compound operations chained from
 * the simple ones. Given "&File" and the new text "Profile", keepingMnemonic looks for a capital
 * F, finds none and returns "Profile" unmarked.
 */
#include "gui/kernel/mnemonictext.h"

#include <string>

namespace pim {

String MnemonicText::markedBefore(const String &text, char letter)
{
    if (letter == 0) return text;
    std::string marked(text.view());
    std::size_t at = marked.find(letter);
    if (at == std::string::npos) return text;
    marked.insert(at, 1, '&');
    return String(std::string_view(marked));
}

String MnemonicText::withoutMnemonic(const String &caption)
{
    std::string text(caption.view());
    std::size_t at = text.find('&');
    if (at == std::string::npos) return caption;
    text.erase(at, 1);
    return String(std::string_view(text));
}

char MnemonicText::mnemonicOf(const String &caption)
{
    int at = caption.index('&');
    // In "Save&" the index 4 plus 1 equals the length 5, so no letter follows.
    if (at < 0 || unsigned(at) + 1 >= caption.length()) return 0;
    return caption[unsigned(at) + 1];
}

String MnemonicText::keepingMnemonic(const String &current, const String &text)
{
    return markedBefore(text, mnemonicOf(current));
}

String MnemonicText::withMnemonic(const String &caption, char letter)
{
    // Erasing first avoids a second marker: "&Open" with 'p' becomes "Open", then "O&pen".
    return markedBefore(withoutMnemonic(caption), letter);
}

}  // namespace pim
