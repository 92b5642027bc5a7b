#pragma once

// The pictures of tool-bar buttons, 16 by 16. The 27 standard pictures (cut, copy, ... new
// folder) answer to two names each and are read once per run from the installation's bitmaps;
// any other name is the file "<name>.bmp" there, read each time it is asked for. Light grey
// (192, 192, 192) is see-through in every picture.

#include "foundation/text/string.h"

#include <QPixmap>

namespace pim {

class ToolBarPictures {
public:
    // The standard picture's index (0 to 26) of a name; -1 for other names.
    static int standardIndex(const String &name);
    // The file name (without extension) of a standard picture: the first name of its pair.
    static const char *standardFileName(int index);
    static constexpr int standardCount = 27;

    // The picture of a name; null when its file is missing or unreadable.
    static QPixmap picture(const String &name);
    // A picture file with light grey made see-through; null when it cannot be read.
    static QPixmap readPicture(const String &path);
};

}  // namespace pim
