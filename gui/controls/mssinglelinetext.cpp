/*
 * Lets a QLineEdit be configured before it is set up: the setters store their values and
 * setUpWindow hands them to the widget. From then on text and cursor are read from the widget. Qt
 * sends textEdited only for edits by the user, which is how textModified stays silent when the
 * program sets a text.
 */
#include "gui/controls/mssinglelinetext.h"

#include "gui/kernel/msguiparent.h"

#include "foundation/messages/messenger.h"
#include "gui/controls/charsetvalidator.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"

#include <QApplication>
#include <QFocusEvent>

namespace pim {

namespace {

// The dialog buttons a failing text may leave the focus to without a warning.
bool isOkOrCancel(QWidget *widget)
{
    // This casts across from the widget to its element side; a plain Qt widget or a null pointer
    // gives null and so false.
    auto *element = dynamic_cast<MsDlgElement *>(widget);
    return element && (element->name() == "OK" || element->name() == "Cancel");
}

}  // namespace

MsSingleLineText::MsSingleLineText(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
{
    setFocusPolicy(Qt::StrongFocus);
    handleTabKeys(this);
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited(); });
    hide();
}

MsSingleLineText::~MsSingleLineText() = default;

void *MsSingleLineText::castTo(const std::type_info &type)
{
    return castToSelfOr<MsSingleLineText, MsDlgElement>(this, type);
}

String MsSingleLineText::text() const
{
    // Typing does not update text_, so after set-up only the widget has the current text.
    if (!isSetUp()) return text_;
    return fromQString(QLineEdit::text());
}

void MsSingleLineText::setText(const String &text)
{
    text_ = text;
    if (isSetUp()) QLineEdit::setText(toQString(text));
}

void MsSingleLineText::setEditable(bool editable)
{
    editable_ = editable;
    if (isSetUp()) showEditable();
}

void MsSingleLineText::showEditable()
{
    setReadOnly(!editable_);
    GuiMetrics::showEditable(*this, editable_);
}

int MsSingleLineText::columnCount() const
{
    if (!isSetUp()) return columnCount_;
    int average = TextMetrics::of(fontHandle()).aveCharWidth;
    // A field with 200 pixels inside and an average character of 7 reports 28 columns; a zero
    // average would otherwise divide by zero.
    return average > 0 ? contentsRect().width() / average : 0;
}

void MsSingleLineText::setColumnCount(int count)
{
    columnCount_ = count;
    if (isSetUp()) computeSize();
}

int MsSingleLineText::cursorIndex() const
{
    return isSetUp() ? cursorPosition() : cursorIndex_;
}

bool MsSingleLineText::setCursorIndex(int index)
{
    if (!isSetUp()) {
        cursorIndex_ = index;
        // False tells the caller that the index was only stored, to be applied by setUpWindow.
        return false;
    }
    deselect();
    setCursorPosition(index < 0 ? 0 : index);
    return true;
}

void MsSingleLineText::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    if (isSetUp()) computeSize();
}

void MsSingleLineText::computeSize()
{
    TextMetrics metrics = TextMetrics::of(fontHandle());
    // The 1LL makes the product 64 bits wide, so a large column count cannot overflow before
    // clampedPixels sees it. 20 columns of 7 pixels ask for 140.
    setSize(clampedPixels(1LL * columnCount_ * metrics.aveCharWidth), metrics.height + 10);
}

void MsSingleLineText::userEdited()
{
    if (setUpDone_) textModified();
}

void MsSingleLineText::filterCharacters(const char *set)
{
    // The field is the validator's parent, so Qt deletes it along with the field. It holds back
    // typed characters only, as QLineEdit::setText does not consult it.
    filter_ = new CharSetValidator(set, this);
    setValidator(filter_);
}

void MsSingleLineText::setUpWindow()
{
    computeSize();
    QLineEdit::setText(toQString(text_));
    MsDlgElement::setUpWindow();
    showEditable();
    setUpDone_ = true;
    // This comes after the text is set, because setting a text moves the cursor to its end.
    setCursorIndex(cursorIndex_);
}

void MsSingleLineText::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // With everything selected, the first character typed replaces the old text.
    selectAll();
}

void MsSingleLineText::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Only a text the program put in can fail the filter; it is reported when the focus goes
    // to another control of the same window.
    if (!filter_ || filter_->accepts(QLineEdit::text())) return;
    QWidget *next = QApplication::focusWidget();
    // A null widget means that the focus left the application, which brings no warning.
    if (!next || next == this || next->window() != QLineEdit::window() || isOkOrCancel(next)) return;
    Messenger::report(Messenger::warning(204150) << MsDlgElement::name().text());
}

}  // namespace pim
