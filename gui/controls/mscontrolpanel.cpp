/*
 * Shows a grid of picture buttons of which one at a time is checked, each standing for a named
 * entry. The index in entries_ is also the index in buttons_ and the button's id in the group, and
 * an entry whose picture fails to load keeps a null button so that the others stay aligned.
 * Entries, selection and insensitive names may be given before set-up; setUpWindow then builds the
 * buttons and applies them. A click goes through pressed to selectionChanged, while setSelected
 * from the program calls nothing.
 */
#include "gui/controls/mscontrolpanel.h"

#include "gui/kernel/bitmaploader.h"
#include "gui/kernel/guimetrics.h"
#include "gui/kernel/msguiparent.h"
#include "gui/kernel/qtstring.h"
#include "gui/layout/textmetrics.h"

#include <QButtonGroup>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

namespace pim {

MsControlPanel::MsControlPanel(MsGuiParent *parent, const String &name, bool byRows)
    : MsWidgetElement(parent, name), byRows_(byRows), group_(new QButtonGroup(this))
{
    setFocusPolicy(Qt::NoFocus);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, this, [this](int entry) { pressed(entry); });
    hide();
}

MsControlPanel::~MsControlPanel() = default;

void *MsControlPanel::castTo(const std::type_info &type)
{
    return castToSelfOr<MsControlPanel, MsDlgElement>(this, type);
}

int MsControlPanel::find(const String &name) const
{
    // With duplicate names the first entry is found.
    for (std::size_t index = 0; index < entries_.size(); ++index)
        if (entries_[index] == name) return int(index);
    return -1;
}

int MsControlPanel::buttonCount() const
{
    int count = 0;
    for (QToolButton *button : buttons_) count += button != nullptr;
    return count;
}

void MsControlPanel::addButtons()
{
    buttons_.assign(entries_.size(), nullptr);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        QImage picture = BitmapLoader::loadOnButtonFace(entries_[index]);
        if (picture.isNull()) continue;
        // The first picture that loads fixes the size of all buttons, and later entry sets keep
        // it. A 16 x 16 picture gives buttons of 23 x 23.
        if (buttonWidth_ < 0) {
            buttonWidth_ = picture.width() + 7;
            buttonHeight_ = picture.height() + 7;
        }
        auto *button = new QToolButton(this);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(QPixmap::fromImage(picture));
        button->setIconSize(QSize(buttonWidth_ - 7, buttonHeight_ - 7));
        group_->addButton(button, int(index));
        buttons_[index] = button;
        // Qt leaves a child hidden when it is created after its parent was shown.
        if (isSetUp()) button->show();
    }
    applyTips();
}

void MsControlPanel::removeButtons()
{
    for (QToolButton *button : buttons_) delete button;
    buttons_.clear();
}

void MsControlPanel::setEntrySet(const std::vector<String> &entries)
{
    // An equal set changes nothing, so the insensitive names survive it. A different one drops
    // them, and setInsensitiveSet has to be called again afterwards.
    if (entries == entries_) return;
    if (isSetUp()) removeButtons();
    entries_ = entries;
    insensitive_.clear();
    if (isSetUp()) {
        addButtons();
        // The selected name outlives the old buttons and is checked again if the new set has it.
        setSelected(selected_);
        layout();
    }
}

void MsControlPanel::applySensitivity(const std::vector<String> &names, bool enabled)
{
    for (const String &name : names) {
        int entry = find(name);
        if (entry >= 0 && entry < int(buttons_.size()) && buttons_[entry]) buttons_[entry]->setEnabled(enabled);
    }
}

void MsControlPanel::setInsensitiveSet(const std::vector<String> &names)
{
    // The old names are enabled before the new ones are disabled: going from a, b to b, c leaves
    // only a enabled again.
    if (isSetUp()) applySensitivity(insensitive_, true);
    insensitive_ = names;
    if (isSetUp()) applySensitivity(insensitive_, false);
}

void MsControlPanel::applyTips()
{
    // Entries beyond the end of the tips get an empty tip, which also removes an older one.
    for (std::size_t index = 0; index < buttons_.size(); ++index)
        if (buttons_[index]) buttons_[index]->setToolTip(index < tips_.size() ? toQString(tips_[index]) : QString());
}

void MsControlPanel::setTipSet(const std::vector<String> &tips)
{
    tips_ = tips;
    applyTips();
}

void MsControlPanel::setSelected(const String &name)
{
    selected_ = name;
    int entry = find(name);
    // setChecked does not raise idClicked, and the exclusive group unchecks the previous button.
    // An unknown name is remembered but leaves the checked button as it is.
    if (entry >= 0 && entry < int(buttons_.size()) && buttons_[entry]) buttons_[entry]->setChecked(true);
}

void MsControlPanel::pressed(int entry)
{
    if (entry < 0 || entry >= int(entries_.size())) return;
    selected_ = entries_[entry];
    // A click on the button already checked is reported too.
    selectionChanged();
}

void MsControlPanel::gridFor(bool byRows, int count, int lines, int &columns, int &rows)
{
    if (lines < 1) lines = 1;
    // This is the count divided by the lines, rounded up: 7 buttons in 2 lines give 6 / 2 + 1 = 4,
    // so 4 columns by 2 rows when byRows is set, else 2 by 4.
    int across = count == 0 ? 0 : (count - 1) / lines + 1;  // a script's lines may be INT_MAX
    columns = byRows ? across : lines;
    rows = byRows ? lines : across;
}

void MsControlPanel::setLines(int lines)
{
    lines_ = lines < 1 ? 1 : lines;
    layout();
}

void MsControlPanel::layout()
{
    if (!isSetUp()) return;
    int columns = 0, rows = 0;
    gridFor(byRows_, buttonCount(), lines_, columns, rows);
    int width = buttonWidth_ < 0 ? 0 : buttonWidth_, height = buttonHeight_ < 0 ? 0 : buttonHeight_;
    int placed = 0;
    for (QToolButton *button : buttons_) {
        if (!button) continue;
        // placed counts only real buttons, so a missing picture leaves no gap: with 4 columns the
        // sixth button goes to column 1, row 1, counted from 0. columns is 0 only when there is no
        // button to place.
        button->setGeometry((placed % columns) * width, (placed / columns) * height, width, height);
        ++placed;
    }
    // The lines have no upper limit, so the products are made in 64 bits and clamped.
    setSize(clampedPixels(1LL * columns * width), clampedPixels(1LL * rows * height));
    if (MsGuiParent *owner = parent()) owner->layoutChildren();
}

void MsControlPanel::setUpWindow()
{
    // The buttons must exist before the selection and sensitivity below, which skip entries
    // without one; the layout comes last because it counts them.
    addButtons();
    MsDlgElement::setUpWindow();
    setSelected(selected_);
    applySensitivity(insensitive_, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, GuiMetrics::buttonFace());
    setPalette(colours);
    layout();
}

void *MsHorControlPanel::castTo(const std::type_info &type)
{
    return castToSelfOr<MsHorControlPanel, MsControlPanel>(this, type);
}

void *MsVerControlPanel::castTo(const std::type_info &type)
{
    return castToSelfOr<MsVerControlPanel, MsControlPanel>(this, type);
}

}  // namespace pim
