/*
 * Acts on a live dialog for a driver by sending it synthetic Qt events, and tells the driver when
 * the dialog appears and ends. announce defers dialogShown to the event loop; from there the
 * driver works the dialog through the session, and end reports the close only if the appearance
 * was reported. The session holds the widget in a QPointer, so once an action has destroyed the
 * dialog, later actions find null and do nothing.
 */
#include "gui/dialogs/dialogdriver.h"

#include "gui/kernel/mnemonictext.h"
#include "gui/kernel/qtstring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QTabBar>
#include <QTimer>

namespace pim {

namespace {

// Not owned: setCurrent hands back the previous driver so that the caller can restore it.
DialogDriver *currentDriver = nullptr;

const char *const kindNames[] = {"messageBox",  "templateDialog", "colorChooser", "fileChooser",
                                 "fontChooser", "printerChooser", "splash"};
// Catches a missing or extra name, but not a wrong order: the names must follow the order of Kind.
static_assert(std::size(kindNames) == DialogDriver::KIND_COUNT);

String withoutAmpersand(const QString &text)
{
    return MnemonicText::withoutMnemonic(fromQString(text));
}

QWidget *keyTarget(QWidget *dialog)
{
    QWidget *focus = QApplication::focusWidget();
    // The application's focus counts only inside this dialog; otherwise the keys would go to
    // another window.
    if (focus && (focus == dialog || dialog->isAncestorOf(focus))) return focus;
    // A window the platform has not activated still knows which of its widgets has the focus.
    QWidget *inner = dialog->focusWidget();
    return inner ? inner : dialog;
}

void sendKey(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &point)
{
    // Qt reports the buttons held after the event, so a release carries none while a press still
    // carries the left one.
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, target->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

DialogDriver *DialogDriver::current()
{
    return currentDriver;
}

DialogDriver *DialogDriver::setCurrent(DialogDriver *driver)
{
    DialogDriver *previous = currentDriver;
    currentDriver = driver;
    return previous;
}

const char *DialogDriver::kindName(Kind kind)
{
    return kind >= 0 && kind < KIND_COUNT ? kindNames[kind] : "";
}

DialogSession::~DialogSession()
{
    end();
}

String DialogSession::caption() const
{
    return widget_ ? fromQString(widget_->windowTitle()) : String();
}

String DialogSession::ownerCaption() const
{
    QWidget *owner = widget_ ? widget_->parentWidget() : nullptr;
    // The parent may be a control inside a window, so the caption is taken from its top-level
    // window.
    return owner ? fromQString(owner->window()->windowTitle()) : String();
}

std::vector<String> DialogSession::buttons() const
{
    std::vector<String> labels;
    if (!widget_) return labels;
    // isVisibleTo asks whether the button would show with the dialog, so it also counts while the
    // dialog itself is hidden.
    for (QAbstractButton *button : widget_->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(widget_) && !button->text().isEmpty())
            labels.push_back(withoutAmpersand(button->text()));
    return labels;
}

bool DialogSession::press(const String &label)
{
    if (!widget_) return false;
    for (QAbstractButton *button : widget_->findChildren<QAbstractButton *>()) {
        // A disabled button is passed over, so a later enabled one with the same label can still
        // be pressed; buttonState instead answers for the first shown match.
        if (!button->isVisibleTo(widget_) || !button->isEnabled()) continue;
        if (withoutAmpersand(button->text()) == label) {
            // The click may run code that destroys the dialog and its buttons, so nothing of the
            // list is touched afterwards.
            button->click();
            return true;
        }
    }
    return false;
}

int DialogSession::buttonState(const String &label) const
{
    if (!widget_) return -1;
    for (QAbstractButton *button : widget_->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(widget_) && withoutAmpersand(button->text()) == label)
            return button->isEnabled() ? 1 : 0;
    return -1;
}

void DialogSession::pressKey(int qtKey)
{
    if (widget_) sendKey(keyTarget(widget_), qtKey, QString());
}

void DialogSession::type(const String &text)
{
    if (!widget_) return;
    for (QChar character : toQString(text)) {
        // Any character may close the dialog or move the focus, so both are looked up afresh each
        // time.
        if (!widget_) return;
        // "a" is sent as key code 0x41 with the text "a"; "-" is sent as Key_unknown, so the
        // receiver has to go by the text.
        sendKey(keyTarget(widget_),
                character.isLetterOrNumber() ? int(character.toUpper().unicode()) : int(Qt::Key_unknown),
                QString(character));
    }
}

bool DialogSession::clickEntry(int row, bool twice)
{
    if (!widget_) return false;
    for (QListWidget *list : widget_->findChildren<QListWidget *>()) {
        if (!list->isVisibleTo(widget_)) continue;
        QListWidgetItem *entry = list->item(row);
        // Only the first shown list is asked: a row outside it fails without trying other lists.
        if (!entry) return false;
        // Scrolling comes first because the rectangle taken below is relative to the current
        // scroll position.
        list->scrollToItem(entry);
        // Handling a press may delete the list, so each further event checks the pointer. A double
        // click is sent as press, release, double click, release.
        QPointer<QWidget> viewport = list->viewport();
        QPoint point = list->visualItemRect(entry).center();
        sendMouse(viewport, QEvent::MouseButtonPress, point);
        if (viewport) sendMouse(viewport, QEvent::MouseButtonRelease, point);
        if (twice && viewport) sendMouse(viewport, QEvent::MouseButtonDblClick, point);
        if (twice && viewport) sendMouse(viewport, QEvent::MouseButtonRelease, point);
        return true;
    }
    return false;
}

bool DialogSession::clickTab(const String &label)
{
    if (!widget_) return false;
    for (QTabBar *tabs : widget_->findChildren<QTabBar *>()) {
        if (!tabs->isVisibleTo(widget_)) continue;
        for (int index = 0; index < tabs->count(); ++index) {
            if (withoutAmpersand(tabs->tabText(index)) != label) continue;
            QPointer<QTabBar> target = tabs;
            QPoint point = tabs->tabRect(index).center();
            sendMouse(target, QEvent::MouseButtonPress, point);
            if (target) sendMouse(target, QEvent::MouseButtonRelease, point);
            return true;
        }
        // The first shown tab bar decides; a label found only in another bar is not clicked.
        return false;
    }
    return false;
}

bool DialogSession::grab(const String &path) const
{
    return widget_ && widget_->grab().save(toQString(path));
}

void DialogSession::announce()
{
    if (!currentDriver || !widget_) return;
    // With the widget as context, Qt drops the call if the dialog is destroyed before the loop
    // reaches it.
    QTimer::singleShot(0, widget_.data(), [this] {
        // A dialog hidden again before the loop came round was never seen.
        if (!currentDriver || announced_ || !widget_->isVisible()) return;
        // Set before the call because the driver may close the dialog from inside dialogShown, and
        // end reports only an announced session.
        announced_ = true;
        currentDriver->dialogShown(*this);
    });
}

void DialogSession::end()
{
    if (!announced_) return;
    // Cleared first, so an explicit end followed by the destructor's gives one dialogEnded.
    announced_ = false;
    if (currentDriver) currentDriver->dialogEnded(*this);
}

}  // namespace pim
