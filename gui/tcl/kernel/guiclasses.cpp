/*
 * Registers the Tcl classes of the gui group by walking a fixed table from top to bottom, then
 * makes the one messenger object. The walk reads only the registrar of a row and not its name, so
 * the position of a row decides when its class becomes known to Tcl. Superclasses from outside
 * this table, such as the DlgElement and GuiParent that DlgContainer names, come from the core
 * table in tclguitoolkit.cpp. That table goes through the same walking function in the toolkit's
 * constructor, and so before registerGuiClasses can be reached through the toolkit.
 */
#include "gui/tcl/kernel/guiclasses.h"

#include "gui/tcl/browsers/tclbrowser.h"
#include "gui/tcl/choosers/tclchoosers.h"
#include "gui/tcl/dialogs/tclentrydialog.h"
#include "gui/tcl/dialogs/tcllistdialog.h"
#include "gui/tcl/dialogs/tclmessagedialog.h"
#include "gui/tcl/dialogs/tclpopupdialog.h"
#include "gui/tcl/dialogs/tclselectiondialog.h"
#include "gui/tcl/dialogs/tclstandarddialog.h"
#include "gui/tcl/dialogs/tcltemplatedialog.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/layout/tcldlgcolumn.h"
#include "gui/tcl/layout/tcldlgcontainer.h"
#include "gui/tcl/layout/tcldlgrow.h"
#include "gui/tcl/menus/tclcascadebutton.h"
#include "gui/tcl/menus/tclmenu.h"
#include "gui/tcl/menus/tclmenuarbiter.h"
#include "gui/tcl/menus/tclmenubar.h"
#include "gui/tcl/menus/tclmenubarbutton.h"
#include "gui/tcl/menus/tclmenucheckbutton.h"
#include "gui/tcl/menus/tclmenuentry.h"
#include "gui/tcl/menus/tclmenupushbutton.h"
#include "gui/tcl/menus/tclmenuradiobutton.h"
#include "gui/tcl/menus/tclmenuseparator.h"
#include "gui/tcl/menus/tclmessagearea.h"
#include "gui/tcl/menus/tcltoolbar.h"
#include "gui/tcl/processes/tclqaserver.h"
#include "tclobj/interpreter/tclmessenger.h"

#include <iterator>
#include <memory>

namespace pim {

namespace {

// The group's classes in registration order, one row per class.
const GuiClassRow guiClasses[] = {
    {"CheckButton", registerCheckButtonClass},
    {"Label", registerLabelClass},
    {"Image", registerImageClass},
    {"HorSeparator", registerHorSeparatorClass},
    {"VerSeparator", registerVerSeparatorClass},
    {"Slider", registerSliderClass},
    {"HorSlider", registerHorSliderClass},
    {"VerSlider", registerVerSliderClass},
    {"SingleLineText", registerSingleLineTextClass},
    {"MultiLineText", registerMultiLineTextClass},
    {"OutTermWindow", registerOutTermWindowClass},
    {"FloatField", registerFloatFieldClass},
    {"IntField", registerIntFieldClass},
    {"TextList", registerTextListClass},
    {"OptionMenu", registerOptionMenuClass},
    {"ComboBox", registerComboBoxClass},
    {"DropDwnList", registerDropDwnListClass},
    {"DropDwnComboBox", registerDropDwnComboBoxClass},
    {"RadioGroup", registerRadioGroupClass},
    {"HorRadioGroup", registerHorRadioGroupClass},
    {"VerRadioGroup", registerVerRadioGroupClass},
    {"ControlPanel", registerControlPanelClass},
    {"HorControlPanel", registerHorControlPanelClass},
    {"VerControlPanel", registerVerControlPanelClass},
    {"MenuBar", TclMenuBar::registerMenuBarClass},
    {"MenuBarButton", TclMenuBarButton::registerMenuBarButtonClass},
    {"Menu", TclMenu::registerMenuClass},
    {"MenuEntry", TclMenuEntry::registerMenuEntryClass},
    {"MenuButton", TclMenuEntry::registerMenuButtonClass},
    {"MenuPushButton", TclMenuPushButton::registerMenuPushButtonClass},
    {"MenuCheckButton", TclMenuCheckButton::registerMenuCheckButtonClass},
    {"MenuRadioButton", TclMenuRadioButton::registerMenuRadioButtonClass},
    {"MenuArbiter", TclMenuArbiter::registerMenuArbiterClass},
    {"CascadeButton", TclCascadeButton::registerCascadeButtonClass},
    {"MenuSeparator", TclMenuSeparator::registerMenuSeparatorClass},
    {"PopupDialog", registerPopupDialogClass},
    {"StandardDialog", registerStandardDialogClass},
    {"TemplateDialog", registerTemplateDialogClass},
    {"MessageDialog", registerMessageDialogClass},
    {"InfoDialog", registerInfoDialogClass},
    {"WarningDialog", registerWarningDialogClass},
    {"YesNoWarningDialog", registerYesNoWarningDialogClass},
    {"ErrorDialog", registerErrorDialogClass},
    {"FatalDialog", registerFatalDialogClass},
    {"QuestionDialog", registerQuestionDialogClass},
    {"EntryDialog", registerEntryDialogClass},
    {"LoginDialog", registerLoginDialogClass},
    {"ListDialog", registerListDialogClass},
    {"SelectionDialog", registerSelectionDialogClass},
    {"NoteBkDialog", registerNoteBkDialogClass},
    {"FileChooser", registerFileChooserClass},
    {"FontChooser", registerFontChooserClass},
    {"ColorChooser", registerColorChooserClass},
    {"PrinterChooser", registerPrinterChooserClass},
    {"DlgContainer", registerDlgContainerClass},
    {"NamedGroup", registerNamedGroupClass},
    {"DlgRow", TclDlgRow::registerDlgRowClass},
    {"DlgColumn", TclDlgColumn::registerDlgColumnClass},
    {"Viewport", registerViewportClass},
    {"OneOf", registerOneOfClass},
    {"VerSplitter", registerVerSplitterClass},
    {"HorSplitter", registerHorSplitterClass},
    {"NoteBook", registerNoteBookClass},
    {"NoteBkPage", registerNoteBkPageClass},
    {"ZelArea", registerZelAreaClass},
    {"ZaColumn", registerZaColumnClass},
    {"ZaEntry", registerZaEntryClass},
    {"MessageArea", TclMessageArea::registerMessageAreaClass},
    {"BrowsHeader", registerBrowsHeaderClass},
    {"BrowsNode", registerBrowsNodeClass},
    {"BrowsObject", registerBrowsObjectClass},
    {"BrowsTree", registerBrowsTreeClass},
    {"TreePopUpMenu", registerTreePopUpMenuClass},
    {"BrowsView", registerBrowsViewClass},
    {"ViewPopUpMenu", registerViewPopUpMenuClass},
    {"ToolBar", TclToolBar::registerToolBarClass},
    {"QAServer", TclQAServer::registerQAServerClass},
};

// From the gui group on, messages for the user reach the script procedures zelk*.
void makeTclMessenger()
{
    // A function-local static starts out empty and is filled on the first call, so no messenger
    // exists at program start. The pointer owns the messenger and nothing here resets it, so it
    // lives until static objects are destroyed at exit.
    static std::unique_ptr<TclMessenger> messenger;
    // A later call finds the pointer set and keeps the messenger already made, so repeated
    // registration does not replace it.
    if (!messenger) messenger = std::make_unique<TclMessenger>();
}

}  // namespace

// Works on any table of rows, which is why the count comes in as an argument. These tables have no
// closing null row, unlike the member tables of the classes, so the count must not exceed the
// number of rows. With a count of zero the rows are not touched at all.
void registerGuiClassRows(const GuiClassRow *rows, int count)
{
    // A null registrar skips its row only and the walk goes on. Ascending order matters:
    // DlgContainer has to be registered before DlgRow and DlgColumn, which name it as their
    // superclass.
    for (int index = 0; index < count; ++index)
        if (rows[index].registrar) rows[index].registrar();
}

// Only the messenger is kept from being made twice; the registrars run again on each call.
void registerGuiClasses()
{
    // The count is taken from the array's type, so adding a row needs no second change. This works
    // only where guiClasses is visible as an array, not as a pointer; the cast turns the unsigned
    // size into the int the walk expects.
    registerGuiClassRows(guiClasses, int(std::size(guiClasses)));
    // Comes last, so every registrar in the table has run by the time the messenger exists.
    makeTclMessenger();
}

}  // namespace pim
