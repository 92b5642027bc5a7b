/*
 * Drives objects of D-Bus services by member name and number. An object learns its members by
 * parsing the XML that the server's Introspect call returns; looking a name up then gives the
 * member a number, its place in a list that grows as members are asked for. Invoking takes such a
 * number, so a lookup must come first, except for 0, which looks up "Item" itself. Arguments are
 * converted to the described D-Bus types and sent as a method call or as a Get or Set on the
 * properties interface, and the reply is converted back.
 */
#include "platform/dbus/dbusdispatch.h"

#include "platform/automationprovider.h"
#include "platform/dbus/dbustypelibrary.h"
#include "platform/dbus/dbusvalues.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QXmlStreamReader>

#include <cstdlib>
#include <string_view>

namespace pim {

namespace {

// The system's texts of the failures that are not the server's own.
constexpr const char *unknownNameText = "Unknown name.";
constexpr const char *memberNotFoundText = "Member not found.";
constexpr const char *badParameterCountText = "Invalid number of parameters.";
constexpr const char *typeMismatchText = "Type mismatch.";
constexpr const char *exceptionText = "Exception occurred.";
constexpr const char *badIdentifierText = "Invalid class string.";
constexpr const char *noBusText = "The session bus address is not set.";

constexpr const char *propertiesInterface = "org.freedesktop.DBus.Properties";
// memberId ranks members of these interfaces last, so a server's own "Get" wins over the standard
// one.
constexpr std::string_view standardInterfaces[] = {"org.freedesktop.DBus.Properties",
                                                   "org.freedesktop.DBus.Introspectable", "org.freedesktop.DBus.Peer"};
constexpr const char *defaultMemberName = "Item";
// As long as a user waits for a server before giving up on it.
constexpr int callTimeout = 25000;

bool isStandardInterface(const std::string &name)
{
    for (std::string_view standard : standardInterfaces)
        if (name == standard) return true;
    return false;
}

// One connection per bus address: the address is read when a connection is first needed, so a
// program that starts its own bus finds it.
bool sessionConnection(QDBusConnection &connection, AutomationError &error)
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) {
        error.text = noBusText;
        return false;
    }
    // connectToBus returns the existing connection when the name is already in use, so calls to
    // one address share a connection, while a changed address makes a new name and so a new
    // connection.
    QString name = QStringLiteral("pim-automation ") + QString::fromUtf8(address);
    connection = QDBusConnection::connectToBus(QString::fromUtf8(address), name);
    if (!connection.isConnected()) {
        // A bus that went away leaves a dead connection under the name: try once afresh.
        QDBusConnection::disconnectFromBus(name);
        connection = QDBusConnection::connectToBus(QString::fromUtf8(address), name);
    }
    if (connection.isConnected()) return true;
    // The error is read before the connection is given up; removing the name afterwards keeps the
    // next call from being handed this dead connection.
    error.text = text(connection.lastError().message());
    if (error.text.empty()) error.text = AutomationProvider::unavailableText;
    QDBusConnection::disconnectFromBus(name);
    return false;
}

// Starts from a cleared error, so nothing of an earlier server exception stays beside the new
// text.
void fail(AutomationError &error, const char *what)
{
    error = AutomationError();
    error.text = what;
}

bool call(QDBusMessage &message, QDBusMessage &reply, AutomationError &error)
{
    // QDBusConnection has no default constructor, so it starts from a placeholder name that
    // sessionConnection replaces.
    QDBusConnection connection(QStringLiteral("unused"));
    if (!sessionConnection(connection, error)) return false;
    reply = connection.call(message, QDBus::Block, callTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage) return true;
    // Anything but a proper reply counts as the server's exception, a timeout included, since Qt
    // reports that as an error message too.
    error = AutomationError();
    error.serverException = true;
    error.text = exceptionText;
    error.source = text(reply.errorName());
    error.description = text(reply.errorMessage());
    return false;
}

}  // namespace

DBusDispatch::DBusDispatch(std::string service, std::string path, std::string interface)
    : service_(std::move(service)), path_(std::move(path)), interface_(std::move(interface))
{}

// A member's number is its position plus one, which leaves 0 free to mean no member. Name and
// interface together identify it: a repeated request gets the same number and keeps the
// description stored first, while equal names in two interfaces get two numbers.
long DBusDispatch::number(const MemberDescription &member)
{
    for (std::size_t i = 0; i < numbered_.size(); ++i)
        if (numbered_[i].name == member.name && numbered_[i].interface == member.interface) return long(i + 1);
    numbered_.push_back(member);
    return long(numbered_.size());
}

std::shared_ptr<DBusDispatch> DBusDispatch::create(const std::string &programIdentifier, AutomationError &error)
{
    std::string service = programIdentifier, path, interface;
    std::size_t slash = programIdentifier.find('/');
    // "org.example.App/Doc:org.example.Doc" splits into service org.example.App, path /Doc and
    // interface org.example.Doc. Without a colon the interface stays empty, which lets in the
    // members of every interface.
    if (slash != std::string::npos) {
        service = programIdentifier.substr(0, slash);
        path = programIdentifier.substr(slash);
        std::size_t colon = path.find(':');
        if (colon != std::string::npos) {
            interface = path.substr(colon + 1);
            path.erase(colon);
            if (interface.empty()) path.clear();  // refused below
        }
    } else {
        // With no path given, one is derived from the service: "org.example.App" gives
        // "/org/example/App". A name that makes no valid path falls back to the root object.
        path = "/" + service;
        for (char &c : path)
            if (c == '.') c = '/';
        if (!isObjectPath(path)) path = "/";
    }
    if (service.empty() || !isObjectPath(path)) {
        fail(error, badIdentifierText);
        return nullptr;
    }
    std::shared_ptr<DBusDispatch> dispatch(new DBusDispatch(service, path, interface));
    // Asking at once makes an unreachable server fail here and not at the first member lookup.
    if (!dispatch->introspect(error)) return nullptr;
    return dispatch;
}

// Sends nothing and takes the path unchecked; the empty interface lets in every member the object
// describes.
std::shared_ptr<DBusDispatch> DBusDispatch::objectOf(const std::string &service, const std::string &path)
{
    return std::shared_ptr<DBusDispatch>(new DBusDispatch(service, path, std::string()));
}

bool DBusDispatch::introspect(AutomationError &error)
{
    // Only a success is remembered, so after a failure the next lookup asks the server again.
    if (introspected_) return true;
    QDBusMessage message = QDBusMessage::createMethodCall(qtext(service_), qtext(path_),
                                                          QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                          QStringLiteral("Introspect"));
    QDBusMessage reply;
    if (!call(message, reply, error)) {
        // The server's own words say why it cannot be reached.
        if (!error.description.empty()) error.text = error.description;
        // No member was called yet, so this counts as a failure to reach the object, not as a
        // server exception.
        error.serverException = false;
        return false;
    }
    QXmlStreamReader xml(reply.arguments().value(0).toString());
    std::vector<MemberDescription> members;
    if (!parseIntrospection(xml, members)) {
        fail(error, "The object does not describe itself.");
        return false;
    }
    // Filled only after the parse succeeded, so a failed try leaves no entries for the next one to
    // double.
    for (MemberDescription &member : members)
        if (interface_.empty() || member.interface == interface_) described_.push_back(member);
    introspected_ = true;
    return true;
}

long DBusDispatch::memberId(const std::string &name, AutomationError &error)
{
    if (!introspect(error)) return 0;
    // The object's own interfaces before the ones every object has.
    for (bool standard : {false, true}) {
        for (const MemberDescription &member : described_)
            if (member.name == name && isStandardInterface(member.interface) == standard) return number(member);
    }
    fail(error, unknownNameText);
    return 0;
}

long DBusDispatch::memberIdFrom(const AutomationTypeLibrary &library, const std::string &name)
{
    // Needs no bus call, as the library already holds the descriptions; one of another class
    // cannot show its members and gives 0.
    const auto *described = dynamic_cast<const DBusTypeLibrary *>(&library);
    if (!described) return 0;
    const MemberDescription *found = nullptr;
    int count = 0;
    for (const MemberDescription &member : described->members()) {
        if (member.name == name) {
            found = &member;
            ++count;
        }
    }
    // A name found in two interfaces is ambiguous and gets no number, unlike in memberId, which
    // takes the first match.
    return count == 1 ? number(*found) : 0;
}

bool DBusDispatch::invoke(long memberId, Call kind, const std::vector<AutomationValue> &arguments,
                          AutomationValue &result, AutomationError &error)
{
    result = AutomationValue();
    if (memberId == 0) {
        // A failed lookup returns 0 again, and the range check below then words the error.
        AutomationError ignored;
        memberId = this->memberId(defaultMemberName, ignored);
    }
    if (memberId <= 0 || std::size_t(memberId) > numbered_.size()) {
        fail(error, memberNotFoundText);
        return false;
    }
    const MemberDescription member = numbered_[std::size_t(memberId - 1)];
    // A property read with arguments is a method that takes them.
    bool isMethodCall = !member.isProperty && kind != Call::propertyPut;
    // A method may be called or read, a property may be read, and only a writable property may be
    // set; the other pairs are refused before anything is sent.
    if ((kind == Call::method && member.isProperty) ||
        (kind == Call::propertyPut && (!member.isProperty || !member.writable))) {
        fail(error, memberNotFoundText);
        return false;
    }
    QDBusMessage message;
    if (isMethodCall) {
        // The count must match exactly, so an omitted argument still needs its place in the list.
        if (arguments.size() != member.inTypes.size()) {
            fail(error, badParameterCountText);
            return false;
        }
        message =
            QDBusMessage::createMethodCall(qtext(service_), qtext(path_), qtext(member.interface), qtext(member.name));
        QList<QVariant> converted;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            QVariant value;
            if (!toDBus(arguments[i], member.inTypes[i], value)) {
                fail(error, typeMismatchText);
                return false;
            }
            converted.append(value);
        }
        message.setArguments(converted);
    } else {
        // A write takes just the new value and a read takes nothing, so a property cannot be read
        // with an index.
        std::size_t wanted = kind == Call::propertyPut ? 1 : 0;
        if (arguments.size() != wanted) {
            fail(error, badParameterCountText);
            return false;
        }
        // Get takes the interface and the property name, in this order; Set takes the value as a
        // third argument.
        QList<QVariant> converted{qtext(member.interface), qtext(member.name)};
        if (kind == Call::propertyPut) {
            QVariant value;
            // For type "v" the converted value is already a variant, so it is unwrapped before the
            // wrapping below; otherwise the server would get a variant inside a variant.
            if (!toDBus(arguments[0], member.type, value)) {
                fail(error, typeMismatchText);
                return false;
            }
            // The property's value always travels as a variant.
            converted.append(
                QVariant::fromValue(QDBusVariant(member.type == "v" ? value.value<QDBusVariant>().variant() : value)));
        }
        message =
            QDBusMessage::createMethodCall(qtext(service_), qtext(path_), QLatin1String(propertiesInterface),
                                           kind == Call::propertyPut ? QStringLiteral("Set") : QStringLiteral("Get"));
        message.setArguments(converted);
    }
    QDBusMessage reply;
    if (!call(message, reply, error)) return false;
    const QList<QVariant> values = reply.arguments();
    // A write, or a method that returns nothing, succeeds with the empty result set at the start.
    if (kind == Call::propertyPut || values.isEmpty()) return true;
    if (values.size() == 1) {
        result = fromDBus(values.front(), service_);
        return true;
    }
    // Several results come back together, first to last.
    result.kind = AutomationValue::array;
    // A D-Bus object path does not name its service, so service_ goes along with each value. Two
    // results give an array of two elements, while a single one is returned bare above.
    for (const QVariant &value : values) result.elements.push_back(fromDBus(value, service_));
    return true;
}

}  // namespace pim
