#pragma once

// The installation's pictures: "<name>.bmp" found in the bitmaps directory of the home
// locations. The picture, the control panel, the tool bar and the window icon all load their
// bitmaps here, so that every one of them shows light grey the same way.

#include "foundation/text/string.h"

class QColor;
class QImage;

namespace pim {

class BitmapLoader {
public:
    // The picture as stored; a null image when the file is missing or unreadable.
    static QImage load(const String &name);
    // The BMP file at the path; a null image when it is missing or no BMP. Only the BMP reader
    // looks at it, so no image format plugin is loaded to guess what it is.
    static QImage readBmp(const String &path);
    // The picture with its light grey (192, 192, 192) shown in the button-face colour, so
    // that its background blends into the dialog; a null image as for load.
    static QImage loadOnButtonFace(const String &name);
    // Every pixel of light grey becomes the colour.
    static void mapLightGrey(QImage &image, const QColor &color);
};

}  // namespace pim
