#pragma once

#include "graphics/objects/grlabeledline.h"

namespace pim {

class GrText;

// The line of an association or link: besides the name label and end symbols, a role name and a
// constraint at each end, placed by the direction in which the line leaves or arrives. The end
// texts belong to the diagram component, not to the line.
class GrCadAssoc : public GrLabeledLine {
public:
    explicit GrCadAssoc(GrPicture *picture) : GrLabeledLine(picture) {}

    void show() override;
    void hide() override;
    void updateAttachments() override;

    // Placed on the next updateAttachments; null clears.
    void setStartRole(GrText *text) { startRole_ = text; }
    void setStartConstraint(GrText *text) { startConstraint_ = text; }
    void setEndRole(GrText *text) { endRole_ = text; }
    void setEndConstraint(GrText *text) { endConstraint_ = text; }
    GrText *startRole() const { return startRole_; }
    GrText *startConstraint() const { return startConstraint_; }
    GrText *endRole() const { return endRole_; }
    GrText *endConstraint() const { return endConstraint_; }

    void placeEndTexts();

private:
    GrText *startRole_ = nullptr;
    GrText *startConstraint_ = nullptr;
    GrText *endRole_ = nullptr;
    GrText *endConstraint_ = nullptr;
};

}  // namespace pim
