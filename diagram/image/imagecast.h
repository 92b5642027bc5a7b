#pragma once

// A record's image cast to the image kind it works with, kept for the record: every change of a
// record asks for it (the change and the commit of a save each once), and the dynamic_cast cost
// more than the change. It is cast again only when the record's image is another one; an image
// outlives its records, so the same address is the same image.

namespace pim {

class FIFileInfo;

template <class Image> class ImageCast {
public:
    Image *of(FIFileInfo *image) const
    {
        if (image != image_) {
            image_ = image;
            cast_ = dynamic_cast<Image *>(image);
        }
        return cast_;
    }

private:
    mutable FIFileInfo *image_ = nullptr;
    mutable Image *cast_ = nullptr;
};

}  // namespace pim
