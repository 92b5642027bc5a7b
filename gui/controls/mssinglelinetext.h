#pragma once

// The one-line text entry. It keeps its text, editability, width in characters and cursor
// position until it is set up, reports every edit by the user through textModified (never a
// text set by the program), and shows a field that is not sensitive as read-only, never
// disabled. The number fields filter what the user types and convert their text.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QLineEdit>

namespace pim {

class CharSetValidator;

class MsSingleLineText : public MsWidgetElement<QLineEdit> {
public:
    MsSingleLineText(MsGuiParent *parent, const String &name);
    ~MsSingleLineText() override;

    void *castTo(const std::type_info &type) override;

    String text() const;
    void setText(const String &text);
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    bool isSensitive() const override { return editable_; }
    void setSensitive(bool sensitive) override { setEditable(sensitive); }
    // Once set up, how many average characters fit in the field now.
    int columnCount() const;
    void setColumnCount(int count);
    // The field's own cursor position, also while another control has the focus.
    int cursorIndex() const;
    bool setCursorIndex(int index);
    void setFont(const FontSpec &font) override;

    virtual void textModified() {}
    void computeSize();

protected:
    void setUpWindow() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // A filter over the characters the user may type (for the number fields).
    void filterCharacters(const char *set);

private:
    void userEdited();
    void showEditable();

    String text_;
    bool editable_ = true;
    bool setUpDone_ = false;
    int columnCount_ = 20;
    int cursorIndex_ = 0;
    CharSetValidator *filter_ = nullptr;
};

}  // namespace pim
