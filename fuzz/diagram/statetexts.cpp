// The texts of a state diagram as the user types them, on its collection in memory: the input's
// first byte picks the look and the component (a transition, a complex transition, a state),
// the rest is its text. The component's own check must agree with its commit: an accepted text
// is split and shown again without change of meaning, a refused one changes nothing. Committing
// the shown text once more keeps every hidden label of a transition and every hidden node of a
// state with its labels, and the references of the transitions' and internal transitions'
// labels (an activity's name makes its one reference anew at every parse).
//
// STATETEXTS_COMPONENT=transition, complex or state keeps a run to one component, whatever the
// first byte picks.

#include "diagram/components/state/complextransnode.h"
#include "diagram/components/knowledge/knowledgebuilders.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/components/state/statesymbol.h"
#include "diagram/components/state/stdcompcollection.h"
#include "diagram/components/state/transitconnector.h"
#include "diagram/image/ficompitemref.h"
#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/fontcolor.h"
#include "graphics/devices/grrecordingdevice.h"
#include "graphics/attributes/pen.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using namespace pim;

void require(bool condition)
{
    if (!condition) __builtin_trap();
}

const FontColor style{FontSpec("Courier", 0, 10, 0), Color(0, 0, 0), Color(255, 255, 255)};
const Brush brush{0, Color(0, 0, 0)};
const Pen pen{0, 1, Color(0, 0, 0)};
const Pen thickPen{0, 3, Color(0, 0, 0)};

DisplayResources resources()
{
    return DisplayResources::uniform(style, brush, pen);
}

// What a second commit must leave as it is: the records and their references.
struct Snapshot {
    std::vector<const void *> records;
    std::vector<const void *> references;

    void addLabels(const FIComponent *component, bool withReferences = true)
    {
        for (const FILabel *label : component->labels()) {
            records.push_back(label);
            if (!withReferences) continue;
            for (const FICompItemRef *itemRef : label->itemRefs()) references.push_back(itemRef);
        }
    }
    bool operator==(const Snapshot &other) const = default;
};

// An accepted transition text is split into the four labels, and shown joined it is the text.
template <class Component> void commitTransitionText(Component *component, const String &text)
{
    ExtVerifiedLabel *label = component->textLabel();
    require(label != nullptr);
    const bool accepted = label->acceptText(text);
    label->setText(text);
    component->commitLabels();
    component->restoreLabels();
    require(accepted ? label->text() == text : label->text().isEmpty());

    Snapshot first;
    first.addLabels(component->fiComponent());
    component->commitLabels();
    Snapshot second;
    second.addLabels(component->fiComponent());
    require(first == second);
}

// A state's text: a refused one makes no node; the shown text committed again keeps every node
// with its labels and references.
void commitStateText(StateSymbol *state, const String &text)
{
    ExtVerifiedLabel *label = state->textLabel();
    require(label != nullptr);
    const bool accepted = label->acceptText(text);
    label->setText(text);
    state->commit();
    if (!accepted) require(state->hiddenNodes().isEmpty());
    state->prepare();

    auto snapshot = [state] {
        Snapshot taken;
        for (const ReuseNono *node : state->hiddenNodes()) {
            taken.records.push_back(node);
            taken.addLabels(node, node->FIComponent::type() == "state_action");
        }
        return taken;
    };
    const Snapshot first = snapshot();
    const String shown = label->text();
    state->commit();
    state->prepare();
    require(snapshot() == first);
    require(label->text() == shown);
}

// The component a run keeps to (0 to 2), or -1 for the first byte's pick.
int chosenComponent = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *named = std::getenv("STATETEXTS_COMPONENT");
    if (!named) return 0;
    const char *const components[] = {"transition", "complex", "state"};
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(named, components[i]) == 0) chosenComponent = i;
    if (chosenComponent >= 0) return 0;
    std::fprintf(stderr, "STATETEXTS_COMPONENT is transition, complex or state, not \"%s\"\n", named);
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    initSTDKnowledge();
    const std::uint8_t choice = data[0];
    Q5Environment::current()->define("Q5_diagram_look", (choice & 1) ? "UML" : "OMT", 0, false);
    const String text{std::string_view(reinterpret_cast<const char *>(data + 1), size - 1)};
    GrRecordingDevice device;
    STDCompCollection collection(resources(), &thickPen);
    collection.setDevice(&device);
    switch (chosenComponent >= 0 ? chosenComponent : (choice >> 1) % 3) {
        case 0: {
            EditorConnector *made = collection.newConnector("transition", FPoint(0, 0), nullptr, nullptr);
            made->show();
            commitTransitionText(rttiCast<TransitConnector>(made), text);
            break;
        }
        case 1: {
            EditorComponent *made = collection.newNode("hor_compl_trans", FPoint(0, 0));
            made->show();
            commitTransitionText(rttiCast<ComplexTransNode>(made), text);
            break;
        }
        default: {
            EditorComponent *made = collection.newNode("state", FPoint(0, 0));
            made->show();
            commitStateText(rttiCast<StateSymbol>(made), text);
        }
    }
    ExceptionHandler::current()->clear();
    return 0;
}
