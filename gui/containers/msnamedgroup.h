#pragma once

// A container drawn as a group box with a caption around one element: the first child fills
// the box inside the frame; further children are never placed.

#include "gui/layout/mswidgetelement.h"
#include "gui/layout/textmetrics.h"

#include <QGroupBox>

namespace pim {

class MsNamedGroup : public MsWidgetContainer<QGroupBox> {
public:
    MsNamedGroup(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    // The caption without its first "&"; a new label keeps the mnemonic letter.
    String label() const;
    void setLabel(const String &text);
    char mnemonic() const;
    void setMnemonic(char letter);

    void computeNaturalSize();
    void updateNaturalSize() override;
    void layoutChildren() override;

    // From the caption's width, the first child's natural size and the font.
    static void naturalSizeFor(int textWidth, int contentWidth, int contentHeight, const TextMetrics &metrics,
                               int &width, int &height);
    // Where the first child goes for a client size.
    static void childPlaceFor(int clientWidth, int clientHeight, const TextMetrics &metrics, int &x, int &y, int &width,
                              int &height);

protected:
    void setUpWindow() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCaption();

    String caption_;
    TextMetrics metrics_;
};

}  // namespace pim
