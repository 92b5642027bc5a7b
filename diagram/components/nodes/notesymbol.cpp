/*
 * Sizes a note from its font's metrics and its text. resizeToLabels first places the text inside
 * the corner, then has widestLineBesideFold measure the lines next to the fold, and passes the
 * resulting width and height to fitBox together with the margins.
 */
#include "diagram/components/nodes/notesymbol.h"

#include "diagram/components/framework/editorlabel.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "foundation/text/substring.h"
#include "graphics/devices/grdevice.h"

#include <algorithm>

namespace pim {

namespace {

// The fold of a drawing that is no bent rectangle.
constexpr float defaultFold = 20;

}  // namespace

void *NoteSymbol::castTo(const std::type_info &type)
{
    return castToSelfOr<NoteSymbol, AutoResizeNode>(this, type);
}

float NoteSymbol::widestLineBesideFold(String text, const FontSpec &font, float lineHeight, float foldHeight)
{
    GrDevice *device = drawing()->device();
    const std::string_view bytes = text.view();
    float widest = 0;
    float height = 0;
    std::size_t start = 0;
    // A line counts when its top lies above the fold's lower edge: with a fold of 20 and lines of
    // 8, the tops 0, 8 and 16 count, so three lines are measured.
    while (height < foldHeight && start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            // Nothing follows a final line break, and an empty text stops here at once with width
            // 0.
            if (start == bytes.size()) break;
            end = bytes.size();
        }
        widest = std::max(widest, device->stringWidth(SubString(text, Range(int(start), int(end - start))), font));
        height += lineHeight;
        start = end + 1;
    }
    return widest;
}

void NoteSymbol::resizeToLabels(int mode)
{
    EditorLabel *text = firstLabel();
    GrDevice *device = drawing()->device();
    if (!text || !device) return;
    const FontSpec &font = text->fontColor()->font;
    const float charWidth = device->maxCharWidth(font);
    const float lineHeight = device->fontHeight(font);
    const FPoint origin = boundingBox().origin;
    static_cast<GrText *>(text)->moveTo(FPoint(origin.x + charWidth / 2, origin.y + lineHeight / 2));
    // Mode 2 only moves the text; the box keeps its size.
    if (mode == 2) return;
    const auto *bent = dynamic_cast<GrBentRectangle *>(drawing());
    const float foldWidth = bent ? bent->foldWidth() : defaultFold;
    const float foldHeight = bent ? bent->foldHeight() : defaultFold;
    const FRectangle textBox = text->getBox();
    // With a widest line of 60 beside a fold of 20, a text box of 70 and characters of 10, the
    // width is 80 + 10 = 90.
    const float width =
        std::max(widestLineBesideFold(text->text(), font, lineHeight, foldHeight) + foldWidth, textBox.width) +
        charWidth;
    const float height = text->text().isEmpty() ? 2 * lineHeight : textBox.height + lineHeight;
    fitBox(mode, origin, width, height, charWidth / 2, lineHeight / 2);
}

}  // namespace pim
