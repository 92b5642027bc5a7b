#pragma once

// A picture by name: "<name>.bmp" of the installation's bitmaps, drawn unscaled from the top
// left, its light grey in the button-face colour. The natural size is the picture's; a name
// that finds no readable picture leaves the image empty and 0 x 0.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QImage>
#include <QWidget>

namespace pim {

class MsImage : public MsWidgetElement<QWidget> {
public:
    MsImage(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    const String &pixmap() const { return pixmap_; }
    // Stores the name; once set up, loads the picture at once.
    void setPixmap(const String &name);
    bool hasPicture() const { return !picture_.isNull(); }

protected:
    void setUpWindow() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void load();

    String pixmap_;
    QImage picture_;
};

}  // namespace pim
