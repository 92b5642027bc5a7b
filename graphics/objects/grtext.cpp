/*
 * Lays out, paints and edits multi-line UTF-8 text held as one byte string, finding the lines by
 * searching for '\n' instead of storing them. An edit builds a proposal, lets acceptText judge it,
 * erases at the old geometry, stores the text and cursor, then calls adjustBox and records damage
 * at the new geometry. Painting, pointOf and indexAt share lineX and the font metrics, so
 * characters, cursor and point lookups agree. lineCount_ is kept in step by hand and must be right
 * before adjustBox runs, which takes the box height from it.
 */
#include "graphics/objects/grtext.h"

#include "graphics/devices/grdevice.h"
#include "graphics/objects/grpicture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pim {

namespace {

bool isSpace(char c)
{
    // The ctype functions are defined for unsigned char values and EOF only, so a negative char
    // has to be converted first.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
// A character outside ASCII counts as a letter: every byte of it does.
bool isWord(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) != 0;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length its lead byte gives a sequence; 1 for a byte that leads none.
int sequenceLength(char lead)
{
    // 0xE2 lies in 0xE0..0xEF and gives 3. A continuation byte, or 0xF8 and above, gives 1, which
    // lets nextCharacter step past a malformed byte.
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xC0 && byte < 0xE0) return 2;
    if (byte >= 0xE0 && byte < 0xF0) return 3;
    if (byte >= 0xF0 && byte < 0xF8) return 4;
    return 1;
}

// The three bytes at the text's index are a high (ED A0..AF) or low (ED B0..BF) surrogate.
bool surrogateAt(const String &text, int index, unsigned char secondFrom)
{
    // The bounds test makes any index a legal question: callers pass start - 3, which can be
    // negative. secondFrom picks the half, 0xA0 for high and 0xB0 for low.
    if (index < 0 || index + 3 > int(text.length())) return false;
    const auto second = static_cast<unsigned char>(text[unsigned(index + 1)]);
    return static_cast<unsigned char>(text[unsigned(index)]) == 0xED && second >= secondFrom &&
           second < secondFrom + 0x10 && isContinuationByte(text[unsigned(index + 2)]);
}
bool isPunctuation(char c)
{
    return std::ispunct(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

GrText::GrText(GrPicture *picture, const FPoint &position, const FontColor *normal, const FontColor *editing)
    : GrPositional(picture, position, 0, 0), fontColor_(normal), otherFontColor_(editing)
{
    // Virtual calls made during construction reach GrText's own versions, so a subclass's
    // minTextWidth or firstLineOffset plays no part in this first box.
    adjustBox();
}

GrText::~GrText()
{
    // Otherwise the picture would go on naming a destroyed text as the one with the selection.
    releasePictureSelection();
}

void GrText::releasePictureSelection()
{
    if (picture() && picture()->selectedText() == this) picture()->setSelectedText(nullptr);
}

// Characters -------------------------------------------------------------------------------------

int GrText::nextCharacter(int index) const
{
    if (index >= length()) return length();
    const int wanted = sequenceLength(at(index));
    int end = index + 1;
    while (end < index + wanted && end < length() && isContinuationByte(at(end))) end++;
    // A cut-off sequence is stepped over one byte at a time: E2 82 followed by 'a' wants three
    // bytes, finds two, and the answer is index + 1.
    if (end != index + wanted) return index + 1;
    // A pair of surrogates is one character.
    if (surrogateAt(text_, index, 0xA0) && surrogateAt(text_, end, 0xB0)) end += 3;
    return end;
}

int GrText::previousCharacter(int index) const
{
    if (index <= 0) return 0;
    int start = index - 1;
    while (start > 0 && index - start < 4 && isContinuationByte(at(start))) start--;
    // The backward guess is checked going forward. If the character at start does not end exactly
    // at index, the byte in front of index is malformed or stray and stands alone.
    if (nextCharacter(start) != index) start = index - 1;
    if (surrogateAt(text_, start, 0xB0) && surrogateAt(text_, start - 3, 0xA0)) start -= 3;
    return start;
}

int GrText::characterStart(int index) const
{
    if (index <= 0 || index >= length()) return index;
    int start = index;
    while (start > 0 && index - start < 3 && isContinuationByte(at(start))) start--;
    // A candidate that ends at or before index does not contain it, so the byte there is its own
    // start. For a three-byte character at 4 to 6, index 6 gives 4.
    if (nextCharacter(start) <= index) start = index;
    // Inside the second half of a surrogate pair.
    if (surrogateAt(text_, start, 0xB0) && surrogateAt(text_, start - 3, 0xA0)) start -= 3;
    return start;
}

// Measures ---------------------------------------------------------------------------------------

GrText::Metrics GrText::metrics()
{
    Metrics m;
    GrDevice *measure = device();
    // Without a device or a font every measure stays zero, so the text can exist and be laid out
    // before it has either.
    if (!measure || !fontColor_) return m;
    const FontSpec &font = fontColor_->font;
    m.height = measure->fontHeight(font);
    m.ascent = measure->fontAscent(font);
    m.cellAscent = measure->fontCellAscent(font);
    m.descent = measure->fontDescent(font);
    m.cellDescent = measure->fontCellDescent(font);
    m.top = std::max(m.cellAscent - m.ascent, 0.0f);
    m.bottom = std::max(m.cellDescent - m.descent, 0.0f);
    return m;
}

float GrText::zoom()
{
    GrDevice *target = device();
    // The fallback of 1 keeps the 1 / zoom() of the erasing code usable without a device.
    return target ? target->zoom() : 1.0f;
}

float GrText::widthOf(int start, int end)
{
    // An empty or reversed range measures 0, so callers can pass the ends of an empty line
    // unchecked.
    if (!device() || !fontColor_ || end <= start) return 0;
    return device()->stringWidth(SubString(text_, Range(start, end - start)), fontColor_->font);
}

float GrText::leftOverhangOf(int start, int end)
{
    if (!device() || !fontColor_ || end <= start) return 0;
    return device()->leftOverhang(SubString(text_, Range(start, end - start)), fontColor_->font);
}

float GrText::rightOverhangOf(int start, int end)
{
    if (!device() || !fontColor_ || end <= start) return 0;
    return device()->rightOverhang(SubString(text_, Range(start, end - start)), fontColor_->font);
}

int GrText::lineStart(int index) const
{
    // The loop looks at the byte before i, so an index standing on a '\n' belongs to the line
    // which that break ends.
    int i = std::min(index, length());
    while (i > 0 && at(i - 1) != '\n') i--;
    return i;
}

int GrText::lineEnd(int index) const
{
    int next = text_.index('\n', unsigned(lineStart(index)));
    return next < 0 ? length() : next;
}

float GrText::textWidth()
{
    float widest = minTextWidth();
    int start = 0;
    bool first = true;
    for (;;) {
        int next = text_.index('\n', unsigned(start));
        int end = next < 0 ? length() : next;
        // The offset widens the first line alone; a later line has to be longer than text and
        // offset together to set the width.
        float width = widthOf(start, end) + (first ? firstLineOffset() : 0);
        widest = std::max(widest, width);
        if (next < 0) break;
        start = next + 1;
        first = false;
    }
    return widest;
}

void GrText::adjustBox()
{
    Metrics m = metrics();
    float w = textWidth();
    // The margins count once for the whole text, not per line: height 14, top 2, bottom 1 and
    // three lines give 45.
    float h = m.top + m.bottom + m.height * lineCount_;
    // The old box still supplies the alignment point, so x and y are worked out before it is
    // replaced. A centred box at x 100, 40 wide, has its middle at 120; growing to 60 moves x to
    // 90.
    float x = hAlign == AlignStart    ? box.x()
              : hAlign == AlignCentre ? box.x() + box.width / 2 - w / 2
                                      : box.x() + box.width - w;
    float y = vAlign == AlignStart    ? box.y()
              : vAlign == AlignCentre ? box.y() + box.height / 2 - h / 2
                                      : box.y() + box.height - h;
    box = FRectangle(FPoint(x, y), w, h);
    refreshSelection();
    // A re-measure (layout) changes the box without an invalidation.
    noteRegionChange();
}

float GrText::firstBaseline()
{
    Metrics m = metrics();
    return box.y() + m.ascent + m.top;
}

float GrText::lineX(int start, int end, bool firstLine)
{
    float offset = firstLine ? firstLineOffset() : 0;
    switch (hAlign) {
        case AlignStart: return box.x() + offset;
        // Offset and line are centred together and the text starts after the offset: in a box 100
        // wide, an offset of 10 and a line of 40 start the text 35 from the left. The
        // right-aligned case needs no offset, because it lies in front of the text.
        case AlignCentre: return box.x() + (box.width + offset - widthOf(start, end)) / 2;
        default: return box.x() + box.width - widthOf(start, end);
    }
}

int GrText::linesBefore(int index) const
{
    return int(std::count(text_.view().begin(), text_.view().begin() + clamped(index), '\n'));
}

void GrText::recountLines()
{
    // A text without breaks, even an empty one, has one line.
    lineCount_ = 1 + linesBefore(length());
}

FPoint GrText::pointOf(int index)
{
    index = clamped(index);
    int start = lineStart(index);
    int end = lineEnd(index);
    int line = linesBefore(start);
    float y = firstBaseline() + line * metrics().height;
    // The right overhang of the text in front is taken off its width, as drawLine does for the
    // piece before a selection.
    float x = lineX(start, end, line == 0) + widthOf(start, index) - rightOverhangOf(start, index);
    return FPoint(x, y);
}

int GrText::indexAt(const FPoint &point)
{
    if (point.y < box.y()) return 0;
    if (point.y > box.y() + box.height) return length();
    Metrics m = metrics();
    int line = m.height > 0 ? int(std::trunc((point.y - box.y() - m.top) / m.height)) : 0;
    int start = 0;
    for (int breaks = 0; breaks < line; breaks++) {
        int next = text_.index('\n', unsigned(start));
        // A point in the bottom margin can give a line number past the last; the search then stays
        // on the last line.
        if (next < 0) break;
        start = next + 1;
    }
    int next = text_.index('\n', unsigned(start));
    int end = next < 0 ? length() : next;
    // An empty line has no character edges to compare, so its start is the one possible answer.
    if (start == end) return start;
    float x0 = lineX(start, end, start == 0);
    if (point.x >= x0 + widthOf(start, end)) return end;
    // The first character whose right edge lies past the point, found by halving: the line's
    // prefixes grow with their length, and a line of millions of characters is measured a few
    // dozen times, not once per character.
    int before = start;
    int after = end;
    // The prefix up to after reaches beyond the point throughout, which the test against the
    // line's end has established for end. The halving stops when a single character lies between
    // before and after.
    while (nextCharacter(before) < after) {
        int middle = characterStart(before + (after - before) / 2);
        // Rounding down to a character start can fall back onto before, and the loop would never
        // end. The next character is taken instead, which the loop condition has shown to lie in
        // front of after.
        if (middle <= before) middle = nextCharacter(before);
        if (point.x >= x0 + widthOf(start, middle))
            before = middle;
        else
            after = middle;
    }
    float right = x0 + widthOf(start, after);
    float left = x0 + widthOf(start, before);
    // At least as near the character's right edge as its left one: the index after it.
    return right - point.x <= point.x - left ? after : before;
}

// Drawing ----------------------------------------------------------------------------------------

int GrText::draw()
{
    // The whole box as area lets no line be left out for lying outside it.
    return draw(box);
}

void GrText::drawPart(const FPoint &baseline, int start, int end, const Color &foreground, const Color &background)
{
    device()->drawString(baseline, SubString(text_, Range(start, end - start)), fontColor_->font, foreground,
                         background);
}

void GrText::drawLine(int start, int end, float baseline, bool firstLine)
{
    const Color &foreground = fontColor_->foreground;
    const Color &background = fontColor_->background;
    float x = lineX(start, end, firstLine);
    int lo = std::min(selectionStart_, selectionEnd_);
    int hi = std::max(selectionStart_, selectionEnd_);
    // The ranges are half-open, so a selection that ends where the line starts, or starts where it
    // ends, leaves the line plain.
    if (lo == hi || start >= hi || lo >= end) {
        drawPart(FPoint(x, baseline), start, end, foreground, background);
        return;
    }
    int selectedStart = std::max(start, lo);
    int selectedEnd = std::min(end, hi);
    if (start < lo) {
        drawPart(FPoint(x, baseline), start, lo, foreground, background);
        // x moves past the first piece, less the two overhangs that meet at the joint. The
        // position of the piece after the selection is found in the same way.
        x += widthOf(start, lo) - rightOverhangOf(start, lo);
        x -= leftOverhangOf(selectedStart, selectedEnd);
    }
    if (end > hi) {
        float after = x + widthOf(selectedStart, selectedEnd) - leftOverhangOf(hi, end) -
                      rightOverhangOf(selectedStart, selectedEnd);
        drawPart(FPoint(after, baseline), hi, end, foreground, background);
    }
    // Last, so that the inverted part lies on top of its neighbours' overhangs.
    drawPart(FPoint(x, baseline), selectedStart, selectedEnd, background, foreground);
}

int GrText::draw(const FRectangle &area)
{
    if (!shown || !device() || !fontColor_ || !area.intersects(box)) return 0;
    // One query of the font's metrics per draw: a window device asks the font engine each time.
    Metrics m = metrics();
    float baseline = box.y() + m.ascent + m.top;
    int start = 0;
    for (int line = 0;; line++, baseline += m.height) {
        int next = text_.index('\n', unsigned(start));
        int end = next < 0 ? length() : next;
        // After a trailing '\n' there is a last line without characters, which counts for the
        // height and the cursor but needs no drawing.
        bool emptyLast = next < 0 && start == end && line > 0;
        float top = baseline - m.cellAscent;
        float bottom = baseline + m.cellDescent;
        // Two vertical ranges meet when the top of one lies within the other. For an area from 10
        // to 20, a line from 5 to 12 passes by the second test.
        bool meets = (area.y() <= top && top <= area.y() + area.height) || (top <= area.y() && area.y() <= bottom);
        if (meets && !emptyLast) drawLine(start, end, baseline, line == 0);
        if (next < 0) break;
        start = next + 1;
    }
    // The cursor comes after the lines so that no line's background covers it.
    if (editing_) drawCursor(fontColor_->foreground);
    return 1;
}

void GrText::fillBackground(const FRectangle &area)
{
    // A device is required here; erase and eraseLine test for one before they call.
    device()->fillRectangle(area, Brush(0, picture()->background()));
}

void GrText::erase()
{
    if (!shown || !device()) return;
    // One device pixel in the text's coordinates, 0.5 at zoom 2, so that the pixels on the right
    // and bottom edges are covered as well.
    float extra = 1 / zoom();
    FRectangle area(box.origin, box.width + extra, box.height + extra);
    fillBackground(area);
    if (editing_) drawCursor(picture()->background());
    addDamage(area);
}

FRectangle GrText::lineBox(int index)
{
    Metrics m = metrics();
    int start = lineStart(clamped(index));
    int line = linesBefore(start);
    float baseline = firstBaseline() + line * m.height;
    float extra = 1 / zoom();
    // The full box width is taken instead of the line's own, which covers the line wherever its
    // alignment puts it.
    return FRectangle(FPoint(box.x(), baseline - m.cellAscent), box.width + extra,
                      m.cellAscent + m.cellDescent + extra);
}

void GrText::eraseLine(int index)
{
    if (!shown || !device()) return;
    FRectangle area = lineBox(index);
    fillBackground(area);
    addDamage(area);
}

void GrText::invalidateLine(int index)
{
    // The region change is noted for a hidden text too; only the damage depends on the text being
    // shown.
    noteRegionChange();
    if (shown) addDamage(lineBox(index));
}

void GrText::drawCursor(const Color &color)
{
    if (!editing_ || !shown || !device()) return;
    Metrics m = metrics();
    FPoint p = pointOf(cursor_);
    device()->drawLine(FPoint(p.x, p.y - m.ascent), FPoint(p.x, p.y + m.descent), Pen(0, 0, color));
    // Erasing the cursor wipes a stripe of the characters it stood on: they are repainted.
    if (color == picture()->background())
        addDamage(FRectangle(FPoint(p.x - 1, p.y - m.ascent), 3, m.ascent + m.descent));
}

// Attributes -------------------------------------------------------------------------------------

int GrText::setText(const String &text)
{
    if (text == text_) return 1;
    // Kept from before the change, because it tells whether the cursor stood at the end of the old
    // text.
    unsigned oldLength = text_.length();
    // Erasing uses the old box and, for the cursor, the old text, so it has to come before either
    // changes.
    erase();
    text_ = text;
    selectionStart_ = selectionEnd_ = 0;
    // A cursor at the end stays there; one inside keeps its index, at the start of the new
    // text's character it falls in, so that typing there splits no sequence.
    cursor_ = unsigned(cursor_) == oldLength ? length() : clamped(cursor_);
    recountLines();
    adjustBox();
    return invalidate();
}

void GrText::setAlignment(int horizontal, int vertical)
{
    if (horizontal == hAlign && vertical == vAlign) return;
    erase();
    // The box stays where it is. The new alignment takes effect in the next adjustBox or placeAt.
    hAlign = horizontal;
    vAlign = vertical;
}

void GrText::placeAt(const FPoint &point)
{
    // The inverse of the alignment rule in adjustBox: a right-aligned text 40 wide, placed at x
    // 100, gets its origin at 60.
    float x = hAlign == AlignStart ? point.x : hAlign == AlignCentre ? point.x - box.width / 2 : point.x - box.width;
    float y = vAlign == AlignStart ? point.y : vAlign == AlignCentre ? point.y - box.height / 2 : point.y - box.height;
    moveTo(FPoint(x, y));
}

// Editing ----------------------------------------------------------------------------------------

int GrText::insertChar(char c)
{
    if (isReadOnly() || static_cast<unsigned char>(c) >= 0x80) return -1;
    String proposal = text_;
    int newCursor;
    // Remembered here because the selection's ends are reset before the line count and the damage
    // are dealt with.
    bool replacesSelection = hasSelection();
    if (replacesSelection) {
        int lo = std::min(selectionStart_, selectionEnd_);
        int hi = std::max(selectionStart_, selectionEnd_);
        proposal.replace(Range(lo, hi - lo), &c, 1);
        newCursor = lo + 1;
        releasePictureSelection();
    } else {
        proposal.replace(Range(cursor_, 0), &c, 1);
        newCursor = cursor_ + 1;
    }
    if (!acceptText(proposal)) return -1;
    // A character typed inside a line changes that line alone, since the fixed alignment point
    // holds the others in place. A break or a replaced selection can shift the lines around it, so
    // the whole text is redrawn.
    bool byLine = !replacesSelection && c != '\n';
    if (byLine)
        eraseLine(cursor_);
    else
        erase();
    text_ = proposal;
    selectionStart_ = selectionEnd_ = 0;
    // A replaced selection may have held any number of breaks, so the lines are counted afresh; a
    // plain '\n' adds exactly one.
    if (replacesSelection)
        recountLines();
    else if (c == '\n')
        lineCount_++;
    cursor_ = newCursor;
    adjustBox();
    if (byLine)
        invalidateLine(newCursor);
    else
        invalidate();
    return 0;
}

int GrText::insertText(const String &text)
{
    if (isReadOnly()) return -1;
    String proposal = text_;
    int newCursor;
    if (hasSelection()) {
        int lo = std::min(selectionStart_, selectionEnd_);
        int hi = std::max(selectionStart_, selectionEnd_);
        proposal.replace(Range(lo, hi - lo), text.text(), text.length());
        // The cursor lands behind the inserted bytes: replacing 2 to 5 with four bytes puts it at
        // 6.
        newCursor = lo + int(text.length());
        releasePictureSelection();
    } else {
        proposal.replace(Range(cursor_, 0), text.text(), text.length());
        newCursor = cursor_ + int(text.length());
    }
    if (!acceptText(proposal)) return -1;
    erase();
    text_ = proposal;
    // The inserted text and the replaced selection can both contain breaks, so no simple step of
    // the count would do.
    recountLines();
    cursor_ = newCursor;
    selectionStart_ = selectionEnd_ = 0;
    adjustBox();
    invalidate();
    return 0;
}

int GrText::deleteForward()
{
    // The selection is not looked at here or in deleteBackward; a caller that wants it removed
    // uses deleteSelection.
    if (isReadOnly()) return -1;
    if (cursor_ >= length()) return 0;
    return deleteCharacter(cursor_, nextCharacter(cursor_));
}

int GrText::deleteBackward()
{
    if (isReadOnly()) return -1;
    if (cursor_ == 0) return 0;
    // In 'a' followed by a three-byte character, a cursor at 4 removes bytes 1 to 3 and ends at 1.
    return deleteCharacter(previousCharacter(cursor_), cursor_);
}

int GrText::deleteCharacter(int position, int to)
{
    String proposal = text_;
    proposal.replace(Range(position, to - position), "", 0);
    if (!acceptText(proposal)) return -1;
    // Read from text_ while it still holds the character. Removing a break joins two lines and
    // changes the height, so it needs the full erase.
    bool lineBreak = at(position) == '\n';
    if (lineBreak) {
        erase();
        lineCount_--;
    } else {
        // The cursor's line, which is the deleted character's.
        eraseLine(cursor_);
    }
    selectionStart_ = selectionEnd_ = 0;
    text_ = proposal;
    cursor_ = position;
    adjustBox();
    if (lineBreak)
        invalidate();
    else
        invalidateLine(cursor_);
    return 0;
}

int GrText::deleteSelection()
{
    if (isReadOnly()) return -1;
    if (!hasSelection()) return 0;
    int lo = std::min(selectionStart_, selectionEnd_);
    int hi = std::max(selectionStart_, selectionEnd_);
    String proposal = text_;
    proposal.replace(Range(lo, hi - lo), "", 0);
    if (!acceptText(proposal)) return -1;
    // The erase comes after the veto, so a refused deletion leaves the picture untouched.
    erase();
    text_ = proposal;
    cursor_ = lo;
    selectionStart_ = selectionEnd_ = 0;
    releasePictureSelection();
    recountLines();
    adjustBox();
    invalidate();
    return 0;
}

// Cursor and selection ---------------------------------------------------------------------------

void GrText::setCursor(int index)
{
    // The old cursor is painted out while cursor_ still tells where it stands; drawCursor itself
    // does nothing unless the text is being edited.
    if (picture()) drawCursor(picture()->background());
    cursor_ = clamped(index);
    if (fontColor_) drawCursor(fontColor_->foreground);
}

void GrText::setEditing(bool editing)
{
    // This return is more than a shortcut: a repeated call would otherwise swap the two sets back.
    if (int(editing) == editing_) return;
    if (editing) {
        editing_ = 1;
        if (fontColor_) drawCursor(fontColor_->foreground);
    } else {
        // The cursor has to be wiped before editing_ is cleared, because drawCursor draws nothing
        // afterwards.
        if (picture()) drawCursor(picture()->background());
        editing_ = 0;
    }
    std::swap(fontColor_, otherFontColor_);
    invalidate();
}

void GrText::startSelection(int index)
{
    clearSelection();
    // Equal ends count as no selection, so this only sets the anchor; extendSelection then moves
    // the other end.
    selectionStart_ = selectionEnd_ = clamped(index);
}

void GrText::extendSelection(int index)
{
    GrPicture *own = picture();
    // The other text gives up its selection, and with it the picture's record, before this one
    // claims the record below.
    if (own && own->selectedText() && own->selectedText() != this) own->selectedText()->clearSelection();
    index = clamped(index);
    int old = selectionEnd_;
    if (index == old) return;
    selectionEnd_ = index;
    // The picture is told only once the range is non-empty, so a bare anchor claims nothing.
    if (own && own->selectedText() != this && selectionStart_ != index) own->setSelectedText(this);
    int lo = std::min(selectionStart_, selectionEnd_);
    int hi = std::max(selectionStart_, selectionEnd_);
    // Only the lines whose highlight changed are repainted.
    int from = std::min(old, lo);
    // The old end matters when the selection shrinks. With the anchor at 2 and the end moved from
    // 9 to 5, hi is 5, but the highlight up to 9 has to go, so the range runs to 9.
    int to = std::max(old, hi);
    invalidateLine(from);
    // Each break inside the range leads to one more line, recorded through the index after it. A
    // break that is the range's last byte adds none, as the next line is not touched.
    for (int i = from; i < to; i++)
        if (at(i) == '\n' && i + 1 < to) invalidateLine(i + 1);
}

void GrText::clearSelection()
{
    if (!hasSelection()) return;
    selectionStart_ = selectionEnd_ = 0;
    releasePictureSelection();
    invalidate();
}

String GrText::selectedText() const
{
    // A selection dragged backwards has its end before its start: from 7 to 3 it yields bytes 3 to
    // 6.
    int lo = std::min(selectionStart_, selectionEnd_);
    int hi = std::max(selectionStart_, selectionEnd_);
    return String(text_.text() + lo, hi - lo);
}

void GrText::moveCursor(int target, int modifiers)
{
    if (modifiers & shiftModifier) {
        // The anchor is the cursor's place before the move, which is why setCursor comes last.
        if (!hasSelection()) startSelection(cursor_);
        extendSelection(target);
    } else {
        clearSelection();
    }
    setCursor(target);
}

void GrText::cursorLeft(int modifiers)
{
    if (cursor_ == 0) return;
    int target = previousCharacter(cursor_);
    // With control the move goes to the start of a run of word characters or punctuation, after
    // skipping spaces. Right behind a break it is an ordinary step of one character.
    if ((modifiers & controlModifier) && at(cursor_ - 1) != '\n') {
        int i = cursor_ - 1;
        while (i > 0 && at(i) != '\n' && isSpace(at(i))) i--;
        if (isWord(at(i))) {
            while (i > 0 && isWord(at(i))) i--;
        } else if (isPunctuation(at(i))) {
            while (i > 0 && isPunctuation(at(i))) i--;
        }
        // i has stopped one byte in front of the run, unless it reached 0. In "ab cd" with the
        // cursor at 5, i stops on the space at 2 and the target is 3; the next move gives 0.
        target = i != cursor_ - 1 && i != 0 ? i + 1 : i;
    }
    moveCursor(target, modifiers);
}

void GrText::cursorRight(int modifiers)
{
    if (cursor_ >= length()) return;
    int target = nextCharacter(cursor_);
    if ((modifiers & controlModifier) && at(cursor_) != '\n') {
        int i = cursor_ + 1;
        bool skipped = false;
        while (i < length() && at(i) != '\n' && isSpace(at(i))) {
            i++;
            skipped = true;
        }
        // Skipped spaces mean that the cursor was on the last character of its run, or on a space,
        // so no run is left to pass. The run loops need no length test, because at gives the zero
        // character at the end, which belongs to neither class.
        if (!skipped) {
            if (isWord(at(cursor_))) {
                while (isWord(at(i))) i++;
            } else if (isPunctuation(at(cursor_))) {
                while (isPunctuation(at(i))) i++;
            }
        }
        while (i < length() && at(i) != '\n' && isSpace(at(i))) i++;
        // In "ab  cd" the cursor at 0 passes the word to 2, then the spaces, and lands on 4.
        target = i;
    }
    moveCursor(target, modifiers);
}

void GrText::cursorUp(int modifiers)
{
    int target;
    if (modifiers & controlModifier) {
        if (cursor_ == 0) return;
        int i = cursor_ - 1;
        // At the start of a line the byte in front is the previous line's break. Stepping over it
        // makes repeated moves climb: in "ab\ncd" the cursor goes from 5 to 3, then to 0.
        if (i > 0 && at(i) == '\n') i = cursor_ - 2;
        while (i > 0 && at(i) != '\n') i--;
        target = i != 0 ? i + 1 : 0;
    } else {
        FPoint p = pointOf(cursor_);
        // The point one line height up is looked up again, so the column follows the drawn width
        // and not the byte count.
        target = indexAt(FPoint(p.x, p.y - metrics().height));
    }
    moveCursor(target, modifiers);
}

void GrText::cursorDown(int modifiers)
{
    int target;
    if (modifiers & controlModifier) {
        if (cursor_ >= length()) return;
        int i = cursor_;
        while (i < length() && at(i) != '\n') i++;
        // The target is the start of the next line, or the end of the text on the last line: in
        // "ab\ncd" the cursor goes from 1 to 3, then to 5.
        target = i < length() ? i + 1 : length();
    } else {
        FPoint p = pointOf(cursor_);
        target = indexAt(FPoint(p.x, p.y + metrics().height));
    }
    moveCursor(target, modifiers);
}

void GrText::cursorHome(int modifiers)
{
    if (cursor_ == 0) return;
    int target = 0;
    if (!(modifiers & controlModifier)) {
        int i = cursor_;
        // At the end of a non-empty line the search starts on the line itself.
        if (at(i) == '\n' && at(i - 1) != '\n') i--;
        while (i > 0 && at(i) != '\n') i--;
        // i equal to cursor_ means an empty line, whose start is where the cursor stands.
        // Otherwise i is on the break in front of the line: in "ab\ncd" the cursor at 5 finds it
        // at 2 and goes to 3.
        target = i != cursor_ && i != 0 ? i + 1 : i;
    }
    moveCursor(target, modifiers);
}

void GrText::cursorEnd(int modifiers)
{
    int target = length();
    if (!(modifiers & controlModifier)) {
        if (cursor_ >= length()) return;
        int i = cursor_;
        while (i < length() && at(i) != '\n') i++;
        // The target is the index of the break itself, the place behind the line's last character:
        // 2 for the first line of "ab\ncd".
        target = i;
    }
    moveCursor(target, modifiers);
}

}  // namespace pim
