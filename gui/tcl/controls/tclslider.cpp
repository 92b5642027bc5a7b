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

const char *sliderSupers[] = {"DlgElement", nullptr};
const char *supers[] = {"Slider", nullptr};
const TclMethodEntry members[] = {
    {"min", member<MsSlider, &MsSlider::minValue, ValueResult>},
    {"max", member<MsSlider, &MsSlider::maxValue, ValueResult>},
    {"value", attributeMember<MsSlider, &MsSlider::value, &MsSlider::setValue>},
    {"stepSize", attributeMember<MsSlider, &MsSlider::stepSize, &MsSlider::setStepSize>},
    {"title", attributeMember<MsSlider, &MsSlider::title, &MsSlider::setTitle>},
    {"showValue", attributeMember<MsSlider, &MsSlider::showValue, &MsSlider::setShowValue>},
    {"decimalPoints", attributeMember<MsSlider, &MsSlider::decimalPoints, &MsSlider::setDecimalPoints>},
    // both must be reals; nothing changes when one is not
    {"setRange", member<MsSlider, &MsSlider::setRange, NoResult, DoubleWord, DoubleWord>},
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
