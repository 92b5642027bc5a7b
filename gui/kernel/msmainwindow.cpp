/*
 * Keeps a process-wide list of main windows, whose last entry current() returns, and runs a window
 * from set-up to destruction. Icon, cursor and geometry requested before set-up are only stored;
 * setUpWindow applies them, sets up the children and sizes the window, after which resize events
 * and forceRelayout repeat the placement. Commands share one map from id to target, and a posted
 * id is looked up again when the loop delivers it. The first exposure in the process leads,
 * through an event filter and a queued call, to exposedFirst.
 */
#include "gui/kernel/msmainwindow.h"

#include "gui/browsers/imagemgr.h"
#include "gui/kernel/cursorkinds.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/mscommandtarget.h"
#include "gui/kernel/msdlgelement.h"
#include "gui/kernel/msguiapplication.h"
#include "gui/kernel/qtstring.h"
#include "gui/kernel/tabsearch.h"
#include "gui/kernel/windowgeometry.h"

#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pim {

namespace {

// Main windows in the order they were made; the last is the current one.
std::vector<MsMainWindow *> liveMainWindows;
// Only the first main window of the process ever fires firstExposed.
bool firstPaintPending = true;

WindowRect rectOf(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

MsMainWindow::MsMainWindow(const String &name) : QWidget(nullptr), MsDialog(name)
{
    liveMainWindows.push_back(this);
    setWindow(this);
    setWindowTitle(toQString(name));
}

MsMainWindow::~MsMainWindow()
{
    // Leaves the list before anything is torn down, so parts that ask exists() or current() during
    // the destruction no longer get this window.
    withdraw();
    for (auto &[id, shortcut] : shortcuts_) delete shortcut;
    if (MsGuiApplication *application = MsGuiApplication::current()) application->mainWindowDestroyed(this);
}

MsMainWindow *MsMainWindow::current()
{
    return liveMainWindows.empty() ? nullptr : liveMainWindows.back();
}

bool MsMainWindow::exists(const MsMainWindow *window)
{
    // The pointer is only compared with the list, not dereferenced, so the question can be asked
    // about a window already destroyed. Null gives false.
    return window && std::find(liveMainWindows.begin(), liveMainWindows.end(), window) != liveMainWindows.end();
}

void MsMainWindow::withdraw()
{
    // Finds nothing to erase when the window was withdrawn earlier, so the destructor can call
    // this again.
    liveMainWindows.erase(std::remove(liveMainWindows.begin(), liveMainWindows.end(), this), liveMainWindows.end());
}

void *MsMainWindow::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMainWindow, MsDialog>(this, type);
}

void MsMainWindow::setTitle(const String &title)
{
    MsDialog::setTitle(title);
    setWindowTitle(toQString(title));
}

void MsMainWindow::removeChild(MsDlgElement *element)
{
    // The base unlinks the element first; then each role it held is cleared, so that layout and
    // tab order do not reach a removed element. No other child takes over as client here, since
    // chooseClient runs only from setUpWindow.
    MsDialog::removeChild(element);
    if (element == messageArea_) messageArea_ = nullptr;
    if (element == toolBar_) toolBar_ = nullptr;
    if (element == client_) client_ = nullptr;
}

int MsMainWindow::barHeight(MsDlgElement *bar) const
{
    if (!bar) return 0;
    // A natural height of zero or less counts as not known, and the widget's own size hint is
    // used. A bar without a widget takes no room.
    if (bar->naturalHeight() > 0) return bar->naturalHeight();
    return bar->window() ? bar->window()->sizeHint().height() : 0;
}

void MsMainWindow::layoutChildren()
{
    // Resize events can arrive before set-up; there is nothing to place then.
    if (!isSetUp()) return;
    int width = QWidget::width(), height = QWidget::height();
    int menuHeight = 0;
    if (menuBarWidget_) {
        menuHeight = std::max(GuiMetrics::menu, menuBarWidget_->sizeHint().height());
        menuBarWidget_->setGeometry(0, 0, width, menuHeight);
    }
    int toolHeight = barHeight(toolBar_), areaHeight = barHeight(messageArea_);
    if (toolBar_ && toolBar_->window()) toolBar_->window()->setGeometry(0, menuHeight, width, toolHeight);
    if (messageArea_ && messageArea_->window())
        messageArea_->window()->setGeometry(0, height - areaHeight, width, areaHeight);
    if (client_ && client_->window()) {
        int clientHeight = height - menuHeight;
        // The client's margins apply on the left and top, the frame width on the right and bottom.
        // With no margins, a frame of 4, a window 600 high, a menu of 20, a tool bar of 30 and a
        // message area of 25, the client starts at 50 and is 580 - 30 - 25 - 4 = 521 high. It ends
        // at 571, 4 above the message area at 575.
        client_->window()->setGeometry(client_->horMargin(), menuHeight + toolHeight + client_->verMargin(),
                                       width - client_->horMargin() - GuiMetrics::frame,
                                       clientHeight - toolHeight - areaHeight - client_->verMargin() -
                                           GuiMetrics::frame);
    }
}

void MsMainWindow::registerCommand(unsigned id, MsCommandTarget *target)
{
    commands_[id] = target;
}

void MsMainWindow::unregisterCommand(unsigned id)
{
    // A shortcut made for the id stays until removeAccelerator; pressing it then finds no target
    // and does nothing.
    commands_.erase(id);
}

MsCommandTarget *MsMainWindow::command(unsigned id) const
{
    auto entry = commands_.find(id);
    return entry == commands_.end() ? nullptr : entry->second;
}

void MsMainWindow::onCommand(unsigned id)
{
    if (MsCommandTarget *target = command(id)) target->activate();
}

void MsMainWindow::postCommand(unsigned id)
{
    // Only the id is captured, so a command unregistered before the loop gets here is ignored.
    // With the window as context, Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, id] { onCommand(id); }, Qt::QueuedConnection);
}

void MsMainWindow::onCommandEnable(QMenu *menu)
{
    // An action without data, such as a separator, reads as id 0 and is skipped unless that id is
    // registered.
    for (QAction *item : menu->actions())
        if (MsCommandTarget *target = command(item->data().toUInt())) target->updateMenuItem(item);
}

void MsMainWindow::onMenuSelect(unsigned id)
{
    auto *bar = messageArea_ ? qobject_cast<QStatusBar *>(messageArea_->window()) : nullptr;
    if (!bar) return;
    MsCommandTarget *target = command(id);
    // An unknown id shows an empty text, which removes the hint of the item highlighted before.
    bar->showMessage(target ? toQString(target->hintText()) : QString());
}

void MsMainWindow::onMenuClosed()
{
    if (auto *bar = messageArea_ ? qobject_cast<QStatusBar *>(messageArea_->window()) : nullptr) bar->clearMessage();
}

void MsMainWindow::buildAcceleratorTable()
{
    for (const auto &[id, target] : commands_) addAccelerator(id);
}

void MsMainWindow::addAccelerator(unsigned id)
{
    // The old shortcut goes first: two shortcuts with the same keys in one window are ambiguous to
    // Qt, and neither would send activated. It also goes when the command no longer has keys.
    removeAccelerator(id);
    MsCommandTarget *target = command(id);
    QKeySequence keys = target ? target->shortcutKeys() : QKeySequence();
    if (keys.isEmpty()) return;
    auto *shortcut = new QShortcut(keys, this);
    QObject::connect(shortcut, &QShortcut::activated, this, [this, id] {
        // Target and enabled state are read at the key press, not when the shortcut is made, so
        // later changes to the command count.
        MsCommandTarget *chosen = command(id);
        if (chosen && chosen->isCommandEnabled()) postCommand(id);
    });
    shortcuts_[id] = shortcut;
}

void MsMainWindow::removeAccelerator(unsigned id)
{
    auto entry = shortcuts_.find(id);
    if (entry == shortcuts_.end()) return;
    delete entry->second;
    shortcuts_.erase(entry);
}

String MsMainWindow::tooltipText(unsigned id) const
{
    MsCommandTarget *target = command(id);
    return target ? target->popUpLabel() : String();
}

void MsMainWindow::setCursorKind(int kind)
{
    // The kind is stored even for CURSOR_NONE, which leaves the cursor on screen as it is.
    cursorKind_ = kind;
    if (kind == CURSOR_NONE) return;
    if (CursorKinds::isDefault(kind)) {
        unsetCursor();
        return;
    }
    QWidget::setCursor(CursorKinds::cursor(kind));
}

void MsMainWindow::setIcon(const String &bitmapName)
{
    iconName_ = bitmapName;
    // Before set-up only the name is kept, and setUpWindow calls again with it. Later, a name
    // without a picture leaves the former icon showing.
    if (!isSetUp()) return;
    QIcon picture = ImageMgr::windowIcons().icon(bitmapName);
    if (!picture.isNull()) setWindowIcon(picture);
}

void MsMainWindow::setBusy(bool busy)
{
    if (busy) {
        // A nested call stops here. Otherwise a second setBusy(true) would save CURSOR_WORK as the
        // cursor to restore, and the wait cursor would stay after the last setBusy(false).
        if (!busy_.raise()) return;
        savedCursorKind_ = cursorKind_;
        setCursorKind(CURSOR_WORK);
        if (isVisible()) grabMouse();
    } else if (busy_.lower()) {
        setCursorKind(savedCursorKind_);
        releaseMouse();
    }
}

String MsMainWindow::geometryText() const
{
    if (!isSetUp()) return WindowGeometry::format({requestedX_, requestedY_, requestedWidth_, requestedHeight_});
    bool maximised = isMaximized();
    // A maximised window reports the rectangle it would return to. A height of 700 is written as
    // -700, which setGeometryText reads back as 700 plus a request to maximise.
    WindowRect outer =
        WindowGeometry::outer(rectOf(maximised ? normalGeometry() : QWidget::geometry()), GuiMetrics::frameMetrics());
    if (maximised) outer.height = -outer.height;
    return WindowGeometry::format(outer);
}

void MsMainWindow::setGeometryText(const String &text)
{
    WindowRect requested;
    // Parsing goes into a local, so a rejected text leaves an earlier request untouched.
    if (isSetUp() || text.isEmpty() || !WindowGeometry::parse(text.text(), requested)) return;
    requestedX_ = requested.x;
    requestedY_ = requested.y;
    requestedWidth_ = requested.width;
    requestedHeight_ = std::abs(requested.height);
    geometryGiven_ = true;
    if (requested.height < 0)
        if (MsGuiApplication *application = MsGuiApplication::current()) application->showMaximizedWhenSetUp();
}

void MsMainWindow::forceRelayout()
{
    if (!isSetUp()) return;
    refreshNaturalSizes();
    layOutTree();
}

void MsMainWindow::enableWindows(bool enable)
{
    for (MsDialog *dialog : modelessDialogs_)
        if (QWidget *widget = dialog->MsGuiParent::window()) widget->setEnabled(enable);
}

void MsMainWindow::setMenuBar(RTTI *menuBar, QWidget *widget)
{
    menuBar_ = menuBar;
    menuBarWidget_ = widget;
    forceRelayout();
}

void MsMainWindow::chooseClient()
{
    client_ = nullptr;
    // The first child that is neither bar becomes the client, so the bars must be registered
    // before set-up and child order decides among the rest.
    for (MsDlgElement *child : children())
        if (child != messageArea_ && child != toolBar_) {
            client_ = child;
            return;
        }
}

void MsMainWindow::sizeWindow()
{
    FrameMetrics metrics = GuiMetrics::frameMetrics();
    if (geometryGiven_) {
        WindowRect inner =
            WindowGeometry::inner({requestedX_, requestedY_, requestedWidth_, requestedHeight_}, metrics);
        // A window larger than its screen helps nobody (and offscreen it would be one image).
        QSize largest = screen() ? screen()->availableSize() : QSize(inner.width, inner.height);
        // The inner std::max keeps the upper bound at 1 or more, as std::clamp requires bounds in
        // order. A width of 3000 on a screen with 1920 available becomes 1920, and 0 becomes 1;
        // the position is not limited.
        QWidget::setGeometry(inner.x, inner.y, std::clamp(inner.width, 1, std::max(largest.width(), 1)),
                             std::clamp(inner.height, 1, std::max(largest.height(), 1)));
        return;
    }
    WindowGeometry::Parts parts;
    if (client_) {
        parts.clientWidth = client_->naturalWidth();
        parts.clientHeight = client_->naturalHeight();
        parts.horMargin = client_->horMargin();
        parts.verMargin = client_->verMargin();
    }
    parts.toolBarHeight = barHeight(toolBar_);
    parts.messageAreaHeight = barHeight(messageArea_);
    // The size computed from the parts includes the frame, while Qt's resize takes the size
    // without it, hence the conversion. No position is set on this path.
    WindowRect inner = WindowGeometry::inner(WindowGeometry::initialSize(parts, metrics), metrics);
    resize(std::max(inner.width, 1), std::max(inner.height, 1));
}

void MsMainWindow::setUpWindow()
{
    QIcon programIcon = ImageMgr::windowIcons().icon("1600");
    if (!programIcon.isNull()) setWindowIcon(programIcon);
    setCursorKind(cursorKind_);
    // Comes after the program icon, so a window's own icon replaces it when its picture exists.
    if (!iconName_.isEmpty()) setIcon(iconName_);
    buildAcceleratorTable();
    // The order matters from here: sizeWindow needs the client and its natural size, and natural
    // sizes are refreshed only after the children are set up.
    chooseClient();
    setUpChildren();
    refreshNaturalSizes();
    sizeWindow();
    QPalette background = palette();
    background.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(background);
    setAutoFillBackground(true);
    // Qt holds back the resize event of a hidden widget until it is shown, so the children are
    // placed directly.
    layoutChildren();
    if (MsDlgElement *first = TabSearch::nextTabStop(this, nullptr, false))
        if (first->window()) first->window()->setFocus(Qt::TabFocusReason);
}

void MsMainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void MsMainWindow::closeEvent(QCloseEvent *event)
{
    // Without this Qt would hide the window once the handler returns, whatever closed() decided.
    event->ignore();
    closed();
}

// The first exposure of the window, not the first paint of the widget: a client that covers
// the whole window leaves the widget itself nothing to paint, and the hook would never come.
void MsMainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The native window, which receives the expose events, may not exist before the widget is
    // shown, so the filter is installed here. Showing again does not add a second filter, as Qt
    // keeps one entry per filter object.
    if (firstPaintPending && windowHandle()) windowHandle()->installEventFilter(this);
}

bool MsMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt also sends Expose when a window becomes hidden, so isExposed() is asked as well.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // Tested again because another main window may have been exposed since this filter was
        // installed.
        if (firstPaintPending) {
            firstPaintPending = false;
            // Queued: the hook runs from the loop, after the window has painted what exposing it
            // painted.
            QMetaObject::invokeMethod(
                this, [this] { exposedFirst(); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MsMainWindow::exposedFirst()
{
    // The hook runs while guiReady() is still false. Raising and activating come afterwards, so
    // the main window asks for the front even if the hook opened other windows.
    firstExposed();
    raise();
    activateWindow();
    guiReady_ = true;
}

}  // namespace pim
