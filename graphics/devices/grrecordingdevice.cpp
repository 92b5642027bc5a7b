/*
 * Turns drawing calls into a list of records that can be compared or printed as text. Each drawing
 * operation first checks for suspension, then appends a record and fills in its pixel positions
 * and attributes. Positions go through the mapping inherited from GrDevice, so zoom and origin
 * must be set before the call they are meant for. Records stay in call order until the list is
 * cleared.
 */
#include "graphics/devices/grrecordingdevice.h"

#include <array>
#include <ostream>
#include <sstream>

namespace pim {

namespace {

// Indexed by GrRecordedCall::Kind, so the order must match the enum: Text is 8, and entry 8 is
// "text". A new kind needs its name at the same position.
constexpr std::array<const char *, 14> kindNames = {"arc",         "bezier",        "line",     "lines", "point",
                                                    "points",      "rectangle",     "segments", "text",  "fillArc",
                                                    "fillPolygon", "fillRectangle", "clip",     "unclip"};

}  // namespace

std::ostream &operator<<(std::ostream &os, const GrDevicePoint &point)
{
    return os << '(' << point.x << ',' << point.y << ')';
}

// Pen, brush, angles, font and colours are left out, so two calls that differ only in those give
// the same line. Compare the fields themselves to tell them apart.
std::string GrRecordedCall::describe() const
{
    std::ostringstream text;
    text << kindNames[kind];
    for (const GrDevicePoint &point : points) text << ' ' << point;
    // The local stream hides the member of the same name, hence the explicit this.
    if (kind == Text) text << " \"" << this->text << '"';
    return text.str();
}

std::string GrRecordingDevice::describe() const
{
    std::string text;
    for (const GrRecordedCall &call : recorded) text += call.describe() + '\n';
    return text;
}

// The reference points into the vector, and the next record may move its elements. Callers
// therefore finish filling one record before they start another. Fields a caller leaves alone keep
// their defaults.
GrRecordedCall &GrRecordingDevice::record(GrRecordedCall::Kind kind)
{
    GrRecordedCall &call = recorded.emplace_back();
    call.kind = kind;
    return call;
}

void GrRecordingDevice::recordBox(GrRecordedCall &call, const FRectangle &box) const
{
    call.points.push_back(devicePoint(box.origin));
    // Each corner is mapped and rounded by itself, not the size. At zoom 2 and origin 0, a box at
    // (10,20) of size 30 by 40 gives (20,40) and (80,120). The far corner is the mapped edge
    // itself, with no pixel taken off.
    call.points.push_back(devicePoint(FPoint(box.x() + box.width, box.y() + box.height)));
}

void GrRecordingDevice::recordPoints(GrRecordedCall &call, const VtList<FPoint> &points) const
{
    for (const FPoint *point : points) call.points.push_back(devicePoint(*point));
}

void GrRecordingDevice::drawArc(const FRectangle &box, float start, float sweep, const Pen &pen)
{
    // Leaves before a record is made, so a suspended call adds no empty entry.
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Arc);
    recordBox(call, box);
    call.start = start;
    call.sweep = sweep;
    call.pen = pen;
}

void GrRecordingDevice::drawBezier(const VtList<FPoint> &points, const Pen &pen)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Bezier);
    recordPoints(call, points);
    call.pen = pen;
}

void GrRecordingDevice::drawLine(const FPoint &from, const FPoint &to, const Pen &pen)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Line);
    call.points = {devicePoint(from), devicePoint(to)};
    call.pen = pen;
}

void GrRecordingDevice::drawLines(const VtList<FPoint> &points, const Pen &pen)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Lines);
    recordPoints(call, points);
    call.pen = pen;
}

void GrRecordingDevice::drawPoint(const FPoint &point, const Pen &pen)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Point);
    // A NaN coordinate does not drop the call: it is recorded with noPixel in its place.
    call.points = {devicePoint(point)};
    call.pen = pen;
}

void GrRecordingDevice::drawPoints(const VtList<FPoint> &points, const Pen &pen)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Points);
    recordPoints(call, points);
    call.pen = pen;
}

void GrRecordingDevice::drawRectangle(const FRectangle &rectangle, const Pen &pen)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Rectangle);
    recordBox(call, rectangle);
    call.pen = pen;
}

void GrRecordingDevice::drawSegments(const VtList<FLineSegment> &segments, const Pen &pen)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Segments);
    // Two points per segment, so n segments give 2n points and an empty list still records a call
    // with none.
    for (const FLineSegment *segment : segments) {
        call.points.push_back(devicePoint(segment->start));
        call.points.push_back(devicePoint(segment->end));
    }
    call.pen = pen;
}

void GrRecordingDevice::drawString(const FPoint &baseline, const SubString &text, const FontSpec &font,
                                   const Color &foreground, const Color &background)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::Text);
    call.points = {devicePoint(baseline)};
    call.text = String(text);
    call.font = font;
    call.foreground = foreground;
    call.background = background;
}

void GrRecordingDevice::fillArc(const FRectangle &box, float start, float sweep, const Brush &brush)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::FilledArc);
    recordBox(call, box);
    call.start = start;
    call.sweep = sweep;
    call.brush = brush;
}

void GrRecordingDevice::fillPolygon(const VtList<FPoint> &points, const Brush &brush)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::FilledPolygon);
    recordPoints(call, points);
    call.brush = brush;
}

void GrRecordingDevice::fillRectangle(const FRectangle &rectangle, const Brush &brush)
{
    if (isSuspended()) return;
    GrRecordedCall &call = record(GrRecordedCall::FilledRectangle);
    recordBox(call, rectangle);
    call.brush = brush;
}

// Has no kind of its own: three rectangles give three fillRectangle records, and an empty list
// gives none. The suspension check is left to fillRectangle.
void GrRecordingDevice::fillRectangles(const VtList<FRectangle> &rectangles, const Brush &brush)
{
    for (const FRectangle *rectangle : rectangles) fillRectangle(*rectangle, brush);
}

// Unlike the drawing operations, clipping is not tested for suspension, so clip and unclip records
// appear even between a suspend and its resume.
void GrRecordingDevice::clipRectangle(const FRectangle &rectangle)
{
    GrRecordedCall &call = record(GrRecordedCall::Clip);
    recordBox(call, rectangle);
}

void GrRecordingDevice::undoClip()
{
    record(GrRecordedCall::Unclip);
}

}  // namespace pim
