#pragma once

// The clipboard's pictures of an editor area's selection: what DrawSelectionCommand draws (the
// selected nodes, connectors and connected nodes and the connectors between them), cut to the
// box of what was drawn, at zoom 1 in world units. "PICT" is that drawing as SVG; "PICT16" the
// same drawing as a PNG image on the area's background, scaled down when it would have more than
// maxPixels pixels or a side longer than maxSide. An empty selection gives an SVG of no size and
// a PNG of one background pixel, the smallest image the format holds.
//
//
// The selection is drawn once, into a recording that both pictures replay: a drawing lays the
// diagram out on the device's text metrics.
//
//     SelectionPicture picture(area);   // draws and measures the selection
//     QByteArray svg = picture.svg();

#include <QByteArray>
#include <QPicture>
#include <QRect>

class QPaintDevice;

namespace pim {

class EditorArea;

class SelectionPicture {
public:
    static constexpr double maxPixels = 16'000'000;
    static constexpr int maxSide = 32'767;

    explicit SelectionPicture(EditorArea *area);

    QByteArray svg();
    QByteArray png();
    // The box of what the selection draws, in world units; empty for nothing drawn.
    const QRect &box() const { return box_; }
    // The factor the PNG is drawn at: 1, or less for a large picture.
    double pngScale() const;

private:
    // The recording replayed with the box's corner at the target's origin.
    void replayOn(QPaintDevice &target, double scale) const;

    EditorArea *area_;  // not owned
    QPicture drawing_;  // in world units
    QRect box_;
};

}  // namespace pim
