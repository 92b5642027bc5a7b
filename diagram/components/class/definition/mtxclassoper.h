#pragma once

// The operation text of a class: one operation after another,
//
//     [visibility] ["$"] [name] ["(" parameters [")"] [":" return type]] ["{abstract}"]
//
// each in a "method" row of the class definition matrix, reused by name. The row's label holds
// the operation's text without the visibility mark and without the parameters, which are the
// row's cells; the mark is the row's "method_access". The visibility marks "+", "#" and "-" are
// read and written only while the visibility setting is on.

#include "diagram/components/class/definition/mtxproduction.h"

#include <string>

namespace pim {

class FIRow;

class MtxClassOper : public MtxProduction {
public:
    int parse(const String &text, unsigned &pos, ClassDefMatrix *matrix, ReuseRow *row) override;
    // Appends the row's operation text: the mark of its access (visibility on), its label's text
    // with the cells' texts after the first "(".
    static void appendText(std::string &text, FIRow *row);

    // Q5_show_visibility qualified by the type of the current phase: "1" is on. Read anew at
    // every use.
    static bool showsVisibility();
};

}  // namespace pim
