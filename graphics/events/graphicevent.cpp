/*
 * Maps virtual-key numbers and typed characters to KeyCode values by searching two constant
 * tables. An unlisted key yields -1, while an unlisted character yields CharacterKey.
 */
#include "graphics/events/graphicevent.h"

#include <array>
#include <utility>

namespace pim {

namespace {

// Virtual-key numbers of the keys that give key events on press and release.
constexpr std::array<std::pair<int, int>, 9> pressedKeys = {{
    {33, PageUpKey},
    {34, PageDownKey},
    {35, EndKey},
    {36, HomeKey},
    {37, LeftArrowKey},
    {38, UpArrowKey},
    {39, RightArrowKey},
    {40, DownArrowKey},
    {46, DeleteKey},
}};

constexpr std::array<std::pair<int, int>, 5> typedKeys = {{
    {8, BackspaceKey},
    {9, TabKey},
    {10, LineFeedKey},
    {13, ReturnKey},
    {27, EscapeKey},
}};

}  // namespace

int KeyEvent::keyCodeOfVirtualKey(int virtualKey)
{
    for (auto [key, code] : pressedKeys)
        if (key == virtualKey) return code;
    return -1;
}

int KeyEvent::keyCodeOfCharacter(int character)
{
    for (auto [typed, code] : typedKeys)
        if (typed == character) return code;
    // 46 is Delete as a virtual key, but typed it is a full stop and ends here.
    return CharacterKey;
}

}  // namespace pim
