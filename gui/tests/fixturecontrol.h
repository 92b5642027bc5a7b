#pragma once

// A test-only control: a one-line text field that takes the focus by Tab, shows its name,
// reports its size hint as its natural size when set up and calls activated on Return.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QLineEdit>

namespace pim {

class FixtureControl : public MsWidgetElement<QLineEdit> {
public:
    FixtureControl(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMargins(3, 3);
        handleTabKeys(this);
        QObject::connect(this, &QLineEdit::returnPressed, this, [this] { activated(); });
    }

    void *castTo(const std::type_info &type) override { return castToSelfOr<FixtureControl, MsDlgElement>(this, type); }

    virtual void activated() {}

protected:
    void setUpWindow() override
    {
        setText(QString::fromUtf8(name().text()));
        QSize hint = sizeHint();
        setSize(hint.width(), hint.height());
        MsDlgElement::setUpWindow();
    }
};

}  // namespace pim
