#pragma once

// The messages of the diagram components (module 251), named once.

namespace pim::componentmessages {

// A type the diagram kind does not know (ERROR): the type name, then the kind's code ("CAD").
constexpr int unknownNodeType = 251001;
constexpr int unknownConnectorType = 251002;
constexpr int unknownConnectedNodeType = 251003;
// The base collection creates nothing (ERROR, no fields).
constexpr int noNodes = 251004;
constexpr int noConnectors = 251005;
constexpr int noConnectedNodes = 251006;
// A label text refused by its syntax or grammar (MESSAGE, no fields).
constexpr int textRefused = 251007;
// The class definition matrices: the class name, then the matrix's file type.
constexpr int definitionOpenOnReplace = 251008;  // ERROR
constexpr int definitionAlreadyEdited = 251009;  // ERROR
constexpr int classWithoutName = 251010;  // ERROR, no fields
constexpr int openingDefinition = 251011;  // MESSAGE
constexpr int definitionCreated = 251012;  // MESSAGE
constexpr int definitionFound = 251013;  // MESSAGE

}  // namespace pim::componentmessages
