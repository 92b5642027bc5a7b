#pragma once

// The stored diagrams of the editor's benchmarks, written as a "loadGraph" reply carries them
// (graphreply.h): nodes in rows of 50 with their labels, connectors of two segments between
// neighbouring nodes with their labels on the first segment. The class diagram holds, of every
// ten elements, four classes (a name, two lines of attributes, two of operations), one note and
// five named associations; the state diagram half named states, half transitions labelled
// "e / a".

#include "bench/graphreply.h"
#include "graphics/geometry/fpoint.h"

#include <string>
#include <vector>

namespace pim::storeddiagrams {

using namespace pim::plainxdr;

constexpr int columns = 50;
constexpr float spacingX = 200;
constexpr float spacingY = 160;

struct StoredLabel {
    std::string type, value;
};
struct StoredNode {
    std::string type;
    FPoint at;
    float width, height;
    std::vector<StoredLabel> labels;
};
struct StoredConnector {
    std::string type;
    int from, to;
    std::vector<StoredLabel> labels;
};
struct StoredGraph {
    std::vector<StoredNode> nodes;
    std::vector<StoredConnector> connectors;
    int components() const { return int(nodes.size() + connectors.size()); }
    int rows() const { return int(nodes.size()) / columns + 1; }
};

inline FPoint placeOf(int node)
{
    return FPoint(float(node % columns) * spacingX, float(node / columns) * spacingY);
}

// Of every ten elements four are classes, one a note and five associations between
// neighbouring classes.
inline StoredGraph classDiagram(int elements)
{
    StoredGraph graph;
    const int classes = elements * 2 / 5, notes = elements / 10, associations = elements / 2;
    for (int i = 0; i < classes; ++i)
        graph.nodes.push_back({"cad_class",
                               placeOf(i),
                               120,
                               80,
                               {{"name", "Class" + std::to_string(i)},
                                {"attributes", "id : int\nname : string"},
                                {"operations", "check()\nsave()"}}});
    for (int i = 0; i < notes; ++i)
        graph.nodes.push_back({"note", placeOf(classes + i), 120, 40, {{"note_text", "A note\nof two lines"}}});
    for (int i = 0; i < associations; ++i)
        graph.connectors.push_back(
            {"association", i % classes, (i + 1) % classes, {{"name", "uses" + std::to_string(i)}}});
    return graph;
}

// Half the elements named states, half transitions "e / a" between neighbouring states.
inline StoredGraph stateDiagram(int elements)
{
    StoredGraph graph;
    const int states = elements / 2;
    for (int i = 0; i < states; ++i)
        graph.nodes.push_back({"state", placeOf(i), 120, 40, {{"name", "State" + std::to_string(i)}}});
    for (int i = 0; i < elements - states; ++i)
        graph.connectors.push_back({"transition",
                                    i % states,
                                    (i + 1) % states,
                                    {{"event", "e" + std::to_string(i)}, {"action", "a" + std::to_string(i)}}});
    return graph;
}

inline void writeLabel(Writer &w, int serial, const StoredLabel &label, const char *ownerClass, int owner)
{
    w.id("CompLabel", serial);
    w.counted([&](Writer &s) {
        partHead(s, "label");
        s.record([&] {
            s.text("CompLabel");
            s.text(label.type);
            s.text(label.value);
            s.id(ownerClass, owner);
        });
    });
}

inline void writeNodes(Writer &w, const StoredGraph &graph)
{
    w.word(int(graph.nodes.size()));
    for (int i = 0; i < int(graph.nodes.size()); ++i) {
        const StoredNode &node = graph.nodes[std::size_t(i)];
        w.id("Node", 1000 + i);
        w.counted([&](Writer &s) {
            partHead(s, "node");
            component(s, node.type.c_str(), true);
            s.record([&] {
                s.text("Node");
                floats(s, {node.at.x, node.at.y, node.width, node.height});
            });
        });
    }
}

inline void writeConnectors(Writer &w, const StoredGraph &graph)
{
    w.word(int(graph.connectors.size()));
    for (int i = 0; i < int(graph.connectors.size()); ++i) {
        const StoredConnector &connector = graph.connectors[std::size_t(i)];
        const StoredNode &to = graph.nodes[std::size_t(connector.to)];
        w.id("Connector", 1000000 + i);
        w.counted([&](Writer &s) {
            partHead(s, "link");
            component(s, connector.type.c_str(), false);
            s.record([&] {
                s.text("Connector");
                floats(s, {1, to.at.x, to.at.y + to.height / 2});
                s.id("Node", 1000 + connector.to);
                s.id("Node", 1000 + connector.from);
            });
        });
    }
}

// Two a connector: the first leaves its start node's right side, the second bends 30 to the
// right and 10 down of it.
inline void writeSegments(Writer &w, const StoredGraph &graph)
{
    w.word(2 * int(graph.connectors.size()));
    for (int i = 0; i < 2 * int(graph.connectors.size()); ++i) {
        const StoredNode &from = graph.nodes[std::size_t(graph.connectors[std::size_t(i / 2)].from)];
        const FPoint start = from.at + FPoint(from.width + 30 * float(i % 2), from.height / 2 + 10 * float(i % 2));
        w.id("Segment", 2000000 + i);
        w.counted([&](Writer &s) {
            partHead(s, "segment");
            component(s, "Segment", true);
            s.record([&] {
                s.text("Segment");
                floats(s, {start.x, start.y});
                s.id("Connector", 1000000 + i / 2);
                if (i % 2)
                    s.id("Segment", 2000000 + i - 1);
                else
                    nilId(s);
                if (i % 2)
                    nilId(s);
                else
                    s.id("Segment", 2000000 + i + 1);
            });
        });
    }
}

// Serials: nodes from 1000, connectors from 1,000,000, segments from 2,000,000, labels from
// 4,000,000, the nodes' labels first.
inline std::vector<char> loadGraphReply(const StoredGraph &graph)
{
    std::vector<char> reply;
    Writer w(reply);
    w.record([&] {
        w.word(0);
        writeNodes(w, graph);
        writeConnectors(w, graph);
        w.word(0);
        writeSegments(w, graph);
        int labels = 0;
        for (const StoredNode &node : graph.nodes) labels += int(node.labels.size());
        for (const StoredConnector &connector : graph.connectors) labels += int(connector.labels.size());
        w.word(labels);
        int serial = 4000000;
        for (int i = 0; i < int(graph.nodes.size()); ++i)
            for (const StoredLabel &label : graph.nodes[std::size_t(i)].labels)
                writeLabel(w, serial++, label, "Node", 1000 + i);
        for (int i = 0; i < int(graph.connectors.size()); ++i)
            for (const StoredLabel &label : graph.connectors[std::size_t(i)].labels)
                writeLabel(w, serial++, label, "Segment", 2000000 + 2 * i);
        w.word(0);
        w.word(0);
    });
    return reply;
}

}  // namespace pim::storeddiagrams
