/*
 * Builds one QAction for each menu button that has a readable picture and keeps its enabled and
 * checked looks in step with the command. Entries may be given early: setEntries stores them, and
 * rebuildButtons does nothing until isSetUp() holds. Once built, entries_ and buttons_ match
 * position by position, and the other methods find buttons by the command id kept in the action's
 * data. A click posts that id to the current main window and does not touch the menu button
 * itself.
 */
#include "gui/menus/mstoolbar.h"

#include "gui/kernel/msmainwindow.h"
#include "gui/kernel/qtstring.h"
#include "gui/menus/msmenucheckbutton.h"
#include "gui/menus/msmenuradiobutton.h"
#include "gui/menus/toolbarpictures.h"

#include <QAction>
#include <QIcon>

namespace pim {

namespace {

constexpr int pictureSize = 16;

bool isRadio(MsMenuButton *entry)
{
    return entry && rttiCast<MsMenuRadioButton>(entry);
}

}  // namespace

MsToolBar::MsToolBar(MsMainWindow *window, const String &name) : MsWidgetElement(window, name)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(pictureSize, pictureSize));
    setFocusPolicy(Qt::NoFocus);
    hide();
    attachTo(window);
}

MsToolBar::~MsToolBar()
{
    // mainWindow() gives null for a window that no longer exists, so a bar that outlives its
    // window leaves it alone.
    MsMainWindow *window = mainWindow();
    if (!window) return;
    if (window->toolBar() == this) window->setToolBar(nullptr);
    window->forceRelayout();
}

void *MsToolBar::castTo(const std::type_info &type)
{
    return castToSelfOr<MsToolBar, MsDlgElement>(this, type);
}

void MsToolBar::attachTo(MsMainWindow *window)
{
    // The old window lets go while mainWindow_ still points to it; after the assignment it could
    // no longer be reached.
    if (mainWindow() && mainWindow_->toolBar() == this) mainWindow_->setToolBar(nullptr);
    mainWindow_ = window;
    if (window) window->setToolBar(this);
}

void MsToolBar::setEntries(const VtList<MsMenuButton> &entries)
{
    // Cleared here as well as in rebuildButtons, which returns before clearing when the bar is not
    // set up.
    clearButtons();
    entries_.clear();
    for (int index = 0; index < entries.count(); ++index) {
        MsMenuButton *entry = entries[index];
        // Button, radio, radio becomes button, null, radio, radio. A radio button that already
        // follows a separator gets no second one.
        if (index > 0 && isRadio(entry) && entries[index - 1] && !isRadio(entries[index - 1])) entries_.append(nullptr);
        entries_.append(entry);
    }
    rebuildButtons();
}

void MsToolBar::removeEntry(MsMenuButton *button)
{
    int position = entries_.indexOf(button);
    if (position < 0) return;
    entries_.removeAt(position);
    // Before the buttons are built buttons_ is empty, so a valid entry position may have no slot
    // here.
    if (position < int(buttons_.size())) {
        if (QAction *action = buttons_[position]) {
            removeAction(action);
            action->deleteLater();
        }
        buttons_.erase(buttons_.begin() + position);
    }
}

void MsToolBar::setCommandSensitive(unsigned id, bool sensitive)
{
    for (QAction *action : buttonsOf(id)) action->setEnabled(sensitive);
}

void MsToolBar::setCommandChecked(unsigned id, bool checked)
{
    for (QAction *action : buttonsOf(id)) action->setChecked(checked);
}

QAction *MsToolBar::buttonOf(unsigned id) const
{
    std::vector<QAction *> found = buttonsOf(id);
    return found.empty() ? nullptr : found.front();
}

std::vector<QAction *> MsToolBar::buttonsOf(unsigned id) const
{
    // Separators carry no data, which reads as 0, so they are skipped by kind and cannot match the
    // id 0.
    std::vector<QAction *> found;
    for (QAction *action : buttons_)
        if (action && !action->isSeparator() && action->data().toUInt() == id) found.push_back(action);
    return found;
}

void MsToolBar::clearButtons()
{
    for (QAction *action : buttons_)
        if (action) {
            removeAction(action);
            // Deleted later, from the event loop, so that an action whose signal is being handled
            // stays alive until the handler returns.
            action->deleteLater();
        }
    buttons_.clear();
}

void MsToolBar::rebuildButtons()
{
    if (!isSetUp()) return;
    clearButtons();
    for (MsMenuButton *entry : entries_) {
        QAction *action = entry ? makeButton(entry) : new QAction(this);
        if (action && !entry) action->setSeparator(true);
        if (action) addAction(action);
        // A null from makeButton is stored too; leaving it out would shift every later button away
        // from its entry.
        buttons_.push_back(action);
    }
}

QAction *MsToolBar::makeButton(MsMenuButton *entry)
{
    if (entry->toolBarPixmap().isEmpty()) return nullptr;
    QPixmap picture = ToolBarPictures::picture(entry->toolBarPixmap());
    if (picture.isNull()) return nullptr;
    unsigned id = entry->commandId();
    auto *action = new QAction(QIcon(picture), QString(), this);
    action->setData(id);
    action->setEnabled(entry->sensitive());
    if (auto *check = rttiCast<MsMenuCheckButton>(entry)) {
        action->setCheckable(true);
        // Any state other than 0 looks pressed.
        action->setChecked(check->state() != 0);
    }
    // Holds the id, not the entry, so the tip does not depend on the menu button staying alive.
    auto tip = [action, id] {
        if (MsMainWindow *window = MsMainWindow::current()) action->setToolTip(toQString(window->tooltipText(id)));
    };
    tip();
    // The text is fetched again at each hover, so a label changed since the button was made shows
    // up.
    connect(action, &QAction::hovered, action, tip);
    // The check state decides the pressed look: Qt's own toggle is undone.
    connect(action, &QAction::triggered, action, [action, id](bool checked) {
        if (action->isCheckable()) action->setChecked(!checked);
        if (MsMainWindow *window = MsMainWindow::current()) window->postCommand(id);
    });
    return action;
}

void MsToolBar::setUpWindow()
{
    rebuildButtons();
    MsDlgElement::setUpWindow();
    if (MsMainWindow *window = mainWindow()) window->forceRelayout();
}

}  // namespace pim
