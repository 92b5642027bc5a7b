#pragma once

// A group of radio buttons, one per entry. Exactly the buttons whose label is selected are
// checked; a click on a button, also on the one already checked, calls selectionChanged. The
// horizontal group places its buttons left to right, the vertical one top to bottom. The
// group's own window is no tab stop: Tab passes over it, and Tab on one of its buttons moves
// on from the group.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"
#include "gui/layout/textmetrics.h"

#include <QWidget>

#include <vector>

class QRadioButton;

namespace pim {

class MsRadioGroup : public MsWidgetElement<QWidget> {
public:
    ~MsRadioGroup() override;

    void *castTo(const std::type_info &type) override;

    // The buttons' captions without their first "&", in order.
    std::vector<String> entries() const;
    // Replaces every button; none is checked afterwards.
    void setEntries(const std::vector<String> &entries);
    // The first checked button's label; empty when none is, and before set-up.
    String selected() const;
    void setSelected(const String &label);
    // One letter per button, a blank for a button without one.
    String mnemonics() const;
    void setMnemonics(const String &letters);
    void setSensitive(bool sensitive) override;
    void setFont(const FontSpec &font) override;

    virtual void selectionChanged() {}
    // Sizes and places the buttons and sets the natural size.
    void placeButtons();

    struct ButtonPlace {
        int x, y, width, height;
    };
    // What the style draws: the indicator's height and the margin it needs around it.
    struct ButtonLook {
        int indicatorHeight, margin;
    };
    // From the caption widths, the buttons' font and the style: the buttons in a row or in a
    // column.
    static void planButtons(bool inRow, const int *textWidths, int count, const TextMetrics &metrics,
                            const ButtonLook &look, ButtonPlace *places, int &width, int &height);

protected:
    MsRadioGroup(MsGuiParent *parent, const String &name, bool inRow);
    void setUpWindow() override;

private:
    QRadioButton *makeButton(const String &caption, bool first);
    void clicked(QRadioButton *button);

    bool inRow_;
    // The captions as shown, with their "&", one per button.
    std::vector<String> captions_;
    std::vector<QRadioButton *> buttons_;
    String pendingSelection_;
};

class MsHorRadioGroup : public MsRadioGroup {
public:
    MsHorRadioGroup(MsGuiParent *parent, const String &name) : MsRadioGroup(parent, name, true) {}
    void *castTo(const std::type_info &type) override;
};

class MsVerRadioGroup : public MsRadioGroup {
public:
    MsVerRadioGroup(MsGuiParent *parent, const String &name) : MsRadioGroup(parent, name, false) {}
    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
