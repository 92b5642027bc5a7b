#pragma once

// The seam through which tests answer dialogs: a process-wide driver, null in the product. It
// is told when a modal loop has started (from inside the loop) and when a template dialog has
// been shown (from the message loop, after popUp returned), and sees the dialog through a
// session: its kind, caption, text, buttons and widget. Through the session it presses a
// button, Help or a key, types, sets a chooser's result or grabs a picture of the dialog.

#include "foundation/text/string.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace pim {

class DialogSession;

class DialogDriver {
public:
    enum Kind {
        MESSAGE_BOX,
        TEMPLATE_DIALOG,
        COLOR_CHOOSER,
        FILE_CHOOSER,
        FONT_CHOOSER,
        PRINTER_CHOOSER,
        SPLASH,
        KIND_COUNT
    };

    virtual ~DialogDriver() = default;
    virtual void dialogShown(DialogSession &session) = 0;
    // The session's dialog is closed or gone.
    virtual void dialogEnded(DialogSession &session) {}

    static DialogDriver *current();
    // Returns the previous driver.
    static DialogDriver *setCurrent(DialogDriver *driver);
    static const char *kindName(Kind kind);
};

class DialogSession {
public:
    DialogSession(DialogDriver::Kind kind, const String &text) : kind_(kind), text_(text) {}
    virtual ~DialogSession();
    DialogSession(const DialogSession &) = delete;
    DialogSession &operator=(const DialogSession &) = delete;

    DialogDriver::Kind kind() const { return kind_; }
    const String &text() const { return text_; }
    void setText(const String &text) { text_ = text; }
    QWidget *widget() const { return widget_; }
    void setWidget(QWidget *widget) { widget_ = widget; }
    String caption() const;
    // The caption of the window the dialog goes over; empty for none.
    String ownerCaption() const;
    // The labels of the dialog's shown buttons, in widget order, without their "&".
    std::vector<String> buttons() const;

    // Clicks the shown, enabled button of that label; false when there is none.
    bool press(const String &label);
    // 1 when the shown button of that label is enabled, 0 when disabled, -1 when there is none.
    int buttonState(const String &label) const;
    // A key press and release at the widget that has the focus (or the dialog).
    void pressKey(int qtKey);
    void type(const String &text);
    // Clicks (or double-clicks) the entry at row of the dialog's first shown list; false when
    // there is no such entry.
    bool clickEntry(int row, bool twice);
    // Clicks the tab of that label (without its "&") in the dialog's first shown tab bar; false
    // when there is none.
    bool clickTab(const String &label);
    // A chooser's answer from its text form; false when the dialog takes none or it is bad.
    bool setResult(const String &value) { return resultSetter_ ? resultSetter_(value) : false; }
    void setResultSetter(std::function<bool(const String &)> setter) { resultSetter_ = std::move(setter); }
    bool grab(const String &path) const;

    // Tells the driver, if any, from the loop about to run (never at once).
    void announce();
    // Tells the driver the dialog ended; also done by the destructor.
    void end();

private:
    DialogDriver::Kind kind_;
    String text_;
    QPointer<QWidget> widget_;
    std::function<bool(const String &)> resultSetter_;
    bool announced_ = false;
};

}  // namespace pim
