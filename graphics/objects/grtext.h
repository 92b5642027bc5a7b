#pragma once

#include "foundation/text/string.h"
#include "graphics/attributes/color.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/objects/grpositional.h"

#include <algorithm>

namespace pim {

// The editable multi-line text of the graphics layer: every label of a diagram. Lines are
// separated by '\n' and never broken automatically. The text measures itself through the device's
// font metrics only, so it lays out alike on the window, the printer and the recording device; its
// box follows the text and keeps the alignment point fixed (left, centre or right; top, middle or
// bottom).
//
// Two font-and-colour sets are held, the one in force and the other: editing swaps them, so an
// edited label shows in the editing set with a cursor. At most one text of a picture holds a
// selection; the picture records which.
//
// Editing operations answer 0 when done or when there is nothing to do, -1 when refused because
// the text is read-only or acceptText rejects the result.
//
// The text is UTF-8 in the program's form (a character outside the Basic Multilingual Plane is a
// pair of three-byte surrogates). Indexes count bytes, but the cursor, the selection's ends,
// indexAt and the deletions keep to whole characters, so no edit leaves a broken sequence. A
// byte that starts no well-formed sequence counts as a character of its own.
//
// Virtual operations in slot order: 0 to 16 those of GrPositional, then
//   17 minTextWidth  18 setText  19 acceptText  20 isReadOnly  21 drawCursor  22 eraseLine
//   23 invalidateLine  24 adjustBox  25 firstLineOffset
class GrText : public GrPositional {
public:
    // Modifier bits of the cursor movements.
    static constexpr int shiftModifier = 1;
    static constexpr int controlModifier = 2;

    // Centred on the position while the text is empty, in the normal set.
    GrText(GrPicture *picture, const FPoint &position, const FontColor *normal, const FontColor *editing);
    ~GrText() override;

    // The lines inside the box.
    int draw() override;
    // The lines that meet the area, then the cursor while editing.
    int draw(const FRectangle &area) override;
    // Fills the box in the background colour.
    void erase() override;
    void layout() override { adjustBox(); }
    // The real height, and a width of at least the minimum.
    int minHeight() override { return 0; }

    virtual float minTextWidth() { return 0; }
    // 1 without change when the characters are equal, else the result of invalidate. Not judged
    // by acceptText.
    virtual int setText(const String &text);
    // The veto on an edited text: subclasses check label syntax here.
    virtual bool acceptText(const String &proposal) { return true; }
    virtual bool isReadOnly() { return false; }
    virtual void drawCursor(const Color &color);
    // Fills the line of the character in the background colour and records it as damage.
    virtual void eraseLine(int index);
    // Records the line of the character as damage.
    virtual void invalidateLine(int index);
    // The box follows the text, keeping its alignment point; nothing erased or recorded.
    virtual void adjustBox();
    // Extra width in front of the first line.
    virtual float firstLineOffset() { return 0; }

    void setFontColor(const FontColor *fontColor) { fontColor_ = fontColor; }
    void setOtherFontColor(const FontColor *fontColor) { otherFontColor_ = fontColor; }
    const FontColor *fontColor() const { return fontColor_; }
    const FontColor *otherFontColor() const { return otherFontColor_; }

    // Erases when they change; the caller places the text afterwards.
    void setAlignment(int horizontal, int vertical);
    // Moves the text so that its alignment point lies on the point.
    void placeAt(const FPoint &point);

    float textWidth();
    // The x at which the line [start, end) starts.
    float lineX(int start, int end, bool firstLine);
    float firstBaseline();
    void recountLines();

    // An ASCII character; any other byte would break a sequence and is refused.
    int insertChar(char c);
    int insertText(const String &text);
    int deleteForward();
    int deleteBackward();
    int deleteSelection();

    void cursorLeft(int modifiers);
    void cursorRight(int modifiers);
    void cursorUp(int modifiers);
    void cursorDown(int modifiers);
    void cursorHome(int modifiers);
    void cursorEnd(int modifiers);
    void setCursor(int index);
    void setEditing(bool editing);

    void startSelection(int index);
    void extendSelection(int index);
    void clearSelection();
    bool hasSelection() const { return selectionStart_ != selectionEnd_; }
    String selectedText() const;

    // The character index nearest to a world point.
    int indexAt(const FPoint &point);
    // The baseline point at which the character with the index starts.
    FPoint pointOf(int index);

    const String &text() const { return text_; }
    int lineCount() const { return lineCount_; }
    int cursor() const { return cursor_; }
    bool isEditing() const { return editing_ != 0; }
    int selectionStart() const { return selectionStart_; }
    int selectionEnd() const { return selectionEnd_; }

private:
    struct Metrics {
        float height = 0, ascent = 0, cellAscent = 0, descent = 0, cellDescent = 0;
        float top = 0, bottom = 0;  // the cell's parts beyond ascent and descent
    };
    Metrics metrics();
    float zoom();
    float widthOf(int start, int end);
    float leftOverhangOf(int start, int end);
    float rightOverhangOf(int start, int end);
    void drawPart(const FPoint &baseline, int start, int end, const Color &foreground, const Color &background);
    void drawLine(int start, int end, float baseline, bool firstLine);
    // Deletes the one character [from, to), the cursor's or the one before it, and leaves the
    // cursor there.
    int deleteCharacter(int from, int to);
    int length() const { return int(text_.length()); }
    // Every position the text is given is brought into 0..length, to the start of its character.
    int clamped(int index) const { return characterStart(std::clamp(index, 0, length())); }
    // The index after the character at the index, and the start of the one before it.
    int nextCharacter(int index) const;
    int previousCharacter(int index) const;
    // The index, or the start of the character it lies inside.
    int characterStart(int index) const;
    // The line breaks in front of the index.
    int linesBefore(int index) const;
    // The character at the index, the zero character at the end.
    char at(int index) const { return index >= 0 && index < length() ? text_[unsigned(index)] : '\0'; }
    int lineStart(int index) const;
    int lineEnd(int index) const;
    FRectangle lineBox(int index);
    void fillBackground(const FRectangle &area);
    // The shared tail of every cursor movement.
    void moveCursor(int target, int modifiers);
    void releasePictureSelection();

    String text_;
    int lineCount_ = 1;
    int cursor_ = 0;
    int editing_ = 0;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
    const FontColor *fontColor_;
    const FontColor *otherFontColor_;
};

}  // namespace pim
