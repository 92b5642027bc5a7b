#pragma once

// What an object's introspection document says of its members: the methods with the D-Bus
// types of their arguments and results, and the properties with their type and access.

#include <string>
#include <vector>

class QXmlStreamReader;

namespace pim {

struct MemberDescription {
    std::string interface;
    std::string name;
    bool isProperty = false;
    std::vector<std::string> inTypes, outTypes;  // methods
    std::string type;  // properties
    bool writable = false;
};

// The members of every interface in the document, in its order; false when the text is no
// introspection document.
bool parseIntrospection(QXmlStreamReader &xml, std::vector<MemberDescription> &members);

}  // namespace pim
