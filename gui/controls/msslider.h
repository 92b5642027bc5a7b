#pragma once

// A slider over real values from a minimum to a maximum in fixed steps. The thumb runs over
// the positions 0 to N, N the whole number of steps in the range; position p reads back as
// min + p * (max - min) / N. Short scales (N up to 10) show a tick at every position, longer
// ones only at the ends. Every move by the user except Home and End calls valueChanged, once
// the new value is in place; setting from the program never does.

#include "gui/kernel/msguiparent.h"
#include "gui/layout/mswidgetelement.h"

#include <QSlider>

namespace pim {

class MsSlider : public MsWidgetElement<QSlider> {
public:
    ~MsSlider() override;

    void *castTo(const std::type_info &type) override;

    void setRange(float min, float max);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    float stepSize() const { return stepSize_; }
    void setStepSize(float step);
    // The last value given before set-up; then the thumb's.
    double value() const;
    void setValue(float value);
    const String &title() const { return title_; }
    void setTitle(const String &title) { title_ = title; }
    bool showValue() const { return showValue_; }
    void setShowValue(bool show) { showValue_ = show; }
    int decimalPoints() const { return decimalPoints_; }
    void setDecimalPoints(int count) { decimalPoints_ = count; }

    virtual void valueChanged() {}

    // The step count; 0 for a step of 0 or below, a maximum below the minimum, or a count
    // beyond int.
    static int stepCount(float min, float max, float step);
    static int positionOf(double value, float min, float step, int steps);
    static double valueAt(int position, float min, float max, int steps);

protected:
    MsSlider(MsGuiParent *parent, const String &name, bool horizontal);
    void setUpWindow() override;
    // The user's input: the hook runs for each move the input made, once the slider has taken
    // its new position (each event's hook reads its own position).
    bool event(QEvent *event) override;

private:
    void applyScale();
    void userAction(int action);

    int pendingMoves_ = 0;
    float stepSize_ = 1.0f;
    float minValue_ = 0;
    float maxValue_ = 0;
    float lastValue_ = 0;
    String title_;
    bool showValue_ = false;
    int decimalPoints_ = 0;
};

class MsHorSlider : public MsSlider {
public:
    MsHorSlider(MsGuiParent *parent, const String &name) : MsSlider(parent, name, true) {}
    void *castTo(const std::type_info &type) override;
};

class MsVerSlider : public MsSlider {
public:
    MsVerSlider(MsGuiParent *parent, const String &name) : MsSlider(parent, name, false) {}
    void *castTo(const std::type_info &type) override;
};

}  // namespace pim
