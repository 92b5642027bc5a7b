#pragma once

// What a dumb terminal shows: the lines written to it, the cursor, and the title that the
// output set. Bytes are UTF-8 (a sequence cut between two writes is joined). Carriage return,
// line feed, backspace and tab move the cursor; printing past the last column wraps; escape
// sequences other than the few that erase, move along the line or set the title are skipped.
// The oldest lines go once there are more than the screen keeps.

#include <QString>
#include <QStringDecoder>

#include <deque>
#include <string_view>

namespace pim {

class TerminalScreen {
public:
    static constexpr int keptLines = 5000;
    static constexpr int maxTitleLength = 1024;

    TerminalScreen();

    void write(std::string_view bytes);
    // The program's own text: each line feed starts a new line.
    void writeText(std::string_view text);
    void clear();

    // Lines are cut at this width from now on (the lines already shown stay).
    void setColumns(int columns);
    int columns() const { return columns_; }

    int lineCount() const { return int(lines_.size()); }
    const QString &line(int index) const { return lines_[std::size_t(index)]; }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

    // The title set by the output since the last call, if any.
    bool takeTitle(QString &title);

private:
    enum State { TEXT, ESCAPE, CONTROL_SEQUENCE, TITLE_SEQUENCE, TITLE_ESCAPE };

    void put(QChar character);
    void text(QChar character);
    void lineFeed();
    void controlSequence(QChar final);
    void titleSequenceEnded();
    QString &cursorLine() { return lines_[std::size_t(row_)]; }
    int parameter(int fallback) const;

    std::deque<QString> lines_;
    int row_ = 0;
    int column_ = 0;
    int columns_ = 80;
    State state_ = TEXT;
    QString sequence_;
    QString title_;
    bool titleChanged_ = false;
    QStringDecoder decoder_;
};

}  // namespace pim
