#include "gui/transfer/mstfrdestination.h"

#include "gui/transfer/filelisttext.h"
#include "gui/transfer/msdroptarget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <climits>

namespace pim {

namespace {

// The text of the bytes, read up to their length; data too long for a text arrives empty.
String textOf(const QByteArray &bytes)
{
    if (bytes.size() > INT_MAX) return String();
    return String(bytes.constData(), int(bytes.size()));
}

// The text the data carries for the format, false when it carries none: a uri-list arrives as
// a file list, and one without local files is no file list at all.
bool arrivedText(const MsTfrFormat &format, const QMimeData &data, String &text)
{
    QString type = format.acceptedType();
    if (!data.hasFormat(type)) return false;
    if (!format.is("HDROP")) {
        text = textOf(data.data(type));
        return true;
    }
    text = FileListText::fromUriList(data.data(type));
    return !text.isEmpty();
}

}  // namespace

MsTfrDestination::MsTfrDestination() : dropTarget_(std::make_unique<MsDropTarget>(this)) {}

MsTfrDestination::~MsTfrDestination()
{
    revokeDropTarget();
    clearFormats();
}

MsTfrFormat *MsTfrDestination::acceptedFormat(const QMimeData &data) const
{
    for (MsTfrFormat *format : formats_)
        if (data.hasFormat(format->acceptedType())) return format;
    return nullptr;
}

int MsTfrDestination::takeData(const QMimeData &data, int dragStartedHere, int x, int y)
{
    for (MsTfrFormat *format : formats_) {
        String text;
        if (!arrivedText(*format, data, text)) continue;
        dataArrived(*format, text, dragStartedHere, x, y);
        return 1;
    }
    return 0;
}

int MsTfrDestination::pasteFromClipboard()
{
    if (!QGuiApplication::instance()) return 0;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data) return 0;
    setDataObject(data);
    int arrived = takeData(*data, 0, -1, -1);
    clearDataObject();
    return arrived;
}

void MsTfrDestination::registerDropTarget(QWidget *window)
{
    dropTarget_->registerWith(window);
}

void MsTfrDestination::revokeDropTarget()
{
    dropTarget_->revoke();
}

}  // namespace pim
