#pragma once

// A mix-in for everything that accepts drops and pastes: it lists the transfer formats it
// accepts in order of preference (its destination set) and receives, for a drop or a paste,
// the text of the first accepted format that the offered data carries. Drops reach it through
// its drop target once a window registers it.

#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "gui/transfer/mstfrformat.h"

#include <QPoint>

#include <memory>

class QMimeData;
class QWidget;

namespace pim {

class MsDropTarget;

class MsTfrDestination {
public:
    MsTfrDestination();
    MsTfrDestination(const MsTfrDestination &) = delete;
    MsTfrDestination &operator=(const MsTfrDestination &) = delete;
    // Revokes the drop target and destroys the destination set and its formats.
    virtual ~MsTfrDestination();

    // Data arrived in the format (the set's own element). For a drop: the drag-started-here
    // flag and the drop position in screen pixels; for a paste 0, -1, -1.
    virtual void dataArrived(MsTfrFormat &format, const String &text, int dragStartedHere, int x, int y) = 0;
    // A drag entered, moved over the window (screen pixels), or left it (also after a drop).
    virtual void dragEnter(const QPoint &point) {}
    virtual void dragOver(const QPoint &point) {}
    virtual void dragLeave() {}

    // The set owns its formats; the append order is the order of preference.
    void addFormat(MsTfrFormat *format) { formats_.append(format); }
    void removeFormat(MsTfrFormat *format) { formats_.remove(format); }
    void clearFormats() { formats_.deleteAll(); }
    const VtList<MsTfrFormat> &formats() const { return formats_; }

    // The first format of the set that the data carries, or null.
    MsTfrFormat *acceptedFormat(const QMimeData &data) const;
    // Hands the text of the first accepted format the data carries to dataArrived; 1 when data
    // arrived, else 0.
    int takeData(const QMimeData &data, int dragStartedHere, int x, int y);
    // 1 when data from the clipboard arrived, else 0.
    int pasteFromClipboard();
    // A hook for pasting into a selected range of text; does nothing.
    virtual void pasteFromSelection() {}

    // Drops on the window reach this destination until it is revoked (or the window goes).
    void registerDropTarget(QWidget *window);
    void revokeDropTarget();
    MsDropTarget &dropTarget() const { return *dropTarget_; }

    int dragStartedHere() const { return dragStartedHere_; }
    void setDragStartedHere(int flag) { dragStartedHere_ = flag; }
    // The data being dragged over the destination or pasted; not owned, null otherwise.
    const QMimeData *dataObject() const { return dataObject_; }
    void setDataObject(const QMimeData *data) { dataObject_ = data; }
    void clearDataObject() { dataObject_ = nullptr; }

private:
    int dragStartedHere_ = 0;
    VtList<MsTfrFormat> formats_;
    const QMimeData *dataObject_ = nullptr;
    std::unique_ptr<MsDropTarget> dropTarget_;
};

}  // namespace pim
