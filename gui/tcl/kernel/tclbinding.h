#pragma once

// The binding class of a toolkit class that needs nothing beyond the frame: the toolkit object
// and its Tcl object in one, constructed with the class, the path and the toolkit class's own
// arguments. Classes with events derive from it and fire them from the toolkit's hooks:
//
//     class TclCheckButton : public TclBinding<MsCheckButton> {
//     public:
//         using TclBinding::TclBinding;
//         void stateChanged() override { fireGuiEvent(this, "stateChanged"); }
//     };

#include "gui/tcl/kernel/guibinding.h"

#include <utility>

namespace pim {

template <class Toolkit> class TclBinding : public Toolkit, public TclObject {
public:
    template <class... Arguments> TclBinding(TclClass *cls, const char *path, Arguments &&...arguments)
        : Toolkit(std::forward<Arguments>(arguments)...), TclObject(cls, path)
    {}
    ~TclBinding() override { callDestructor(); }

    void *castTo(const std::type_info &type) override
    {
        if (sameClass(type, typeid(*this))) return this;
        if (isClass<TclObject>(type)) return static_cast<TclObject *>(this);
        return Toolkit::castTo(type);
    }
};

}  // namespace pim
