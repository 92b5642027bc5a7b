#pragma once

// The preview side of an Encapsulated PostScript export: a bitmap device on which the print-out
// draws its picture once, and which then writes the file's first line and its one-bit preview
// (EPSI, hexadecimal rows inside comments) for the PostScript device. The landscape flag is the
// preview option (PrintOut::drawPreview sets it): a landscape preview is the bitmap turned a
// quarter turn counter-clockwise.

#include "graphics/devices/previewdevice.h"
#include "print/postscript/msbitmapdevice.h"

#include <cstdio>
#include <string>

namespace pim {

class EPSIDevice : public MsBitMapDevice, public PreviewDevice {
public:
    // The source of the preview's pixels, so that the writer can be tested on its own: row y's
    // first width pixels, nonzero where set.
    class Pixels {
    public:
        virtual ~Pixels() = default;
        virtual void readRow(int y, int width, unsigned char *set) const = 0;
    };

    void writeHeader(std::FILE *output) override;
    void writePreview(std::FILE *output) override;
    void finish(std::FILE *output) override;

    // The preview section of a width x height bitmap.
    static std::string previewSection(const Pixels &pixels, int width, int height, bool landscape);
};

}  // namespace pim
