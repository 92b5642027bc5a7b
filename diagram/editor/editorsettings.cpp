/*
 * Looks a setting up in the running configuration first and in the built-in defaults second, and
 * turns the zoom setting into a usable factor.
 */
#include "diagram/editor/editorsettings.h"

#include "foundation/configuration/q5environment.h"
#include "foundation/configuration/q5ubenvironment.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pim {

namespace {

const char *builtInDefault(const std::string &name)
{
    for (int i = 0; i < q5DefaultCount; ++i)
        if (name == q5Defaults[i].name) return q5Defaults[i].value;
    return nullptr;
}

}  // namespace

String editorSetting(const char *name, const char *qualifier)
{
    if (Q5Var *found = Q5Environment::current()->find(name, qualifier)) return found->value();
    const std::string plain(name);
    // "Q5_zoom" under "abc" tries "Q5_zoom__abc", then "Q5_zoom".
    if (const char *value = builtInDefault(plain + "__" + qualifier)) return value;
    if (const char *value = builtInDefault(plain)) return value;
    return String();
}

float initialZoom(const char *qualifier)
{
    const double zoom = std::atof(editorSetting("Q5_zoom", qualifier).text());
    // The negated test also catches NaN, which fails both comparisons; "0.0000001" gives 1, while
    // "-2" stays -2.
    if (!(std::fabs(zoom) >= 0.000001 && std::fabs(zoom) <= FLT_MAX)) return 1.0f;
    return float(zoom);
}

}  // namespace pim
