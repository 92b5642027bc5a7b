#pragma once

#include "graphics/objects/grlabeledline.h"

namespace pim {

class GrText;

// The event line of a sequence diagram: one text beside each end point, on the side away from
// the line. The texts belong to the diagram component.
class GrEtdEvent : public GrLabeledLine {
public:
    static constexpr float textGap = 8;

    explicit GrEtdEvent(GrPicture *picture) : GrLabeledLine(picture) {}

    void show() override;
    void hide() override;
    void updateAttachments() override;

    // Placed at once.
    void setStartText(GrText *text);
    void setEndText(GrText *text);
    GrText *startText() const { return startText_; }
    GrText *endText() const { return endText_; }

    void placeEndTexts();

private:
    GrText *startText_ = nullptr;
    GrText *endText_ = nullptr;
};

}  // namespace pim
