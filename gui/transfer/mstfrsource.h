#pragma once

// A mix-in for everything that can be copied to the clipboard or dragged: it lists the transfer
// formats it can produce (its conversion set, in order), converts its current data to text for
// one format at a time and renders each text into a data object. The base render stores the
// text as given, under the format's MIME type ("HDROP" file lists as a uri-list); sources that
// offer real pictures override it for "PICT" and "PICT16".

#include "foundation/text/string.h"
#include "foundation/containers/vtlist.h"
#include "gui/transfer/msdataobject.h"
#include "gui/transfer/mstfrformat.h"

#include <memory>

class QWidget;

namespace pim {

class MsTfrDestination;

class MsTfrSource {
public:
    MsTfrSource() = default;
    MsTfrSource(const MsTfrSource &) = delete;
    MsTfrSource &operator=(const MsTfrSource &) = delete;
    // Destroys the conversion set and its formats.
    virtual ~MsTfrSource();

    // Writes the current data in the format as text; 0 is success, anything else failure.
    virtual int convert(const MsTfrFormat &format, String &text) = 0;
    // What stands for the data to transfer now: this, a selected part, or null for nothing.
    virtual MsTfrSource *transferSource() = 0;
    // Fills the rendering under way for the format from the converted text; 1 when done, 0
    // when the text has no form in the format (a file list that does not begin with "{").
    virtual int render(const MsTfrFormat &format, const String &text);

    // The set owns its formats; removeFormat takes one out without destroying it.
    void addFormat(MsTfrFormat *format) { formats_.append(format); }
    void removeFormat(MsTfrFormat *format) { formats_.remove(format); }
    void clearFormats() { formats_.deleteAll(); }
    const VtList<MsTfrFormat> &formats() const { return formats_; }

    // One rendering per convertible format of the transfer source's set, in order, with a
    // "PICT16" rendering after each "PICT" one; null when there is no transfer source or its set
    // is empty.
    std::unique_ptr<MsDataObject> createDataObject();
    // 0 when the data is on the clipboard, -1 when there is nothing to copy.
    int copyToClipboard();
    // A hook for copying a selected range of text; does nothing.
    virtual int copyToSelection() { return 0; }
    // Drags the data from the window with move or copy allowed, the own destination's
    // drag-started-here flag set while it runs; false when there is nothing to drag. The drag
    // runs its own event loop: the caller keeps the window and the destination alive meanwhile.
    bool startDrag(QWidget *origin, MsTfrDestination *ownDestination);

    // The rendering under way, for render overrides; null outside createDataObject.
    MsRender *rendering() const { return rendering_; }
    void setRendering(MsRender *rendering) { rendering_ = rendering; }

private:
    MsRender *rendering_ = nullptr;
    VtList<MsTfrFormat> formats_;
};

}  // namespace pim
