/*
 * Maps a range of floating-point values onto the whole positions of a QSlider, from 0 to a step
 * count derived from range and step size. Moves by the user are counted when Qt announces them and
 * reported by event once they are applied; changes by the program run with signals blocked. Until
 * set-up, range, step and value are only stored.
 */
#include "gui/controls/msslider.h"

#include "gui/kernel/msguiparent.h"

#include <climits>
#include <cmath>

namespace pim {

MsSlider::MsSlider(MsGuiParent *parent, const String &name, bool horizontal)
    : MsWidgetElement(parent, name, horizontal ? Qt::Horizontal : Qt::Vertical)
{
    setFocusPolicy(Qt::StrongFocus);
    setStretchFactors(10, 10, 10, 10);
    QSlider::setRange(0, 0);
    setPageStep(1);
    handleTabKeys(this);
    // The action comes before the new position is applied: the hook runs once it is.
    connect(this, &QSlider::actionTriggered, this, &MsSlider::userAction);
    connect(this, &QSlider::sliderReleased, this, [this] { valueChanged(); });
    hide();
}

MsSlider::~MsSlider() = default;

void *MsSlider::castTo(const std::type_info &type)
{
    return castToSelfOr<MsSlider, MsDlgElement>(this, type);
}

int MsSlider::stepCount(float min, float max, float step)
{
    // The negated comparisons also turn away values that are not numbers. A range of 0 to 10 with
    // step 3 gives 3.33, cut to 3 steps.
    if (!(step > 0) || !(max >= min)) return 0;
    double steps = std::trunc((double(max) - double(min)) / double(step));
    if (!(steps >= 0) || steps > INT_MAX) return 0;
    return int(steps);
}

int MsSlider::positionOf(double value, float min, float step, int steps)
{
    if (!(step > 0) || steps == 0) return 0;
    // With minimum 0 and step 0.25, the value 0.6 gives 2.4 and so position 2; results outside 0
    // to steps are held at the ends.
    double position = std::trunc((value - double(min)) / double(step));
    if (!(position >= 0)) return 0;
    return position > steps ? steps : int(position);
}

double MsSlider::valueAt(int position, float min, float max, int steps)
{
    if (steps == 0) return min;
    // The positions are spread over the full range, so the last one is exactly the maximum: for 0
    // to 10 in 3 steps, position 1 is 3.33 and position 3 is 10.
    return double(min) + double(position) * (double(max) - double(min)) / double(steps);
}

void MsSlider::setRange(float min, float max)
{
    minValue_ = min;
    maxValue_ = max;
    if (isSetUp()) applyScale();
}

void MsSlider::setStepSize(float step)
{
    stepSize_ = step;
    if (isSetUp()) applyScale();
}

void MsSlider::applyScale()
{
    int steps = stepCount(minValue_, maxValue_, stepSize_);
    // A new scale keeps the position, not the value, and lowers it only if it lies past the new
    // end.
    int position = sliderPosition();
    blockSignals(true);
    QSlider::setRange(0, steps);
    setSliderPosition(position > steps ? steps : position);
    blockSignals(false);
    setPageStep(steps > 10 ? steps / 10 : 1);
    if (steps == 0) {
        setTickPosition(QSlider::NoTicks);
    } else {
        setTickPosition(QSlider::TicksBelow);
        // Up to 10 steps each position has a tick; 25 steps get ticks at the two ends only, with a
        // page step of 2.
        setTickInterval(steps <= 10 ? 1 : steps);
    }
}

double MsSlider::value() const
{
    // Moves by the user do not change lastValue_, which holds what setValue was last given.
    if (!isSetUp()) return lastValue_;
    int steps = stepCount(minValue_, maxValue_, stepSize_);
    return valueAt(sliderPosition(), minValue_, maxValue_, steps);
}

void MsSlider::setValue(float value)
{
    lastValue_ = value;
    if (!isSetUp()) return;
    int steps = stepCount(minValue_, maxValue_, stepSize_);
    blockSignals(true);
    setSliderPosition(positionOf(value, minValue_, stepSize_, steps));
    blockSignals(false);
}

void MsSlider::userAction(int action)
{
    // Jumps to either end are not counted, so they bring no valueChanged from event.
    if (action == SliderNoAction || action == SliderToMinimum || action == SliderToMaximum) return;
    ++pendingMoves_;
}

bool MsSlider::event(QEvent *event)
{
    bool handled = QSlider::event(event);
    for (; pendingMoves_ > 0; --pendingMoves_) valueChanged();
    return handled;
}

void MsSlider::setUpWindow()
{
    if (orientation() == Qt::Horizontal)
        setSize(100, 30);
    else
        setSize(30, 100);
    MsDlgElement::setUpWindow();
    // The scale must come before the value, as the initial range of 0 to 0 would hold any position
    // at 0.
    applyScale();
    setValue(lastValue_);
}

void *MsHorSlider::castTo(const std::type_info &type)
{
    return castToSelfOr<MsHorSlider, MsSlider>(this, type);
}

void *MsVerSlider::castTo(const std::type_info &type)
{
    return castToSelfOr<MsVerSlider, MsSlider>(this, type);
}

}  // namespace pim
