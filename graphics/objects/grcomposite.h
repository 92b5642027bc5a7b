#pragma once

#include "foundation/containers/vtlist.h"
#include "graphics/objects/grnode.h"

namespace pim {

// A node made of other box-shaped objects, its parts, which it owns. Each part is an ordinary
// object of the picture, which draws and repaints it on its own; the composite itself draws
// nothing and is hit only where a part is, so its region watch hears of the parts' changes.
class GrComposite : public GrNode, private GrRegionWatch {
public:
    GrComposite(GrPicture *picture, const FPoint &origin, float width, float height)
        : GrNode(picture, origin, width, height)
    {}
    ~GrComposite() override { parts_.deleteAll(); }

    int draw() override;
    // The picture draws the parts as objects of their own.
    int draw(const FRectangle &) override { return 0; }
    void erase() override {}
    void show() override;
    void hide() override;
    bool contains(const FPoint &point) override;
    // The parts' hit boxes together; the empty box at the origin without parts.
    FRectangle hitBox() override;
    // Moves the parts by the same offset.
    void moveTo(const FPoint &origin) override;
    // The first part's; a composite that lines attach to has at least one part.
    FPoint attachPoint(const FLineSegment &segment) override { return parts_.first()->attachPoint(segment); }
    void drawShape(const Pen *, const Brush *) override {}

    // Owned from now on; nothing is redrawn or arranged. Counted as a change of the geometry.
    void addPart(GrPositional *part)
    {
        parts_.append(part);
        part->watchRegion(this);
        noteBoxChange();
    }
    // Not deleted.
    void removePart(GrPositional *part)
    {
        parts_.remove(part);
        part->watchRegion(nullptr);
        noteBoxChange();
    }
    const VtList<GrPositional> &parts() const { return parts_; }

protected:
    VtList<GrPositional> parts_;

private:
    void regionChanged() override { noteRegionChange(); }
};

}  // namespace pim
