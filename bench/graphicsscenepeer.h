#pragma once

// The Qt peer of the editor benchmark (editorscale.cpp): the class diagram's shapes as items of
// a QGraphicsScene with its default BSP index, shown in a QGraphicsView offscreen. A class is a
// rectangle with three texts, a note a bent outline with a text, an association a path of three
// points with a text at its bend; classes and notes are selectable and movable, as are the
// associations. Its rows are those the editor's are compared with: open (the items made and
// painted once), hit test per point (itemAt at the hover's points), select all, move all (one
// drag of the selection by mouse events on the view) and delete all.

#include "bench/storeddiagrams.h"

#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QMouseEvent>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pim::editorscale {

// The motions of the drag that moves the whole selection.
constexpr int moveMotions = 5;

// Each row's measures by "kind/row/size", one a round.
using Measures = std::map<std::string, std::vector<double>>;

inline std::string keyOf(const char *kind, const std::string &row, int size)
{
    return std::string(kind) + "/" + row + "/" + std::to_string(size);
}

// The row's time in milliseconds, divided by `per` for the rows per motion or point.
inline void timeRow(Measures &times, const std::string &key, const std::function<void()> &row, int per = 1)
{
    const auto start = std::chrono::steady_clock::now();
    row();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    times[key].push_back(taken.count() / per);
}

class GraphicsScenePeer {
public:
    GraphicsScenePeer() : view_(&scene_)
    {
        view_.resize(800, 600);
        view_.show();
        QCoreApplication::processEvents();
    }

    void build(const storeddiagrams::StoredGraph &graph)
    {
        for (const storeddiagrams::StoredNode &node : graph.nodes) {
            QAbstractGraphicsShapeItem *shape = node.type == "note" ? noteOf(node) : classOf(node);
            shape->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
            scene_.addItem(shape);
        }
        for (const storeddiagrams::StoredConnector &connector : graph.connectors) {
            const storeddiagrams::StoredNode &from = graph.nodes[std::size_t(connector.from)];
            const storeddiagrams::StoredNode &to = graph.nodes[std::size_t(connector.to)];
            const QPointF start(from.at.x + from.width, from.at.y + from.height / 2);
            QPainterPath path(start);
            path.lineTo(start + QPointF(30, 10));
            path.lineTo(to.at.x, to.at.y + to.height / 2);
            auto *line = new QGraphicsPathItem(path);
            line->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
            text(line, QString::fromStdString(connector.labels.front().value), start + QPointF(30, 10));
            scene_.addItem(line);
        }
        QCoreApplication::processEvents();
    }

    QGraphicsItem *itemAt(const FPoint &point) { return scene_.itemAt(QPointF(point.x, point.y), QTransform()); }

    void selectAll()
    {
        for (QGraphicsItem *item : scene_.items())
            if (!item->parentItem()) item->setSelected(true);
    }

    // One drag of the selection from the point, the view centred on it first.
    void dragFrom(const FPoint &grip, int motions)
    {
        view_.centerOn(grip.x, grip.y);
        QPoint at = view_.mapFromScene(QPointF(grip.x, grip.y));
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        for (int i = 0; i < motions; ++i) {
            at += QPoint(3, 2);
            mouse(QEvent::MouseMove, at, Qt::LeftButton);
        }
        mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    void deleteSelection()
    {
        qDeleteAll(scene_.selectedItems());
        QCoreApplication::processEvents();
    }

private:
    static void text(QGraphicsItem *parent, const QString &value, const QPointF &at)
    {
        auto *made = new QGraphicsSimpleTextItem(value, parent);
        made->setPos(at);
    }

    static QAbstractGraphicsShapeItem *classOf(const storeddiagrams::StoredNode &node)
    {
        auto *box = new QGraphicsRectItem(node.at.x, node.at.y, node.width, node.height);
        float y = node.at.y + 4;
        for (const storeddiagrams::StoredLabel &label : node.labels) {
            text(box, QString::fromStdString(label.value), QPointF(node.at.x + 4, y));
            y += 24;
        }
        return box;
    }

    static QAbstractGraphicsShapeItem *noteOf(const storeddiagrams::StoredNode &node)
    {
        const float x = node.at.x, y = node.at.y, w = node.width, h = node.height;
        QPainterPath outline(QPointF(x, y));
        outline.lineTo(x + w - 10, y);
        outline.lineTo(x + w, y + 10);
        outline.lineTo(x + w, y + h);
        outline.lineTo(x, y + h);
        outline.closeSubpath();
        auto *note = new QGraphicsPathItem(outline);
        text(note, QString::fromStdString(node.labels.front().value), QPointF(x + 4, y + 4));
        return note;
    }

    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton pressed)
    {
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), view_.viewport()->mapToGlobal(QPointF(at)), changed,
                          Qt::MouseButtons(pressed), Qt::NoModifier);
        QCoreApplication::sendEvent(view_.viewport(), &event);
    }

    QGraphicsScene scene_;
    QGraphicsView view_;
};

// The peer's rows of one size, each under the kind "Qt".
inline void runGraphicsScenePeer(const storeddiagrams::StoredGraph &graph, const std::vector<FPoint> &points,
                                 Measures &times)
{
    const int size = graph.components();
    const storeddiagrams::StoredNode &dragged = graph.nodes[graph.nodes.size() / 2];
    const FPoint grip = dragged.at + FPoint(dragged.width / 2, dragged.height * 0.75f);
    auto peer = std::make_unique<GraphicsScenePeer>();
    timeRow(times, keyOf("Qt", "open", size), [&] { peer->build(graph); });
    int hits = 0;
    timeRow(
        times, keyOf("Qt", "hit test per point", size),
        [&] {
            for (const FPoint &at : points) hits += peer->itemAt(at) ? 1 : 0;
        },
        int(points.size()));
    if (hits == 0) std::fprintf(stderr, "Qt %d: no item was hit\n", size);
    timeRow(times, keyOf("Qt", "select all", size), [&] { peer->selectAll(); });
    timeRow(times, keyOf("Qt", "move all", size), [&] { peer->dragFrom(grip, moveMotions); });
    timeRow(times, keyOf("Qt", "delete all", size), [&] { peer->deleteSelection(); });
}

}  // namespace pim::editorscale
