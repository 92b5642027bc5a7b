/*
 * Reads an introspection document given as text into a member list that can be consulted without a
 * bus.
 */
#include "platform/dbus/dbustypelibrary.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace pim {

std::size_t DBusTypeLibrary::memberCount() const
{
    return members_.size();
}

std::unique_ptr<DBusTypeLibrary> DBusTypeLibrary::parse(std::string_view document, std::string &errorText)
{
    QXmlStreamReader xml(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    auto library = std::make_unique<DBusTypeLibrary>();
    if (!parseIntrospection(xml, library->members_)) {
        // Well-formed XML without a node element leaves the reader no error to report, so a fixed
        // text is given.
        errorText = xml.hasError() ? xml.errorString().toStdString() : "The file holds no interface description.";
        return nullptr;
    }
    return library;
}

}  // namespace pim
