/*
 * Plays a whole drag as three synchronous events, so the QMimeData, owned here, outlives every
 * handler that sees it. The result tells only that the source had data, not that the target took
 * it.
 */
#include "gui/transfer/dragsimulation.h"

#include "gui/transfer/mstfrdestination.h"
#include "gui/transfer/mstfrsource.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <memory>

namespace pim {

bool DragSimulation::dropAt(MsTfrSource &source, MsTfrDestination *ownDestination, QWidget *target, const QPoint &point)
{
    std::unique_ptr<MsDataObject> dataObject = source.createDataObject();
    if (!dataObject) return false;
    std::unique_ptr<QMimeData> data(dataObject->makeMimeData());
    // Set before the first event and reset after the drop, because a drop target reads the flag
    // while it handles the drop.
    if (ownDestination) ownDestination->setDragStartedHere(1);
    Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(point, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(point, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    if (ownDestination) ownDestination->setDragStartedHere(0);
    return true;
}

}  // namespace pim
