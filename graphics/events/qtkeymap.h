#pragma once

namespace pim {

// The one place where Qt's key numbers meet the program's key codes, which are the Windows
// virtual-key numbers: the toolkit converts at the window boundary in both directions (key events
// in, accelerators out) with this table.
class QtKeyMap {
public:
    // The virtual-key code of a Qt key (Qt::Key), 0 when it has none.
    static int virtualKey(int qtKey);
    // The Qt key of a virtual-key code, 0 when it has none.
    static int qtKey(int virtualKey);
};

}  // namespace pim
