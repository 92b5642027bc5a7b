#pragma once

// A link of a collaboration diagram ("link", "aggr_link"), drawn as a GrCadAssoc: a role text
// at each end ("role_start" at the first point, "role_end" at the last), each shown after its
// stereotype between guillemets (the properties "link_start_stereotype" and
// "link_end_stereotype", stored as typed), and a name on its segment. A role is a name in the
// class of the instance at the other end: at commit its first reference is qualified by that
// instance's class reference.
//
// Forward and backward label cycling go name, end role, start role and back.

#include "diagram/components/framework/editorconnector.h"

#include <span>

namespace pim {

class GrCadAssoc;

class LinkConnector : public EditorConnector {
public:
    // One step of label cycling: the label types (or "name" for the segment's text label, ""
    // for none) that follow the given one forward and backward.
    struct CycleStep {
        const char *given;
        const char *forward;
        const char *backward;
    };

    using EditorConnector::EditorConnector;
    void *castTo(const std::type_info &type) override;

    void addLabel(FILabel *label) override;
    void commit() override;
    void prepare() override;
    FILabel *primaryLabel(FILabel *given) override;
    FILabel *secondaryLabel(FILabel *given) override;

    // The stereotypes as the role labels' prefixes, then the end texts placed again.
    virtual void showStereotypes();

    // The display text of a stereotype: empty, or the stereotype between « and ».
    static String guillemets(const String &stereotype);
    // The same as a role's prefix: a blank stands between it and the role's own text.
    static String rolePrefix(const String &stereotype);
    GrCadAssoc *association() const;

protected:
    FILabel *cycledLabel(FILabel *given, std::span<const CycleStep> steps, bool forward);
    // The role label's prefix; nothing when the link lacks the label.
    void showStereotype(const String &roleType, const String &property);

private:
    FILabel *segmentTextLabel() const;
};

}  // namespace pim
