#pragma once

// The window of the console terminal: a top-level view of a terminal screen in the fixed font,
// scrolled back through the screen's lines and kept at the newest output. What the user types
// goes to the pseudo-terminal as a keyboard sends it (Return as carriage return, Backspace as
// DEL, Control+letter as its control character, Tab included); the cell size of the window
// becomes the terminal's size. Closing the window asks the owner, which decides whether it
// goes.

#include "gui/processes/terminalscreen.h"

#include <QAbstractScrollArea>

#include <functional>
#include <string>

namespace pim {

class PseudoTerminal;

class TerminalView : public QAbstractScrollArea {
public:
    // rows and columns: the size the window opens with.
    TerminalView(const PseudoTerminal &terminal, int rows, int columns);
    ~TerminalView() override;

    // The owner's answer to a close: true lets the window close.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

    TerminalScreen &screen() { return screen_; }
    // After writing to the screen: shows the change, the newest line in view, and a title the
    // output set.
    void screenChanged();

    // The bytes a key press sends to the terminal; empty for keys that send nothing.
    static std::string keyBytes(int key, Qt::KeyboardModifiers modifiers, const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int lineHeight() const;
    int cellWidth() const;
    int visibleRows() const;
    void updateScrollRange();

    const PseudoTerminal &terminal_;
    TerminalScreen screen_;
    std::function<bool()> closeHandler_;
};

}  // namespace pim
