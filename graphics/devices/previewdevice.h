#pragma once

#include "graphics/devices/grdevice.h"

#include <cstdio>

namespace pim {

// The part of a device that writes a preview of the drawing into an Encapsulated PostScript file.
// The PostScript device asks it for the file's first line and the preview section while it writes
// its header, and calls finish after the document's last line.
class PreviewDevice : public virtual GrDevice {
public:
    ~PreviewDevice() override = default;

    virtual void writeHeader(std::FILE *output) = 0;
    virtual void writePreview(std::FILE *output) = 0;
    virtual void finish(std::FILE *output) = 0;
    virtual void setOption(int option) { option_ = option; }

    int option() const { return option_; }

private:
    int option_ = 0;
};

}  // namespace pim
