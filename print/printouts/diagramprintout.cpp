/*
 * Takes one stored diagram to a picture ready for printing. A derived class installs the
 * collection, a caller sets the graph, and prepare loads that graph and prepares its components
 * while the collection is lent the print device. The collection is built on pointers to the
 * styles, brushes and pens held here, so these must outlive it and are changed only in place.
 */
#include "print/printouts/diagramprintout.h"

#include "foundation/messages/exceptionhandler.h"
#include "graphics/devices/printdevice.h"
#include "print/printmessages.h"

namespace pim {

namespace {

const Color black(0, 0, 0);
const Color white(255, 255, 255);

// The collection draws on the print device while it loads and lays out, and has its own back
// whatever happens.
class LentDevice {
public:
    // The picture's own device is read in the initialiser list, before the body replaces it.
    LentDevice(GrPicture &picture, GrDevice &device) : picture_(picture), device_(device), own_(picture.device())
    {
        device.suspendDrawing();
        picture.setDevice(&device);
    }
    // Runs on every way out of prepare once the device is lent, a failed load included.
    ~LentDevice()
    {
        picture_.setDevice(own_);
        device_.resumeDrawing();
    }
    LentDevice(const LentDevice &) = delete;
    LentDevice &operator=(const LentDevice &) = delete;

private:
    GrPicture &picture_;
    GrDevice &device_;
    GrDevice *own_;
};

}  // namespace

DiagramPrintOut::DiagramPrintOut()
    : foreground_(0, black), background_(0, white), selection_(0, black), pen_(0, 0, black), dashedPen_(1, 0, black),
      // The diagram editor's fonts: each variable in the section "ude", else its plain value.
      normal_(configuredFont("Q5_font", "ude"), black, white),
      bold_(configuredFont("Q5_font_bold", "ude"), black, white),
      annotation_(configuredFont("Q5_font_annotation", "ude"), black, white)
{}

// The collection is declared last and so destroyed first, while the styles, brushes and pens it
// was given still exist.
DiagramPrintOut::~DiagramPrintOut() = default;

DisplayResources DiagramPrintOut::resources() const
{
    DisplayResources given;
    const FontColor *styles[] = {&normal_, &normal_, &bold_, &bold_, &annotation_, &annotation_};
    for (int index = 0; index < 6; ++index) given.textStyles[index] = styles[index];
    given.brushes[0] = &foreground_;
    given.brushes[1] = &background_;
    given.brushes[2] = &selection_;
    given.pens[0] = &pen_;
    given.pens[1] = &dashedPen_;
    return given;
}

void DiagramPrintOut::setCollection(std::unique_ptr<CompCollection> collection)
{
    // The picture goes before the collection behind it.
    clearPicture();
    collection_ = std::move(collection);
    if (collection_) setPicture(collection_.get());
}

int DiagramPrintOut::prepare(PrintDevice &device)
{
    if (!collection_) {
        raiseError(printmessages::noPicture);
        return -1;
    }
    // Both checks come before the device is lent, so a refusal never suspends its drawing.
    if (graph_.isNull()) {
        raiseError(printmessages::noDiagram);
        return -1;
    }
    const LentDevice lent(*collection_, device);
    if (collection_->load(graph_) != 0) {
        // A load that failed part way could otherwise leave some of its components in the picture.
        collection_->clear();
        return -1;
    }
    collection_->prepareAll();
    return 0;
}

void DiagramPrintOut::relayout()
{
    if (collection_) collection_->layoutAll();
}

FontColor DiagramPrintOut::underlinedCopy(const FontColor &style)
{
    FontColor copy = style;
    copy.font.underline = 1;
    return copy;
}

// resources() hands out the address of this style, so it is overwritten, not replaced; no layout
// is redone here.
void DiagramPrintOut::setTextStyle(const FontColor &style)
{
    normal_ = style;
}

}  // namespace pim
