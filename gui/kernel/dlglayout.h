/*
 * Lays out in two passes. computeNaturalSize measures the children and leaves sums and maxima in
 * the object; layOut then reads them to share out the difference between client and natural size.
 * The first pass must therefore run again whenever the items or sizeEqual change. Both passes turn
 * each item into main and cross values and turn the results back through placement, so the
 * arithmetic is written once for rows and columns.
 */
#pragma once

// The arithmetic of rows and columns, apart from any window: natural size from the children's
// sizes, margins and factors, and the place of each child for a client size. A row's main axis
// is horizontal, a column's vertical; everything else is the same with the axes exchanged.

namespace pim {

// What a container reads of each child.
struct DlgLayoutItem {
    int naturalWidth = 0, naturalHeight = 0;
    // Margins count on both sides: a child's slot is its natural size plus twice the margin.
    int horMargin = 0, verMargin = 0;
    // Factors are weights relative to the sum over all children; only the pair of the container's
    // main axis is read.
    int horStretch = 0, verStretch = 0, horShrink = 0, verShrink = 0;
    int justification = 0;
};

// LEFT and TOP both mean the start of the cross axis, RIGHT and BOTTOM its end, whichever way the
// container runs.
enum Justification { FILLED = 0, CENTER = 1, LEFT = 2, TOP = 3, RIGHT = 4, BOTTOM = 5 };
enum SpaceType { SPACE_NONE = 0, SPACE_EVEN = 1, SPACE_LREVEN = 2, SPACE_INTERVAL = 3, SPACE_LCR = 4 };

struct DlgPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DlgPlacement &) const = default;
};

class DlgLayout {
public:
    enum class Axis { Horizontal, Vertical };

    // By default a row spreads its children over spare width, while a column packs them from the
    // top.
    explicit DlgLayout(Axis axis) : axis(axis), spaceType(axis == Axis::Horizontal ? SPACE_LREVEN : SPACE_NONE) {}

    // items[i] is a DlgLayoutItem (any indexable sequence of count items).
    template <class Items> void computeNaturalSize(const Items &items, int count);

    // Places every item for the client size (0 x 0: the natural size, with no extra space),
    // calling place(index, placement) once per item in order. No allocation.
    template <class Items, class Place>
    void layOut(const Items &items, int count, int clientWidth, int clientHeight, Place place) const;

    Axis axis;
    bool sizeEqual = false;
    int spaceType;
    // Results of computeNaturalSize, in the container's own axes.
    int maxChildWidth = 0, maxChildHeight = 0;
    long long stretchSum = 0, shrinkSum = 0;
    int naturalWidth = 0, naturalHeight = 0;

private:
    struct Along {
        int naturalMain, naturalCross, marginMain, marginCross, stretch, shrink;
    };
    // A negative factor counts as 0, so that a child's share never exceeds the space shared.
    Along along(const DlgLayoutItem &item) const
    {
        auto share = [](int factor) { return factor < 0 ? 0 : factor; };
        if (axis == Axis::Horizontal)
            return {item.naturalWidth, item.naturalHeight,     item.horMargin,
                    item.verMargin,    share(item.horStretch), share(item.horShrink)};
        return {item.naturalHeight, item.naturalWidth,      item.verMargin,
                item.horMargin,     share(item.verStretch), share(item.verShrink)};
    }
    int mainOf(int width, int height) const { return axis == Axis::Horizontal ? width : height; }
    int crossOf(int width, int height) const { return axis == Axis::Horizontal ? height : width; }
    DlgPlacement placement(int main, int cross, int mainSize, int crossSize) const
    {
        if (axis == Axis::Horizontal) return {main, cross, mainSize, crossSize};
        return {cross, main, crossSize, mainSize};
    }
};

template <class Items> void DlgLayout::computeNaturalSize(const Items &items, int count)
{
    int maxMain = 0, maxCross = 0;
    long long total = 0;
    stretchSum = shrinkSum = 0;
    for (int index = 0; index < count; ++index) {
        Along item = along(items[index]);
        int slotMain = item.naturalMain + 2 * item.marginMain;
        int slotCross = item.naturalCross + 2 * item.marginCross;
        total += slotMain;
        stretchSum += item.stretch;
        shrinkSum += item.shrink;
        if (slotMain > maxMain) maxMain = slotMain;
        if (slotCross > maxCross) maxCross = slotCross;
    }
    // Equal slots all take the largest: slots of 30, 50 and 40 need 150 instead of 120.
    if (sizeEqual) total = static_cast<long long>(count) * maxMain;
    // The sum is kept in 64 bits and capped before it narrows to int, so huge children cannot
    // overflow it.
    DlgPlacement size = placement(0, 0, total > 0x3fffffff ? 0x3fffffff : int(total), maxCross);
    naturalWidth = size.width;
    naturalHeight = size.height;
    DlgPlacement maxima = placement(0, 0, maxMain, maxCross);
    maxChildWidth = maxima.width;
    maxChildHeight = maxima.height;
}

template <class Items, class Place>
void DlgLayout::layOut(const Items &items, int count, int clientWidth, int clientHeight, Place place) const
{
    if (count == 0) return;
    int naturalMain = mainOf(naturalWidth, naturalHeight);
    int clientMain = mainOf(clientWidth, clientHeight);
    int available = clientMain, crossAvailable = crossOf(clientWidth, clientHeight), extra = 0;
    // A zero in either direction selects the natural size for both, and extra stays 0.
    if (clientWidth != 0 && clientHeight != 0) {
        extra = clientMain - naturalMain;
    } else {
        available = naturalMain;
        crossAvailable = crossOf(naturalWidth, naturalHeight);
    }
    bool growing = extra >= 0;
    double factor = 0;
    // With 60 pixels to spare and stretch factors 1 and 2, the factor is 20 and the children gain
    // 20 and 40.
    if (extra > 0 && stretchSum != 0) factor = double(extra) / double(stretchSum);
    if (extra < 0 && shrinkSum != 0) factor = double(-extra) / double(shrinkSum);

    int gap = 0;
    // Gaps open only when no child stretches; otherwise the stretching children take the spare
    // space.
    if ((spaceType == SPACE_EVEN || spaceType == SPACE_LREVEN) && growing && stretchSum == 0) {
        // EVEN also leaves a gap at both ends, LREVEN only between children: 60 spare pixels and
        // three children give gaps of 15 or 30. A single child would make the LREVEN divisor 0,
        // hence the lower bound of 1 below.
        int divisor = spaceType == SPACE_EVEN ? count + 1 : count - 1;
        gap = extra / (divisor < 1 ? 1 : divisor);
    }
    int position = spaceType == SPACE_EVEN ? gap : 0;
    int interval = clientMain / (count + 1);
    int maxMain = mainOf(maxChildWidth, maxChildHeight);

    for (int index = 0; index < count; ++index) {
        const DlgLayoutItem &source = items[index];
        Along item = along(source);
        // The maximum already includes margins, so both branches give a whole slot.
        int main = sizeEqual ? maxMain : item.naturalMain + 2 * item.marginMain;
        int cross = item.naturalCross + 2 * item.marginCross;
        if (factor != 0) {
            if (growing) {
                // Each share is truncated, so a few pixels may stay unused at the end, but the
                // total never exceeds the extra.
                main += int(item.stretch * factor);
            } else {
                main -= int(item.shrink * factor);
                if (main <= 0) main = 1;
            }
        }
        int crossAt = 0;
        switch (source.justification) {
            // A filled child takes the whole cross size; its margins come off when it is placed.
            case FILLED: cross = crossAvailable; break;
            case CENTER: crossAt = (crossAvailable - cross) / 2; break;
            case RIGHT:
            case BOTTOM: crossAt = crossAvailable - cross; break;
            default: break;
        }
        int k = index + 1;
        int mainAt = position;
        // Children are centred on equal steps: a client size of 400 and three children put the
        // centres at 100, 200 and 300.
        if (spaceType == SPACE_INTERVAL) mainAt = interval * k - main / 2;
        // The first two children pack from the start, the third is centred and the fourth ends at
        // the far edge: with 300 available and slots of 60, they start at 120 and 240.
        if (spaceType == SPACE_LCR && k == 3) mainAt = (available - main) / 2;
        if (spaceType == SPACE_LCR && k == 4) mainAt = available - main;
        int next = mainAt + main;
        // The slot shrinks to the child here: a slot of 50 at 10 with margin 5 gives a child of 40
        // at 15.
        place(index, placement(mainAt + item.marginMain, crossAt + item.marginCross, main - 2 * item.marginMain,
                               cross - 2 * item.marginCross));
        position = next + gap;
    }
}

}  // namespace pim
