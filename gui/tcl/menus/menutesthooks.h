#pragma once

// Test commands for scripts that act on the menus as a user would, registered only when the
// environment has PIM_TEST_HOOKS. Names are the Tcl names of the objects.
//
//     testMenu open button      opens the drop-down of a bar button, or the sub-menu of a
//                               cascade button whose menu is open
//     testMenu items button     {text enabled checked} of each item of that drop-down or
//                               sub-menu, SEPARATOR for a separator
//     testMenu hover entry      highlights the entry's item in its open menu
//     testMenu choose entry     chooses the entry's item, as a click in the open menu does
//     testMenu close            closes every open menu
//     testMenu key keys         presses the keys ("Ctrl+S") on the current main window;
//                               1 when a shortcut took them
//     testMenu tool entry       clicks the entry's tool-bar button
//     testMenu buttons          {tip enabled checked} of each tool-bar button, SEPARATOR for a
//                               separator
//     testMenu message          the message area's temporary message
//     testMenu grab file.png    writes the current main window with its open menus drawn over it
//     testMenu closeWindow      asks the current main window to close, as its frame's close
//                               button does

namespace pim {

void registerMenuTestCommandsIfAsked();

}  // namespace pim
