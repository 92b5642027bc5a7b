#pragma once

// What the tests of the class diagram's components share: matrix rows read as one text each,
// "attribute 'a : int' de a 0+2, cl int 4+3 {key=1} | cells".

#include "diagram/components/tests/componentfixture.h"
#include "diagram/image/ficell.h"
#include "diagram/image/fiproperty.h"
#include "diagram/image/firow.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pim::testing {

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
