#include "gui/kernel/cursorkinds.h"

#include "gui/kernel/bitmaploader.h"

#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <iterator>
#include <map>

namespace pim {

namespace {

struct CursorLook {
    Qt::CursorShape shape;
    const char *bitmap;  // a picture of the installation instead of a shape
    bool unset;  // the default: no cursor of the window's own
};

// By cursor kind; kinds past the table look like the default.
const CursorLook cursorLooks[] = {
    {Qt::ArrowCursor, nullptr, false},  // NONE: unchanged (not applied)
    {Qt::ArrowCursor, nullptr, true},  // DEFAULT
    {Qt::WaitCursor, nullptr, false},  // WORK
    {Qt::CrossCursor, nullptr, false},  // DRAW_AREA
    {Qt::ArrowCursor, "readonlycursor", false},  // RO_DRAW_AREA
    {Qt::SizeAllCursor, nullptr, false},  // MOVE
    {Qt::ArrowCursor, "nodecursor", false},  // NODE
    {Qt::ArrowCursor, nullptr, false},  // CONN
    {Qt::IBeamCursor, nullptr, false},  // TEXT
    {Qt::SizeVerCursor, nullptr, false},  // RESIZE_TOP
    {Qt::SizeVerCursor, nullptr, false},  // RESIZE_BOTTOM
    {Qt::SizeHorCursor, nullptr, false},  // RESIZE_LEFT
    {Qt::SizeHorCursor, nullptr, false},  // RESIZE_RIGHT
    {Qt::SizeFDiagCursor, nullptr, false},  // RESIZE_UP_LEFT
    {Qt::SizeBDiagCursor, nullptr, false},  // RESIZE_UP_RIGHT
    {Qt::SizeBDiagCursor, nullptr, false},  // RESIZE_LOW_LEFT
    {Qt::SizeFDiagCursor, nullptr, false},  // RESIZE_LOW_RIGHT
};

QCursor pictureCursor(const CursorLook &look)
{
    QPixmap picture = QPixmap::fromImage(BitmapLoader::load(look.bitmap));
    if (picture.isNull()) return QCursor(look.shape);
    // White is transparent in the cursor pictures.
    picture.setMask(picture.createMaskFromColor(Qt::white));
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

}  // namespace

bool CursorKinds::isDefault(int kind)
{
    return kind < 0 || kind >= int(std::size(cursorLooks)) || cursorLooks[kind].unset;
}

QCursor CursorKinds::cursor(int kind)
{
    if (isDefault(kind)) return QCursor(Qt::ArrowCursor);
    const CursorLook &look = cursorLooks[kind];
    if (!look.bitmap) return QCursor(look.shape);
    // Each picture is read once: an editor's hit test sets its cursor at every motion of the
    // pointer. Kept until the process ends, as the application is.
    static auto *const read = new std::map<int, QCursor>;
    auto found = read->find(kind);
    if (found == read->end()) found = read->emplace(kind, pictureCursor(look)).first;
    return found->second;
}

}  // namespace pim
