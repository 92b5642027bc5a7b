// A super state laid out from arbitrary stored region boxes (NaN, infinite, huge, negative,
// overlapping), then edited as a user would: regions removed and shown again, inserted,
// resized, the super state moved and resized, the limit boxes asked for; then everything is
// destroyed in an order the input picks. The input is a header byte (the destruction order in
// its low bits), the super state's box (four floats), a count byte and that many region boxes,
// then operations of one byte each with a float. Between operations every separator and region
// must name each other from both sides.

#include "diagram/components/state/concurrentstateseparator.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/state/enclosenode.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/hiddenlabel.h"
#include "diagram/components/state/stateregion.h"
#include "diagram/components/state/stdcompcollection.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/devices/grrecordingdevice.h"
#include "graphics/objects/shapes/grroundedrectangle.h"
#include "graphics/attributes/pen.h"

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace pim;

// Traps instead of using assert, so the check also holds in builds that define NDEBUG.
void require(bool condition)
{
    if (!condition) __builtin_trap();
}

// The style and the pen are handed on by address, so they live at namespace scope and outlast
// every collection made for an input.
const FontColor style{FontSpec("Courier", 0, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
const Brush brush{0, Color(0, 0, 0)};
const Pen linePen{0, 1, Color(0, 0, 0)};

DisplayResources resources()
{
    return DisplayResources::uniform(style, brush, linePen);
}

// Replaces the collection's factories so that regions get a dummy graphic node and labels come
// from the stored or the missing ones without further set-up. Whatever type is asked for,
// newConnectedNode makes a StateRegion, which is what lets edit cast its result statically.
class Collection : public STDCompCollection {
public:
    Collection() : STDCompCollection(resources(), &linePen) {}
    EditorComponent *newConnectedNode(const String &type, const FPoint &point, EditorComponent *owner) override
    {
        return new StateRegion(this, CompKnowledgeDB::findCompFact(type), new GrDummyNode(this, point, 0, 0), owner);
    }
    FILabel *loadLabel(const CompLabel &label, int copy) override { return new HiddenLabel(this, label, copy); }
    FILabel *newLabel(FIComponent *component, const LabelFact *fact) override
    {
        return new ExtVerifiedLabel(component, fact, this, FPoint(), &style, &style);
    }
};

// Reads the input front to back and never past its end: once it is used up, byte() gives 0 and so
// number() gives 0.0. A truncated input therefore still yields complete boxes.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    float number()
    {
        float value = 0;
        std::uint8_t bytes[sizeof value] = {};
        for (std::uint8_t &each : bytes) each = byte();
        // Copying the raw bytes lets any bit pattern through, NaN and infinities included, in the
        // host's byte order: on a little-endian host 00 00 80 3F reads as 1.0.
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    FRectangle box()
    {
        // Separate declarators are evaluated left to right; as arguments of one call the four
        // reads would have no fixed order.
        const float x = number(), y = number(), w = number(), h = number();
        return FRectangle(FPoint(x, y), w, h);
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Both walks are needed: the first finds a link the region lacks, the second one the separator
// lacks, also for a separator the super state does not list. Every pointer in regions is
// dereferenced, so the list may hold live regions only.
void requireMirrored(EncloseNode *state, const std::vector<StateRegion *> &regions)
{
    for (ConcurrentStateSeparator *separator : state->concurrentSeparators()) {
        for (StateRegion *region : separator->regionsBefore())
            require(region->separatorsAfter().indexOf(separator) >= 0);
        for (StateRegion *region : separator->regionsAfter())
            require(region->separatorsBefore().indexOf(separator) >= 0);
    }
    for (StateRegion *region : regions) {
        for (ConcurrentStateSeparator *separator : region->separatorsBefore())
            require(separator->regionsAfter().indexOf(region) >= 0);
        for (ConcurrentStateSeparator *separator : region->separatorsAfter())
            require(separator->regionsBefore().indexOf(region) >= 0);
    }
}

// The operation byte gives the action by its remainder modulo 8 and the region by its quotient.
// With four regions, 0x4A (74) means action 2 on region 9 % 4 = 1, and its bit 0x40 selects the
// width.
void edit(Collection &collection, EncloseNode *state, std::vector<StateRegion *> &regions, Input &input)
{
    for (int steps = 0; steps < 64 && !input.empty(); ++steps) {
        const std::uint8_t operation = input.byte();
        StateRegion *region = regions.empty() ? nullptr : regions[operation / 8 % regions.size()];
        // Read before the switch even for actions that ignore it, so a step takes five bytes, or
        // nine where a second coordinate is read.
        const float value = input.number();
        switch (operation % 8) {
            case 0:
                if (region) region->hide();
                break;
            case 1:
                if (region) region->show();
                break;
            case 2:
                if (region) {
                    // The change is made on a copy of the box and reaches the region only through
                    // setBox.
                    FRectangle box = region->boundingBox();
                    ((operation & 0x40) ? box.width : box.origin.x) += value;
                    region->setBox(box);
                }
                break;
            case 3: {
                FPoint point(value, input.number());
                // Set before the point is tested, so the direction changes even when the point is
                // refused and nothing is inserted.
                collection.setVerticalSeparator(operation & 0x40 ? 1 : 0);
                if (!state->acceptsInside(point)) break;
                auto *inserted = static_cast<StateRegion *>(collection.newConnectedNode("state_region", point, state));
                inserted->show();
                // Joins the list so that later steps can pick it and the mirror check covers it.
                regions.push_back(inserted);
                break;
            }
            case 4: state->moveTo(FPoint(value, input.number())); break;
            case 5: {
                FRectangle box = state->boundingBox();
                box.width += value;
                state->setBox(box);
                break;
            }
            case 6:
                if (region) {
                    // The returned boxes are not compared with anything; the calls just have to
                    // cope with whatever geometry the earlier steps left.
                    region->updateBorderFlags();
                    region->resizeBox();
                    region->ownerBox();
                    region->extentBox();
                }
                break;
            default:
                if (region) {
                    // Taken off the list before it is deleted, because the mirror check after this
                    // step and the destruction at the end use every pointer in it. A non-null
                    // region came from this list, so find cannot miss.
                    regions.erase(std::find(regions.begin(), regions.end(), region));
                    delete region;
                }
        }
        requireMirrored(state, regions);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Must come before the findCompFact calls below, which look up the component facts.
    initAllKnowledge();
    Input input(data, size);
    const std::uint8_t order = input.byte();
    GrRecordingDevice device;
    // Held by pointer so that it can be destroyed at a chosen moment. The device is declared
    // earlier and so outlives it.
    auto collection = std::make_unique<Collection>();
    collection->setDevice(&device);
    const FRectangle stateBox = input.box();
    // The 200 by 200 shape is only a starting size; the input's box is stored on the state before
    // prepareAll runs.
    auto *state = new EncloseNode(collection.get(), CompKnowledgeDB::findCompFact("super_state"),
                                  new GrRoundedRectangle(collection.get(), FPoint(0, 0), 200, 200));
    state->addMissingLabels();
    state->storePosition(stateBox.origin);
    state->storeSize(stateBox.width, stateBox.height);
    std::vector<StateRegion *> regions;
    // The remainder keeps the count between 0 and 23, so a count byte of 24 gives no region. Boxes
    // beyond the end of the input come out as all zeros.
    for (int count = input.byte() % 24; count > 0; --count) {
        const FRectangle box = input.box();
        auto *region = new StateRegion(collection.get(), CompKnowledgeDB::findCompFact("state_region"),
                                       new GrDummyNode(collection.get()), state);
        // Set on each loaded region before prepareAll; regions inserted later by edit do not get
        // it.
        region->setSeparatorsPending(1);
        region->storePosition(box.origin);
        region->storeSize(box.width, box.height);
        regions.push_back(region);
    }
    // Runs once the super state and all its regions have their stored boxes, so the layout sees
    // the whole set together.
    collection->prepareAll();
    // Regions the load showed at width 0 were inserted and are known by the super state too.
    requireMirrored(state, regions);
    edit(*collection, state, regions, input);
    state->draw();
    // Remainder 0 deletes the super state ahead of the collection, 1 deletes the remaining regions
    // one by one in list order, and 2 leaves everything to the collection. The regions list is not
    // read again after this, as its pointers may be dead.
    switch (order % 3) {
        case 0: delete state; break;
        case 1:
            for (StateRegion *region : regions) delete region;
            break;
        default: break;
    }
    collection.reset();
    ExceptionHandler::current()->clear();
    return 0;
}
