#pragma once

// The drop target of a transfer destination: it watches the drag events of the window the
// destination registered it with. A drag is accepted when the data carries one of the
// destination's formats; the effect, move or (with Control held on entering) copy, is fixed for
// the whole drag. A drop hands the data to the destination and always reports no effect to the
// source, so that a moving source keeps its data.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

namespace pim {

class MsTfrDestination;

class MsDropTarget : public QObject {
public:
    explicit MsDropTarget(MsTfrDestination *destination) : destination_(destination) {}

    // The window accepts drops, and its drag events come here; a window registered before is
    // revoked first.
    void registerWith(QWidget *window);
    void revoke();
    QWidget *window() const { return window_; }
    // The effect decided when the current drag entered.
    Qt::DropAction effect() const { return effect_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dragEnter(QDragEnterEvent *event);
    void dragMove(QDragMoveEvent *event);
    void dragLeave();
    void drop(QDropEvent *event);
    QPoint screenPoint(const QDropEvent *event) const;

    MsTfrDestination *destination_;
    QPointer<QWidget> window_;
    Qt::DropAction effect_ = Qt::IgnoreAction;
};

}  // namespace pim
