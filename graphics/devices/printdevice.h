#pragma once

#include "foundation/text/string.h"
#include "graphics/geometry/frectangle.h"
#include "graphics/devices/grdevice.h"

#include <cstdio>

namespace pim {

class PreviewDevice;

// A device that prints documents: the printing subsystem calls setLandscape and setBoundingBox,
// then beginDocument, beginPage, the drawing and endPage for each page, and endDocument last.
class PrintDevice : public virtual GrDevice {
public:
    ~PrintDevice() override = default;

    // The output is an open file, or null for a device that prints on its own printer. 0 on
    // success, -1 on failure.
    virtual int beginDocument(const String &title, std::FILE *output, PreviewDevice *preview) = 0;
    virtual void endDocument(PreviewDevice *preview) = 0;
    virtual void beginPage() {}
    virtual void endPage() {}
    virtual void setLandscape(int landscape) { landscape_ = landscape; }
    // The world area the document prints.
    virtual void setBoundingBox(const FRectangle &box) { boundingBox_ = box; }

    int landscape() const { return landscape_; }
    const FRectangle &boundingBox() const { return boundingBox_; }

private:
    int landscape_ = 0;
    FRectangle boundingBox_;
};

}  // namespace pim
