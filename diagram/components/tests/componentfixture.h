#pragma once

// The fixture of the component tests: an in-memory file image (its broker reaches no server)
// with the knowledge of the state diagram built, and a way to read a label's references as
// one text, "pe e 0+5, de a 2+1": item type, name, begin and length of each, in order.

#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/framework/editorcomponent.h"
#include "diagram/image/tests/testimage.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/objects/grselection.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/objects/grpicture.h"
#include "graphics/devices/grrecordingdevice.h"

#include <string>
#include <vector>

namespace pim::testing {

// The knowledge of one label type of one component type.
inline const LabelFact *factOf(const char *componentType, const char *labelType)
{
    return CompKnowledgeDB::findCompFact(componentType)->findLabelFact(labelType);
}

inline std::string referencesOf(const FILabel &label)
{
    std::string described;
    for (const FICompItemRef *itemRef : label.itemRefs()) {
        if (!described.empty()) described += ", ";
        described += std::string(itemRef->initialType().view()) + " " + std::string(itemRef->name().view()) + " " +
                     std::to_string(itemRef->nameBegin()) + "+" + std::to_string(itemRef->nameLength());
    }
    return described;
}

// Sets the configuration variable for the test's time, putting back what was there.
class ScopedSetting {
public:
    ScopedSetting(const char *name, const char *value) : name_(name)
    {
        if (const Q5Var *present = Q5Environment::current()->find(name_)) {
            hadValue_ = true;
            previous_ = present->value();
        }
        Q5Environment::current()->define(name_, value, 0, false);
    }
    ~ScopedSetting()
    {
        if (hadValue_) Q5Environment::current()->define(name_, previous_, 0, false);
    }

private:
    String name_;
    String previous_;
    bool hadValue_ = false;
};

struct ComponentFixture : ImageFixture {
    ComponentFixture() { initAllKnowledge(); }

    TestImage image;
};

// Handles that are no drawing, for components that are none.
struct Handles : GrSelection {
    Handles() : GrSelection(nullptr, nullptr) {}
    void update() override {}
};

// A component that is no drawing: selected, it holds handles that draw nothing.
class UndrawnComponent : public EditorComponent {
public:
    explicit UndrawnComponent(const char *type) : EditorComponent(CompKnowledgeDB::findCompFact(type)) {}
    void select() override
    {
        const bool wasSelected = selection() != nullptr;
        EditorComponent::select();
        if (!wasSelected) setSelection(new Handles);
    }
    int contains(const FPoint &) override { return 0; }
};

// A node of the tests: an image record that is a component of the editor, with a selection
// list of its own.
class TestNode : public TestComponent, public UndrawnComponent {
public:
    TestNode(TestImage *image, const char *type, VtList<EditorComponent> *selected)
        : TestComponent(image, type), UndrawnComponent(type), selected_(selected)
    {}
    ~TestNode() override { deselect(); }
    using FIComponent::type;
    void *castTo(const std::type_info &type) override
    {
        if (isClass<TestNode>(type)) return this;
        return RTTI::uniqueCast(type, TestComponent::castTo(type), EditorComponent::castTo(type));
    }
    FIComponent *fiComponent() override { return this; }
    const FIComponent *fiComponent() const override { return this; }
    void addToSelectionList() override { selected_->append(this); }
    void removeFromSelectionList() override { selected_->remove(this); }
    void addLabel(FILabel *label) override { told.push_back(label); }

    std::vector<FILabel *> told;

private:
    VtList<EditorComponent> *selected_;
};

// A picture on the recording device (font size s: characters 0.5 s wide, lines s high).
struct DrawnFixture : ComponentFixture {
    DrawnFixture() { picture.setDevice(&device); }

    GrRecordingDevice device;
    GrPicture picture;
    FontColor display{FontSpec("Courier", 0, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
    FontColor editing{FontSpec("Courier", 0, 10, 0), Color(0, 0, 255), Color(255, 255, 255)};
};

}  // namespace pim::testing
