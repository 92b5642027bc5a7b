/*
 * Holds both ends of one wire format: helpers that append sections, floats and nil identifiers
 * through a Writer, and plainLoad, which decodes such a reply into a PlainGraph. plainLoad fills
 * four vectors in stream order, indexes nodes, connectors and segments by identity, and then turns
 * the stored identifiers into pointers. plainSequence drives each vector: it reads the common head
 * itself and leaves the rest of the state to a lambda for that type. The pointers lead into the
 * graph's own vectors, so these must not be resized once indexing has begun.
 */
#pragma once

// A stored graph's "loadGraph" reply as the benchmarks write it (each part's sections up to its
// own, each reference with its packed state), and the plain side's reading of it: libtirpc
// memory-stream code decoding the bytes into plain structs linked through hash maps.

#include "bench/plainxdr.h"

#include <bit>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace pim::plainxdr {

// Longer sequences are refused as a malformed reply.
constexpr u_int maxParts = 1u << 22;

// The sections every part begins with, up to DiagramPart.
inline void partHead(Writer &s, const std::string &text)
{
    s.record([&] {
        s.text("RepositoryObject");
        s.text(text);
        s.id("Corporate", 1);
    });
    // This section has nothing but its name, yet it cannot be left out: plainHead asks for it
    // before DiagramPart.
    s.record([&] { s.text("PropertyObject"); });
    s.record([&] {
        s.text("DiagramPart");
        s.id("Project", 2);
        s.id("System", 3);
        s.id("Graph", 4);
    });
}

// The flag has to match the one given to plainComponent for the same kind of part. plainLoad
// passes true for nodes and segments and false for connectors; labels have no component section at
// all.
inline void component(Writer &s, const char *type, bool graphComponent)
{
    s.record([&] {
        s.text("Component");
        s.text(type);
    });
    if (graphComponent) s.record([&] { s.text("GraphComponent"); });
}

inline void floats(Writer &s, std::initializer_list<float> values)
{
    // The word carries the float's bits, not its rounded value: 1.0 goes out as 0x3F800000.
    for (float value : values) s.word(std::bit_cast<u_int>(value));
}

// Spells out an identifier field by field, so its layout of three words, a text and two words must
// stay in step with what plainId reads. A link with this identity resolves to null unless a loaded
// part has the same one.
inline void nilId(Writer &s)
{
    s.word(0);
    s.word(0);
    s.word(0);
    s.text("");
    s.word(0);
    s.word(0);
}

// Leaves out className and implementation, which IdEqual still compares, so equal identities hash
// alike and the others are told apart there. With host and time the same, different serials give
// different hashes.
struct IdHash {
    std::size_t operator()(const PlainId &id) const { return id.serial ^ id.host ^ static_cast<u_int>(id.time); }
};
// The string is compared last, so that happens only when the other four fields agree.
struct IdEqual {
    bool operator()(const PlainId &a, const PlainId &b) const
    {
        return a.serial == b.serial && a.host == b.host && a.time == b.time && a.implementation == b.implementation &&
               a.className == b.className;
    }
};

// type stays empty in a label, whose reader does not call plainComponent.
struct PlainPart {
    PlainId id;
    std::string text, type;
    PlainId project, system, diagram;
};
struct PlainNode : PlainPart {
    float x = 0, y = 0, sizeX = 0, sizeY = 0;
};
// The identifiers are filled while decoding, the pointers afterwards. A null pointer means that no
// node in the graph has that identity.
struct PlainConnector : PlainPart {
    float width = 0, endX = 0, endY = 0;
    PlainId toId, fromId;
    PlainNode *from = nullptr, *to = nullptr;
};
struct PlainSegment : PlainPart {
    float startX = 0, startY = 0;
    PlainId connectorId, previousId, nextId;
    PlainConnector *connector = nullptr;
    PlainSegment *previous = nullptr, *next = nullptr;
};
struct PlainLabel : PlainPart {
    std::string labelType, value;
    PlainId componentId;
    PlainNode *component = nullptr;
};

// The vectors own the parts; the maps and links are plain pointers into them. A copy of the graph
// would still point into the original, whereas moving it keeps the vectors' storage and so the
// pointers.
struct PlainGraph {
    std::vector<PlainNode> nodes;
    std::vector<PlainConnector> connectors;
    std::vector<PlainSegment> segments;
    std::vector<PlainLabel> labels;
    std::unordered_map<PlainId, PlainNode *, IdHash, IdEqual> nodeIndex;
    std::unordered_map<PlainId, PlainConnector *, IdHash, IdEqual> connectorIndex;
    std::unordered_map<PlainId, PlainSegment *, IdHash, IdEqual> segmentIndex;
};

inline bool plainHead(XDR *x, PlainPart &p)
{
    // Read just to move the stream past it; the value is dropped.
    PlainId corporate;
    return plainSection(x, "RepositoryObject") && plainText(x, p.text) && plainId(x, corporate) &&
           plainSection(x, "PropertyObject") && plainSection(x, "DiagramPart") && plainId(x, p.project) &&
           plainId(x, p.system) && plainId(x, p.diagram);
}

inline bool plainComponent(XDR *x, PlainPart &p, bool graphComponent)
{
    return plainSection(x, "Component") && plainText(x, p.type) &&
           (!graphComponent || plainSection(x, "GraphComponent"));
}

template <class Part, class Read> inline bool plainSequence(XDR *x, std::vector<Part> &parts, Read read)
{
    u_int count = 0;
    // Tested before resize, so a damaged count cannot ask for more than 4194304 parts.
    if (!xdr_u_int(x, &count) || count > maxParts) return false;
    parts.resize(count);
    for (Part &p : parts)
        if (!plainId(x, p.id) || !plainNested(x, [&](XDR *inner) { return plainHead(inner, p) && read(inner, p); }))
            return false;
    return true;
}

inline bool plainLoad(const std::vector<char> &bytes, PlainGraph &g)
{
    XDR x;
    xdrmem_create(&x, const_cast<char *>(bytes.data()), static_cast<u_int>(bytes.size()), XDR_DECODE);
    u_int mark = 0, empty = 0;
    int result = -1;
    // Operands stand in wire order. The count read into empty belongs to the sequence between
    // connectors and segments, which has to have no elements, as nothing here reads them. Decoding
    // ends with the labels; whatever follows them is not looked at.
    const bool ok =
        xdr_u_int(&x, &mark) && xdr_int(&x, &result) &&
        plainSequence(&x, g.nodes,
                      [](XDR *s, PlainNode &n) {
                          return plainComponent(s, n, true) && plainSection(s, "Node") && xdr_float(s, &n.x) &&
                                 xdr_float(s, &n.y) && xdr_float(s, &n.sizeX) && xdr_float(s, &n.sizeY);
                      }) &&
        plainSequence(&x, g.connectors,
                      [](XDR *s, PlainConnector &c) {
                          return plainComponent(s, c, false) && plainSection(s, "Connector") &&
                                 xdr_float(s, &c.width) && xdr_float(s, &c.endX) && xdr_float(s, &c.endY) &&
                                 plainId(s, c.toId) && plainId(s, c.fromId);
                      }) &&
        xdr_u_int(&x, &empty) &&
        plainSequence(&x, g.segments,
                      [](XDR *s, PlainSegment &t) {
                          return plainComponent(s, t, true) && plainSection(s, "Segment") && xdr_float(s, &t.startX) &&
                                 xdr_float(s, &t.startY) && plainId(s, t.connectorId) && plainId(s, t.previousId) &&
                                 plainId(s, t.nextId);
                      }) &&
        plainSequence(&x, g.labels, [](XDR *s, PlainLabel &l) {
            return plainSection(s, "CompLabel") && plainText(s, l.labelType) && plainText(s, l.value) &&
                   plainId(s, l.componentId);
        });
    xdr_destroy(&x);
    if (!ok) return false;
    // Addresses are taken only now, when the four vectors have their final size. If two parts
    // share an identity, the later one replaces the earlier in the index.
    for (PlainNode &n : g.nodes) g.nodeIndex[n.id] = &n;
    for (PlainConnector &c : g.connectors) g.connectorIndex[c.id] = &c;
    for (PlainSegment &s : g.segments) g.segmentIndex[s.id] = &s;
    // The return type is the pointer type of whichever index is passed, so one lambda serves the
    // three maps and nullptr converts to the right type.
    const auto find = [](auto &index, const PlainId &id) -> decltype(index.begin()->second) {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : found->second;
    };
    for (PlainConnector &c : g.connectors) {
        c.from = find(g.nodeIndex, c.fromId);
        c.to = find(g.nodeIndex, c.toId);
    }
    // Links can point forward, which is why they wait until everything is indexed: in the reply of
    // loadReply, segment 30000 names 30001 as its next before that one has been read.
    for (PlainSegment &s : g.segments) {
        s.connector = find(g.connectorIndex, s.connectorId);
        s.previous = find(g.segmentIndex, s.previousId);
        s.next = find(g.segmentIndex, s.nextId);
    }
    // Looked up among the nodes alone, so a label on any other part keeps a null component.
    for (PlainLabel &l : g.labels) l.component = find(g.nodeIndex, l.componentId);
    return true;
}

}  // namespace pim::plainxdr
