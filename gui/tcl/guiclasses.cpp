/*
 * Registers the classes of the gui group and then sets up the messenger for user messages. Control
 * starts in registerGuiClasses, which hands the guiClasses table to registerGuiClassRows; that
 * function walks the rows from first to last and calls the registrar of each. A row's position
 * therefore decides when its class is registered: Slider, for instance, comes before HorSlider and
 * VerSlider. Adding a class to the group takes a row in the table and the header that declares its
 * registrar.
 */
#include "gui/tcl/guiclasses.h"

#include "gui/tcl/controlclasses.h"
#include "gui/tcl/tclbrowser.h"
#include "gui/tcl/tclcascadebutton.h"
#include "gui/tcl/tclchoosers.h"
#include "gui/tcl/tcldlgcolumn.h"
#include "gui/tcl/tcldlgcontainer.h"
#include "gui/tcl/tcldlgrow.h"
#include "gui/tcl/tclentrydialog.h"
#include "gui/tcl/tcllistdialog.h"
#include "gui/tcl/tclmenu.h"
#include "gui/tcl/tclmenuarbiter.h"
#include "gui/tcl/tclmenubar.h"
#include "gui/tcl/tclmenubarbutton.h"
#include "gui/tcl/tclmenucheckbutton.h"
#include "gui/tcl/tclmenuentry.h"
#include "gui/tcl/tclmenupushbutton.h"
#include "gui/tcl/tclmenuradiobutton.h"
#include "gui/tcl/tclmenuseparator.h"
#include "gui/tcl/tclmessagearea.h"
#include "gui/tcl/tclmessagedialog.h"
#include "gui/tcl/tclpopupdialog.h"
#include "gui/tcl/tclqaserver.h"
#include "gui/tcl/tclselectiondialog.h"
#include "gui/tcl/tclstandarddialog.h"
#include "gui/tcl/tcltemplatedialog.h"
#include "gui/tcl/tcltoolbar.h"
#include "tclobj/tclmessenger.h"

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
    // The static pointer starts out null and keeps the messenger alive after this function
    // returns, up to the end of the program. It is local, so the messenger is built on the first
    // call and not while the program loads.
    static std::unique_ptr<TclMessenger> messenger;
    // The test lets this run more than once: a later call finds the pointer set and leaves the
    // existing messenger in place.
    if (!messenger) messenger = std::make_unique<TclMessenger>();
}

}  // namespace

// Works on any array of rows, not just the table above. The caller vouches for the length: count
// must not exceed the rows really there, since the array has no end mark that the loop looks for.
// With a count of 0 nothing is read, so rows may then be null.
void registerGuiClassRows(const GuiClassRow *rows, int count)
{
    // A row with a null registrar is passed over and the walk goes on, so a table can list a name
    // that has nothing to run. The name itself plays no part here; only the function pointer
    // decides what is registered.
    for (int index = 0; index < count; ++index)
        if (rows[index].registrar) rows[index].registrar();
}

// Nothing here remembers an earlier call: calling again would run every registrar again, while the
// messenger would still be made only once.
void registerGuiClasses()
{
    // The count is taken from the array's own type, so it follows the table when rows are added or
    // removed. This works only because guiClasses is a true array here; a pointer to its first row
    // would not compile with std::size.
    registerGuiClassRows(guiClasses, int(std::size(guiClasses)));
    // Comes after the rows, so on the first call the messenger does not exist yet while the
    // registrars run.
    makeTclMessenger();
}

}  // namespace pim
