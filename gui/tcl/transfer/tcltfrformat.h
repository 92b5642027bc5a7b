#pragma once

// A transfer format of a script's conversion or destination set: the format's name and the
// name of the method of the owning Tcl object that converts data to it or receives data in it.
// It is no Tcl object.

#include "gui/transfer/mstfrformat.h"

namespace pim {

class TclTfrFormat : public MsTfrFormat {
public:
    TclTfrFormat(const String &name, const String &method) : MsTfrFormat(name), method_(method) {}

    const String &method() const { return method_; }

private:
    String method_;
};

}  // namespace pim
