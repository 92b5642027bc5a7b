#pragma once

// What the tests of the class diagram's components share: the class diagram on the test
// resources, with plain box nodes beside its own components, drawn on the recording device;
// matrix rows read as one text each, "attribute 'a : int' de a 0+2, cl int 4+3 {key=1} | cells".

#include "diagram/components/assocconnector.h"
#include "diagram/components/cadcompcollection.h"
#include "diagram/components/classsymbol.h"
#include "diagram/components/componentmessages.h"
#include "diagram/components/constrlabel.h"
#include "diagram/components/core/compknowledgedb.h"
#include "diagram/components/core/nodeconofact.h"
#include "diagram/components/derivedlabel.h"
#include "diagram/components/diagramcollection.h"
#include "diagram/components/diagramlook.h"
#include "diagram/components/edpropagation.h"
#include "diagram/components/extverifiedlabel.h"
#include "diagram/components/hiddenlabel.h"
#include "diagram/components/linkattrbox.h"
#include "diagram/components/nassocconnector.h"
#include "diagram/components/notesymbol.h"
#include "diagram/components/qualconnector.h"
#include "diagram/components/rakeconnector.h"
#include "diagram/components/rakenode.h"
#include "diagram/components/reusenono.h"
#include "diagram/components/storedstate.h"
#include "diagram/components/sxminwlabel.h"
#include "diagram/components/tests/collectionfixture.h"
#include "diagram/components/tests/componentfixture.h"
#include "diagram/image/ficell.h"
#include "diagram/image/fimatrix.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/firow.h"
#include "diagram/image/fisegment.h"
#include "foundation/exceptionhandler.h"
#include "graphics/grarc.h"
#include "graphics/grbentrectangle.h"
#include "graphics/grcadassoc.h"
#include "graphics/grdiamond.h"
#include "graphics/grdummynode.h"
#include "graphics/grhorline.h"
#include "graphics/grlinediamond.h"
#include "graphics/grloop.h"
#include "graphics/groverlrectangle.h"
#include "graphics/grpropagation.h"
#include "graphics/grqualassoc.h"
#include "graphics/grrectangle.h"
#include "graphics/grrecthorline.h"
#include "graphics/grrow.h"
#include "graphics/grtext.h"
#include "graphics/grtriangle.h"
#include "graphics/grusdtriangle.h"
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
inline const Brush backgroundBrush{1, Color(255, 255, 255)};

// The test resources with the class diagram's foreground and background brushes.
inline DisplayResources classTestResources()
{
    DisplayResources resources = testResources();
    resources.brushes[0] = &foregroundBrush;
    resources.brushes[1] = &backgroundBrush;
    return resources;
}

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

inline std::string textOf(const FIComponent *component)
{
    return component->labels().isEmpty() ? "" : std::string(component->labels().first()->value().view());
}

inline std::string propertiesOf(const FIPart &part)
{
    std::vector<std::string> named;
    for (const FIProperty *property : part.properties())
        named.push_back(std::string(property->name().view()) + "=" + std::string(property->value().view()));
    std::sort(named.begin(), named.end());
    std::string joined;
    for (const std::string &entry : named) joined += (joined.empty() ? "" : " ") + entry;
    return joined;
}

inline std::string describe(const FIComponent *component)
{
    std::string described = std::string(component->type().view()) + " '" + textOf(component) + "'";
    if (!component->labels().isEmpty() && !component->labels().first()->itemRefs().isEmpty())
        described += " " + referencesOf(*component->labels().first());
    if (!component->properties().isEmpty()) described += " {" + propertiesOf(*component) + "}";
    return described;
}

// Each row, with its cells after it, in chain order.
inline std::vector<std::string> rowsOf(const FIMatrix &matrix)
{
    std::vector<std::string> rows;
    for (FIRow *row = matrix.firstRow(); row; row = row->next()) {
        std::string described = describe(row);
        for (FICell *cell = row->firstCell(); cell; cell = cell->next()) described += " | " + describe(cell);
        rows.push_back(described);
    }
    return rows;
}

}  // namespace pim::testing
