#pragma once

// The one place that defines how the toolkit looks: the default dialog font, the fonts of font
// descriptions, the style and palette, and the system metrics of window frames that sizes are
// computed from.

#include "gui/kernel/windowgeometry.h"

class QApplication;
class QColor;
class QFont;
class QWidget;

namespace pim {

class FontSpec;

class GuiMetrics {
public:
    // Window frame metrics, in pixels.
    static constexpr int border = 1;
    static constexpr int frame = 4;
    static constexpr int caption = 19;
    static constexpr int menu = 19;
    static FrameMetrics frameMetrics() { return {border, frame, caption, menu}; }
    // The icon modes of list browsers: the large icon and the room for one icon with its
    // label; the height of a horizontal scroll bar.
    static constexpr int largeIcon = 32;
    static constexpr int iconSpacing = 75;
    static constexpr int horScrollBarHeight = 16;

    // The shared font of a description, made on first use and kept until the process ends.
    // The default "MS Sans Serif" normal 8 shows as Liberation Sans with a 13-pixel cell
    // height; any other family is found through fontconfig, its size taken as the cell height
    // in pixels. Bold for the bold styles, italic for the italic ones, never underlined.
    static const QFont &font(const FontSpec &description);
    // The system's fixed font, the font of the terminals: Courier New (Liberation Mono) with a
    // 15-pixel cell.
    static FontSpec fixedFont();
    static int cachedFontCount();

    // Fusion with its own palette, so that every display looks the same.
    static void applyStyle(QApplication &application);
    // The background of dialogs and elements.
    static QColor buttonFace();
    // A view shows its selection while another window has the focus, or only while it has
    // the focus itself (a tree and list browser linked to each other).
    static void setSelectionShownAlways(QWidget &view, bool always);
    // The width of a vertical scroll bar and the height of a horizontal one.
    static int scrollBarExtent();
    // An editable text shows the window colour, a read-only one the button face.
    static void showEditable(QWidget &text, bool editable);
};

}  // namespace pim
