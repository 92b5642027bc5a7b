#pragma once

// The cursors windows show by kind (the numbers scripts give a main window's cursor): a shape of
// the window system, or for the read-only drawing area and the node kinds a picture of the installation.

class QCursor;

namespace pim {

enum CursorKind : int {
    CURSOR_NONE,  // leaves the cursor as it is
    CURSOR_DEFAULT,
    CURSOR_WORK,
    CURSOR_DRAW_AREA,
    CURSOR_RO_DRAW_AREA,
    CURSOR_MOVE,
    CURSOR_NODE,
    CURSOR_CONN,
    CURSOR_TEXT,
    CURSOR_RESIZE_TOP,
    CURSOR_RESIZE_BOTTOM,
    CURSOR_RESIZE_LEFT,
    CURSOR_RESIZE_RIGHT,
    CURSOR_RESIZE_UP_LEFT,
    CURSOR_RESIZE_UP_RIGHT,
    CURSOR_RESIZE_LOW_LEFT,
    CURSOR_RESIZE_LOW_RIGHT,
    CURSOR_CYCLE
};

class CursorKinds {
public:
    // Kind 1 and the kinds past the table have no cursor of their own: the default arrow.
    static bool isDefault(int kind);
    static QCursor cursor(int kind);
};

}  // namespace pim
