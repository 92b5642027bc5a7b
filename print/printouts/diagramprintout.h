#pragma once

// The print-out of one stored diagram, printed without an editor window: it owns a component
// collection of the diagram's kind as its picture, lends it fixed black-on-white resources (each
// text style passed as both the plain and the selected form, so selection never shows in print)
// and the editor's fonts (Q5_font, Q5_font_bold, Q5_font_annotation in the section "ude"), and
// loads the diagram afresh on the print device at every prepare, so that its texts are measured
// with that device's font metrics. Nothing is saved and no edit is started.
//
// The kinds' print-outs build their collection in their constructor (setCollection) and add
// the resources their collection takes beyond these; they drop the collection first in their
// destructor when it uses resources of their own.

#include "diagram/components/framework/compcollection.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/attributes/pen.h"
#include "print/printouts/printout.h"
#include "repository/interfaces.h"

#include <memory>

namespace pim {

class DiagramPrintOut : public PrintOut {
public:
    DiagramPrintOut();
    ~DiagramPrintOut() override;

    void *castTo(const std::type_info &type) override { return castToSelfOr<DiagramPrintOut, PrintOut>(this, type); }

    // Loads the diagram into the collection on the device with drawing suspended and prepares
    // every component: 0; -1 after 260003 without a collection, 260004 without a diagram, or
    // with the load's messages and an empty image. The collection keeps its own device.
    int prepare(PrintDevice &device) override;
    // The collection's layout at the device's new zoom.
    void relayout() override;
    // A copy of the style becomes the normal text style.
    virtual void setTextStyle(const FontColor &style);

    const Graph &diagram() const { return graph_; }
    void setDiagram(const Graph &graph) { graph_ = graph; }
    CompCollection *collection() const { return collection_.get(); }

    // The black-on-white resources in the collections' order: six text styles, three brushes,
    // two pens.
    DisplayResources resources() const;
    const FontColor &normalStyle() const { return normal_; }

protected:
    // The style with the underline flag of its font set, everything else equal.
    static FontColor underlinedCopy(const FontColor &style);
    // The collection becomes the print-out's, and its picture; null drops the one it had.
    void setCollection(std::unique_ptr<CompCollection> collection);

private:
    Brush foreground_;
    Brush background_;
    Brush selection_;
    Pen pen_;
    Pen dashedPen_;
    FontColor normal_;
    FontColor bold_;
    FontColor annotation_;
    Graph graph_;
    std::unique_ptr<CompCollection> collection_;
};

}  // namespace pim
