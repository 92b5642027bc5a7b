#pragma once

// A multi-line plain text. Positions count a line end as one character, texts cross with line
// feeds only, files are written with line feeds and read with CR LF taken as LF. A text that is
// not sensitive stays enabled but read-only, on the button face. The user's edits fire
// textModified and the user's caret moves and selections fire selectionChanged; what the
// program sets fires neither. The output terminal derives from it.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QPlainTextEdit>

namespace pim {

class PathName;
struct TextMetrics;

class MsMultiLineText : public MsWidgetElement<QPlainTextEdit> {
public:
    // The most characters a file read puts in.
    static constexpr int textLimit = 10485600;

    MsMultiLineText(MsGuiParent *parent, const String &name);
    ~MsMultiLineText() override;

    void *castTo(const std::type_info &type) override;

    String text() const;
    // Replaces the whole text; the caret goes to 0.
    void setText(const String &text);
    // Adds at the end and scrolls the end into view.
    void appendText(const String &text);
    void clearText();
    // The stored counts until set-up, then how many rows and columns fit now.
    int rowCount() const;
    void setRowCount(int rows);
    int columnCount() const;
    void setColumnCount(int columns);
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool isSensitive() const override { return sensitive_; }
    void setSensitive(bool sensitive) override;
    int cursorIndex() const;
    // Puts the caret there (0 and less: the start; the length and more: the end), unselected.
    void setCursorIndex(int index);
    String selectedText() const;
    // Selects count characters from start: (0, -1) everything; a start at or past the end
    // nothing; a negative count, or one past the end, up to the end.
    void setSelection(int start, int count);
    // 1, or -1 when the file cannot be opened (created).
    int readFile(const PathName &path);
    int writeFile(const PathName &path);
    // The selected text to the clipboard: 0 when it is there, -1 when not (nothing selected).
    int copyToClipboard();
    void setFont(const FontSpec &font) override;

    virtual void textModified() {}
    virtual void selectionChanged() {}

    // The natural size for rows and columns of a font whose "x" is xWidth pixels wide.
    static void naturalSizeFor(int rows, int columns, const TextMetrics &metrics, int xWidth, int scrollBar, int &width,
                               int &height);
    // The range setSelection selects in a text of that length; false for none.
    static bool selectionRange(int start, int count, int length, int &from, int &to);
    // Every CR LF as LF.
    static QString withLineFeeds(QString text);

protected:
    void setUpWindow() override;

private:
    class ProgramChange;

    int length() const;
    double columnWidth() const;
    void computeSize();
    void replaceText(const QString &text);
    void caretMoved();

    int wantedRows_ = 5;
    int wantedColumns_ = 20;
    int pendingCursorIndex_ = 0;
    bool editable_ = true;
    bool sensitive_ = true;
    int programChanges_ = 0;
    int lastAnchor_ = 0;
    int lastPosition_ = 0;
};

}  // namespace pim
