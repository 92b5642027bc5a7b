#pragma once

// Test commands for scripts that act on drawing areas as a user would, registered only when the
// environment has PIM_TEST_HOOKS. An area is named by its Tcl name; a point is a world point of
// the area's drawing, which the command turns into the window pixel that shows it.
//
//     testArea click area x y ?keys?      a left click (press and release); keys is a list of
//                                         "Control" and "Shift" held meanwhile
//     testArea doubleClick area x y       a left double click (press, release, double click,
//                                         release)
//     testArea rightClick area x y        a right click; an area's pop-up menu opens on it
//     testArea move area x y              the pointer moves there
//     testArea drag area x y toX toY      a press, a move with the button held to the second
//                                         point and a release there, with a drag of what the
//                                         area gives to that point between; 1 when something
//                                         was dropped there, 0 when the area gave nothing
//     testArea key area keys              the key ("PgDown", "Ctrl+PgUp", "Escape") pressed and
//                                         released in the area, with the character it types
//     testArea drop area x y format data  data dropped in the format from another program
//     testArea dropBytes area x y format data
//                                         the same with the data's bytes as they are (each
//                                         character's low eight bits: NUL, invalid UTF-8)
//     testArea press area x y             the left button pressed there and held ...
//     testArea moveHeld area x y          ... the pointer moved there with it held (as often
//                                         as wanted) ...
//     testArea release area x y           ... and released there
//     testArea type area text             each character of the text typed as a key
//     testArea menu area                  {text enabled} of each item of the area's open pop-up
//                                         menu, SEPARATOR for a separator; empty when none is
//                                         open
//     testArea choose area index          chooses the index-th item of that menu, as a click
//                                         does: the menu closes, the choice runs when the loop
//                                         next turns
//     testArea pixel area x y             "#r#g#b" of the pixel that shows the point
//     testArea grab area file.png         writes what the area's window shows
//     testArea liveWidgets area           how many widgets of the program are not destroyed yet
//     testArea screen area x y            the screen pixel "X Y" that shows the point, for events
//                                         sent through the window system (XTest)
//     testArea screenOf area element      "X Y W H" on the screen of a dialog element beside the
//                                         area (a tool button of its window)
//     testArea motionSeen area            "X Y" on the screen of the last pointer motion the
//                                         program received, "" before the first: the window
//                                         system's events up to a motion there are handled
//     testArea screenshot area file.png   writes what the screen shows of the area's window,
//                                         its frame and other windows over it included

namespace pim {

void registerAreaTestCommandsIfAsked();

}  // namespace pim
