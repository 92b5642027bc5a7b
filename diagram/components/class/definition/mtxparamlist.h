#pragma once

// The parameter list of an operation: "(" right after the name, parameters separated by ",",
// and ")" when it is written (a missing one is accepted).

#include "diagram/components/class/definition/mtxproduction.h"

#include <string>

namespace pim {

class FIRow;

class MtxParamList : public MtxProduction {
public:
    int parse(const String &text, unsigned &pos, ClassDefMatrix *matrix, ReuseRow *row) override;
    // Appends the texts of the row's cells, in their order.
    static void appendText(std::string &text, FIRow *row);

    int openPos = -1;  // where the "(" stands
    // Where the parameters end: the start of the ")" token when there is one, else where the
    // list ends; the operation's text goes on from here.
    int closePos = -1;
};

}  // namespace pim
