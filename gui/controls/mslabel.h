#pragma once

// A line of static text: left-aligned unless told otherwise, never wrapped, an "&" shown as it
// stands. Its natural size is the text's width plus two average characters by one line; an
// empty text counts as ten average characters.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"
#include "gui/layout/textmetrics.h"

#include <QLabel>

namespace pim {

class MsLabel : public MsWidgetElement<QLabel> {
public:
    enum Alignment { LEFT = 0, CENTER = 1, RIGHT = 2 };

    MsLabel(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    // The text without its first "&"; a new text keeps the current mnemonic letter.
    String text() const;
    void setText(const String &text);
    char mnemonic() const;
    void setMnemonic(char letter);
    // Any value other than CENTER and RIGHT counts as LEFT.
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    void setFont(const FontSpec &font) override;

    void computeNaturalSize();
    static void naturalSizeFor(int textWidth, const TextMetrics &metrics, int &width, int &height);

protected:
    void setUpWindow() override;

private:
    // Stores the text as shown, with its "&", and shows it once set up.
    void display(const String &text);

    String shown_;
    int alignment_ = LEFT;
};

}  // namespace pim
