#pragma once

// A generalization between use cases ("use_case_gen"). Its line carries a text of its own, which
// it owns and draws: the stereotype stored in its property "gen_stereotype" between guillemets,
// or nothing when the stereotype is empty. The stored value stays as it was typed; each prepare
// shows it again, so a stereotype changed in the stored properties shows after the next one.

#include "diagram/components/editorconnector.h"

namespace pim {

class GrText;

class GeneralizationConnector : public EditorConnector {
public:
    using EditorConnector::EditorConnector;
    // Deletes the line's own text.
    ~GeneralizationConnector() override;
    void *castTo(const std::type_info &type) override;

    void draw() override;
    void prepare() override;
    // The line's text shows the stereotype; nothing on a line without a text of its own.
    void updateStereotype();

private:
    // The line's text when it is no segment label, else null.
    GrText *ownText() const;
};

}  // namespace pim
