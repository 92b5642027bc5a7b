#include "graphics/events/qtkeymap.h"

#include <Qt>

#include <array>

namespace pim {

namespace {

struct KeyPair {
    int qtKey;
    int virtualKey;
};

// Keys whose numbers differ. Letters and digits are the same number on both sides, and the
// punctuation keys are those of the US layout, whose unshifted characters Qt reports.
constexpr auto keyPairs = std::to_array<KeyPair>({
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},
    {Qt::Key_Printer, 42},
    {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_Sleep, 95},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_VolumeMute, 173},
    {Qt::Key_VolumeDown, 174},
    {Qt::Key_VolumeUp, 175},
    {Qt::Key_MediaNext, 176},
    {Qt::Key_MediaPrevious, 177},
});

// F1 .. F24 are consecutive on both sides.
constexpr int firstFunctionVirtualKey = 112;
constexpr int functionKeyCount = 24;

bool isLetterOrDigit(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

}  // namespace

int QtKeyMap::virtualKey(int qtKey)
{
    if (isLetterOrDigit(qtKey)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + functionKeyCount)
        return firstFunctionVirtualKey + (qtKey - Qt::Key_F1);
    for (const KeyPair &pair : keyPairs)
        if (pair.qtKey == qtKey) return pair.virtualKey;
    return 0;
}

int QtKeyMap::qtKey(int virtualKey)
{
    if (isLetterOrDigit(virtualKey)) return virtualKey;
    if (virtualKey >= firstFunctionVirtualKey && virtualKey < firstFunctionVirtualKey + functionKeyCount)
        return Qt::Key_F1 + (virtualKey - firstFunctionVirtualKey);
    // The first pair of a code is its usual key (Tab before Backtab, Return before Enter).
    for (const KeyPair &pair : keyPairs)
        if (pair.virtualKey == virtualKey) return pair.qtKey;
    return 0;
}

}  // namespace pim
