#pragma once

#include "foundation/changecount.h"
#include "foundation/containers/vtlist.h"
#include "graphics/attributes/color.h"
#include "graphics/geometry/frectangle.h"
#include "graphics/events/idletask.h"

#include <vector>

namespace pim {

class GrDevice;
class GrObject;
class GrText;

// The container of one drawing: the drawing order of its objects (not owned), the device they
// draw on, the drawing's colours, the one text holding a text selection, and the areas damaged
// since the last repaint. It repaints the damage as an idle task of the current manager.
//
// Pictures hold many thousands of figures that scripts select and delete one by one, so each
// figure keeps its place in the drawing order: leaving costs O(1) (the place stays empty until
// half of them are), and damage past a few areas becomes their one bounding area.
//
// Virtual operations in slot order: 0 destructor, 1 run, 2 layoutAll; the diagram collections
// that derive from it append theirs after these.
class GrPicture : public IdleTask {
public:
    GrPicture() = default;
    // Detaches the objects, which their owners delete later, and leaves the idle-task list.
    ~GrPicture() override;

    // The idle repaint: every damaged area in turn, clipped to it. Always done (1).
    int run() override;
    // Lets every object re-measure itself with the device's current font metrics.
    virtual void layoutAll();

    void addObject(GrObject *object);
    void removeObject(GrObject *object);
    // The drawing order; listed anew after objects left (for tests and counts, not for drawing).
    const VtList<GrObject> &objects() const;

    // Nothing is redrawn.
    void setDevice(GrDevice *device) { device_ = device; }
    GrDevice *device() const { return device_; }

    const Color &foreground() const { return foreground_; }
    const Color &background() const { return background_; }
    void setForeground(const Color &color) { foreground_ = color; }
    void setBackground(const Color &color) { background_ = color; }

    GrText *selectedText() const { return selectedText_; }
    void setSelectedText(GrText *text) { selectedText_ = text; }

    // Merges the area into the first stored area it meets (touching counts), else keeps it apart;
    // past damageLimit areas all of them become their bounding area. Dropped while no idle-task
    // manager exists: the next window paint draws everything anyway.
    void addDamage(const FRectangle &area);
    const std::vector<FRectangle> &damage() const { return damage_; }
    static constexpr std::size_t damageLimit = 16;

    // Counts every change of a node's box and of a composite's parts (GrNode): what a reader
    // derived from the nodes' geometry holds until the count moves on. Texts and lines do not
    // count, as they change with every move of a line.
    ChangeCount nodeGeometryChanges() const { return nodeGeometryChanges_; }
    void noteNodeGeometryChange() { nodeGeometryChanges_.note(); }

    // Every object that meets the area, in drawing order: the path of window exposure and
    // printing.
    void draw(const FRectangle &area);
    void drawAll();
    // The union of the shown objects' boxes; the empty rectangle at (0, 0) when none is shown.
    FRectangle boundingBox() const;

private:
    // Every object in drawing order, the empty places skipped; the call may remove objects.
    template <class Visit> void forEachObject(Visit visit) const;
    void compact();

    Color foreground_;
    Color background_;
    std::vector<FRectangle> damage_;
    GrDevice *device_ = nullptr;
    // The drawing order, null where an object left; each object knows its index.
    std::vector<GrObject *> order_;
    std::size_t vacant_ = 0;
    mutable VtList<GrObject> listed_;
    mutable bool listedStale_ = false;
    GrText *selectedText_ = nullptr;
    ChangeCount nodeGeometryChanges_;
};

}  // namespace pim
