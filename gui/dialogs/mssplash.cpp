/*
 * Shows a splash picture while a desk script starts and takes it down on a timer, a left click or
 * closeCurrent. showFor creates and paints it at once; showEvent starts the timer and the click
 * filter. All three ways out meet in closeSplash, which uses currentSplash to act only once.
 */
#include "gui/dialogs/mssplash.h"

#include "gui/core/guitexts.h"
#include "gui/core/guitoolkit.h"
#include "gui/kernel/bitmaploader.h"
#include "gui/kernel/qtstring.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace pim {

namespace {

// At most one splash is current; showFor does nothing while this is set.
MsSplash *currentSplash = nullptr;

}  // namespace

MsSplash::MsSplash(QWidget *parent, const QImage &picture, int milliseconds)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), picture_(picture),
      milliseconds_(milliseconds)
{
    setWindowTitle(toQString(GuiTexts::text(GuiTexts::SPLASH_CAPTION)));
    // paintEvent covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture_.size());
    QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect area = screen->geometry();
        WindowRect place = centred(width(), height(), {area.x(), area.y(), area.width(), area.height()});
        move(place.x, place.y);
    }
    currentSplash = this;
}

MsSplash::~MsSplash()
{
    // Needed for a splash destroyed without closeSplash, for example along with its parent.
    qApp->removeEventFilter(this);
    if (currentSplash == this) currentSplash = nullptr;
}

void MsSplash::showFor(const char *scriptWord, QWidget *parent)
{
    if (currentSplash || !GuiToolkit::isDeskScript(scriptWord)) return;
    QImage picture = BitmapLoader::load("splash");
    if (picture.isNull()) return;
    auto *splash = new MsSplash(parent, picture);
    splash->show();
    // The script runs before the message loop: the picture is painted now or not at all.
    splash->repaint();
    // Lets pending window events through but leaves clicks and keys queued for later.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

MsSplash *MsSplash::current()
{
    return currentSplash;
}

void MsSplash::closeCurrent()
{
    if (currentSplash) currentSplash->closeSplash();
}

WindowRect MsSplash::centred(int width, int height, const WindowRect &desktop)
{
    // A 400 by 300 picture on a 1920 by 1080 screen at 0,0 goes to 760,390; the desktop's own
    // offset is added for other screens.
    return {desktop.x + (desktop.width - width) / 2, desktop.y + (desktop.height - height) / 2, width, height};
}

void MsSplash::closeSplash()
{
    // A second call, such as a click after the timer fired, stops here.
    if (currentSplash != this) return;
    currentSplash = nullptr;
    timer_.stop();
    qApp->removeEventFilter(this);
    session_.end();
    hide();
    picture_ = QImage();
    // Deletion is deferred because the call may come from this object's own event handler.
    deleteLater();
}

void MsSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    timer_.start(milliseconds_, this);
    // A click on any of the program's windows is the splash's, as if it held the mouse; other
    // programs keep theirs.
    qApp->installEventFilter(this);
    session_.setWidget(this);
    session_.announce();
}

void MsSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
    // The thin border.
    painter.setPen(palette().color(QPalette::WindowText));
    // The outline is drawn one pixel beyond the rectangle's width and height, so without the
    // adjustment the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool MsSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    closeSplash();
    // The click is consumed, so the window under the mouse does not react to it.
    return true;
}

void MsSplash::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == timer_.timerId())
        closeSplash();
    else
        QWidget::timerEvent(event);
}

}  // namespace pim
