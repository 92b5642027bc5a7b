#pragma once

// The default Tcl classes of the repository objects that the context's and the semantic
// model's members answer (ObjectResult<name>).

namespace pim::wrapperclass {

inline constexpr char controlledObject[] = "ControlledObject";
inline constexpr char customLevel[] = "CustomLevelVersion";
inline constexpr char securityLevel[] = "SecurityLevel";
inline constexpr char corporate[] = "Corporate";
inline constexpr char project[] = "Project";
inline constexpr char configVersion[] = "ConfigVersion";
inline constexpr char phaseVersion[] = "PhaseVersion";
inline constexpr char systemVersion[] = "SystemVersion";
inline constexpr char fileVersion[] = "FileVersion";
inline constexpr char diagram[] = "Diagram";
inline constexpr char item[] = "Item";
inline constexpr char workItem[] = "WorkItem";
inline constexpr char propertyValue[] = "PropertyValue";
inline constexpr char component[] = "Component";
inline constexpr char graphComponent[] = "GraphComponent";
inline constexpr char compLabel[] = "CompLabel";
inline constexpr char connector[] = "Connector";

}  // namespace pim::wrapperclass
