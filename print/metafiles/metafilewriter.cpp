/*
 * Walks the operations in order while tracking what the file's device context holds at that point,
 * so that a record is written only where the state has to change. Each operation sets its clip
 * first, then its objects and attributes, and then draws. The tracked state has to follow each
 * saveDC and restoreDC exactly, or later operations would rely on an object or colour the context
 * no longer has.
 */
#include "print/metafiles/metafilewriter.h"

#include <algorithm>

namespace pim {

std::string MetafileWriter::write(const MetaRecording &recording, const MetaFrame &frame)
{
    beginFile(recording, frame);
    for (const MetaOperation &operation : recording.operations) draw(operation);
    // Leaving the last clip restores the saved state, so the releases below find nothing held by
    // it and delete the remaining objects before the closing record.
    clipTo(std::nullopt);
    release(pen_);
    release(brush_);
    release(font_);
    endFile(recording, frame);
    return out_.take();
}

void MetafileWriter::draw(const MetaOperation &operation)
{
    // Has to come before the selections, since restoring the context undoes those made under the
    // old clip.
    clipTo(operation.clip);
    switch (operation.kind) {
        case MetaOperation::Polyline:
            use(pen_, operation.pen);
            polyline(operation.points);
            break;
        case MetaOperation::Polygon:
            use(pen_, operation.pen);
            use(brush_, operation.brush);
            useWinding(operation.winding);
            polygon(operation.points);
            break;
        case MetaOperation::Pixel: pixel(operation.points[0], operation.pen.color); break;
        case MetaOperation::Text:
            use(font_, operation.font);
            useTextColor(operation.pen.color);
            text(operation);
            break;
    }
}

// The clip of the file's context only narrows, so a new clip starts again from the state saved
// before the previous one.
void MetafileWriter::clipTo(const std::optional<QRect> &clip)
{
    if (clip == clip_) return;
    if (clip_) {
        restoreDC();
        restore(pen_);
        restore(brush_);
        restore(font_);
        // The restore also brings back the text colour and fill mode of the saved context, so the
        // remembered values go back with it.
        attributes_ = savedAttributes_;
        clip_.reset();
    }
    if (!clip) return;
    save(pen_);
    save(brush_);
    save(font_);
    savedAttributes_ = attributes_;
    saveDC();
    intersectClip(*clip);
    clip_ = clip;
}

template <typename Key> void MetafileWriter::use(Selection<Key> &selection, const Key &key)
{
    // A slot of -1 never matches, even if the wanted key equals the default one: nothing has been
    // created for it yet.
    if (selection.slot >= 0 && selection.key == key) return;
    if (selection.saved && selection.savedSlot >= 0 && selection.savedKey == key) {
        // The saved object is still alive: select it again instead of making a copy.
        selectObject(selection.savedSlot);
        release(selection);
        selection.slot = selection.savedSlot;
        selection.key = key;
        return;
    }
    // The new object is created and selected before the old one is released, so a selected object
    // is never deleted. Both need a slot for that moment, so alternating pens swap between two
    // slots.
    const int slot = allocateSlot();
    create(slot, key);
    selectObject(slot);
    release(selection);
    selection.slot = slot;
    selection.key = key;
}

// The selected object is no longer needed as such: deleted unless the saved state holds it.
template <typename Key> void MetafileWriter::release(Selection<Key> &selection)
{
    if (selection.slot < 0) return;
    if (!(selection.saved && selection.slot == selection.savedSlot)) {
        deleteObject(selection.slot);
        freeSlot(selection.slot);
    }
    selection.slot = -1;
}

template <typename Key> void MetafileWriter::save(Selection<Key> &selection)
{
    selection.saved = true;
    selection.savedSlot = selection.slot;
    selection.savedKey = selection.key;
}

// After the restore the context holds the saved object again.
template <typename Key> void MetafileWriter::restore(Selection<Key> &selection)
{
    // An object made under the clip is no longer selected after the restore and can go. An equal
    // slot means that the saved object stayed selected, and it must survive.
    if (selection.slot != selection.savedSlot) release(selection);
    selection.saved = false;
    selection.slot = selection.savedSlot;
    selection.key = selection.savedKey;
}

void MetafileWriter::useTextColor(QRgb color)
{
    // An unset colour equals no value, so the first text always writes its colour.
    if (attributes_.textColor == color) return;
    setTextColor(color);
    attributes_.textColor = color;
}

void MetafileWriter::useWinding(bool winding)
{
    if (attributes_.winding == winding) return;
    setWindingFill(winding);
    attributes_.winding = winding;
}

int MetafileWriter::allocateSlot()
{
    const auto free = std::find(slotUsed_.begin(), slotUsed_.end(), false);
    const int slot = int(free - slotUsed_.begin());
    if (free == slotUsed_.end()) {
        slotUsed_.push_back(true);
    } else {
        *free = true;
    }
    return slot;
}

void MetafileWriter::freeSlot(int slot)
{
    // The entry stays in the table, so its size remains the highest number of slots in use at
    // once.
    slotUsed_[std::size_t(slot)] = false;
}

}  // namespace pim
