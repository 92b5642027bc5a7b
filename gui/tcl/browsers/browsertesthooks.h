#pragma once

// Test commands for scripts that act on the browsers as a user would, registered only when the
// environment has PIM_TEST_HOOKS. Names are the Tcl names of the objects.
//
//     testBrowser drag source onto    drags the node or row and drops it on the middle of the
//                                     node or row onto, or below the last line of the tree or
//                                     view onto; 1, or 0 when the source had nothing to drag.
//                                     The offscreen platform runs no drag loop: the drag's
//                                     events are sent as the platform would send them.
//     testBrowser rightClick item     a right click on the middle of the node or row; with a
//                                     tree or view, below its last line
//     testBrowser key widget keys     presses and releases the keys ("Right", "Ctrl+A") in the
//                                     tree or view, which takes the focus first
//     testBrowser text item           the text the node's or row's line shows

namespace pim {

void registerBrowserTestCommandsIfAsked();

}  // namespace pim
