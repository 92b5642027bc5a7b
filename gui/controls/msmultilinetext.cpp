/*
 * Wraps a plain-text editor whose signals do not tell the user's changes from the program's. The
 * methods that change the text or move the caret therefore hold a ProgramChange, and the signal
 * handlers fire textModified and selectionChanged only while programChanges_ is 0. Row and column
 * counts, caret position and editable state may be set before set-up; they are stored, and
 * setUpWindow applies them. Line ends are turned into bare line feeds on the way in and Qt's block
 * separators into line feeds on the way out.
 */
#include "gui/controls/msmultilinetext.h"

#include "foundation/files/pathname.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace pim {

// Marks what the program does to the text, so that only the user's edits and moves fire events.
class MsMultiLineText::ProgramChange {
public:
    // A count rather than a flag, so that guards may nest.
    explicit ProgramChange(MsMultiLineText &text) : text_(text) { ++text_.programChanges_; }
    ~ProgramChange()
    {
        --text_.programChanges_;
        // Records where the program left the caret, so that the user's next move is compared with
        // that place.
        QTextCursor cursor = text_.textCursor();
        text_.lastAnchor_ = cursor.anchor();
        text_.lastPosition_ = cursor.position();
    }

private:
    MsMultiLineText &text_;
};

MsMultiLineText::MsMultiLineText(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    document()->setDocumentMargin(2);
    setStretchFactors(10, 10, 10, 10);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!programChanges_) textModified();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { caretMoved(); });
    // One action can raise both signals; caretMoved ignores the second because anchor and position
    // are unchanged by then.
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { caretMoved(); });
    hide();
}

MsMultiLineText::~MsMultiLineText() = default;

void *MsMultiLineText::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMultiLineText, MsDlgElement>(this, type);
}

QString MsMultiLineText::withLineFeeds(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

String MsMultiLineText::text() const
{
    // The raw text keeps every character as it is; only the block ends become line feeds.
    return fromQString(document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

int MsMultiLineText::length() const
{
    // QTextDocument counts one character for the end of its last block, so an empty text reports 1
    // there and 0 here.
    return document()->characterCount() - 1;
}

void MsMultiLineText::replaceText(const QString &text)
{
    ProgramChange change(*this);
    setPlainText(text);
    QTextCursor start(document());
    setTextCursor(start);
    ensureCursorVisible();
}

void MsMultiLineText::setText(const String &text)
{
    replaceText(withLineFeeds(toQString(text)));
}

void MsMultiLineText::appendText(const String &text)
{
    ProgramChange change(*this);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // Inserting through a separate cursor leaves the user's selected text in place; setTextCursor
    // then moves the caret to the end and drops the selection.
    end.insertText(withLineFeeds(toQString(text)));
    setTextCursor(end);
    ensureCursorVisible();
}

void MsMultiLineText::clearText()
{
    ProgramChange change(*this);
    clear();
}

double MsMultiLineText::columnWidth() const
{
    return 1.2 * TextMetrics::textWidth(fontHandle(), "x");
}

int MsMultiLineText::rowCount() const
{
    if (!isSetUp()) return wantedRows_;
    int height = TextMetrics::of(fontHandle()).height;
    return height > 0 ? viewport()->height() / height : 0;
}

void MsMultiLineText::setRowCount(int rows)
{
    wantedRows_ = rows;
    if (isSetUp()) computeSize();
}

int MsMultiLineText::columnCount() const
{
    if (!isSetUp()) return wantedColumns_;
    double width = columnWidth();
    return width > 0 ? int(viewport()->width() / width) : 0;
}

void MsMultiLineText::setColumnCount(int columns)
{
    wantedColumns_ = columns;
    if (isSetUp()) computeSize();
}

void MsMultiLineText::setEditable(bool editable)
{
    editable_ = editable;
    // setReadOnly resets the interaction flags itself, so the wanted flags have to be set after
    // it.
    setReadOnly(!editable);
    // A read-only text keeps its caret, so that the keyboard still selects and copies.
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction
                                     : Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    GuiMetrics::showEditable(*this, editable);
}

void MsMultiLineText::setSensitive(bool sensitive)
{
    sensitive_ = sensitive;
    // Sensitivity is shown through the editable state, so this overwrites editable_: making a
    // read-only text sensitive also makes it editable.
    setEditable(sensitive);
}

int MsMultiLineText::cursorIndex() const
{
    return isSetUp() ? textCursor().position() : pendingCursorIndex_;
}

void MsMultiLineText::setCursorIndex(int index)
{
    if (!isSetUp()) {
        pendingCursorIndex_ = index;
        return;
    }
    ProgramChange change(*this);
    QTextCursor cursor(document());
    // Qt refuses a position outside the document and would leave the cursor at the start, hence
    // the clamp.
    cursor.setPosition(std::clamp(index, 0, length()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

String MsMultiLineText::selectedText() const
{
    return fromQString(textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

bool MsMultiLineText::selectionRange(int start, int count, int length, int &from, int &to)
{
    // The one request that succeeds on an empty text, giving the range 0 to 0.
    if (start == 0 && count == -1) {
        from = 0;
        to = length;
        return true;
    }
    if (start < 0 || start >= length) return false;
    // Comparing with length - start avoids overflow in start + count. In a text of 10, (4, 3)
    // gives 4 to 7, and both (4, -1) and (4, 99) give 4 to 10.
    if (count < 0 || count > length - start) count = length - start;
    from = start;
    to = start + count;
    return true;
}

void MsMultiLineText::setSelection(int start, int count)
{
    int from = 0, to = 0;
    if (!selectionRange(start, count, length(), from, to)) return;
    ProgramChange change(*this);
    QTextCursor cursor(document());
    // The first call places anchor and caret together, the second moves the caret alone, which
    // leaves it at the end of the selection.
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int MsMultiLineText::readFile(const PathName &path)
{
    QFile file(toQString(path.path()));
    // Returns before the present text is touched.
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // A file larger than the limit is cut there, as typing past it would be.
    QByteArray bytes = file.read(textLimit);
    replaceText(withLineFeeds(QString::fromUtf8(bytes)));
    return 1;
}

int MsMultiLineText::writeFile(const PathName &path)
{
    QFile file(toQString(path.path()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    QByteArray content = standardUtf8Of(text());
    bool written = file.write(content) == qint64(content.size());
    // Closing flushes what QFile still buffers, so a write error may show only now; the result is
    // therefore decided afterwards.
    file.close();
    return written && file.error() == QFileDevice::NoError ? 1 : -1;
}

int MsMultiLineText::copyToClipboard()
{
    QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (selected.isEmpty()) return -1;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(selected);
    // Reading the clipboard back checks that it really took the text.
    return clipboard->text() == selected ? 0 : -1;
}

void MsMultiLineText::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    if (isSetUp()) computeSize();
}

void MsMultiLineText::naturalSizeFor(int rows, int columns, const TextMetrics &metrics, int xWidth, int scrollBar,
                                     int &width, int &height)
{
    // For 5 rows and 20 columns, an "x" of 7, a line height of 16 and a scroll bar of 17, this
    // gives 168 by 97.
    width = clampedPixels(columns * 1.2 * xWidth);
    // 1LL makes the product 64 bits wide, so a huge row count does not overflow before it is
    // clamped.
    height = clampedPixels(scrollBar + 1LL * rows * metrics.height);
}

void MsMultiLineText::computeSize()
{
    int width = 0, height = 0;
    // Works from the requested counts, not from what fits at present, so a new font sizes the
    // widget for those rows and columns again.
    naturalSizeFor(wantedRows_, wantedColumns_, TextMetrics::of(fontHandle()),
                   TextMetrics::textWidth(fontHandle(), "x"), GuiMetrics::scrollBarExtent(), width, height);
    setSize(width, height);
}

void MsMultiLineText::caretMoved()
{
    QTextCursor cursor = textCursor();
    if (cursor.anchor() == lastAnchor_ && cursor.position() == lastPosition_) return;
    // The place is recorded under a ProgramChange as well; only the event is held back.
    lastAnchor_ = cursor.anchor();
    lastPosition_ = cursor.position();
    if (!programChanges_) selectionChanged();
}

void MsMultiLineText::setUpWindow()
{
    computeSize();
    bool editable = editable_, sensitive = sensitive_;
    // The base applies its own stored sensitivity, which here would overwrite the editable state.
    MsDlgElement::setUpWindow();
    // Restored directly, because setSensitive would overwrite the editable state; setEditable then
    // brings back the flags and the colours.
    sensitive_ = sensitive;
    setEditable(editable);
    // A text set before set-up is already in the document, so the stored index is clamped to its
    // real length.
    setCursorIndex(pendingCursorIndex_);
}

}  // namespace pim
