/*
 * Declares functions that all share one shape, no arguments and no result, so that each can be
 * stored as the registrar of a row in the guiClasses table and called from one loop. The order of
 * the declarations means nothing; the order of registration is that of the table. A new class
 * needs both its declaration here and its row there to be registered.
 */
#pragma once

// The registrars of the control and container classes of the "gui" group, one per Tcl class.

namespace pim {

void registerLabelClass();
void registerNamedGroupClass();
void registerHorSeparatorClass();
void registerVerSeparatorClass();
void registerImageClass();
void registerZelAreaClass();
void registerZaColumnClass();
void registerZaEntryClass();
void registerOneOfClass();
void registerNoteBookClass();
void registerNoteBkPageClass();
void registerNoteBkDialogClass();
void registerVerSplitterClass();
void registerHorSplitterClass();
void registerViewportClass();
void registerCheckButtonClass();
void registerRadioGroupClass();
void registerHorRadioGroupClass();
void registerVerRadioGroupClass();
void registerSliderClass();
void registerHorSliderClass();
void registerVerSliderClass();
void registerSingleLineTextClass();
void registerIntFieldClass();
void registerFloatFieldClass();
void registerMultiLineTextClass();
void registerOutTermWindowClass();
void registerTextListClass();
void registerOptionMenuClass();
void registerComboBoxClass();
void registerDropDwnListClass();
void registerDropDwnComboBoxClass();
void registerControlPanelClass();
void registerHorControlPanelClass();
void registerVerControlPanelClass();

}  // namespace pim
