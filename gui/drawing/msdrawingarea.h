#pragma once

// The scrollable, zoomable window that diagrams and trees are drawn and edited on. It is at once
// a control with both scroll bars, a transfer source and destination, the window device its
// graphic objects draw through (the device's origin and zoom are the area's pan and scale) and a
// dialog element. It draws nothing itself: painting asks `redraw` for a world rectangle, and
// input arrives at `buttonEvent`, `motionEvent` and `keyEvent` as events in world coordinates.
//
// The device always has a painter: the area draws into a backing image of its client size,
// which is the window's content. Invalidated parts are redrawn into it (erased in the background
// colour, under a clip) before the next paint copies it out, or at once where a pan or a zoom
// needs it; a clipped drawing made outside a paint (an idle repaint) shows when its clip ends.
//
// Pixels and world: the client pixel (px, py) shows the world point ((px + originX) / zoom,
// (py + originY) / zoom); origins are whole pixels, rounded as every device rounds.

#include "graphics/events/graphicevent.h"
#include "graphics/devices/grdevicewindow.h"
#include "graphics/devices/grwdevice.h"
#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"
#include "gui/transfer/mstfrdestination.h"
#include "gui/transfer/mstfrsource.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>

namespace pim {

class MsDrAreaPopUpMenu;

class MsDrawingArea
    : public MsWidgetElement<QAbstractScrollArea, MsDlgElement, MsTfrSource, MsTfrDestination, GrWDevice>,
      public GrDeviceWindow {
public:
    // The timer of automatic scrolling during drags, and its period.
    static constexpr int autoScrollPeriod = 250;

    MsDrawingArea(MsGuiParent *parent, const String &name);
    // Unlinks the pop-up menu and revokes the drop target.
    ~MsDrawingArea() override;

    // The area's own type and the element part's types only.
    void *castTo(const std::type_info &type) override;

    // The visible size in whole pixels; 0 before the first size.
    float visibleWidth() const { return width_; }
    float visibleHeight() const { return height_; }
    int cursorKind() const { return cursorKind_; }
    int dragging() const { return dragging_; }
    int autoScrolled() const { return autoScrolled_; }
    int pointerInside() const { return pointerInside_; }
    // The keyboard focus policy: 1 "pointer", 0 "explicit".
    int focusFollowsPointer() const { return focusFollowsPointer_; }
    int ignoreNextLeftRelease() const { return ignoreNextLeftRelease_; }
    int ignoreButtonsOnNextMove() const { return ignoreButtonsOnNextMove_; }
    bool autoScrollRunning() const { return autoScrollTimer_.isActive(); }
    MsDrAreaPopUpMenu *popUpMenu() const { return popUpMenu_; }
    // The menu's own link; menus call it when they attach or go.
    void setPopUpMenu(MsDrAreaPopUpMenu *menu) { popUpMenu_ = menu; }

    // The visible size (w, h rounded), the surface size (unrounded), then the scroll bars.
    void setSize(float w, float h) override;
    virtual void setAreaForeground(const Color &color);
    // The erase colour of the window; nothing is repainted.
    virtual void setAreaBackground(const Color &color);
    Color areaForeground() const { return foreground(); }
    Color areaBackground() const;
    // Stores the policy and writes it to the configuration, unless it is the current one.
    virtual void setPointerFocus(int on);
    // Scrolls to the origin, rounded to a whole pixel, copying what stays visible; the scroll
    // bars are left to the caller. While drawing is suspended only the origin is stored.
    virtual void setPanX(float x);
    virtual void setPanY(float y);
    void setDrawingSize(float w, float h) override;
    // Zooms about the window centre. A zoom that is not a positive number is refused. This is
    // the area's zoom: the device scale factor of a window stays 1.
    virtual void setScale(float zoom);
    // Draws everything that lies in the world rectangle through the area's device.
    virtual void redraw(const FRectangle &area) = 0;
    // Page Up and Page Down scroll by 0.9 of the window (across with Control); releases and
    // other keys do nothing.
    virtual void keyEvent(KeyEvent &event);
    virtual void buttonEvent(ButtonEvent &event) {}
    virtual void motionEvent(MouseMoveEvent &event) {}
    MsTfrSource *transferSource() override { return this; }
    // For derived areas and their scripting layer; the toolkit never asks.
    virtual void *hookObject() { return nullptr; }
    virtual int hookValue() { return 0; }
    // A command of the pop-up menu: handed to the menu while it is linked.
    virtual void menuCommand(int id);
    // Called before the pop-up menu opens on a right press (a derived area selects what lies
    // under the pointer); 0 keeps the menu closed.
    virtual int preparePopUp() { return 1; }
    // The menu of a right press: preparePopUp, the application's idle tasks once (so the new
    // selection shows), then the menu at the press's point on the screen. Nothing without a menu;
    // a menu that goes meanwhile does not open.
    void showPopUpMenu();
    // Brings the application's main window to the front; the data is the derived area's.
    void dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y) override;

    // Graphic code that moves the device's origin or zoom scrolls or zooms the window.
    void setOriginX(float x) override { setPanX(x); }
    void setOriginY(float y) override { setPanY(y); }
    void setZoom(float zoom) override { setScale(zoom); }

    // Kind 0 leaves the cursor; a kind given before set-up shows at set-up.
    void setCursorKind(int kind);
    // A derived area starts (1) and ends (0) a drag: while a button is held it keeps the
    // pointer, and a pointer outside the window scrolls the drawing toward it at once and then
    // by the grid step on a timer.
    void setDragging(int on);
    // Clamps the origin to the drawing and sets both scroll bars.
    void updateScrollBars();
    // One step of automatic scrolling toward the pointer outside the window.
    void autoScrollStep();
    void registerDropTarget() { MsTfrDestination::registerDropTarget(viewport()); }
    void revokeDropTarget() { MsTfrDestination::revokeDropTarget(); }

    // The window of the device.
    void scrollContents(int dx, int dy) override;
    void invalidateArea(const QRect &area) override;
    void updateNow() override;
    void clipRectangle(const FRectangle &rectangle) override;
    void undoClip() override;

    // The backing image, for screenshots and tests.
    const QImage &contents() const { return backing_; }
    // The world rectangle of a rectangle of client pixels.
    FRectangle worldRectangle(const QRect &pixels) const;
    // The world point a point of the screen shows (a drop's point).
    FPoint worldPointOfScreen(int x, int y) const;
    // Redraws at once what the window shows.
    void redrawVisible() { redrawNow(visibleWorld()); }

    // Drawing held and let go again by scripts, nested: a let-go without its hold does nothing,
    // so it never lifts the area's own hold until it is set up.
    void blockOutput();
    void enableOutput();

protected:
    void setUpWindow() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    // Tab reaches the area as a character, never the focus chain.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void pan(bool across, float to);
    // Redraws the world rectangle into the backing image now, erased first.
    void redrawNow(const FRectangle &area);
    void redrawPending();
    void updateBar(bool across);
    // The pixel the motion stands for.
    QPoint followDrag(const QPoint &at, bool held);
    void giveButtonEvent(QMouseEvent *event, int kind, int extraModifier);
    void giveKeyEvent(QKeyEvent *event, int kind, int keyCode, int character);
    void resizeBacking();
    FRectangle visibleWorld() const;

    float width_ = 0;
    float height_ = 0;
    int cursorKind_ = 1;
    int dragging_ = 0;
    int autoScrolled_ = 0;
    int pointerInside_ = 1;
    int focusFollowsPointer_ = 0;
    int ignoreNextLeftRelease_ = 0;
    int ignoreButtonsOnNextMove_ = 0;
    MsDrAreaPopUpMenu *popUpMenu_ = nullptr;
    int outputBlocks_ = 0;
    QPoint pressPoint_;  // on the screen, of the last button press

    QColor background_ = Qt::white;
    QImage backing_;
    std::unique_ptr<QPainter> backingPainter_;
    // Invalidated and not yet redrawn into the backing image, in client pixels.
    QRegion pending_;
    QRect lastClip_;
    bool redrawing_ = false;
    bool settingBars_ = false;
    QBasicTimer autoScrollTimer_;
};

}  // namespace pim
