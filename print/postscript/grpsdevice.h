#pragma once

// The print device that writes PostScript by the Document Structuring Conventions: a header,
// the installation's prolog (etc/prolog.ps) with the ISO Latin-1 encoding vector, one page
// section per page and a trailer. Every drawing call becomes one call of a prolog procedure in
// world coordinates; the page transformation is written when zoom, size, origin or orientation
// changed, and line width, dash, grey and font only when they differ from what the page last
// set. Colour is black and white: white stays white, every other colour prints black. Text is
// UTF-8 and prints in Latin-1 (other characters as "?"), in the standard PostScript fonts
// scaled to the width the screen gives it (CompPSFont); an empty text draws nothing.
//
// A document of one page ends with its bounding box: the picture's box the print-out set
// (setBoundingBox), grown to hold everything the page marked (PageExtent), in whole points
// rounded outward.
//
// The output stream belongs to the caller, who checks it after endDocument: after a failed
// write the device writes nothing more (failed()).

#include "graphics/devices/printdevice.h"
#include "print/postscript/comppsfont.h"
#include "print/postscript/pageextent.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

namespace pim {

class GrPSDevice : public PrintDevice {
public:
    GrPSDevice() = default;
    ~GrPSDevice() override;

    // 0, or -1 with 10200 (no prolog in the installation) or the system error and 10201 raised.
    // With a preview device, its first line starts the document, and its preview section is
    // asked for at endDocument (after the page it shows was drawn), though it stands after the
    // header.
    int beginDocument(const String &title, std::FILE *output, PreviewDevice *preview) override;
    void endDocument(PreviewDevice *preview) override;
    void beginPage() override;
    void endPage() override;
    void setLandscape(int landscape) override;

    void setSize(float width, float height) override;
    void setOriginX(float x) override;
    void setOriginY(float y) override;
    void setZoom(float zoom) override;

    void drawArc(const FRectangle &box, float start, float sweep, const Pen &pen) override;
    void drawBezier(const VtList<FPoint> &points, const Pen &pen) override;
    void drawLine(const FPoint &from, const FPoint &to, const Pen &pen) override;
    void drawLines(const VtList<FPoint> &points, const Pen &pen) override;
    void drawPoint(const FPoint &point, const Pen &pen) override;
    void drawPoints(const VtList<FPoint> &points, const Pen &pen) override;
    void drawRectangle(const FRectangle &rectangle, const Pen &pen) override;
    void drawSegments(const VtList<FLineSegment> &segments, const Pen &pen) override;
    void drawString(const FPoint &baseline, const SubString &text, const FontSpec &font, const Color &foreground,
                    const Color &background) override;
    void fillArc(const FRectangle &box, float start, float sweep, const Brush &brush) override;
    void fillPolygon(const VtList<FPoint> &points, const Brush &brush) override;
    void fillRectangle(const FRectangle &rectangle, const Brush &brush) override;
    void fillRectangles(const VtList<FRectangle> &rectangles, const Brush &brush) override;

    // From the font's PostScript metrics; without any (not even Helvetica's), the screen's.
    float fontHeight(const FontSpec &font) override;
    float fontAscent(const FontSpec &font) override;
    float fontCellAscent(const FontSpec &font) override;
    float fontDescent(const FontSpec &font) override;
    float fontCellDescent(const FontSpec &font) override;
    float maxCharWidth(const FontSpec &font) override;
    float stringWidth(const SubString &text, const FontSpec &font) override;

    void clipRectangle(const FRectangle &rectangle) override;
    void undoClip() override;

    int pageCount() const { return pageCount_; }
    // What the box of a document of one page shows in world units under the page's last
    // transformation, landscape or not: a preview of the page draws this.
    FRectangle boxInWorld() const;
    bool failed() const { return failed_; }
    // The longest line the device writes, as the conventions require.
    static constexpr std::size_t maxLineLength = 255;

private:
    class Line;
    friend class Line;

    void write(std::string_view text);
    void deferBody();
    void writeDeferred();
    void dropDeferred();
    void writeComment(const char *keyword, std::string_view value);
    int copyProlog();
    bool drawing() const { return !isSuspended() && output_ != nullptr; }
    // The pending transform and the pen's or brush's state, before a drawing call; false while
    // nothing is drawn.
    bool beginOutline(const Pen &pen);
    bool beginFill(const Brush &brush);
    void applyTransform();
    void applyPen(const Pen &pen);
    void applyGrey(const Color &color);
    void selectFont(const FontSpec &font);
    void writePointList(const VtList<FPoint> &points, const char *procedure);
    // What the call just written marks, from its numbers as written, with the stroke's reach.
    void markSpan(const FPoint &from, const FPoint &to, double reach);
    void markBox(double x, double y, double width, double height, double reach);
    void markEllipse(const FRectangle &box, double reach);
    void markPoints(const VtList<FPoint> &points, double reach);
    void markText(const FPoint &baseline, std::string_view latin1);
    PageExtent::Box encapsulatedBox() const;
    void writeText(const FPoint &at, std::string_view latin1);
    float textWidth(std::string_view utf8, const FontSpec &font);

    struct FontHash {
        std::size_t operator()(const FontSpec &font) const { return font.hash(); }
    };

    int pageCount_ = 0;
    int lineWidthState_ = -1;
    int dashState_ = -1;
    int greyState_ = -1;
    FontSpec currentFont_;
    bool transformPending_ = false;
    std::unordered_map<FontSpec, std::unique_ptr<CompPSFont>, FontHash> fontCache_;
    std::FILE *output_ = nullptr;
    // With a preview: the caller's stream, while output_ is the memory the rest waits in.
    PreviewDevice *preview_ = nullptr;
    std::FILE *document_ = nullptr;
    char *deferred_ = nullptr;
    std::size_t deferredLength_ = 0;
    CompPSFont *currentPSFont_ = nullptr;
    bool failed_ = false;
    PageExtent extent_;
    std::string latin1_;  // the last text's Latin-1 form, kept to save allocations
};

}  // namespace pim
