#pragma once

// What rows and columns share: a widget of their own in which the children are placed one
// after another along the main axis, from their natural sizes, margins, factors and
// justification, and placed again whenever the widget's size changes, so that nested rows and
// columns follow down the nesting.

#include "gui/kernel/dlglayout.h"
#include "gui/layout/mswidgetelement.h"

#include <QWidget>

namespace pim {

class MsDlgBox : public MsWidgetContainer<QWidget> {
public:
    MsDlgBox(MsGuiParent *parent, const String &name, DlgLayout::Axis axis);

    void *castTo(const std::type_info &type) override;

    void layoutChildren() override;
    void updateNaturalSize() override;
    // The natural size from the children; a changed size marks this container's parent.
    void computeNaturalSize();

    bool sizeEqual() const { return layout_.sizeEqual; }
    void setSizeEqual(bool equal) { layout_.sizeEqual = equal; }
    int spaceType() const { return layout_.spaceType; }
    void setSpaceType(int type) { layout_.spaceType = type; }
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    const DlgLayout &lineLayout() const { return layout_; }

protected:
    void setUpWindow() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    DlgLayout layout_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
};

}  // namespace pim
