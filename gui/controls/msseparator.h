#pragma once

// An etched line between elements: a shadow line and a highlight line across the middle of its
// slot, horizontal or vertical. It neither grows nor shrinks; a filled column (or row)
// stretches it across.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QWidget>

namespace pim {

class MsSeparator : public MsWidgetElement<QWidget> {
public:
    enum class Direction { Horizontal, Vertical };

    MsSeparator(MsGuiParent *parent, const String &name, Direction direction);

    void *castTo(const std::type_info &type) override;

    Direction direction() const { return direction_; }

protected:
    void setUpWindow() override;
    void paintEvent(QPaintEvent *event) override;

private:
    Direction direction_;
};

class MsHorSeparator : public MsSeparator {
public:
    MsHorSeparator(MsGuiParent *parent, const String &name) : MsSeparator(parent, name, Direction::Horizontal) {}
};

class MsVerSeparator : public MsSeparator {
public:
    MsVerSeparator(MsGuiParent *parent, const String &name) : MsSeparator(parent, name, Direction::Vertical) {}
};

}  // namespace pim
