#pragma once

// The data of one copy or drag: its renderings in the order the source made them, each one
// transfer format in the form Qt carries it. It reaches Qt as a QMimeData; a type rendered twice
// is offered once, with its first rendering.

#include "foundation/text/string.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QMimeData;

namespace pim {

// One rendering: the transfer format it was made for, the MIME type it is offered under and the
// bytes. A source's render step fills one such record at a time.
struct MsRender {
    String format;
    QString mimeType;
    QByteArray data;
};

class MsDataObject {
public:
    void setData(const MsRender &render) { renders_.push_back(render); }
    const std::vector<MsRender> &renders() const { return renders_; }
    // The first rendering offered under the type, or null.
    const MsRender *find(const QString &mimeType) const;
    // A new QMimeData with the first rendering of each type; the caller owns it (the clipboard
    // and a drag take it over).
    QMimeData *makeMimeData() const;

private:
    std::vector<MsRender> renders_;
};

}  // namespace pim
