/*
 * Reads an introspection document in one pass and appends a description for each method and
 * property found inside a named interface. Between tokens it remembers the interface it is in and
 * the method whose arguments are being gathered.
 */
#include "platform/dbus/introspection.h"

#include <QString>
#include <QXmlStreamReader>

namespace pim {

namespace {

// A missing attribute gives an empty string, the same as an empty one.
std::string attribute(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toString().toStdString();
}

}  // namespace

bool parseIntrospection(QXmlStreamReader &xml, std::vector<MemberDescription> &members)
{
    std::string interface;
    MemberDescription *method = nullptr;
    bool sawNode = false;
    while (!xml.atEnd()) {
        QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("method")) method = nullptr;
            // With the name cleared, methods and properties outside an interface are ignored.
            if (xml.name() == QLatin1String("interface")) interface.clear();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        QXmlStreamAttributes attributes = xml.attributes();
        std::string name = attribute(attributes, "name");
        if (xml.name() == QLatin1String("node")) {
            sawNode = true;
        } else if (xml.name() == QLatin1String("interface")) {
            interface = name;
        } else if (xml.name() == QLatin1String("method") && !interface.empty()) {
            MemberDescription described;
            described.interface = interface;
            described.name = name;
            members.push_back(described);
            // This pointer would dangle after the next push_back, so each one is followed by
            // pointing it at the new method or clearing it.
            method = &members.back();
        } else if (xml.name() == QLatin1String("arg") && method) {
            std::string type = attribute(attributes, "type");
            // An argument without a direction counts as an input. Arguments of signals are
            // skipped, as no method is open then.
            bool out = attributes.value(QLatin1String("direction")) == QLatin1String("out");
            (out ? method->outTypes : method->inTypes).push_back(type);
        } else if (xml.name() == QLatin1String("property") && !interface.empty()) {
            MemberDescription property;
            property.interface = interface;
            property.name = name;
            property.isProperty = true;
            property.type = attribute(attributes, "type");
            // Matches both "write" and "readwrite".
            property.writable = attributes.value(QLatin1String("access")).toString().contains(QLatin1String("write"));
            members.push_back(property);
            method = nullptr;
        }
    }
    // An empty node is valid. After an XML error, members read so far stay in the vector.
    return sawNode && !xml.hasError();
}

}  // namespace pim
