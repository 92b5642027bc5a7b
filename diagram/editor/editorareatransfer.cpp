#include "diagram/editor/editorarea.h"

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorlabel.h"
#include "diagram/editor/selectionpicture.h"
#include "foundation/text/programtext.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pim {

namespace {

// Text from other programs is standard UTF-8, in which any byte may come (the bytes of a
// surrogate alone too, which the conversion lets through), and may end its lines with CR LF;
// labels hold the program's form of whole characters and end lines with LF alone. A CR that no
// LF follows is a character of the text and stays.
String labelTextOfArrived(const String &text)
{
    std::string kept(wholeCharactersOfProgramText(programTextOfStandardUtf8(text.view()).view()).view());
    std::size_t written = 0;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] != '\r' || i + 1 == kept.size() || kept[i + 1] != '\n') kept[written++] = kept[i];
    kept.resize(written);
    return String(std::string_view(kept));
}

}  // namespace

int EditorArea::convert(const MsTfrFormat &format, String &text)
{
    if (!format.is("STRING")) return endCurrentCommand(0, 1);
    GrText *edited = collection_ ? collection_->selectedText() : nullptr;
    const String selected = edited && edited->hasSelection() ? edited->selectedText() : lastSelectedText_;
    if (selected.isEmpty()) return -1;
    // Other programs read standard UTF-8.
    text = String(std::string_view(standardUtf8OfProgramText(selected.view())));
    return 0;
}

int EditorArea::render(const MsTfrFormat &format, const String &text)
{
    if (!format.is("PICT") && !format.is("PICT16")) return MsTfrSource::render(format, text);
    MsRender *record = rendering();
    if (!record) return 0;
    SelectionPicture picture(this);
    record->data = format.is("PICT") ? picture.svg() : picture.png();
    record->format = format.name();
    record->mimeType = format.offeredType();
    return 1;
}

int EditorArea::copyToClipboard()
{
    // Nothing convertible (no text selected, the picture refused) is a failed copy, so that a
    // cut deletes nothing then.
    std::unique_ptr<MsDataObject> data = createDataObject();
    if (!data || data->renders().empty() || !QGuiApplication::instance()) return -1;
    QGuiApplication::clipboard()->setMimeData(data->makeMimeData());
    return 0;
}

void EditorArea::dataArrived(MsTfrFormat &, const String &text, int, int x, int y)
{
    if (!collection_) return;
    FPoint at = FPoint(float(x), float(y));
    if (x >= 0 && y >= 0) {
        if (focusFollowsPointer()) {
            at = worldPointOfScreen(x, y);
            lastPointer_ = at;
            hitTest(at, 0, 1);
        } else {
            at = lastPointer_;
        }
    }
    DataArrivalEvent arrived(DataArrival, 0, at, labelTextOfArrived(text));
    if (currentCommand_ && passEventToCommand(arrived)) return;
    if (hitLabel_) startLabelEdit(hitLabel_, &arrived);
}
}  // namespace pim
