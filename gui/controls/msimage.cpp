/*
 * Shows a named bitmap in a widget that takes its size from the picture. A name given before
 * set-up is loaded by setUpWindow, a later one at once.
 */
#include "gui/controls/msimage.h"

#include "gui/kernel/bitmaploader.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/msguiparent.h"

#include <QPainter>

namespace pim {

MsImage::MsImage(MsGuiParent *parent, const String &name) : MsWidgetElement(parent, name)
{
    setFocusPolicy(Qt::NoFocus);
    setJustification(CENTER);
    hide();
}

void *MsImage::castTo(const std::type_info &type)
{
    return castToSelfOr<MsImage, MsDlgElement>(this, type);
}

void MsImage::setPixmap(const String &name)
{
    pixmap_ = name;
    if (isSetUp()) load();
}

void MsImage::load()
{
    picture_ = BitmapLoader::loadOnButtonFace(pixmap_);
    setSize(picture_.width(), picture_.height());
    update();
}

void MsImage::setUpWindow()
{
    MsDlgElement::setUpWindow();
    if (!pixmap_.isEmpty()) load();
}

void MsImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The picture covers only its own size from the corner, so the rest of a larger widget needs
    // this fill.
    painter.fillRect(rect(), GuiMetrics::buttonFace());
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
}

}  // namespace pim
