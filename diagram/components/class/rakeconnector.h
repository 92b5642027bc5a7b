#pragma once

// A connector of a generalisation ("generalization_conn", "overlap_gen_conn") that may start
// or end at a rake bar. Its end at a bar always lies straight below or above its neighbouring
// vertex, so it meets the bar vertically, and every move of its ends re-lays the bars at
// both of its ends. The line may carry a text of its own (the "{overlapping}" of an
// overlapping generalisation), which it owns and draws.

#include "foundation/castmemo.h"
#include "diagram/components/framework/editorconnector.h"
#include "graphics/geometry/fpoint.h"

namespace pim {

class GrText;
class RakeNode;

class RakeConnector : public EditorConnector {
public:
    using EditorConnector::EditorConnector;
    // Deletes the line's own text; segment labels belong to their segments.
    ~RakeConnector() override;
    void *castTo(const std::type_info &type) override;

    void show() override;
    void hide() override;
    void draw() override;
    // The bars at the start and at the end re-lay themselves when the line's ends moved.
    void lineChanged() override;
    // At a bar: the x of the neighbouring vertex, the y of the end itself.
    FPoint startPoint() override;
    FPoint endPoint() override;
    // The component it left re-lays itself too.
    void connectFrom(EditorComponent *component, const FPoint &point) override;

private:
    // The line's text when it is no segment label, else null.
    GrText *ownText() const;
    // The components at both ends re-lay themselves, whatever moved; the ends are kept.
    void tellEnds();

    // The line's ends when its components were last told.
    FPoint toldStart_;
    FPoint toldEnd_;
    bool told_ = false;
    // Every fit of the classes at the rake asks for the ends again.
    mutable CastMemo<RakeNode> fromRake_;
    mutable CastMemo<RakeNode> toRake_;
};

}  // namespace pim
