#pragma once

// One compartment of a compartment node: the room its label needs and where it lay at the last
// layout. It belongs to the node whose list holds it: destroying it takes it out of that list,
// and it can move to another node or be detached.

namespace pim {

class CompartmentNode;
class EditorLabel;

class CompartInfo {
public:
    CompartInfo() = default;
    CompartInfo(const CompartInfo &) = delete;
    CompartInfo &operator=(const CompartInfo &) = delete;
    ~CompartInfo() { detach(); }

    // Out of the old node's list, appended to the new one's.
    void moveTo(CompartmentNode *node);
    void detach();

    float width = 0;  // the label's text width plus charWidth
    float height = 0;  // the text height plus one line, or two lines for an empty text
    float charWidth = 0;  // the widest character of the label's font
    float lineHeight = 0;  // the font's height
    float top = 0;  // the top edge after the last layout
    int shown = 0;
    CompartmentNode *node = nullptr;
    EditorLabel *label = nullptr;  // not owned
};

}  // namespace pim
