#pragma once

// The base of every control and container placed inside a parent. It links the element to its
// parent and to its own widget, and carries what the containers read to lay it out (natural
// size, margins, stretch and shrink factors, justification), the control id and the
// sensitivity.
//
// Two-phase life: the element (and its widget object) exists before its window does. Until
// the element is set up, setters only store and getters answer from the stored values; set-up
// applies them. The main window is set up when the message loop starts, a dialog at its first
// popUp, and an element made inside a parent that is already set up at once.

#include "gui/kernel/dlglayout.h"
#include "gui/kernel/msguielement.h"

class QFont;
class QWidget;

namespace pim {

class MsGuiParent;

class MsDlgElement : public MsGuiElement {
public:
    // window: the element's own widget, built by the concrete class (null for elements that
    // have none); it is not shown before set-up.
    MsDlgElement(MsGuiParent *parent, const String &name, QWidget *window);
    // Leaves the parent's children (without marking its layout).
    ~MsDlgElement() override;

    void *castTo(const std::type_info &type) override;

    void setFont(const FontSpec &font) override;
    // The notification of the element's own control; controls override it.
    virtual void notify(int code) {}
    virtual bool isSensitive() const;
    virtual void setSensitive(bool sensitive);

    MsGuiParent *parent() const { return parent_; }
    QWidget *window() const { return window_; }
    int controlId() const { return controlId_; }
    // The shared font of the element's description.
    const QFont &fontHandle() const { return *fontHandle_; }

    // Natural size: a changed size marks the parent's layout as needed.
    void setSize(int width, int height);
    int naturalWidth() const { return layout_.naturalWidth; }
    int naturalHeight() const { return layout_.naturalHeight; }
    void setStretchFactors(int horStretch, int verStretch, int horShrink, int verShrink);
    int horStretchFactor() const { return layout_.horStretch; }
    int verStretchFactor() const { return layout_.verStretch; }
    int horShrinkFactor() const { return layout_.horShrink; }
    int verShrinkFactor() const { return layout_.verShrink; }
    void setHorStretchFactor(int factor) { layout_.horStretch = factor; }
    void setVerStretchFactor(int factor) { layout_.verStretch = factor; }
    void setHorShrinkFactor(int factor) { layout_.horShrink = factor; }
    void setVerShrinkFactor(int factor) { layout_.verShrink = factor; }
    int horMargin() const { return layout_.horMargin; }
    int verMargin() const { return layout_.verMargin; }
    void setMargins(int horizontal, int vertical);
    int justification() const { return layout_.justification; }
    void setJustification(int justification) { layout_.justification = justification; }
    bool allowResize() const { return allowResize_; }
    void setAllowResize(bool allow) { allowResize_ = allow; }
    const DlgLayoutItem &layoutItem() const { return layout_; }

    // Calls setSensitive with the stored sensitivity; the end of every set-up.
    void applySensitivity();
    int index() const;
    void setIndex(int position);

    static const QFont &findFont(const FontSpec &font);
    // The id the next element will take.
    static int nextControlId();
    // Draws an id from the counter shared with every element (radio groups number their
    // buttons from it too).
    static int drawControlId();

    bool isSetUp() const { return setUp_; }
    // Applies the stored settings to the window, once.
    void setUp();
    // The end of construction: set up at once when the parent is (called by the creator).
    void setUpIfParentIsSetUp();

    // The tab walk's view of the window: shown and enabled by its own state, and a tab stop.
    virtual bool isShownAndEnabled() const;
    virtual bool isTabStop() const;
    // A notebook's current page when it holds elements; null for everything else.
    virtual MsGuiParent *tabPage() { return nullptr; }
    // Moves the focus to the next (or previous) tab stop; the Tab key of focusable controls.
    void focusNextTabStop(bool backward);
    // Makes the widget take Tab and Shift+Tab through focusNextTabStop.
    void handleTabKeys(QWidget *focusWidget);

protected:
    // The concrete set-up: apply what was stored, then call the base, which applies the
    // sensitivity and shows the window.
    virtual void setUpWindow();

private:
    friend class MsGuiParent;

    DlgLayoutItem layout_;
    int controlId_;
    bool sensitive_ = true;
    bool allowResize_ = false;
    bool setUp_ = false;
    const QFont *fontHandle_ = nullptr;
    MsGuiParent *parent_ = nullptr;
    QWidget *window_;
};

}  // namespace pim
