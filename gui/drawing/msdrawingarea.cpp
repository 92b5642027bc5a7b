/*
 * Shows a scrolled and zoomed world drawing: it is drawn into a backing image, and paintEvent
 * copies that image to the viewport. Areas to draw gather in pending_, and redrawPending clears
 * and redraws them unless the device is suspended, as it is from the constructor to setUpWindow
 * and between blockOutput and enableOutput. Panning moves the origin and the picture, and
 * updateScrollBars then holds the origin within the drawing and sets the bars to match. Qt's mouse
 * and key events become the toolkit's own events at world points, after clicks that merely
 * activate the window are filtered out.
 */
#include "gui/drawing/msdrawingarea.h"

#include "foundation/configuration/q5environment.h"
#include "graphics/attributes/qtcolor.h"
#include "graphics/events/qtkeymap.h"
#include "gui/kernel/cursorkinds.h"
#include "gui/kernel/msguiapplication.h"
#include "gui/kernel/msmainwindow.h"
#include "gui/menus/msdrareapopupmenu.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace pim {

namespace {

const char focusPolicyVariable[] = "Q5_keyboardfocuspolicy";

// Mouse events carry shift, control and the buttons held, never alt.
int mouseModifiers(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    int modifiers = 0;
    if (keys & Qt::ShiftModifier) modifiers |= ShiftModifier;
    if (keys & Qt::ControlModifier) modifiers |= ControlModifier;
    if (buttons & Qt::LeftButton) modifiers |= LeftButtonHeld;
    if (buttons & Qt::MiddleButton) modifiers |= MiddleButtonHeld;
    if (buttons & Qt::RightButton) modifiers |= RightButtonHeld;
    return modifiers;
}

int keyModifiers(Qt::KeyboardModifiers keys)
{
    int modifiers = 0;
    if (keys & Qt::ShiftModifier) modifiers |= ShiftModifier;
    if (keys & Qt::ControlModifier) modifiers |= ControlModifier;
    if (keys & Qt::AltModifier) modifiers |= AltModifier;
    return modifiers;
}

// The characters a key press types: Control with a letter types its control character whatever
// text the window system gives.
std::vector<char32_t> typedCharacters(const QKeyEvent *event)
{
    Qt::KeyboardModifiers keys = event->modifiers();
    // Control with C gives 3. Control together with Alt is left to the event's text, because some
    // keyboards type ordinary characters that way.
    if ((keys & Qt::ControlModifier) && !(keys & Qt::AltModifier) && event->key() >= Qt::Key_A &&
        event->key() <= Qt::Key_Z)
        return {char32_t(event->key() - Qt::Key_A + 1)};
    // Whole code points, so a character that takes two UTF-16 units gives one event; a key without
    // text gives none.
    QList<uint> text = event->text().toUcs4();
    return std::vector<char32_t>(text.begin(), text.end());
}

struct ButtonKinds {
    Qt::MouseButton button;
    // The first three are event kinds; held is the modifier bit that a press adds for its own
    // button.
    int press, release, doubleClick, held;
};

const ButtonKinds buttonKinds[] = {
    {Qt::LeftButton, LeftButtonPress, LeftButtonRelease, LeftButtonDoubleClick, LeftButtonHeld},
    {Qt::MiddleButton, MiddleButtonPress, MiddleButtonRelease, MiddleButtonDoubleClick, MiddleButtonHeld},
    {Qt::RightButton, RightButtonPress, RightButtonRelease, RightButtonDoubleClick, RightButtonHeld},
};

// Null for other buttons, such as the side buttons, whose events the callers drop.
const ButtonKinds *kindsOf(Qt::MouseButton button)
{
    for (const ButtonKinds &kinds : buttonKinds)
        if (kinds.button == button) return &kinds;
    return nullptr;
}

}  // namespace

MsDrawingArea::MsDrawingArea(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
{
    setFocusPolicy(Qt::StrongFocus);
    // With both bars always on, a change of their ranges cannot change the viewport's size and so
    // cause another resize.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, Qt reports moves only while a button is held.
    viewport()->setMouseTracking(true);
    // paintEvent covers what it is asked for with the image, so Qt need not erase the background
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setForeground(Color(0, 0, 0));
    // Nothing is drawn until the window is set up.
    suspendDrawing();
    setStretchFactors(10, 10, 10, 10);
    Q5Var *policy = Q5Environment::current()->find(focusPolicyVariable);
    // A missing variable or a value other than "pointer" means that the focus does not follow the
    // pointer.
    focusFollowsPointer_ = policy && policy->value() == "pointer";
    hide();
}

MsDrawingArea::~MsDrawingArea()
{
    if (popUpMenu_) popUpMenu_->forgetOwner();
    revokeDropTarget();
    setWindow(nullptr);
    // The device base outlives the painter, a member of this class, so its pointer is cleared
    // first.
    setDC(nullptr);
}

void *MsDrawingArea::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDrawingArea, MsDlgElement>(this, type);
}

void MsDrawingArea::setUpWindow()
{
    MsDlgElement::setUpWindow();
    // Sizes given before set-up were only stored; they are applied here.
    MsDlgElement::setSize(roundToPixel(width_), roundToPixel(height_));
    setWindow(this);
    // Before resumeDrawing, so that the first drawing finds a painter and an image.
    resizeBacking();
    resumeDrawing();
    registerDropTarget();
    setCursorKind(cursorKind_);
}

void MsDrawingArea::resizeBacking()
{
    // A painter needs pixels: an area not yet laid out draws into one.
    QSize size = viewport()->size().expandedTo(QSize(1, 1));
    // The same size keeps the image and what is drawn on it.
    if (backingPainter_ && backing_.size() == size) return;
    // The painter has to finish before the image it paints on is replaced.
    if (backingPainter_) backingPainter_->end();
    backing_ = QImage(size, QImage::Format_RGB32);
    backing_.fill(background_);
    if (!backingPainter_) backingPainter_ = std::make_unique<QPainter>();
    backingPainter_->begin(&backing_);
    setDC(backingPainter_.get());
    // begin resets the painter's pen, font, clip and other state, so the device sets its own
    // again.
    initDC();
    pending_ = QRegion(backing_.rect());
}

// The origin is in pixels, not in world units. At scale 2 and origin 100, pixel 50 is world (50 +
// 100) / 2 = 75, and 40 pixels are 20 units wide.
FRectangle MsDrawingArea::worldRectangle(const QRect &pixels) const
{
    float ps = pixelScale();
    return FRectangle(FPoint((pixels.left() + originX()) / ps, (pixels.top() + originY()) / ps), pixels.width() / ps,
                      pixels.height() / ps);
}

FPoint MsDrawingArea::worldPointOfScreen(int x, int y) const
{
    QPoint client = viewport()->mapFromGlobal(QPoint(x, y));
    return worldPoint(client.x(), client.y());
}

FRectangle MsDrawingArea::visibleWorld() const
{
    float ps = pixelScale();
    return FRectangle(FPoint(originX() / ps, originY() / ps), width_ / ps, height_ / ps);
}

// Sizes

void MsDrawingArea::setSize(float w, float h)
{
    width_ = float(roundToPixel(w));
    height_ = float(roundToPixel(h));
    GrDevice::setSize(w, h);
    // Before set-up the size is only stored.
    if (isSetUp()) updateScrollBars();
}

void MsDrawingArea::setDrawingSize(float w, float h)
{
    GrDevice::setDrawingSize(w, h);
    if (isSetUp()) updateScrollBars();
}

void MsDrawingArea::resizeEvent(QResizeEvent *)
{
    // The area's own resizes and its viewport's both arrive here: the viewport's size counts.
    if (isSetUp()) resizeBacking();
    setSize(float(viewport()->width()), float(viewport()->height()));
}

// Colours, focus policy, cursors, menu, arrived data

void MsDrawingArea::setAreaForeground(const Color &color)
{
    setForeground(color);
}

// A named colour gives its real components, as the window device draws it.
void MsDrawingArea::setAreaBackground(const Color &color)
{
    // Only stored: what is on the screen takes the colour when it is next redrawn.
    background_ = toQColor(color);
}

Color MsDrawingArea::areaBackground() const
{
    return Color(background_.red(), background_.green(), background_.blue());
}

void MsDrawingArea::setPointerFocus(int on)
{
    if (on == focusFollowsPointer_) return;
    focusFollowsPointer_ = on;
    // Written to the environment as well, where the constructors of later areas read it.
    Q5Environment::current()->set(focusPolicyVariable, on ? "pointer" : "explicit", Q5Var::PW);
}

void MsDrawingArea::setCursorKind(int kind)
{
    cursorKind_ = kind;
    // Kind 0 is remembered but leaves the viewport's cursor alone. A kind chosen before set-up is
    // applied when setUpWindow calls again.
    if (!isSetUp() || kind == 0) return;
    viewport()->setCursor(CursorKinds::cursor(kind));
}

void MsDrawingArea::menuCommand(int id)
{
    if (popUpMenu_) popUpMenu_->commandChosen(unsigned(id));
}

// Each step may run scripts that delete the menu: it is asked for again after each.
void MsDrawingArea::showPopUpMenu()
{
    if (!popUpMenu_ || preparePopUp() == 0 || !popUpMenu_) return;
    if (MsGuiApplication *application = MsGuiApplication::current()) application->runTasks();
    if (popUpMenu_) popUpMenu_->popUp(pressPoint_);
}

void MsDrawingArea::blockOutput()
{
    ++outputBlocks_;
    suspendDrawing();
}

void MsDrawingArea::enableOutput()
{
    // An unmatched call does nothing; otherwise it would undo a suspension made elsewhere, such as
    // the constructor's.
    if (outputBlocks_ == 0) return;
    --outputBlocks_;
    resumeDrawing();
}

void MsDrawingArea::dataArrived(MsTfrFormat &, const String &, int, int, int)
{
    MsGuiApplication *application = MsGuiApplication::current();
    MsMainWindow *mainWindow = application ? application->mainWindow() : nullptr;
    if (!mainWindow) return;
    if (mainWindow->isMinimized()) mainWindow->showNormal();
    mainWindow->raise();
    mainWindow->activateWindow();
}

// Scroll bars, panning, zooming

void MsDrawingArea::updateBar(bool across)
{
    float origin = across ? originX() : originY();
    float drawing = across ? drawingWidth() : drawingHeight();
    // With origin 500, a drawing of 400 units at scale 2 and a window of 400 pixels, max is 800
    // and page 400. Position 500 would show 100 pixels past the end, so it becomes 400, the origin
    // is panned there and the bar runs from 0 to 400. A drawing smaller than the window gives
    // position 0 and an empty range.
    int pos = std::max(roundToPixel(origin), 0);
    int max = roundToPixel(double(drawing) * pixelScale());
    int page = std::min(roundToPixel(across ? width_ : height_), max);
    if (pos + page > max) pos = max - page;
    if (pos != roundToPixel(origin)) across ? setPanX(float(pos)) : setPanY(float(pos));
    // The bar's positions run from 0 to max - page; its page is one pixel more than the window.
    QScrollBar *bar = across ? horizontalScrollBar() : verticalScrollBar();
    // Setting the range or value makes Qt call scrollContentsBy, which would pan once more; the
    // flag stops it.
    settingBars_ = true;
    bar->setRange(0, std::max(max - page, 0));
    bar->setPageStep(std::max(page + 1, 0));
    bar->setSingleStep(gridDelta());
    bar->setValue(pos);
    settingBars_ = false;
}

void MsDrawingArea::updateScrollBars()
{
    updateBar(true);
    updateBar(false);
}

void MsDrawingArea::scrollContentsBy(int dx, int dy)
{
    if (settingBars_) return;
    // The distances only tell which bar moved; the new origin is the bar's value.
    if (dx) setPanX(float(horizontalScrollBar()->value()));
    if (dy) setPanY(float(verticalScrollBar()->value()));
}

void MsDrawingArea::setPanX(float x)
{
    pan(true, x);
}

void MsDrawingArea::setPanY(float y)
{
    pan(false, y);
}

void MsDrawingArea::pan(bool across, float to)
{
    // Whole pixels, so that the picture on the image can be moved without resampling.
    float n = float(roundToPixel(to));
    float old = across ? originX() : originY();
    auto store = [&](float origin) { across ? GrDevice::setOriginX(origin) : GrDevice::setOriginY(origin); };
    // While suspended only the origin changes; the caller redraws afterwards, as setScale does.
    if (isSuspended()) {
        store(n);
        return;
    }
    float d = n - old;
    if (std::fabs(d) < 0.0001f) return;
    float ps = pixelScale();
    float extent = across ? width_ : height_;
    store(n);
    // Nothing that was visible stays visible, so there is nothing to move.
    if (std::fabs(d) >= extent) {
        redrawNow(visibleWorld());
        return;
    }
    // What stays visible moves by -d pixels; the uncovered strip is drawn with the new origin.
    float other = (across ? originY() : originX()) / ps;
    float otherExtent = (across ? height_ : width_) / ps;
    // At scale 1 and extent 400, going from 100 to 130 moves the part that starts at 130, 370
    // long, to 100. Going back from 130 to 100 moves the part that starts at 130, also 370 long,
    // to 160.
    float keptFrom = (d > 0 ? n : old) / ps;
    float movedTo = (d > 0 ? old : old - d) / ps;
    float kept = (extent - std::fabs(d)) / ps;
    FRectangle part = across ? FRectangle(FPoint(keptFrom, other), kept, otherExtent)
                             : FRectangle(FPoint(other, keptFrom), otherExtent, kept);
    FPoint point = across ? FPoint(movedTo, other) : FPoint(other, movedTo);
    scrollWindow(part, point);
}

void MsDrawingArea::setScale(float zoom)
{
    // Written as a negation so that a value that is not a number is refused too.
    if (!(zoom > 0) || !std::isfinite(zoom)) return;
    float old = pixelScale();
    GrDevice::setZoom(zoom);
    float now = pixelScale();
    // Suspended, so that the two pans and the bars only store origins and the drawing is done
    // once, at the end.
    suspendDrawing();
    // Keeps the world point in the middle of the window. With width 400 and origin 100, going from
    // scale 1 to 2, the middle is world 300, which is pixel 600 now, so the origin becomes 400.
    setPanX(((width_ / 2 + originX()) / old) * now - width_ / 2);
    setPanY(((height_ / 2 + originY()) / old) * now - height_ / 2);
    updateScrollBars();
    resumeDrawing();
    redrawNow(visibleWorld());
}

// The window of the device: the backing image and its copy on the screen

void MsDrawingArea::scrollContents(int dx, int dy)
{
    if (!backingPainter_) return;
    // A separate copy, because the painter draws on the backing image itself.
    QImage moved = backing_.copy();
    QPainter *painter = backingPainter_.get();
    painter->save();
    // A clip or composition mode left by the drawing would otherwise hold back part of the move;
    // restore brings both back.
    painter->setClipping(false);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(dx, dy, moved);
    painter->restore();
    QRect all = backing_.rect();
    // Areas still waiting move along with the picture; the uncovered strip joins them and what
    // left the image is dropped. With width 400 and dx -30, the strip is pixels 370 to 399.
    pending_.translate(dx, dy);
    pending_ += QRegion(all) - QRegion(all.translated(dx, dy));
    pending_ &= QRegion(all);
    viewport()->update();
}

void MsDrawingArea::invalidateArea(const QRect &area)
{
    pending_ += area & backing_.rect();
    viewport()->update(area);
}

void MsDrawingArea::updateNow()
{
    redrawPending();
}

void MsDrawingArea::redrawNow(const FRectangle &area)
{
    invalidate(area);
    redrawPending();
}

void MsDrawingArea::redrawPending()
{
    // The last test keeps a redraw that asks for an update from starting a second one inside
    // itself.
    if (pending_.isEmpty() || isSuspended() || !backingPainter_ || redrawing_) return;
    QRegion region = pending_;
    // Emptied before drawing, so that areas invalidated by redraw wait for the next pass and are
    // not lost.
    pending_ = QRegion();
    redrawing_ = true;
    for (const QRect &pixels : region) {
        FRectangle area = worldRectangle(pixels);
        // The base's clip is called directly, past this class's override, so that lastClip_ keeps
        // the area of drawing done outside a redraw.
        GrWDevice::clipRectangle(area);
        backingPainter_->fillRect(pixels, background_);
        redraw(area);
        GrWDevice::undoClip();
    }
    redrawing_ = false;
    viewport()->update(region);
}

void MsDrawingArea::clipRectangle(const FRectangle &rectangle)
{
    GrWDevice::clipRectangle(rectangle);
    // One pixel more at the right and bottom, so that the copy to the screen also covers the edge.
    lastClip_ = deviceRectangle(rectangle).adjusted(0, 0, 1, 1);
}

void MsDrawingArea::undoClip()
{
    GrWDevice::undoClip();
    // Drawing outside redrawPending reaches only the image; the end of its clip asks for the copy
    // to the screen. During a redraw, redrawPending asks for the whole region itself.
    if (!redrawing_ && isSetUp()) viewport()->update(lastClip_);
}

void MsDrawingArea::paintEvent(QPaintEvent *event)
{
    // Brings the image up to date before it is copied.
    redrawPending();
    QPainter screen(viewport());
    screen.drawImage(event->rect(), backing_, event->rect());
}

// Mouse input

void MsDrawingArea::giveButtonEvent(QMouseEvent *event, int kind, int extraModifier)
{
    QPoint at = event->position().toPoint();
    // Kept in screen coordinates, where showPopUpMenu opens the menu, and stored before
    // buttonEvent, whose handler may ask for it.
    if (event->type() == QEvent::MouseButtonPress) pressPoint_ = event->globalPosition().toPoint();
    ButtonEvent button(kind, extraModifier | mouseModifiers(event->modifiers(), event->buttons()),
                       worldPoint(at.x(), at.y()));
    buttonEvent(button);
}

void MsDrawingArea::mousePressEvent(QMouseEvent *event)
{
    const ButtonKinds *kinds = kindsOf(event->button());
    if (!kinds) return;
    // The click that activates the window is the window's: it gives no button events.
    if (!isActiveWindow()) {
        activateWindow();
        setFocus(Qt::MouseFocusReason);
        // The release of this click is dropped too, and the next move does not show its button as
        // held.
        ignoreNextLeftRelease_ = 1;
        ignoreButtonsOnNextMove_ = 1;
        return;
    }
    if (kinds->button == Qt::LeftButton) {
        if (!hasFocus()) setFocus(Qt::MouseFocusReason);
        // Cleared after setFocus, whose focusInEvent sets both flags: in the other order the
        // release of this very click would be dropped.
        ignoreButtonsOnNextMove_ = 0;
        ignoreNextLeftRelease_ = 0;
    }
    giveButtonEvent(event, kinds->press, kinds->held);
}

void MsDrawingArea::mouseReleaseEvent(QMouseEvent *event)
{
    const ButtonKinds *kinds = kindsOf(event->button());
    if (!kinds) return;
    if (kinds->button == Qt::LeftButton && ignoreNextLeftRelease_) {
        ignoreNextLeftRelease_ = 0;
        ignoreButtonsOnNextMove_ = 0;
        return;
    }
    giveButtonEvent(event, kinds->release, 0);
}

void MsDrawingArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this event in place of the second press, so a double click gives press, release,
    // double click, release.
    if (const ButtonKinds *kinds = kindsOf(event->button())) giveButtonEvent(event, kinds->doubleClick, 0);
}

void MsDrawingArea::mouseMoveEvent(QMouseEvent *event)
{
    int modifiers = mouseModifiers(event->modifiers(), event->buttons());
    // The flag waits for a move with some modifier; shift and control are cleared along with the
    // buttons.
    if (ignoreButtonsOnNextMove_ && modifiers != 0) {
        ignoreButtonsOnNextMove_ = 0;
        modifiers = 0;
    }
    QPoint at = event->position().toPoint();
    if (dragging_) at = followDrag(at, event->buttons() != Qt::NoButton);
    MouseMoveEvent motion(PointerMotion, modifiers, worldPoint(at.x(), at.y()));
    motionEvent(motion);
}

// Only a drag with a button held keeps the pointer and scrolls: a command that waits for clicks
// (a connector being drawn) leaves the pointer to the window's other controls, whose clicks are
// theirs, and a pointer that leaves the area to reach them scrolls nothing. A drag past the
// window's edge scrolls the drawing by what the pointer passed it and goes on at the edge: what it
// carries reaches the world point under the pointer as the drawing stood, and is in view.
QPoint MsDrawingArea::followDrag(const QPoint &at, bool held)
{
    QWidget *grabber = QWidget::mouseGrabber();
    if (held && grabber != viewport()) viewport()->grabMouse();
    if (!held && grabber == viewport()) viewport()->releaseMouse();
    // Without a button held the pointer counts as inside wherever it is, which also stops the
    // timer.
    const bool inside = !held || viewport()->rect().contains(at);
    // The timer starts and stops only on the change between inside and outside, so further moves
    // outside do not restart its period.
    if (inside && !pointerInside_) {
        pointerInside_ = 1;
        autoScrollTimer_.stop();
    } else if (!inside && pointerInside_) {
        pointerInside_ = 0;
        autoScrolled_ = 1;
        autoScrollTimer_.start(autoScrollPeriod, this);
    }
    if (inside) return at;
    const int right = std::max(roundToPixel(width_) - 1, 0), bottom = std::max(roundToPixel(height_) - 1, 0);
    const QPoint edge(std::clamp(at.x(), 0, right), std::clamp(at.y(), 0, bottom));
    // With width 400, a pointer at 430 is held at 399 and the origin grows by 31, so pixel 399 now
    // shows the world point that 430 stood for. Near the drawing's end updateScrollBars may pull
    // the origin back.
    if (at.x() != edge.x()) setPanX(originX() + float(at.x() - edge.x()));
    if (at.y() != edge.y()) setPanY(originY() + float(at.y() - edge.y()));
    updateScrollBars();
    return edge;
}

void MsDrawingArea::setDragging(int on)
{
    if (on) {
        // A drag starts as if inside, so that its first point outside starts the timer.
        pointerInside_ = 1;
    } else {
        if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
        autoScrollTimer_.stop();
        if (dragging_) autoScrolled_ = 0;
    }
    dragging_ = on;
}

void MsDrawingArea::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == autoScrollTimer_.timerId())
        autoScrollStep();
    else
        QAbstractScrollArea::timerEvent(event);
}

// A pointer resting outside sends no moves, so each tick reads the cursor's place itself and pans
// one grid step on each axis that it has passed.
void MsDrawingArea::autoScrollStep()
{
    QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    float step = float(gridDelta());
    if (at.x() < 0)
        setPanX(originX() - step);
    else if (at.x() > width_)
        setPanX(originX() + step);
    if (at.y() < 0)
        setPanY(originY() - step);
    else if (at.y() > height_)
        setPanY(originY() + step);
    updateScrollBars();
}

// Keys and characters

void MsDrawingArea::giveKeyEvent(QKeyEvent *event, int kind, int keyCode, int character)
{
    // Qt's key events carry no position, so the cursor's place is asked for.
    QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    KeyEvent key(kind, keyModifiers(event->modifiers()), worldPoint(at.x(), at.y()), keyCode, character);
    keyEvent(key);
}

void MsDrawingArea::keyPressEvent(QKeyEvent *event)
{
    int keyCode = KeyEvent::keyCodeOfVirtualKey(QtKeyMap::virtualKey(event->key()));
    // Keys with a code of their own give one event; for the others each typed character gives one.
    if (keyCode >= 0) {
        giveKeyEvent(event, KeyPress, keyCode, 0);
        return;
    }
    for (char32_t character : typedCharacters(event)) {
        int typedCode = KeyEvent::keyCodeOfCharacter(int(character));
        // The character is passed on only when it has no key code of its own; otherwise it is 0.
        giveKeyEvent(event, KeyPress, typedCode, typedCode == CharacterKey ? int(character) : 0);
    }
}

void MsDrawingArea::keyReleaseEvent(QKeyEvent *event)
{
    // Held keys repeat their press only, as the keys' own messages do.
    if (event->isAutoRepeat()) return;
    int keyCode = KeyEvent::keyCodeOfVirtualKey(QtKeyMap::virtualKey(event->key()));
    // Keys known only by their characters give a press but no release.
    if (keyCode >= 0) giveKeyEvent(event, KeyRelease, keyCode, 0);
}

void MsDrawingArea::keyEvent(KeyEvent &event)
{
    if (event.kind == KeyRelease) return;
    float sign;
    if (event.keyCode == PageUpKey)
        sign = -1.0f;
    else if (event.keyCode == PageDownKey)
        sign = 1.0f;
    else
        return;
    // Nine tenths of the window: with a height of 400 a page moves 360 pixels and 40 stay in view.
    // updateScrollBars then takes back what goes past the drawing's ends.
    if (event.hasModifier(ControlModifier))
        setPanX(originX() + sign * (0.9f * width_));
    else
        setPanY(originY() + sign * (0.9f * height_));
    updateScrollBars();
}

void MsDrawingArea::focusInEvent(QFocusEvent *event)
{
    // The click that brings the focus is not meant for the drawing: its left release and the
    // buttons of the next move are ignored. In a window already active, mousePressEvent clears
    // both again.
    ignoreButtonsOnNextMove_ = 1;
    ignoreNextLeftRelease_ = 1;
    QAbstractScrollArea::focusInEvent(event);
}

}  // namespace pim
