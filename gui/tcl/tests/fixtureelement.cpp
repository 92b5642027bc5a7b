#include "gui/tcl/tests/fixtureelement.h"

#include "gui/msguiparent.h"

namespace pim {

FixtureControl::FixtureControl(MsGuiParent *parent, const String &name)
    : QLineEdit(parent->window()), MsDlgElement(parent, name, this)
{
    setFocusPolicy(Qt::StrongFocus);
    handleTabKeys(this);
    QObject::connect(this, &QLineEdit::returnPressed, this, [this] { activated(); });
}

void FixtureControl::setUpWindow()
{
    setText(QString::fromUtf8(name().text()));
    QSize hint = sizeHint();
    setSize(hint.width(), hint.height());
    MsDlgElement::setUpWindow();
}

void TclFixtureElement::registerFixtureElementClass()
{
    static const char *supers[] = {"DlgElement", nullptr};
    static const char *events[] = {"activated", nullptr};
    registerGuiClass({"FixtureElement", elementCreator<TclFixtureElement>, supers, nullptr, events, destroyGuiObject});
}

}  // namespace pim
