#pragma once

// The cursors windows show by kind (the main window's Cursor numbers): a shape of the window
// system, or for the read-only drawing area and the node kinds a picture of the installation.

class QCursor;

namespace pim {

class CursorKinds {
public:
    // Kind 1 and the kinds past the table have no cursor of their own: the default arrow.
    static bool isDefault(int kind);
    static QCursor cursor(int kind);
};

}  // namespace pim
