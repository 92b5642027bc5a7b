// The Tcl classes of sliders: the abstract "Slider" with its range, step and value members
// (reals read back with "%f"), and "HorSlider" and "VerSlider" with the event
// "valueChanged", fired for the user's moves only.

#include "gui/controls/msslider.h"
#include "gui/tcl/kernel/controlclasses.h"
#include "gui/tcl/kernel/controlmembers.h"
#include "gui/tcl/kernel/tclbinding.h"

namespace pim {

namespace {

template <class Slider> class TclSlider : public TclBinding<Slider> {
public:
    using TclBinding<Slider>::TclBinding;
    void valueChanged() override { fireGuiEvent(this, "valueChanged"); }
};

// setRange min max: both must be reals; nothing changes when one is not.
int setRangeMember(TclObject *object, int argc, const char **argv)
{
    if (argc != 4) return wrongArgsError(argv[0], argv[1]);
    float min = 0, max = 0;
    if (!TclValue<float>::read(argv[2], min) || !TclValue<float>::read(argv[3], max)) return TCL_ERROR;
    toolkitPart<MsSlider>(object)->setRange(min, max);
    return TCL_OK;
}

using S = MsSlider;
const char *sliderSupers[] = {"DlgElement", nullptr};
const char *supers[] = {"Slider", nullptr};
const TclMethodEntry members[] = {
    {"min", readOnlyMember<S, &S::minValue>},
    {"max", readOnlyMember<S, &S::maxValue>},
    {"value", attributeMember<S, &S::value, &S::setValue>},
    {"stepSize", attributeMember<S, &S::stepSize, &S::setStepSize>},
    {"title", attributeMember<S, &S::title, &S::setTitle>},
    {"showValue", attributeMember<S, &S::showValue, &S::setShowValue>},
    {"decimalPoints", attributeMember<S, &S::decimalPoints, &S::setDecimalPoints>},
    {"setRange", setRangeMember},
    {nullptr, nullptr},
};
const char *events[] = {"valueChanged", nullptr};

}  // namespace

void registerSliderClass()
{
    registerGuiClass({"Slider", abstractCreator, sliderSupers, members, nullptr, nullptr});
}

void registerHorSliderClass()
{
    registerGuiClass({"HorSlider", elementCreator<TclSlider<MsHorSlider>>, supers, nullptr, events, destroyGuiObject});
}

void registerVerSliderClass()
{
    registerGuiClass({"VerSlider", elementCreator<TclSlider<MsVerSlider>>, supers, nullptr, events, destroyGuiObject});
}

}  // namespace pim
