#pragma once

#include "foundation/text/string.h"
#include "graphics/geometry/fpoint.h"

namespace pim {

enum GraphicEventKind {
    LeftButtonPress = 0,
    LeftButtonRelease = 1,
    LeftButtonDoubleClick = 2,
    MiddleButtonPress = 3,
    MiddleButtonRelease = 4,
    MiddleButtonDoubleClick = 5,
    RightButtonPress = 6,
    RightButtonRelease = 7,
    RightButtonDoubleClick = 8,
    PointerMotion = 9,
    KeyPress = 10,
    KeyRelease = 11,
    DataArrival = 12,
};

enum EventModifier {
    ShiftModifier = 1,
    ControlModifier = 2,
    AltModifier = 4,
    LeftButtonHeld = 8,
    MiddleButtonHeld = 16,
    RightButtonHeld = 32,
};

enum KeyCode {
    CharacterKey = 0,
    BackspaceKey = 4,
    DeleteKey = 5,
    ReturnKey = 6,
    LineFeedKey = 7,
    EscapeKey = 8,
    TabKey = 9,
    LeftArrowKey = 10,
    RightArrowKey = 11,
    UpArrowKey = 12,
    DownArrowKey = 13,
    PageUpKey = 14,
    PageDownKey = 15,
    HomeKey = 16,
    EndKey = 18,
    InsertKey = 19,
    FunctionKey = 20,
};

// Input of a drawing area, in world coordinates (zoom and scrolling already taken out). The area
// builds an event on the stack for one call; receivers copy what they keep.
class GraphicEvent {
public:
    GraphicEvent() = default;
    GraphicEvent(int kind, int modifiers, const FPoint &position) : kind(kind), modifiers(modifiers), position(position)
    {}
    virtual ~GraphicEvent() = default;

    bool hasModifier(EventModifier modifier) const { return (modifiers & modifier) != 0; }

    int kind = LeftButtonPress;
    int modifiers = 0;
    FPoint position;
};

class ButtonEvent : public GraphicEvent {
public:
    using GraphicEvent::GraphicEvent;
};

class MouseMoveEvent : public GraphicEvent {
public:
    MouseMoveEvent() : GraphicEvent(PointerMotion, 0, FPoint()) {}
    MouseMoveEvent(int kind, int modifiers, const FPoint &position) : GraphicEvent(kind, modifiers, position) {}
};

class KeyEvent : public GraphicEvent {
public:
    KeyEvent() : GraphicEvent(KeyPress, 0, FPoint()) {}
    KeyEvent(int kind, int modifiers, const FPoint &position, int keyCode, int character)
        : GraphicEvent(kind, modifiers, position), keyCode(keyCode), character(character)
    {}

    // The code a pressed (or released) key gives, by its virtual-key number, or -1 for the keys
    // that give no key event: only the navigation keys and Delete do, the rest arrive as characters.
    static int keyCodeOfVirtualKey(int virtualKey);
    // The code a typed character gives; ordinary characters give 0 and travel in `character`.
    static int keyCodeOfCharacter(int character);

    int keyCode = CharacterKey;
    int character = 0;  // when keyCode is CharacterKey
};

class DataArrivalEvent : public GraphicEvent {
public:
    DataArrivalEvent() : GraphicEvent(DataArrival, 0, FPoint()) {}
    DataArrivalEvent(int kind, int modifiers, const FPoint &position, const String &data)
        : GraphicEvent(kind, modifiers, position), data(data)
    {}

    String data;  // the dropped or pasted data in its text form
};

}  // namespace pim
