/*
 * Finds renderings by MIME type and packs them into a QMimeData, whose setData would replace an
 * earlier entry, hence the hasFormat test before it.
 */
#include "gui/transfer/msdataobject.h"

#include <QMimeData>

namespace pim {

const MsRender *MsDataObject::find(const QString &mimeType) const
{
    for (const MsRender &render : renders_)
        if (render.mimeType == mimeType) return &render;
    return nullptr;
}

QMimeData *MsDataObject::makeMimeData() const
{
    auto *mimeData = new QMimeData;
    for (const MsRender &render : renders_)
        if (!mimeData->hasFormat(render.mimeType)) mimeData->setData(render.mimeType, render.data);
    return mimeData;
}

}  // namespace pim
