#pragma once

// The note of every diagram kind ("note", label "note_text"): a box with a folded corner that
// fits its text. The text starts half a character and half a line inside the top left corner;
// the lines that lie beside the fold get the fold's width as extra room, and an empty note is
// two lines high (its text keeps a line of room for the cursor), never below the type's
// default size.

#include "diagram/components/nodes/autoresizenode.h"

namespace pim {

class FontSpec;

class NoteSymbol : public AutoResizeNode {
public:
    using AutoResizeNode::AutoResizeNode;
    void *castTo(const std::type_info &type) override;

    void resizeToLabels(int mode) override;

private:
    // The widest of the lines that start beside the fold.
    float widestLineBesideFold(String text, const FontSpec &font, float lineHeight, float foldHeight);
};

}  // namespace pim
