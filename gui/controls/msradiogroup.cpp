/*
 * Keeps captions and radio buttons in two lists of equal length and order, so that an index into
 * one is valid for the other. Buttons exist as soon as entries are set, but a selection made
 * before set-up is only remembered; setUpWindow shows the buttons, applies that selection and
 * places them. Clicks by the user lead to selectionChanged, while selections made by the program
 * do not. For the layout, placeButtons measures with the font and style, and planButtons does the
 * arithmetic on plain numbers.
 */
#include "gui/controls/msradiogroup.h"

#include "gui/kernel/guimetrics.h"
#include "gui/kernel/mnemonictext.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/qtstring.h"

#include <QPalette>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace pim {

namespace {

QString shown(const String &caption)
{
    return toQString(caption);
}

}  // namespace

MsRadioGroup::MsRadioGroup(MsGuiParent *parent, const String &name, bool inRow)
    : MsWidgetElement(parent, name), inRow_(inRow)
{
    setFocusPolicy(Qt::NoFocus);
    hide();
}

MsRadioGroup::~MsRadioGroup() = default;

void *MsRadioGroup::castTo(const std::type_info &type)
{
    return castToSelfOr<MsRadioGroup, MsDlgElement>(this, type);
}

std::vector<String> MsRadioGroup::entries() const
{
    std::vector<String> labels;
    for (const String &caption : captions_) labels.push_back(MnemonicText::withoutMnemonic(caption));
    return labels;
}

QRadioButton *MsRadioGroup::makeButton(const String &caption, bool first)
{
    auto *button = new QRadioButton(shown(caption), this);
    drawControlId();
    // Qt applies this among buttons with the same parent, so the buttons of another group are not
    // affected.
    button->setAutoExclusive(true);
    // Only the first button can be reached by Tab, which makes the whole group a single stop; the
    // others take the focus by a click.
    button->setFocusPolicy(first ? Qt::StrongFocus : Qt::ClickFocus);
    button->setFont(fontHandle());
    handleTabKeys(button);
    connect(button, &QRadioButton::clicked, this, [this, button] { clicked(button); });
    return button;
}

void MsRadioGroup::setEntries(const std::vector<String> &entries)
{
    // The buttons are deleted at once and the list is emptied before new ones are made, because
    // the test for the first button relies on an empty list.
    for (QRadioButton *button : buttons_) delete button;
    buttons_.clear();
    captions_ = entries;
    // The list is empty only while the first caption is handled, so exactly that button becomes
    // the tab stop.
    for (const String &caption : captions_) buttons_.push_back(makeButton(caption, buttons_.empty()));
    if (!isSetUp()) return;
    // A child added to a parent that is already visible stays hidden until it is shown itself.
    for (QRadioButton *button : buttons_) button->show();
    placeButtons();
}

void MsRadioGroup::clicked(QRadioButton *button)
{
    // An exclusive button that is clicked again stays checked, so the hook runs for it as well.
    if (button->isChecked()) selectionChanged();
}

String MsRadioGroup::selected() const
{
    if (!isSetUp()) return String();
    for (std::size_t index = 0; index < buttons_.size(); ++index)
        if (buttons_[index]->isChecked()) return MnemonicText::withoutMnemonic(captions_[index]);
    return String();
}

void MsRadioGroup::setSelected(const String &label)
{
    if (!isSetUp()) {
        pendingSelection_ = label;
        return;
    }
    // Exclusiveness is lifted while checking, so that every button of that label is checked.
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        QRadioButton *button = buttons_[index];
        // While exclusive, Qt also refuses to uncheck the checked button, so a label that matches
        // nothing could not clear the group. With the labels A, B, A, selecting A checks the first
        // and the third.
        button->setAutoExclusive(false);
        button->setChecked(MnemonicText::withoutMnemonic(captions_[index]) == label);
        button->setAutoExclusive(true);
    }
}

String MsRadioGroup::mnemonics() const
{
    std::string letters;
    for (const String &caption : captions_) {
        char letter = MnemonicText::mnemonicOf(caption);
        // The blank keeps each letter's position equal to its button's index, as setMnemonics
        // expects.
        letters += letter ? letter : ' ';
    }
    return String(std::string_view(letters));
}

void MsRadioGroup::setMnemonics(const String &letters)
{
    for (std::size_t index = 0; index < captions_.size(); ++index) {
        // Buttons beyond the end of the string get 0 as their letter, and surplus letters are
        // ignored.
        char letter = index < letters.length() ? letters[unsigned(index)] : 0;
        captions_[index] = MnemonicText::withMnemonic(captions_[index], letter);
        buttons_[index]->setText(shown(captions_[index]));
    }
}

void MsRadioGroup::setSensitive(bool sensitive)
{
    MsDlgElement::setSensitive(sensitive);
    if (isSetUp())
        for (QRadioButton *button : buttons_) button->setEnabled(sensitive);
}

void MsRadioGroup::setFont(const FontSpec &font)
{
    MsDlgElement::setFont(font);
    // The fonts are changed before placing, which measures the captions in the new font.
    for (QRadioButton *button : buttons_) button->setFont(fontHandle());
    if (isSetUp()) placeButtons();
}

// Both arrays must hold count elements. Take text widths 40 and 60, an average character of 6, a
// font height of 16, an indicator 13 high and a margin of 2: the row height is max(16, 17) = 17
// and the buttons are 58 and 78 wide. In a row they start at x 2 and 60, in a group of 140 by 21.
// In a column they start at y 2 and 19, in a group of 82 by 38.
void MsRadioGroup::planButtons(bool inRow, const int *textWidths, int count, const TextMetrics &metrics,
                               const ButtonLook &look, ButtonPlace *places, int &width, int &height)
{
    // Each row holds the indicator with its margins, however small the font, and the group
    // keeps a margin all round, so that no circle touches its neighbour or the group's edge.
    int row = std::max(metrics.height, look.indicatorHeight + 2 * look.margin);
    int along = look.margin, widest = 0;
    for (int index = 0; index < count; ++index) {
        int buttonWidth = textWidths[index] + 3 * metrics.aveCharWidth;
        places[index] = inRow ? ButtonPlace{along, look.margin, buttonWidth, row}
                              : ButtonPlace{look.margin, along, buttonWidth, row};
        along += inRow ? buttonWidth : row;
        widest = std::max(widest, buttonWidth);
    }
    width = inRow ? along + look.margin : widest + 2 * look.margin;
    height = inRow ? row + 2 * look.margin : along + look.margin;
}

void MsRadioGroup::placeButtons()
{
    // Measured in the font the buttons show. The allowance of three average characters is
    // narrower than the style's indicator with its spacing, so that is added to each caption.
    QStyle *style = this->style();
    int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    ButtonLook look{style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this),
                    style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this)};
    std::vector<int> widths;
    // The captions are measured without their mnemonic mark, which is not drawn as a character.
    for (const String &caption : captions_)
        widths.push_back(TextMetrics::textWidth(fontHandle(), MnemonicText::withoutMnemonic(caption)) + indicator);
    std::vector<ButtonPlace> places(widths.size());
    int width = 0, height = 0;
    planButtons(inRow_, widths.data(), int(widths.size()), TextMetrics::of(fontHandle()), look, places.data(), width,
                height);
    for (std::size_t index = 0; index < buttons_.size(); ++index)
        buttons_[index]->setGeometry(places[index].x, places[index].y, places[index].width, places[index].height);
    setSize(width, height);
}

void MsRadioGroup::setUpWindow()
{
    for (QRadioButton *button : buttons_) {
        button->setFont(fontHandle());
        button->show();
    }
    // An empty string means that no selection was asked for, so the buttons are left unchecked.
    if (!pendingSelection_.isEmpty()) {
        setSelected(pendingSelection_);
        pendingSelection_ = String();
    }
    placeButtons();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(colours);
    MsDlgElement::setUpWindow();
}

void *MsHorRadioGroup::castTo(const std::type_info &type)
{
    return castToSelfOr<MsHorRadioGroup, MsRadioGroup>(this, type);
}

void *MsVerRadioGroup::castTo(const std::type_info &type)
{
    return castToSelfOr<MsVerRadioGroup, MsRadioGroup>(this, type);
}

}  // namespace pim
