#pragma once

// What a component type is. Kinds 1 to 3 are nodes and 4 to 6 connectors wherever types are
// sorted into nodes, connectors and connected nodes.

namespace pim {

enum CompKind : int {
    NONE = 0,  // no knowledge: an unknown type
    NODE = 1,  // a free-standing node
    RAKE_NODE = 2,  // where the connectors of one generalization meet; paired with its rake connector type
    DIV_CONV_NODE = 3,  // a vertex where flows split or join; paired with its flow type
    CONN = 4,  // a connector
    RAKE_CONN = 5,  // a connector of a rake node; paired with the rake node type
    DIV_CONV_CONN = 6,  // a flow that may split or join at vertices; paired with its vertex type
    CONO = 7,  // a connected node, living on a connector or on another node
    VERTEX = 8,  // a vertex of a connector
    ROW = 9,  // a row of a matrix diagram
    CELL = 10,  // a cell of a matrix diagram
};

// The word scripts print for a kind ("NONE", "NODE", ...); "NONE" for a number that is no kind.
const char *compKindWord(int kind);

// NODE, RAKE_NODE, DIV_CONV_NODE and CONO: the kinds whose facts are node facts.
constexpr bool isNodeOrConnectedNode(int kind)
{
    return (kind >= NODE && kind <= DIV_CONV_NODE) || kind == CONO;
}

// CONN, RAKE_CONN and DIV_CONV_CONN: the kinds whose tool draws a connector.
constexpr bool isConnectorKind(int kind)
{
    return kind >= CONN && kind <= DIV_CONV_CONN;
}

}  // namespace pim
