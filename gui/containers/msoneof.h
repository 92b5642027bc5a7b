#pragma once

// A container that puts all its children in one place and shows one of them: the child at the
// position currentOne. It is as large as its largest child, so switching never moves the
// layout around it. Any currentOne is stored, also one that names no child (then none shows).

#include "gui/kernel/dlglayout.h"
#include "gui/layout/mswidgetelement.h"

#include <QWidget>

namespace pim {

class MsOneOf : public MsWidgetContainer<QWidget> {
public:
    MsOneOf(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    int currentOne() const { return currentOne_; }
    void setCurrentOne(int index);

    void computeNaturalSize();
    void updateNaturalSize() override;
    void layoutChildren() override;

    // The largest slot (natural size plus both margins) of the items, each axis apart.
    static void naturalSizeFor(const DlgLayoutItem *items, int count, int &width, int &height);

protected:
    void setUpWindow() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeChildren(int width, int height, bool fill);
    void showOnlyCurrent();

    int currentOne_ = 0;
};

}  // namespace pim
