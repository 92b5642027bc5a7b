#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/attributes/brush.h"
#include "graphics/objects/grobject.h"

namespace pim {

// The small filled squares (handles) shown around a selected node, along a selected line or
// around one bend of a line. A selection follows its object: the object refreshes it whenever its
// geometry changes.
//
// Virtual operations in slot order: 0 to 10 those of GrObject, then 11 update.
class GrSelection : public GrObject {
public:
    static constexpr float handleSize = 5.0f;

    GrSelection(GrPicture *picture, const Brush *brush) : GrObject(picture), brush_(brush) {}
    ~GrSelection() override;

    using GrObject::draw;
    int draw() override;
    void erase() override;
    bool contains(const FPoint &point) override;
    // The union of the handles; the selection holds at least one when asked.
    FRectangle boundingBox() override;

    // Recomputes the handle positions from the selected object.
    virtual void update() = 0;

    // Erase, update, invalidate: the old squares painted over, the new ones repainted at idle.
    void refresh();

    void clearHandles() { handles_.deleteAll(); }
    void addHandle(FRectangle *handle) { handles_.append(handle); }
    // The handle is not deleted.
    void removeHandle(FRectangle *handle) { handles_.remove(handle); }
    const VtList<FRectangle> &handles() const { return handles_; }
    void setBrush(const Brush *brush) { brush_ = brush; }
    const Brush *brush() const { return brush_; }

protected:
    // Makes count handles at (0, 0) in place of the present ones.
    void makeHandles(int count);
    // Moves handle index so that its centre is at the point.
    void centreHandle(int index, const FPoint &centre);
    void placeHandle(int index, const FPoint &origin) { handles_[index]->origin = origin; }

private:
    VtList<FRectangle> handles_;  // owned
    const Brush *brush_;
};

}  // namespace pim
