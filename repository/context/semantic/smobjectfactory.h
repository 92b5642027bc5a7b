#pragma once

// Chooses the client object for a semantic type: a creator script (Tcl code whose result names
// the object) or a creator function, registered under the type's name.

#include "foundation/rtti.h"
#include "foundation/containers/hashfunctions.h"
#include "foundation/text/string.h"
#include "foundation/containers/valuedict.h"

namespace pim {

class SMModel;
class SMObject;
class SMType;

class SMObjectFactory : public virtual RTTI {
public:
    using Creator = SMObject *(*)(SMModel &model);

    SMObjectFactory() = default;
    ~SMObjectFactory() override = default;

    void *castTo(const std::type_info &type) override;

    // Each replaces what was registered under the type's name before.
    void addCreator(const SMType &type, Creator creator);
    void addCreatorScript(const SMType &type, const String &script);

    // The script's object, else the function's, else null. A script that fails leaves its
    // error as messages. Its answer is taken only when it is a free object of the model: one
    // bound already, or of another model, would be owned twice.
    SMObject *create(const SMType &type, SMModel &model);

private:
    static SMObject *scriptObject(const String &script, SMModel &model);

    ValueDict<String, Creator> creators_{hashString, 2};
    ValueDict<String, String> scripts_{hashString, 2};
};

}  // namespace pim
