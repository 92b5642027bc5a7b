/*
 * Turns an object's current data into a clipboard or drag payload. Copying and dragging both begin
 * with createDataObject, which walks the transfer source's formats, converts the data to text for
 * each one and lets render fill a record on the stack for the data object. The record can be
 * reached through the rendering pointer only while its format is being handled, so render refuses
 * at other times.
 */
#include "gui/transfer/mstfrsource.h"

#include "gui/transfer/filelisttext.h"
#include "gui/transfer/mstfrdestination.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

namespace pim {

MsTfrSource::~MsTfrSource()
{
    clearFormats();
}

int MsTfrSource::render(const MsTfrFormat &format, const String &text)
{
    if (!rendering_) return 0;
    if (format.is("HDROP")) {
        if (!FileListText::isFileList(text.view())) return 0;
        rendering_->data = FileListText::toUriList(text.view());
    } else {
        rendering_->data = QByteArray(text.text(), qsizetype(text.length()));
    }
    rendering_->format = format.name();
    rendering_->mimeType = format.offeredType();
    return 1;
}

namespace {

// Renders one format into the record and, when that succeeds, adds a copy to the data object.
void renderInto(MsTfrSource &source, const MsTfrFormat &format, const String &text, const MsRender &record,
                MsDataObject &dataObject)
{
    if (source.render(format, text) == 1) dataObject.setData(record);
}

}  // namespace

std::unique_ptr<MsDataObject> MsTfrSource::createDataObject()
{
    MsTfrSource *source = transferSource();
    if (!source || source->formats_.isEmpty()) return nullptr;
    auto dataObject = std::make_unique<MsDataObject>();
    const MsTfrFormat pictureCopy("PICT16");
    for (const MsTfrFormat *format : source->formats_) {
        String text;
        // A format that cannot be converted is skipped and the others are still offered, so the
        // result can be empty without being null.
        if (source->convert(*format, text) != 0) continue;
        MsRender record;
        // The transfer source may be another object than this one, and render writes through its
        // own object's pointer, so both are set. Both are cleared before the record goes out of
        // scope.
        setRendering(&record);
        source->setRendering(&record);
        renderInto(*source, *format, text, record, *dataObject);
        // The old-style copy of a picture is made from what the picture's rendering left in the
        // record, whether or not the set names it.
        if (format->is("PICT")) renderInto(*source, pictureCopy, text, record, *dataObject);
        setRendering(nullptr);
        source->setRendering(nullptr);
    }
    return dataObject;
}

int MsTfrSource::copyToClipboard()
{
    if (!QGuiApplication::instance()) return -1;
    std::unique_ptr<MsDataObject> dataObject = createDataObject();
    if (!dataObject) return -1;
    // The clipboard takes ownership of the MIME data, so the data object may end with this
    // function.
    QGuiApplication::clipboard()->setMimeData(dataObject->makeMimeData());
    return 0;
}

bool MsTfrSource::startDrag(QWidget *origin, MsTfrDestination *ownDestination)
{
    std::unique_ptr<MsDataObject> dataObject = createDataObject();
    if (!dataObject) return false;
    auto *drag = new QDrag(origin);
    drag->setMimeData(dataObject->makeMimeData());
    if (ownDestination) ownDestination->setDragStartedHere(1);
    drag->exec(Qt::MoveAction | Qt::CopyAction);
    if (ownDestination) ownDestination->setDragStartedHere(0);
    drag->deleteLater();
    return true;
}

}  // namespace pim
