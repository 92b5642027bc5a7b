#pragma once

// The messages of the editor areas (module 252) and of their rule wrapper (module 250), named
// once.

namespace pim::editormessages {

// The running command cannot finish now (MESSAGE).
constexpr int commandCannotEnd = 252001;
// A change asked of a read-only diagram (ERROR).
constexpr int diagramReadOnly = 252003;
// Replacing needs exactly one selected node or connector (ERROR).
constexpr int replaceNeedsOne = 252005;
// A script's snapshot used after the component it shows left the diagram (ERROR).
constexpr int snapshotOfGoneComponent = 252006;
// A script's delete of the property information an area keeps for its diagram (ERROR).
constexpr int propInfoOwnedByArea = 252120;

// The rule wrapper's refusals, reported to the user (MESSAGE).
constexpr int mayNotStart = 250001;
constexpr int mayNotPlace = 250002;
constexpr int mayNotConnect = 250003;
constexpr int noneAllowed = 250004;
constexpr int onlyOneAllowed = 250020;
constexpr int mustLieInside = 250021;

// The refusals of connector drawing, splitting and joining (MESSAGE).
constexpr int endsWhereItStarts = 250007;
constexpr int flowCycle = 250008;
constexpr int endsOnOwnVertex = 250009;
constexpr int splitsNoFlow = 250010;
constexpr int splitsOtherFlow = 250011;
constexpr int bothHaveProperties = 250012;
constexpr int bothHaveLabels = 250013;

// The refusals of untying a connector end (MESSAGE) and of copying (ERROR, the display name of
// the connected node's type for 250022).
constexpr int keepsLastIncoming = 250014;
constexpr int keepsLastOutgoing = 250015;
constexpr int copiesPlainNodesOnly = 250019;
constexpr int repeatedOnHost = 250022;
// Replacing a connector without one selected connector or node (ERROR).
constexpr int noConnectorToReplace = 250016;
// Replacing with no tool, or a tool of another kind than the component's (ERROR).
constexpr int toolOfOtherKind = 250017;

// Folding asked of a selection without a class (ERROR).
constexpr int noClassToFold = 250018;

}  // namespace pim::editormessages
