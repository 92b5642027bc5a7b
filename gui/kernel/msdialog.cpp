/*
 * Takes a dialog's window through set-up, showing and hiding. Before set-up, popUp only leaves a
 * request with the application and popDown does nothing.
 */
#include "gui/kernel/msdialog.h"

#include "gui/dialogs/mssplash.h"
#include "gui/kernel/msguiapplication.h"

#include <QWidget>

namespace pim {

void *MsDialog::castTo(const std::type_info &type)
{
    if (isClass<MsDialog>(type)) return this;
    return uniqueCast(type, MsGuiElement::castTo(type), MsGuiParent::castTo(type));
}

void MsDialog::popUp()
{
    MsSplash::closeCurrent();
    QWidget *widget = window();
    if (!widget) return;
    if (!setUp_) {
        if (MsGuiApplication *application = MsGuiApplication::current()) application->showWhenSetUp();
        return;
    }
    if (widget->isMinimized()) widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->show();
    widget->raise();
    widget->activateWindow();
    widget->setFocus();
}

void MsDialog::popDown()
{
    if (setUp_ && window()) window()->hide();
}

void MsDialog::setUp()
{
    if (setUp_) return;
    // Set before the contents are built, so a nested call returns at once and elements made
    // meanwhile find their parent already set up.
    setUp_ = true;
    setUpWindow();
}

}  // namespace pim
