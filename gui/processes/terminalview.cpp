/*
 * Paints a terminal screen on a fixed grid of cells and turns key presses into the bytes sent to a
 * pseudo-terminal. The vertical scroll bar's value is the index of the first screen line shown;
 * painting, paging and following the cursor all work from it. A resize derives rows and columns
 * from the viewport, hands them to the screen and the pseudo-terminal, and then refreshes the same
 * way as after new output.
 */
#include "gui/processes/terminalview.h"

#include "graphics/attributes/fontspec.h"
#include "gui/kernel/guimetrics.h"
#include "platform/pseudoterminal.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pim {

namespace {

// Pixels left free around the text: the size calculations take it off twice, painting adds it
// once.
constexpr int margin = 3;

struct KeySequence {
    int key;
    // Ends at the first NUL, so a sequence with a NUL byte cannot stand in the table; keyBytes
    // makes that one itself.
    const char *bytes;
};

// What a terminal keyboard sends for the keys that have no text of their own.
const KeySequence keySequences[] = {
    {Qt::Key_Return, "\r"},      {Qt::Key_Enter, "\r"},       {Qt::Key_Backspace, "\x7f"},   {Qt::Key_Tab, "\t"},
    {Qt::Key_Backtab, "\t"},     {Qt::Key_Escape, "\x1b"},    {Qt::Key_Up, "\x1b[A"},        {Qt::Key_Down, "\x1b[B"},
    {Qt::Key_Right, "\x1b[C"},   {Qt::Key_Left, "\x1b[D"},    {Qt::Key_Home, "\x1b[H"},      {Qt::Key_End, "\x1b[F"},
    {Qt::Key_Delete, "\x1b[3~"}, {Qt::Key_PageUp, "\x1b[5~"}, {Qt::Key_PageDown, "\x1b[6~"},
};

}  // namespace

TerminalView::TerminalView(const PseudoTerminal &terminal, int rows, int columns) : terminal_(terminal)
{
    // Set before the resize below, because cellWidth and lineHeight measure the current font.
    setFont(GuiMetrics::font(GuiMetrics::fixedFont()));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, QColor(0xc0, 0xc0, 0xc0));
    setPalette(colours);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // The scroll bar's width is reserved even though the bar shows only when needed.
    resize(columns * cellWidth() + 2 * margin + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
           rows * lineHeight() + 2 * margin + 2 * frameWidth());
}

TerminalView::~TerminalView() = default;

int TerminalView::lineHeight() const
{
    // At least 1, since visibleRows divides by it; cellWidth keeps the same rule for the column
    // count.
    return std::max(QFontMetrics(font()).height(), 1);
}

int TerminalView::cellWidth() const
{
    return std::max(QFontMetrics(font()).horizontalAdvance(u'x'), 1);
}

int TerminalView::visibleRows() const
{
    // Counts whole lines only: a viewport 410 pixels high with lines of 16 gives (410 - 6) / 16 =
    // 25 rows.
    return std::max((viewport()->height() - 2 * margin) / lineHeight(), 1);
}

void TerminalView::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    // The maximum is the first line of the last screenful: 100 lines with 25 visible give 0 to 75,
    // and fewer lines than rows give 0.
    bar->setRange(0, std::max(screen_.lineCount() - visibleRows(), 0));
    bar->setPageStep(visibleRows());
}

void TerminalView::screenChanged()
{
    // The range comes first, because the scroll bar clamps any value set to its current range.
    updateScrollRange();
    // The cursor's line in view, as a terminal does on output.
    QScrollBar *bar = verticalScrollBar();
    int row = screen_.cursorRow();
    // Puts the cursor's line on the bottom row: row 99 with 25 visible rows gives 75. A negative
    // result is clamped to 0 by the bar.
    if (row < bar->value() || row >= bar->value() + visibleRows()) bar->setValue(row - visibleRows() + 1);
    QString title;
    if (screen_.takeTitle(title)) setWindowTitle(title);
    viewport()->update();
}

std::string TerminalView::keyBytes(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (modifiers & Qt::ControlModifier) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, char(key - Qt::Key_A + 1));
        // The key codes from [ to _ follow the letters as in ASCII, so Ctrl+[ is 0x5b - 0x40 =
        // 0x1b, the same byte as Escape.
        if (key >= Qt::Key_BracketLeft && key <= Qt::Key_Underscore) return std::string(1, char(key - Qt::Key_At));
        // A string of one NUL byte is not empty, so keyPressEvent still sends it.
        if (key == Qt::Key_Space || key == Qt::Key_At) return std::string(1, '\0');
    }
    for (const KeySequence &sequence : keySequences)
        if (sequence.key == key) return sequence.bytes;
    // Ordinary characters go out as UTF-8. A key without text gives an empty string, which
    // keyPressEvent passes to the base class.
    return text.toStdString();
}

bool TerminalView::event(QEvent *event)
{
    // Tab belongs to the commands, not to the focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TerminalView::keyPressEvent(QKeyEvent *event)
{
    // With Shift the page keys scroll the view; without it they go to the terminal as escape
    // sequences.
    if (event->modifiers() & Qt::ShiftModifier &&
        (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        QScrollBar *bar = verticalScrollBar();
        bar->triggerAction(event->key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub
                                                          : QAbstractSlider::SliderPageStepAdd);
        return;
    }
    std::string bytes = keyBytes(event->key(), event->modifiers(), event->text());
    if (bytes.empty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    terminal_.type(bytes);
    // Typing leaves the scrolled-back position and returns to the newest lines.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TerminalView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    QFontMetrics metrics(font());
    int first = verticalScrollBar()->value();
    // One row more than fits whole, so that a line cut off at the bottom edge is painted too.
    int rows = visibleRows() + 1;
    for (int row = 0; row < rows && first + row < screen_.lineCount(); ++row) {
        int top = margin + row * lineHeight();
        // drawText takes the baseline, hence the ascent added to the row's top.
        painter.drawText(margin, top + metrics.ascent(), screen_.line(first + row));
        // Below, the column is limited to the last cell, so a cursor at or past the screen's width
        // still shows.
        if (first + row != screen_.cursorRow()) continue;
        // The cursor: a block when the window has the keyboard, an outline when not.
        QRect cell(margin + std::min(screen_.cursorColumn(), screen_.columns() - 1) * cellWidth(), top, cellWidth(),
                   lineHeight());
        if (hasFocus())
            painter.fillRect(cell, QColor(0xc0, 0xc0, 0xc0, 0xa0));
        else
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
}

void TerminalView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    int columns = std::max((viewport()->width() - 2 * margin) / cellWidth(), 1);
    // Screen and pseudo-terminal get the same column count, so that both break lines at the same
    // place.
    screen_.setColumns(columns);
    terminal_.setWindowSize(visibleRows(), columns);
    screenChanged();
}

void TerminalView::closeEvent(QCloseEvent *event)
{
    // Without a handler the window simply closes.
    if (!closeHandler_ || closeHandler_())
        event->accept();
    else
        event->ignore();
}

}  // namespace pim
