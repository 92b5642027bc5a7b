/*
 * Keeps an element's stored settings and its widget in step, and links the element to its parent
 * and the tab order. The setUp_ flag decides where font and sensitivity go: before set-up they are
 * only stored, afterwards they reach the widget. setUp flips the flag, applies the font and calls
 * setUpWindow, which applies the sensitivity and shows the widget. Tab keys caught by the event
 * filter come back through focusNextTabStop, which asks TabSearch for the next element.
 */
#include "gui/kernel/msdlgelement.h"

#include "gui/kernel/guimetrics.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/tabsearch.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace pim {

namespace {

// Only drawControlId advances this, and no id is given back, so ids rise from 100 without reuse.
int controlIdCounter = 100;

// Tab and Shift+Tab on a focusable control go through the toolkit's tab order, never to the
// control itself nor to Qt's own focus chain.
class TabKeyFilter : public QObject {
public:
    // The widget is the filter's QObject parent, so the filter is deleted along with it.
    TabKeyFilter(MsDlgElement *element, QWidget *widget) : QObject(widget), element_(element) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
        // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier; both mean
        // backward.
        bool backward = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        element_->focusNextTabStop(backward);
        // Consuming the event keeps the widget and Qt's focus chain from acting on the key as
        // well, even when no next stop was found.
        return true;
    }

private:
    MsDlgElement *element_;
};

}  // namespace

MsDlgElement::MsDlgElement(MsGuiParent *parent, const String &name, QWidget *window)
    : MsGuiElement(name), controlId_(drawControlId()), window_(window)
{
    if (parent) parent->addChild(this);
    // Fills fontHandle_, which setUp dereferences. In a constructor the call resolves to this
    // class's setFont, and with setUp_ still false the widget is left alone.
    setFont(font());
}

MsDlgElement::~MsDlgElement()
{
    if (parent_) parent_->children_.remove(this);
}

void *MsDlgElement::castTo(const std::type_info &type)
{
    return castToSelfOr<MsDlgElement, MsGuiElement>(this, type);
}

void MsDlgElement::setFont(const FontSpec &font)
{
    MsGuiElement::setFont(font);
    fontHandle_ = &findFont(font);
    if (setUp_ && window_) {
        window_->setFont(*fontHandle_);
        window_->update();
    }
}

bool MsDlgElement::isSensitive() const
{
    // WA_ForceDisabled holds the widget's own state; isEnabled() would also turn false when an
    // ancestor is disabled.
    if (setUp_ && window_) return !window_->testAttribute(Qt::WA_ForceDisabled);
    return sensitive_;
}

void MsDlgElement::setSensitive(bool sensitive)
{
    if (setUp_ && window_)
        window_->setEnabled(sensitive);
    else
        sensitive_ = sensitive;
}

void MsDlgElement::setSize(int width, int height)
{
    // An unchanged size returns early, so repeating it does not request another layout.
    if (width == layout_.naturalWidth && height == layout_.naturalHeight) return;
    layout_.naturalWidth = width;
    layout_.naturalHeight = height;
    if (parent_) parent_->setLayoutNeeded(true);
}

void MsDlgElement::setStretchFactors(int horStretch, int verStretch, int horShrink, int verShrink)
{
    layout_.horStretch = horStretch;
    layout_.verStretch = verStretch;
    layout_.horShrink = horShrink;
    layout_.verShrink = verShrink;
}

void MsDlgElement::setMargins(int horizontal, int vertical)
{
    layout_.horMargin = horizontal;
    layout_.verMargin = vertical;
}

void MsDlgElement::applySensitivity()
{
    setSensitive(sensitive_);
}

int MsDlgElement::index() const
{
    return parent_ ? parent_->indexOfChild(this) : -1;
}

void MsDlgElement::setIndex(int position)
{
    if (parent_) parent_->moveChild(this, position);
}

const QFont &MsDlgElement::findFont(const FontSpec &font)
{
    return GuiMetrics::font(font);
}

int MsDlgElement::nextControlId()
{
    return controlIdCounter;
}

int MsDlgElement::drawControlId()
{
    return controlIdCounter++;
}

void MsDlgElement::setUp()
{
    if (setUp_) return;
    // Must precede setUpWindow: with the flag still false, setSensitive would only store the value
    // again and the widget would keep its old state.
    setUp_ = true;
    if (window_) window_->setFont(*fontHandle_);
    setUpWindow();
}

void MsDlgElement::setUpIfParentIsSetUp()
{
    if (parent_ && parent_->isSetUp()) setUp();
}

void MsDlgElement::setUpWindow()
{
    applySensitivity();
    if (window_) window_->show();
}

bool MsDlgElement::isShownAndEnabled() const
{
    // isHidden() is about the widget's own state, so a shown control in a window not yet on screen
    // still counts.
    return window_ && !window_->isHidden() && !window_->testAttribute(Qt::WA_ForceDisabled);
}

bool MsDlgElement::isTabStop() const
{
    // The policy is a bit mask: StrongFocus contains the TabFocus bit, ClickFocus does not.
    return window_ && (window_->focusPolicy() & Qt::TabFocus);
}

void MsDlgElement::focusNextTabStop(bool backward)
{
    if (!parent_) return;
    MsDlgElement *next = TabSearch::nextTabStop(parent_, this, backward);
    if (next && next->window_) next->window_->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void MsDlgElement::handleTabKeys(QWidget *focusWidget)
{
    focusWidget->installEventFilter(new TabKeyFilter(this, focusWidget));
}

}  // namespace pim
