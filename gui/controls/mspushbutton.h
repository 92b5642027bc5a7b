#pragma once

// The toolkit's push button: a dialog element whose widget is a QPushButton. Its caption holds
// the label with an optional mnemonic ("&" before the letter); a click, Space or Enter on the
// focused button calls the activated hook. In a template dialog's button row the default
// style follows the focus and goes back to the first sensitive button when the focus leaves
// the row; a disabled button never takes it. The label shows in a light weight of the
// element's font.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"
#include "gui/layout/textmetrics.h"

#include <QFont>
#include <QPushButton>

namespace pim {

class MsDlgRow;

class MsPushButton : public MsWidgetElement<QPushButton> {
public:
    // A template dialog as parent means its button row.
    MsPushButton(MsGuiParent *parent, const String &name);

    void *castTo(const std::type_info &type) override;

    void setFont(const FontSpec &font) override;
    void setSensitive(bool sensitive) override;
    void notify(int code) override { activated(); }

    // Keeps the current mnemonic letter where the new text has it.
    void setLabel(const String &text);
    // The caption without its first "&".
    String label() const;
    void setMnemonic(char letter);
    char mnemonic() const;
    // Before set-up only stored; a disabled button refuses it.
    void setDefault(bool isDefault);
    bool isDefault() const;
    // The natural size from the label in the element's font, at least 50 x 14 dialog units.
    void computeSize();

    // The event hook of clicks, Space and Enter.
    virtual void activated() {}

    // Natural width and height of a label of the text width: the label with three average
    // characters of margin on each side, at least 50 x 14 dialog units.
    static void naturalSizeFor(int textWidth, const TextMetrics &metrics, int &width, int &height);

protected:
    void setUpWindow() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void rebuildLightFont();
    String caption() const;
    void setCaption(const String &caption);

    bool pendingDefault_ = false;
    QFont lightFont_;
    MsDlgRow *buttonRow_ = nullptr;
};

}  // namespace pim
