#pragma once

// A diagram kind's rules put to work on the editor's live components: components become the
// type names the rules know them by, and a refusal is told to the user at once through the
// messenger (a MESSAGE), never raised; the caller only sees 0. canStartAt and canPlaceOn ask
// what mayStartAt and mayPlaceOn ask and tell nothing.
//
// Virtual operations in slot order: mayCreate, maxCountOn, mustLieInside, allowsMany,
// mayHaveNote, mayStartAt, mayConnect, mayPlaceOn.

#include "foundation/text/string.h"
#include "graphics/geometry/fpoint.h"

#include <memory>

namespace pim {

class CompCollection;
class DiagramCheck;
class EditorComponent;

class EditorCheck {
public:
    explicit EditorCheck(std::unique_ptr<DiagramCheck> rules);
    EditorCheck(const EditorCheck &) = delete;
    EditorCheck &operator=(const EditorCheck &) = delete;
    virtual ~EditorCheck();

    // Replaces the rules; the caller keeps the old ones (released to it).
    DiagramCheck *setDiagramCheck(std::unique_ptr<DiagramCheck> rules);
    const DiagramCheck &diagramCheck() const { return *rules_; }

    // No kind limits the count of a type in one diagram: 1.
    virtual int mayCreate(CompCollection *collection, const String &type);
    // A limit of 0 refuses (250004); a limit of 1 refuses when a shown connected node of the
    // type already sits on the host (250020).
    virtual int maxCountOn(EditorComponent *host, const String &hostType, const String &type);
    // When the type must lie inside the host, the host must take the point (250021).
    virtual int mustLieInside(EditorComponent *host, const String &hostType, const String &type, const FPoint &point);
    virtual int allowsMany(const String &containerType, const String &type);
    // Every component may carry a note: 1.
    virtual int mayHaveNote(EditorComponent *component);
    virtual int mayStartAt(EditorComponent *component, const String &connectorType);  // 250001
    virtual int mayConnect(EditorComponent *start, EditorComponent *end, const String &connectorType);  // 250003
    virtual int mayPlaceOn(EditorComponent *component, const String &type);  // 250002

    int canStartAt(EditorComponent *connector, const String &connectorType) const;
    int canPlaceOn(EditorComponent *component, const String &type) const;

private:
    std::unique_ptr<DiagramCheck> rules_;
};

}  // namespace pim
