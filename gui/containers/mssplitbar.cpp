/*
 * Turns a mouse drag into one move request to the splitter. A press records the grab point, moves
 * shift a rubber band, and the release passes the distance to moveBar. The bar itself stays put
 * until the splitter lays out again, so positions in the bar's own coordinates remain comparable
 * throughout the drag.
 */
#include "gui/containers/mssplitbar.h"

#include "gui/containers/mssplitter.h"
#include "gui/kernel/guimetrics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QStyle>
#include <QStyleOption>

namespace pim {

MsSplitBar::MsSplitBar(MsSplitter *splitter) : QWidget(splitter), splitter_(splitter)
{
    setFocusPolicy(Qt::ClickFocus);
}

MsSplitBar::~MsSplitBar()
{
    // Takes the bar off the splitter's list; a splitter that is itself being destroyed has cleared
    // the link first.
    if (splitter_) splitter_->removeBar(this);
}

void MsSplitBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !splitter_) return QWidget::mousePressEvent(event);
    dragging_ = true;
    grabPoint_ = event->position().toPoint();
    setFocus();
    // Made at the first drag and reused; as a child of the splitter it is deleted with it.
    if (!feedback_) feedback_ = new QRubberBand(QRubberBand::Line, splitter_);
    showFeedback(grabPoint_);
}

void MsSplitBar::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging_) showFeedback(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void MsSplitBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    if (feedback_) feedback_->hide();
    // The distance is not limited here; moveBar clamps it to the neighbours' sizes.
    QPoint moved = event->position().toPoint() - grabPoint_;
    if (splitter_) splitter_->moveBar(this, moved.x(), moved.y());
}

void MsSplitBar::showFeedback(QPoint at)
{
    // The bar itself, moved to where the pointer would put it, inside the splitter.
    QPoint inSplitter = mapTo(splitter_, at);
    int thickness = splitter_->barThickness();
    QRect place = geometry();
    if (splitter_->sideBySide()) {
        // The pointer is clamped, then the grab offset is taken off: in a splitter 200 wide with
        // bars of 3, a pointer at 250 becomes 197, and a grab at 1 puts the band at 196.
        int x = MsSplitter::clampFeedback(inSplitter.x(), splitter_->width(), thickness);
        place.moveLeft(x - grabPoint_.x());
    } else {
        int y = MsSplitter::clampFeedback(inSplitter.y(), splitter_->height(), thickness);
        place.moveTop(y - grabPoint_.y());
    }
    feedback_->setGeometry(place);
    feedback_->show();
    feedback_->raise();
}

void MsSplitBar::paintEvent(QPaintEvent *)
{
    // The style's splitter handle, so the user sees where to drag.
    QPainter painter(this);
    painter.fillRect(rect(), GuiMetrics::buttonFace());
    QStyleOption option;
    option.initFrom(this);
    if (splitter_ && splitter_->sideBySide()) option.state |= QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

}  // namespace pim
