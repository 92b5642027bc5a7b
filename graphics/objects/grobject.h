#pragma once

#include "graphics/geometry/frectangle.h"
#include "graphics/objects/grregionwatch.h"

namespace pim {

class GrDevice;
class GrPicture;

// The base of everything drawable: an object lives in one picture, which draws the objects in the
// order they joined it, and it starts hidden.
//
// A figure changes its look in three steps: erase (the old figure is painted over in the
// picture's background colour at once and its area recorded as damage), change of geometry, then
// invalidate (the new area recorded as damage). Nothing paints the new state at once; the
// picture repaints all damage together when the main loop is idle.
//
// Virtual operations of the object family, in slot order (diagram components override them by
// these positions, so new operations are only ever appended):
//
//   GrObject        0 destructor  1 draw  2 draw(area)  3 invalidate  4 erase  5 layout  6 show
//                   7 hide  8 contains  9 intersects  10 boundingBox
//   GrPositional   11 moveTo  12 lineAttachPoint  13 attachPoint  14 setBox  15 minWidth
//                  16 minHeight
//   GrNode         17 setSize  18 drawShape
//   GrCalculateObj 19 calculate
//   GrDirectedNode 19 setDirection  20 anchorPoint   (the two branches never meet)
//
// Further families keep their own tables: GrText (grtext.h), GrZigZagLine (grzigzagline.h),
// GrSelection (grselection.h) and GrLineSymbol (grlinesymbol.h).
class GrObject {
public:
    explicit GrObject(GrPicture *picture);
    GrObject(const GrObject &) = delete;
    GrObject &operator=(const GrObject &) = delete;
    // Leaves the picture without erasing: whoever deletes a shown object hides it first.
    virtual ~GrObject();

    // Draws at once on the picture's device and records nothing; nonzero when something was
    // drawn.
    virtual int draw() = 0;
    // Draws only when the object meets the area.
    virtual int draw(const FRectangle &area);
    // Records the bounding box as damage when shown; nonzero when it did. The region watch is
    // told in any case: a hidden object's geometry changes too.
    virtual int invalidate();
    virtual void erase() = 0;
    // Re-measures what depends on the device (texts); nothing by default.
    virtual void layout();
    virtual void show();
    virtual void hide();
    virtual bool contains(const FPoint &point) = 0;
    // Touching counts.
    virtual bool intersects(const FRectangle &area);
    virtual FRectangle boundingBox() = 0;

    bool isShown() const { return shown != 0; }
    // Null once the picture has gone before the object.
    GrPicture *picture() const { return picture_; }
    // Null while the picture has none: then nothing may be drawn.
    GrDevice *device() const;

    // Moves the object to the end of its picture's drawing order, on top of the others.
    void raise();
    void setPicture(GrPicture *picture);
    // Whether the picture counts the changes of its geometry (GrPicture::nodeGeometryChanges):
    // a node's it does.
    bool countsInPicture() const { return countsInPicture_; }
    // The watch told at every invalidation; null: none.
    void watchRegion(GrRegionWatch *watch) { regionWatch_ = watch; }
    GrRegionWatch *regionWatch() const { return regionWatch_; }

protected:
    // Records an area of this object's picture as damaged.
    void addDamage(const FRectangle &area);
    // For the invalidations that do not pass through GrObject::invalidate.
    void noteRegionChange()
    {
        if (regionWatch_) regionWatch_->regionChanged();
    }

    int shown = 0;
    bool countsInPicture_ = false;  // beside shown, where the pointer below leaves room

private:
    friend class GrPicture;
    GrPicture *picture_;
    GrRegionWatch *regionWatch_ = nullptr;
    // The index in the picture's drawing order.
    int pictureSlot_ = -1;
};

}  // namespace pim
