/*
 * Shows a status line and holds back text that arrives before set-up. setMessage stores such text,
 * and setUpWindow later puts it into the label. The area and its window point to each other, so
 * the window's link is cleared only where it still points here.
 */
#include "gui/menus/msmessagearea.h"

#include "gui/kernel/msmainwindow.h"
#include "gui/kernel/qtstring.h"

#include <QLabel>

namespace pim {

MsMessageArea::MsMessageArea(MsMainWindow *window, const String &name)
    : MsWidgetElement(window, name), label_(new QLabel(this))
{
    setSizeGripEnabled(true);
    setFocusPolicy(Qt::NoFocus);
    addWidget(label_, 1);
    hide();
    attachTo(window);
}

MsMessageArea::~MsMessageArea()
{
    MsMainWindow *window = mainWindow();
    // mainWindow() gives null once the window is gone, so an area that outlives it leaves it
    // alone.
    if (!window) return;
    if (window->messageArea() == this) window->setMessageArea(nullptr);
    window->forceRelayout();
}

void *MsMessageArea::castTo(const std::type_info &type)
{
    return castToSelfOr<MsMessageArea, MsDlgElement>(this, type);
}

void MsMessageArea::setMessage(const String &text)
{
    if (!isSetUp()) {
        pendingText_ = text;
        return;
    }
    // The bar keeps no more than it reads back: laying out the rest of a long text would only
    // cost time, the line shows its start.
    label_->setText(toQString(text).left(maxMessageLength));
    repaint();
}

String MsMessageArea::message() const
{
    // The pending text comes back whole; the limit of 255 applies to the label.
    if (!isSetUp()) return pendingText_;
    return fromQString(label_->text());
}

void MsMessageArea::attachTo(MsMainWindow *window)
{
    if (mainWindow() && mainWindow_->messageArea() == this) mainWindow_->setMessageArea(nullptr);
    mainWindow_ = window;
    if (window) window->setMessageArea(this);
}

void MsMessageArea::setUpWindow()
{
    MsDlgElement::setUpWindow();
    // Must follow the base call, since setMessage only stores the text while isSetUp() is false.
    setMessage(pendingText_);
    if (MsMainWindow *window = mainWindow()) window->forceRelayout();
}

}  // namespace pim
