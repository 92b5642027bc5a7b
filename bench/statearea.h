// The scene of the editor area's pointer benchmarks: a state diagram editor area of 5,000
// states in rows of a hundred, shown offscreen, and the plain walk they are measured against,
// asking the components in the collection's order the same contains until one answers.
#pragma once

#include "diagram/components/framework/compcollection.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/editor/areas/stdarea.h"
#include "gui/kernel/msguiapplication.h"

#include <QCoreApplication>

namespace pim {

class StateAreaScene {
public:
    static constexpr int stateCount = 5000;
    static constexpr int columns = 100;
    // Every how many states the pointer visits one.
    static constexpr int visitStep = 37;

    explicit StateAreaScene(const char *program) : application_(program, program)
    {
        area_ = new STDArea(&application_, "states");
        area_->setUp();
        area_->resize(400, 300);
        area_->show();
        QCoreApplication::processEvents();
        CompCollection &diagram = *area_->collection();
        for (int i = 0; i < stateCount; ++i) diagram.newNode("state", stateCorner(i))->show();
    }
    ~StateAreaScene() { delete area_; }
    StateAreaScene(const StateAreaScene &) = delete;
    StateAreaScene &operator=(const StateAreaScene &) = delete;

    // The top left corner of the state of that number, and the point that far from it.
    static FPoint stateCorner(int state) { return FPoint(float(state % columns) * 150, float(state / columns) * 60); }
    static FPoint nearState(int state, float dx, float dy) { return stateCorner(state) + FPoint(dx, dy); }

    // The first shown component, in the collection's order, that contains the point; the one
    // left out is not asked.
    EditorComponent *plainHit(const FPoint &at, const EditorComponent *leftOut = nullptr) const
    {
        CompCollection &diagram = *area_->collection();
        for (int i = 0; EditorComponent *component = diagram.componentAt(i); ++i)
            if (component != leftOut && component->shown() && component->contains(at)) return component;
        return nullptr;
    }

    STDArea &area() const { return *area_; }

private:
    MsGuiApplication application_;
    STDArea *area_;  // owned; goes before the application
};

}  // namespace pim
