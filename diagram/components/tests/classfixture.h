/*
 * Gives the class diagram tests a drawn collection with brushes of its own, and turns components,
 * properties and matrix rows into plain strings that a test can compare in one expectation.
 * TestClassDiagram takes its resources from classTestResources(), and ClassFixture wraps it in the
 * shared drawn fixture. The text helpers build on one another: rowsOf() walks the matrix and calls
 * describe() for rows and cells, and describe() puts together textOf(), the references and
 * propertiesOf(). They read a component's first label, so a difference in a further label does not
 * show in the result.
 */
#pragma once

// What the tests of the class diagram's components share: the class diagram on the test
// resources, with plain box nodes beside its own components, drawn on the recording device;
// matrix rows read as one text each, "attribute 'a : int' de a 0+2, cl int 4+3 {key=1} | cells".

#include "diagram/components/class/assocconnector.h"
#include "diagram/components/class/cadcompcollection.h"
#include "diagram/components/class/classsymbol.h"
#include "diagram/components/framework/componentmessages.h"
#include "diagram/components/class/constrlabel.h"
#include "diagram/components/knowledge/compknowledgedb.h"
#include "diagram/components/knowledge/nodeconofact.h"
#include "diagram/components/class/derivedlabel.h"
#include "diagram/components/class/diagramcollection.h"
#include "diagram/components/framework/diagramlook.h"
#include "diagram/components/nodes/edpropagation.h"
#include "diagram/components/labels/extverifiedlabel.h"
#include "diagram/components/labels/hiddenlabel.h"
#include "diagram/components/class/linkattrbox.h"
#include "diagram/components/class/nassocconnector.h"
#include "diagram/components/nodes/notesymbol.h"
#include "diagram/components/class/qualconnector.h"
#include "diagram/components/class/rakeconnector.h"
#include "diagram/components/class/rakenode.h"
#include "diagram/components/nodes/reusenono.h"
#include "diagram/components/framework/storedstate.h"
#include "diagram/components/labels/sxminwlabel.h"
#include "diagram/components/tests/collectionfixture.h"
#include "diagram/components/tests/componentfixture.h"
#include "diagram/image/matrix/ficell.h"
#include "diagram/image/matrix/fimatrix.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/matrix/firow.h"
#include "diagram/image/graph/fisegment.h"
#include "foundation/messages/exceptionhandler.h"
#include "graphics/objects/shapes/grarc.h"
#include "graphics/objects/shapes/grbentrectangle.h"
#include "graphics/objects/lines/grcadassoc.h"
#include "graphics/objects/shapes/grdiamond.h"
#include "graphics/objects/grdummynode.h"
#include "graphics/objects/shapes/grhorline.h"
#include "graphics/objects/lines/grlinediamond.h"
#include "graphics/objects/lines/grloop.h"
#include "graphics/objects/shapes/groverlrectangle.h"
#include "graphics/objects/lines/grpropagation.h"
#include "graphics/objects/lines/grqualassoc.h"
#include "graphics/objects/shapes/grrectangle.h"
#include "graphics/objects/shapes/grrecthorline.h"
#include "graphics/objects/grrow.h"
#include "graphics/objects/grtext.h"
#include "graphics/objects/lines/grtriangle.h"
#include "graphics/objects/lines/grusdtriangle.h"
#include "repository/content/complabel.h"
#include "repository/content/component.h"
#include "repository/content/connectednode.h"
#include "repository/content/connector.h"
#include "repository/content/node.h"
#include <string_view>
#include <type_traits>

#include <algorithm>
#include <string>
#include <vector>

namespace pim::testing {

// Told apart from each other and from the collection's one test brush.
inline const Brush foregroundBrush{1, Color(0, 0, 0)};
// Static storage, as for foregroundBrush: the resources keep addresses of the two, which must stay
// valid while a test's collection uses them.
inline const Brush backgroundBrush{1, Color(255, 255, 255)};

// The test resources with the class diagram's foreground and background brushes.
inline DisplayResources classTestResources()
{
    DisplayResources resources = testResources();
    // Slot 0 is the foreground and slot 1 the background; swapped, a diagram would draw white on
    // black. The other entries stay as testResources() filled them.
    resources.brushes[0] = &foregroundBrush;
    resources.brushes[1] = &backgroundBrush;
    return resources;
}

// Derives from the production collection, so newClass(), the layout and the definition handling
// that tests call are the real ones; added are just the resources and the helper for boxes.
class TestClassDiagram : public CADCompCollection {
public:
    TestClassDiagram() : CADCompCollection(classTestResources()) {}

    // A plain box of any type, shown, for tests whose classes need no compartments.
    BoxNode *box(const char *type, const FRectangle &box)
    {
        auto *node = new BoxNode(this, this, type, box);
        node->show();
        return node;
    }
};

using ClassFixture = DrawnCollectionFixture<TestClassDiagram>;

// A component without labels gives an empty string, because first() may not be asked of an empty
// list. The view is copied, so the result may outlive the component.
inline std::string textOf(const FIComponent *component)
{
    return component->labels().isEmpty() ? "" : std::string(component->labels().first()->value().view());
}

// Pairs joined by single spaces, without the braces, which describe() adds: key=1 and is_folded=1
// give "is_folded=1 key=1".
inline std::string propertiesOf(const FIPart &part)
{
    std::vector<std::string> named;
    for (const FIProperty *property : part.properties())
        named.push_back(std::string(property->name().view()) + "=" + std::string(property->value().view()));
    // Sorted as whole "name=value" texts, so an expectation does not depend on the order in which
    // the properties were set.
    std::sort(named.begin(), named.end());
    std::string joined;
    // An entry holds at least its "=", so joined is empty just before the first one, and no space
    // leads or trails.
    for (const std::string &entry : named) joined += (joined.empty() ? "" : " ") + entry;
    return joined;
}

// The quotes stay even around an empty text, while references and properties are left out when
// there are none: a bare row of type attribute reads "attribute ''".
inline std::string describe(const FIComponent *component)
{
    std::string described = std::string(component->type().view()) + " '" + textOf(component) + "'";
    // The test for labels has to come first, as the rest of the condition dereferences the first
    // one.
    if (!component->labels().isEmpty() && !component->labels().first()->itemRefs().isEmpty())
        described += " " + referencesOf(*component->labels().first());
    if (!component->properties().isEmpty()) described += " {" + propertiesOf(*component) + "}";
    return described;
}

// Each row, with its cells after it, in chain order.
inline std::vector<std::string> rowsOf(const FIMatrix &matrix)
{
    // One entry per row, so the size of the result is the number of rows, and an empty matrix
    // gives an empty vector.
    std::vector<std::string> rows;
    for (FIRow *row = matrix.firstRow(); row; row = row->next()) {
        std::string described = describe(row);
        for (FICell *cell = row->firstCell(); cell; cell = cell->next()) described += " | " + describe(cell);
        rows.push_back(described);
    }
    return rows;
}

}  // namespace pim::testing
