#pragma once

// One bar of a splitter. Dragging it with the left button shows where it would go (a rubber
// band over the splitter, never closer than the bar thickness to its edges); releasing the
// button hands the whole movement to the splitter.

#include "gui/containers/mssplitter.h"

#include <QPoint>
#include <QWidget>

class QRubberBand;

namespace pim {

class MsSplitBar : public QWidget {
public:
    explicit MsSplitBar(MsSplitter *splitter);
    ~MsSplitBar() override;

    void clearSplitter() { splitter_ = nullptr; }
    bool isDragging() const { return dragging_; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showFeedback(QPoint at);

    MsSplitter *splitter_;
    bool dragging_ = false;
    QPoint grabPoint_;
    QRubberBand *feedback_ = nullptr;
};

}  // namespace pim
