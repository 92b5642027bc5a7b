#pragma once

// What the EMF and WMF writers share: the walk over a recording that selects the pen, brush and
// font of each operation only when they differ from the selected ones, sets the text colour
// and the fill mode only when they change, and clips by saving the device context, intersecting
// its clip and restoring it when the clip changes again. Objects go into the lowest free slot of
// the object table; an object is deleted once neither the device context nor its saved state
// holds it. The formats write the records.

#include "print/metafiles/littleendianbytes.h"
#include "print/metafiles/metarecording.h"

#include <optional>
#include <string>
#include <vector>

namespace pim {

class MetafileWriter {
public:
    virtual ~MetafileWriter() = default;

    // The whole file.
    std::string write(const MetaRecording &recording, const MetaFrame &frame);

protected:
    static std::uint32_t colorRef(QRgb color) { return qRed(color) | qGreen(color) << 8 | qBlue(color) << 16; }

    virtual void beginFile(const MetaRecording &recording, const MetaFrame &frame) = 0;
    virtual void endFile(const MetaRecording &recording, const MetaFrame &frame) = 0;
    virtual void createPen(int slot, const MetaPen &pen) = 0;
    virtual void createBrush(int slot, const MetaBrush &brush) = 0;
    virtual void createFont(int slot, const MetaFont &font) = 0;
    virtual void selectObject(int slot) = 0;
    virtual void deleteObject(int slot) = 0;
    virtual void setTextColor(QRgb color) = 0;
    virtual void setWindingFill(bool winding) = 0;
    virtual void saveDC() = 0;
    virtual void restoreDC() = 0;
    virtual void intersectClip(const QRect &clip) = 0;
    virtual void polyline(const std::vector<QPoint> &points) = 0;
    virtual void polygon(const std::vector<QPoint> &points) = 0;
    virtual void pixel(const QPoint &point, QRgb color) = 0;
    virtual void text(const MetaOperation &text) = 0;

    // How many slots the file used at most.
    int slotsUsed() const { return int(slotUsed_.size()); }

    LittleEndianBytes out_;

private:
    template <typename Key> struct Selection {
        int slot = -1;  // -1: the device context's own
        Key key;
        int savedSlot = -1;
        Key savedKey;
        bool saved = false;
    };
    struct Attributes {
        std::optional<QRgb> textColor;
        std::optional<bool> winding;
    };

    void draw(const MetaOperation &operation);
    void clipTo(const std::optional<QRect> &clip);
    template <typename Key> void use(Selection<Key> &selection, const Key &key);
    template <typename Key> void release(Selection<Key> &selection);
    void create(int slot, const MetaPen &pen) { createPen(slot, pen); }
    void create(int slot, const MetaBrush &brush) { createBrush(slot, brush); }
    void create(int slot, const MetaFont &font) { createFont(slot, font); }
    template <typename Key> void save(Selection<Key> &selection);
    template <typename Key> void restore(Selection<Key> &selection);
    void useTextColor(QRgb color);
    void useWinding(bool winding);
    int allocateSlot();
    void freeSlot(int slot);

    Selection<MetaPen> pen_;
    Selection<MetaBrush> brush_;
    Selection<MetaFont> font_;
    Attributes attributes_;
    Attributes savedAttributes_;
    std::optional<QRect> clip_;
    std::vector<bool> slotUsed_;
};

}  // namespace pim
