/*
 * Filters the events of one registered window and passes its drags on to the destination. Entering
 * decides the effect and lends the destination the dragged data; moves repeat that effect. Leaving
 * or dropping takes the data away again.
 */
#include "gui/transfer/msdroptarget.h"

#include "gui/transfer/mstfrdestination.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

namespace pim {

void MsDropTarget::registerWith(QWidget *window)
{
    revoke();
    window_ = window;
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

void MsDropTarget::revoke()
{
    // The QPointer is null if the window was destroyed in the meantime; the destination's data
    // pointer is cleared in either case.
    if (window_) {
        window_->removeEventFilter(this);
        window_->setAcceptDrops(false);
    }
    window_ = nullptr;
    destination_->clearDataObject();
}

bool MsDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_) return false;
    switch (event->type()) {
        // Returning true ends the handling here, so the window's own drag handlers do not see the
        // event.
        case QEvent::DragEnter: dragEnter(static_cast<QDragEnterEvent *>(event)); return true;
        case QEvent::DragMove: dragMove(static_cast<QDragMoveEvent *>(event)); return true;
        case QEvent::DragLeave: dragLeave(); return true;
        case QEvent::Drop: drop(static_cast<QDropEvent *>(event)); return true;
        default: return false;
    }
}

QPoint MsDropTarget::screenPoint(const QDropEvent *event) const
{
    // Qt gives the position relative to the window, while the destination expects screen pixels.
    return window_->mapToGlobal(event->position().toPoint());
}

// Qt sends no further events of a drag whose enter was ignored, which is the effect "none".
void MsDropTarget::dragEnter(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && destination_->acceptedFormat(*data))
        effect_ = event->modifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction;
    else
        effect_ = Qt::IgnoreAction;
    event->setDropAction(effect_);
    event->setAccepted(effect_ != Qt::IgnoreAction);
    // Set before the destination's dragEnter, so that an override can already look at the data.
    destination_->setDataObject(data);
    destination_->dragEnter(screenPoint(event));
}

void MsDropTarget::dragMove(QDragMoveEvent *event)
{
    event->setDropAction(effect_);
    event->setAccepted(effect_ != Qt::IgnoreAction);
    destination_->dragOver(screenPoint(event));
}

void MsDropTarget::dragLeave()
{
    destination_->dragLeave();
    destination_->clearDataObject();
}

void MsDropTarget::drop(QDropEvent *event)
{
    event->setDropAction(Qt::IgnoreAction);
    if (!destination_->dataObject() || !event->mimeData()) {
        event->ignore();
        return;
    }
    // From here dataObject() is null, also while dataArrived runs; the data reaches takeData from
    // the event instead.
    destination_->clearDataObject();
    event->accept();
    QPoint point = screenPoint(event);
    // This can still yield 0 for an accepted drag: entering checks only the MIME type, but a
    // uri-list without local files is passed over here.
    if (destination_->takeData(*event->mimeData(), destination_->dragStartedHere(), point.x(), point.y()))
        destination_->dragLeave();
}

}  // namespace pim
