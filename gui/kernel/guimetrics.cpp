/*
 * Turns font descriptions into shared QFont objects and gives the application one style, palette
 * and default font. A description's text form keys a process-wide cache; on a miss the font is
 * built and its pixel size corrected towards the wanted cell height. The colour and scroll bar
 * functions read the application's palette and style at the time of the call, so they follow
 * whatever applyStyle installed.
 */
#include "gui/kernel/guimetrics.h"

#include "graphics/attributes/fontspec.h"
#include "gui/kernel/qtstring.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>
#include <string>
#include <unordered_map>

namespace pim {

namespace {

constexpr const char *dialogFamily = "MS Sans Serif";
constexpr const char *dialogFace = "Liberation Sans";
constexpr int dialogCellHeight = 13;

// Keyed by the description's text form; the fonts are shared and never released.
std::unordered_map<std::string, std::unique_ptr<QFont>> &fontCache()
{
    // Allocated once and not deleted, so references handed out by font() stay valid during static
    // destruction too.
    static auto *cache = new std::unordered_map<std::string, std::unique_ptr<QFont>>;
    return *cache;
}

// Qt sizes a font by its em; a Windows positive height is the cell (ascent plus descent).
void setCellHeight(QFont &font, int cellHeight)
{
    if (cellHeight < 1) cellHeight = 1;
    // The cell height serves as a trial size, then is scaled by wanted over measured, rounded to
    // nearest. For a cell of 13 whose trial measures 15, (13 * 13 + 7) / 15 gives 11 pixels.
    font.setPixelSize(cellHeight);
    int measured = QFontMetrics(font).height();
    if (measured > 0 && measured != cellHeight) {
        int pixels = (cellHeight * cellHeight + measured / 2) / measured;
        font.setPixelSize(pixels < 1 ? 1 : pixels);
    }
}

std::unique_ptr<QFont> makeFont(const FontSpec &description)
{
    bool isDialogFont = description.family == dialogFamily && description.style == FontNormal && description.size == 8;
    auto font = std::make_unique<QFont>(isDialogFont ? QString(dialogFace) : toQString(description.family));
    font->setWeight(description.isBold() ? QFont::Bold : QFont::Normal);
    font->setItalic(description.isItalic());
    setCellHeight(*font, isDialogFont ? dialogCellHeight : description.size);
    return font;
}

}  // namespace

const QFont &GuiMetrics::font(const FontSpec &description)
{
    std::string key(description.asString().view());
    // The map holds pointers, so a rehash moves no QFont and references returned earlier stay
    // valid. A null entry means the key is new.
    auto &entry = fontCache()[key];
    if (!entry) entry = makeFont(description);
    return *entry;
}

FontSpec GuiMetrics::fixedFont()
{
    return FontSpec("Courier New", FontNormal, 15, 0);
}

int GuiMetrics::cachedFontCount()
{
    return static_cast<int>(fontCache().size());
}

void GuiMetrics::applyStyle(QApplication &application)
{
    if (QStyle *fusion = QStyleFactory::create("Fusion")) {
        application.setStyle(fusion);
        application.setPalette(fusion->standardPalette());
    }
    // This description is the one makeFont treats as the dialog font, so it yields the substitute
    // face and the 13-pixel cell.
    application.setFont(font(FontSpec("MS Sans Serif", FontNormal, 8, 0)));
}

QColor GuiMetrics::buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

void GuiMetrics::setSelectionShownAlways(QWidget &view, bool always)
{
    QPalette colours = view.palette();
    const QPalette &standard = QApplication::palette();
    // Hiding the selection means painting its inactive colours like ordinary text on the ordinary
    // background; the active colours stay untouched, so it reappears with the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     always ? standard.color(QPalette::Inactive, QPalette::Highlight)
                            : standard.color(QPalette::Inactive, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     always ? standard.color(QPalette::Inactive, QPalette::HighlightedText)
                            : standard.color(QPalette::Inactive, QPalette::Text));
    view.setPalette(colours);
}

int GuiMetrics::scrollBarExtent()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void GuiMetrics::showEditable(QWidget &text, bool editable)
{
    QPalette colours = text.palette();
    colours.setColor(QPalette::Base, editable ? QApplication::palette().color(QPalette::Base) : buttonFace());
    text.setPalette(colours);
    text.update();
}

}  // namespace pim
