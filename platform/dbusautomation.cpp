/*
 * Drives objects on the D-Bus session bus through numbered members and loosely typed values, in
 * the style of late-bound automation. An object is addressed by service, path and optionally
 * interface; its introspection XML, or a library parsed from a file, supplies the member
 * signatures that decide how arguments are converted. A caller first turns a name into a number
 * and then invokes by that number, so the numbering kept in each object links the two steps.
 * Arguments pass through toDBus, the message goes out over a connection shared per bus address,
 * and the reply returns through fromDBus, where object paths become further objects of the same
 * service.
 */
#include "platform/dbusautomation.h"

#include "foundation/wholefile.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QStringList>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <limits>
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
constexpr std::string_view standardInterfaces[] = {
    "org.freedesktop.DBus.Properties", "org.freedesktop.DBus.Introspectable", "org.freedesktop.DBus.Peer"};
// The member that invoke looks up by name when it is given number 0.
constexpr const char *defaultMemberName = "Item";
// As long as a user waits for a server before giving up on it.
constexpr int callTimeout = 25000;

// One callable member as the introspection XML describes it. Types are D-Bus signature strings,
// such as "s" or "ay", and toDBus compares them as whole strings. A method fills inTypes and
// outTypes and leaves type empty; a property fills type and writable and leaves both lists empty.
struct MemberDescription {
    std::string interface;
    std::string name;
    bool isProperty = false;
    std::vector<std::string> inTypes, outTypes;  // methods
    std::string type;                           // properties
    bool writable = false;
};

// memberId uses this to rank an object's own members ahead of those on the common interfaces.
bool isStandardInterface(const std::string &name)
{
    for (std::string_view standard : standardInterfaces)
        if (name == standard) return true;
    return false;
}

// Checks the D-Bus object path grammar, so "/" and "/org/pim" pass while "", "/a/", "/a//b" and
// "/foo-bar" do not. create also relies on the refusal to notice when a service name cannot be
// turned into a path.
bool isObjectPath(std::string_view path)
{
    if (path == "/") return true;
    // The size test comes first because front and back must not be called on an empty view.
    if (path.size() < 2 || path.front() != '/' || path.back() == '/') return false;
    char previous = 0;
    for (char c : path) {
        bool allowed = c == '/' || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!allowed || (c == '/' && previous == '/')) return false;
        previous = c;
    }
    return true;
}

std::string text(const QString &value)
{
    return value.toStdString();
}

QString qtext(const std::string &value)
{
    return QString::fromStdString(value);
}

// Appends every method and property found inside an interface element to members, in document
// order. It succeeds only for well-formed XML with at least one node element, so a node without
// interfaces is a valid description with no members. After a failure, members may already hold
// entries from before the error, and both callers then discard the list.
bool parseIntrospection(QXmlStreamReader &xml, std::vector<MemberDescription> &members)
{
    std::string interface;
    MemberDescription *method = nullptr;
    bool sawNode = false;
    while (!xml.atEnd()) {
        QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Clearing the pointer here keeps the arg elements of a following signal from being
            // added to the last method.
            if (xml.name() == QLatin1String("method")) method = nullptr;
            if (xml.name() == QLatin1String("interface")) interface.clear();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        QXmlStreamAttributes attributes = xml.attributes();
        std::string name = text(attributes.value(QLatin1String("name")).toString());
        if (xml.name() == QLatin1String("node")) {
            sawNode = true;
        } else if (xml.name() == QLatin1String("interface")) {
            interface = name;
        } else if (xml.name() == QLatin1String("method") && !interface.empty()) {
            MemberDescription described;
            described.interface = interface;
            described.name = name;
            members.push_back(described);
            // The pointer refers into the vector and is invalidated by the next push_back. That is
            // why a new method replaces it at once and a property sets it to null after its own
            // push_back.
            method = &members.back();
        } else if (xml.name() == QLatin1String("arg") && method) {
            std::string type = text(attributes.value(QLatin1String("type")).toString());
            // A missing direction counts as an input, which is the default the introspection
            // format gives method arguments.
            bool out = attributes.value(QLatin1String("direction")) == QLatin1String("out");
            (out ? method->outTypes : method->inTypes).push_back(type);
        } else if (xml.name() == QLatin1String("property") && !interface.empty()) {
            MemberDescription property;
            property.interface = interface;
            property.name = name;
            property.isProperty = true;
            property.type = text(attributes.value(QLatin1String("type")).toString());
            // Matching on the substring accepts both "write" and "readwrite"; "read" leaves the
            // property read-only, and invoke then refuses to set it.
            property.writable = attributes.value(QLatin1String("access")).toString().contains(QLatin1String("write"));
            members.push_back(property);
            method = nullptr;
        }
    }
    return sawNode && !xml.hasError();
}

// --- values to D-Bus ---

bool isOmitted(const AutomationValue &value)
{
    return value.kind == AutomationValue::error && value.integer == AutomationValue::parameterNotFound;
}

// Reads a value as a signed 64-bit integer. Reals are rounded to the nearest whole number with
// halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Arrays, objects and the error kind are
// refused.
bool integerOf(const AutomationValue &value, std::int64_t &out)
{
    switch (value.kind) {
    case AutomationValue::i2: case AutomationValue::i4: case AutomationValue::boolean: case AutomationValue::ui1:
    case AutomationValue::ui4: case AutomationValue::i8: case AutomationValue::ui8:
        out = value.integer;
        return true;
    case AutomationValue::r4: case AutomationValue::r8: case AutomationValue::date:
        // The limit of 9.2e18 lies just under 2^63, about 9.223e18, so llround never receives a
        // value it cannot represent. NaN and the infinities are refused here for the same reason.
        if (!std::isfinite(value.real) || std::fabs(value.real) > 9.2e18) return false;
        out = std::llround(value.real);
        return true;
    case AutomationValue::string: {
        const char *begin = value.text.data(), *end = begin + value.text.size();
        // std::from_chars does not accept a leading plus sign, so it is skipped by hand. The whole
        // text must then be consumed: "+42" gives 42, while "42x", "4.5", an empty text and a
        // number beyond 64 bits all fail.
        if (begin != end && *begin == '+') ++begin;
        auto [last, failure] = std::from_chars(begin, end, out);
        return failure == std::errc() && last == end && begin != end;
    }
    default:
        return false;
    }
}

bool realOf(const AutomationValue &value, double &out)
{
    std::int64_t integer = 0;
    if (value.kind == AutomationValue::r4 || value.kind == AutomationValue::r8 || value.kind == AutomationValue::date) {
        out = value.real;
        return true;
    }
    if (value.kind == AutomationValue::string) {
        char *end = nullptr;
        out = std::strtod(value.text.c_str(), &end);
        // strtod stops at the first character it cannot use, so requiring the terminator there
        // refuses "12abc". An empty text would also stop at the terminator and needs its own test.
        return !value.text.empty() && *end == '\0';
    }
    if (!integerOf(value, integer)) return false;
    out = static_cast<double>(integer);
    return true;
}

// Tries the words first, ignoring case and surrounding spaces, and then falls back to a number,
// where anything but zero is true. " Yes " gives true, "0" gives false, "2.5" gives true, and
// "maybe" is refused because realOf cannot read it.
bool booleanOf(const AutomationValue &value, bool &out)
{
    if (value.kind == AutomationValue::string) {
        QString word = qtext(value.text).trimmed().toLower();
        for (const char *yes : {"true", "yes", "on"})
            if (word == QLatin1String(yes)) return out = true, true;
        for (const char *no : {"false", "no", "off"})
            if (word == QLatin1String(no)) return out = false, true;
    }
    double number = 0;
    if (!realOf(value, number)) return false;
    out = number != 0;
    return true;
}

bool textOf(const AutomationValue &value, std::string &out)
{
    std::int64_t integer = 0;
    switch (value.kind) {
    case AutomationValue::string: out = value.text; return true;
    case AutomationValue::boolean: out = value.integer ? "true" : "false"; return true;
    case AutomationValue::r4: case AutomationValue::r8: case AutomationValue::date: {
        char buffer[64];
        // This form of to_chars writes the shortest text that reads back as the same double,
        // independent of the locale, so 0.1 becomes "0.1". It adds no terminator, hence the
        // assignment by range.
        auto [end, failure] = std::to_chars(buffer, buffer + sizeof buffer, value.real);
        out.assign(buffer, end);
        return failure == std::errc();
    }
    case AutomationValue::dispatch: out = value.object ? value.object->objectPath() : "/"; return true;
    default:
        if (!integerOf(value, integer)) return false;
        out = std::to_string(integer);
        return true;
    }
}

// Stores value as a T only if it fits, so that 300 for a byte or -1 for an unsigned type is
// refused instead of wrapping. The variant is given exactly the type T because QtDBus picks the
// wire type from it.
template <class T>
bool ranged(std::int64_t value, QVariant &out)
{
    if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return false;
    // The upper bound is compared only where it fits in a signed 64-bit integer; for an unsigned
    // 64-bit T the cast would turn the maximum into -1 and refuse every value.
    if constexpr (sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>)
        if (value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) return false;
    out = QVariant::fromValue(static_cast<T>(value));
    return true;
}

// The natural D-Bus form of a value passed where the member takes any type.
bool naturalOf(const AutomationValue &value, QVariant &out)
{
    switch (value.kind) {
    case AutomationValue::string: out = qtext(value.text); return true;
    // QVariant has no constructor of its own for short or uchar, so a plain assignment would store
    // an int and send the wrong D-Bus type; fromValue keeps the narrow type.
    case AutomationValue::i2: out = QVariant::fromValue(static_cast<short>(value.integer)); return true;
    case AutomationValue::i4: out = static_cast<int>(value.integer); return true;
    case AutomationValue::ui1: out = QVariant::fromValue(static_cast<uchar>(value.integer)); return true;
    case AutomationValue::ui4: out = static_cast<uint>(value.integer); return true;
    case AutomationValue::i8: out = static_cast<qlonglong>(value.integer); return true;
    case AutomationValue::ui8: out = static_cast<qulonglong>(value.integer); return true;
    case AutomationValue::boolean: out = value.integer != 0; return true;
    case AutomationValue::r4: case AutomationValue::r8: case AutomationValue::date: out = value.real; return true;
    case AutomationValue::dispatch:
        out = QVariant::fromValue(QDBusObjectPath(qtext(value.object ? value.object->objectPath() : "/")));
        return true;
    default: return false;
    }
}

// Converts value to the D-Bus type that the signature asks for, and returns false when it has no
// such form, which invoke reports as a type mismatch. The target type leads, not the kind of the
// value: the text "7" sent to an "i" parameter becomes the integer 7, and the integer 7 sent to an
// "s" parameter becomes the text "7".
bool toDBus(const AutomationValue &value, const std::string &type, QVariant &out)
{
    if (isOmitted(value)) {
        // An omitted argument is the type's empty value: D-Bus members have no optional ones.
        AutomationValue zero = type == "s" || type == "g" ? AutomationValue::ofText("")
                               : type == "o"              ? AutomationValue::ofText("/")
                                                          : AutomationValue::ofInteger(AutomationValue::i8, 0);
        // The substituted value is a text or an i8, never itself an omitted one, so the recursion
        // goes one level deep. A variant parameter is refused because no type says which empty
        // value it should hold.
        return type != "v" && toDBus(zero, type, out);
    }
    std::int64_t integer = 0;
    if (type == "y" || type == "n" || type == "q" || type == "i" || type == "u" || type == "x" || type == "t") {
        if (!integerOf(value, integer)) return false;
        switch (type[0]) {
        case 'y': return ranged<uchar>(integer, out);
        case 'n': return ranged<short>(integer, out);
        case 'q': return ranged<ushort>(integer, out);
        case 'i': return ranged<int>(integer, out);
        case 'u': return ranged<uint>(integer, out);
        case 'x': out = static_cast<qlonglong>(integer); return true;
        default:
            if (integer < 0) return false;
            out = static_cast<qulonglong>(integer);
            return true;
        }
    }
    if (type == "b") {
        bool truth = false;
        if (!booleanOf(value, truth)) return false;
        out = truth;
        return true;
    }
    if (type == "d") {
        double real = 0;
        if (!realOf(value, real)) return false;
        out = real;
        return true;
    }
    std::string words;
    if (type == "s" || type == "o" || type == "g") {
        if (!textOf(value, words)) return false;
        if (type == "s") out = qtext(words);
        else if (type == "g") out = QVariant::fromValue(QDBusSignature(qtext(words)));
        else if (!isObjectPath(words)) return false;
        else out = QVariant::fromValue(QDBusObjectPath(qtext(words)));
        return true;
    }
    if (type == "v") {
        QVariant inner;
        if (!naturalOf(value, inner)) return false;
        out = QVariant::fromValue(QDBusVariant(inner));
        return true;
    }
    if ((type == "as" || type == "ay") && value.kind == AutomationValue::array) {
        QStringList texts;
        QByteArray bytes;
        for (const AutomationValue &element : value.elements) {
            // Bytes must be whole numbers from 0 to 255 and texts must pass textOf; a single
            // unsuitable element refuses the whole array. An empty array passes and gives an empty
            // list of the wanted type.
            if (type == "ay" ? !integerOf(element, integer) || integer < 0 || integer > 255 : !textOf(element, words))
                return false;
            if (type == "ay") bytes.append(static_cast<char>(integer));
            else texts.append(qtext(words));
        }
        // QtDBus sends a QByteArray as "ay" and a QStringList as "as", so these two containers
        // need no registered type of their own.
        out = type == "ay" ? QVariant(bytes) : QVariant(texts);
        return true;
    }
    return false;
}

// --- values from D-Bus ---

AutomationValue fromDBus(const QVariant &value, const std::string &service);

// Unpacks a container that QtDBus delivered undecoded. Extraction moves a read position inside the
// argument, so each recursive call consumes exactly one element and every begin call needs its
// matching end call. Arrays and structures both become plain arrays, and nesting is kept.
AutomationValue fromArgument(const QDBusArgument &argument, const std::string &service)
{
    AutomationValue result;
    switch (argument.currentType()) {
    case QDBusArgument::BasicType:
        return fromDBus(argument.asVariant(), service);
    case QDBusArgument::VariantType: {
        QDBusVariant inner;
        argument >> inner;
        return fromDBus(inner.variant(), service);
    }
    case QDBusArgument::ArrayType:
        result.kind = AutomationValue::array;
        argument.beginArray();
        while (!argument.atEnd()) result.elements.push_back(fromArgument(argument, service));
        argument.endArray();
        return result;
    case QDBusArgument::StructureType:
        result.kind = AutomationValue::array;
        argument.beginStructure();
        while (!argument.atEnd()) result.elements.push_back(fromArgument(argument, service));
        argument.endStructure();
        return result;
    case QDBusArgument::MapType:
        // Keys and values in turn, as a dictionary is written in a list.
        result.kind = AutomationValue::array;
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            // The first call reads the key and the second the value, so the order of the two lines
            // matters. A map of a to 1 and b to 2 gives the four elements a, 1, b, 2.
            result.elements.push_back(fromArgument(argument, service));
            result.elements.push_back(fromArgument(argument, service));
            argument.endMapEntry();
        }
        argument.endMap();
        return result;
    default:
        result.kind = AutomationValue::unsupported;
        return result;
    }
}

// Turns a received value into an AutomationValue by its exact meta type. The service is handed
// down through every level because an object path, however deeply nested, must become an object of
// the service that sent it. Types with no counterpart give the unsupported kind instead of failing
// the call.
AutomationValue fromDBus(const QVariant &value, const std::string &service)
{
    int type = value.metaType().id();
    switch (type) {
    // True is stored as -1, the convention of automation booleans, so code reading the integer
    // must test for nonzero and not for 1.
    case QMetaType::Bool: return AutomationValue::ofInteger(AutomationValue::boolean, value.toBool() ? -1 : 0);
    case QMetaType::UChar: return AutomationValue::ofInteger(AutomationValue::ui1, value.value<uchar>());
    case QMetaType::Short: return AutomationValue::ofInteger(AutomationValue::i2, value.value<short>());
    // An unsigned 16-bit value such as 65535 does not fit the signed i2, so it is widened to i4.
    case QMetaType::UShort: return AutomationValue::ofInteger(AutomationValue::i4, value.value<ushort>());
    case QMetaType::Int: return AutomationValue::ofInteger(AutomationValue::i4, value.toInt());
    case QMetaType::UInt: return AutomationValue::ofInteger(AutomationValue::ui4, value.toUInt());
    case QMetaType::LongLong: return AutomationValue::ofInteger(AutomationValue::i8, value.toLongLong());
    case QMetaType::ULongLong:
        // The 64 bits are kept as they are in the signed field, so a value of 2^63 or more appears
        // negative there; naturalOf casts it back to unsigned.
        return AutomationValue::ofInteger(AutomationValue::ui8, static_cast<std::int64_t>(value.toULongLong()));
    case QMetaType::Double: return AutomationValue::ofReal(AutomationValue::r8, value.toDouble());
    case QMetaType::QString: return AutomationValue::ofText(text(value.toString()));
    case QMetaType::QStringList: {
        AutomationValue list;
        list.kind = AutomationValue::array;
        for (const QString &element : value.toStringList()) list.elements.push_back(AutomationValue::ofText(text(element)));
        return list;
    }
    case QMetaType::QByteArray: {
        AutomationValue list;
        list.kind = AutomationValue::array;
        for (char byte : value.toByteArray())
            list.elements.push_back(AutomationValue::ofInteger(AutomationValue::ui1, static_cast<unsigned char>(byte)));
        return list;
    }
    default: break;
    }
    // The ids of the QtDBus types are assigned at run time, so they cannot be case labels and are
    // compared one by one.
    if (type == qMetaTypeId<QDBusObjectPath>()) {
        // A path in a result is another object of the same service: the automation object's
        // answer with an interface of its own.
        AutomationValue object;
        object.kind = AutomationValue::dispatch;
        object.object = AutomationDispatch::objectOf(service, text(value.value<QDBusObjectPath>().path()));
        return object;
    }
    if (type == qMetaTypeId<QDBusSignature>()) return AutomationValue::ofText(text(value.value<QDBusSignature>().signature()));
    // The wrapper is removed at every level, so a caller sees the content of a variant and not the
    // variant itself.
    if (type == qMetaTypeId<QDBusVariant>()) return fromDBus(value.value<QDBusVariant>().variant(), service);
    if (type == qMetaTypeId<QDBusArgument>()) return fromArgument(value.value<QDBusArgument>(), service);
    AutomationValue other;
    other.kind = AutomationValue::unsupported;
    return other;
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
    // The address is part of the connection name, so a changed address opens its own connection
    // while later calls with the same address reuse the existing one.
    QString name = QStringLiteral("pim-automation ") + QString::fromUtf8(address);
    connection = QDBusConnection::connectToBus(QString::fromUtf8(address), name);
    if (!connection.isConnected()) {
        // A bus that went away leaves a dead connection under the name: try once afresh.
        QDBusConnection::disconnectFromBus(name);
        // Without the disconnect, connectToBus would find the name still in use and hand back the
        // same dead connection.
        connection = QDBusConnection::connectToBus(QString::fromUtf8(address), name);
    }
    if (connection.isConnected()) return true;
    error.text = text(connection.lastError().message());
    if (error.text.empty()) error.text = "The session bus cannot be reached.";
    // Dropping the name after a failure lets the next call start with a new attempt.
    QDBusConnection::disconnectFromBus(name);
    return false;
}

// Resets the whole error before setting the text, so no source, description or serverException
// mark from an earlier failure remains.
void fail(AutomationError &error, const char *what)
{
    error = AutomationError();
    error.text = what;
}

// Sends the message and waits for the answer. If no connection can be made, error holds only the
// reason as text. Once connected, whatever is not a normal reply, a timeout included, is marked as
// a server exception, with the D-Bus error name as its source and the error message as its
// description.
bool call(QDBusMessage &message, QDBusMessage &reply, AutomationError &error)
{
    // QDBusConnection has no default constructor, so this one starts under a name that is never
    // connected, and sessionConnection replaces it.
    QDBusConnection connection(QStringLiteral("unused"));
    if (!sessionConnection(connection, error)) return false;
    // QDBus::Block waits without running the event loop, so the calling thread handles nothing
    // else until the reply arrives or the timeout, given in milliseconds, runs out.
    reply = connection.call(message, QDBus::Block, callTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage) return true;
    error = AutomationError();
    error.serverException = true;
    error.text = exceptionText;
    error.source = text(reply.errorName());
    error.description = text(reply.errorMessage());
    return false;
}

}  // namespace

// --- AutomationValue ---

AutomationValue AutomationValue::ofInteger(Kind kind, std::int64_t value)
{
    AutomationValue result;
    result.kind = kind;
    result.integer = value;
    return result;
}

AutomationValue AutomationValue::ofReal(Kind kind, double value)
{
    AutomationValue result;
    result.kind = kind;
    result.real = value;
    return result;
}

AutomationValue AutomationValue::ofText(std::string value)
{
    AutomationValue result;
    result.kind = string;
    result.text = std::move(value);
    return result;
}

// An error value carrying parameterNotFound is the mark that isOmitted recognises and toDBus
// replaces with the parameter type's empty value.
AutomationValue AutomationValue::omitted()
{
    return ofInteger(error, parameterNotFound);
}

// --- AutomationTypeLibrary ---

struct AutomationTypeLibrary::Contents {
    std::vector<MemberDescription> members;
};

AutomationTypeLibrary::AutomationTypeLibrary() : contents_(std::make_unique<Contents>()) {}
// Defined here because destroying the unique_ptr needs the complete Contents type, which only this
// file has.
AutomationTypeLibrary::~AutomationTypeLibrary() = default;

std::size_t AutomationTypeLibrary::memberCount() const
{
    return contents_->members.size();
}

std::unique_ptr<AutomationTypeLibrary> AutomationTypeLibrary::load(const std::string &file, std::string &errorText)
{
    std::string document;
    // A nonzero result is treated as an errno value, which strerror puts into words.
    if (int failure = readWholeFile(file, document)) {
        errorText = std::strerror(failure);
        return nullptr;
    }
    return parse(document, errorText);
}

std::unique_ptr<AutomationTypeLibrary> AutomationTypeLibrary::parse(std::string_view document, std::string &errorText)
{
    QXmlStreamReader xml(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    std::unique_ptr<AutomationTypeLibrary> library(new AutomationTypeLibrary);
    if (!parseIntrospection(xml, library->contents_->members)) {
        // The text tells broken XML, for which the reader has a message, from well-formed XML that
        // contains no node element.
        errorText = xml.hasError() ? text(xml.errorString()) : "The file holds no interface description.";
        return nullptr;
    }
    return library;
}

// --- AutomationDispatch ---

struct AutomationDispatch::Members {
    std::string service, path, interface;
    bool introspected = false;
    std::vector<MemberDescription> described;
    // Holds only members that were asked for, in the order of their first lookup. Entries are
    // never removed or reordered, so a number stays valid for the life of this object, but it
    // means nothing to another object.
    std::vector<MemberDescription> numbered;  // member n is numbered[n - 1]

    // Returns the existing number for the same name and interface, or appends the member and
    // numbers it. Counting starts at 1, which leaves 0 free to mean "not found" here and "default
    // member" in invoke. The first description stored under a name and interface stays in use,
    // whether it came from introspection or from a type library.
    long number(const MemberDescription &member)
    {
        for (std::size_t i = 0; i < numbered.size(); ++i)
            if (numbered[i].name == member.name && numbered[i].interface == member.interface) return long(i + 1);
        numbered.push_back(member);
        return long(numbered.size());
    }
};

AutomationDispatch::AutomationDispatch(std::string service, std::string path, std::string interface)
    : members_(std::make_unique<Members>())
{
    members_->service = std::move(service);
    members_->path = std::move(path);
    members_->interface = std::move(interface);
}

AutomationDispatch::~AutomationDispatch() = default;

const std::string &AutomationDispatch::service() const
{
    return members_->service;
}

const std::string &AutomationDispatch::objectPath() const
{
    return members_->path;
}

// Accepts a service alone, a service with a path, or both with an interface after a colon.
// "org.pim.Test" gives the path "/org/pim/Test", while "org.pim.Test/a/b:org.pim.Other" gives the
// path "/a/b" limited to the interface org.pim.Other. The object is introspected at once, so an
// unreachable server is reported here and not at the first member lookup.
std::shared_ptr<AutomationDispatch> AutomationDispatch::create(const std::string &programIdentifier, AutomationError &error)
{
    std::string service = programIdentifier, path, interface;
    std::size_t slash = programIdentifier.find('/');
    if (slash != std::string::npos) {
        service = programIdentifier.substr(0, slash);
        path = programIdentifier.substr(slash);
        // The colon is searched for only after the slash, because a unique bus name such as
        // ":1.42" itself begins with one.
        std::size_t colon = path.find(':');
        if (colon != std::string::npos) {
            interface = path.substr(colon + 1);
            path.erase(colon);
            if (interface.empty()) path.clear();  // refused below
        }
    } else {
        path = "/" + service;
        for (char &c : path) if (c == '.') c = '/';
        // Service names may contain characters that paths may not, such as a hyphen; the object is
        // then looked for at the root.
        if (!isObjectPath(path)) path = "/";
    }
    if (service.empty() || !isObjectPath(path)) {
        fail(error, badIdentifierText);
        return nullptr;
    }
    std::shared_ptr<AutomationDispatch> dispatch(new AutomationDispatch(service, path, interface));
    if (!dispatch->introspect(error)) return nullptr;
    return dispatch;
}

// Makes the object without any bus traffic, so receiving many paths costs no calls; introspection
// waits until memberId needs it. With no interface given, members of all the object's interfaces
// can be found.
std::shared_ptr<AutomationDispatch> AutomationDispatch::objectOf(const std::string &service, const std::string &path)
{
    return std::shared_ptr<AutomationDispatch>(new AutomationDispatch(service, path, std::string()));
}

bool AutomationDispatch::introspect(AutomationError &error)
{
    // Only a success is remembered, so after a failure the next lookup asks the server again.
    if (members_->introspected) return true;
    QDBusMessage message = QDBusMessage::createMethodCall(qtext(members_->service), qtext(members_->path),
                                                          QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                          QStringLiteral("Introspect"));
    QDBusMessage reply;
    if (!call(message, reply, error)) {
        // The server's own words say why it cannot be reached.
        if (!error.description.empty()) error.text = error.description;
        // The failed call was the introspection and not a member the caller invoked, so it is not
        // reported as an exception raised by the server.
        error.serverException = false;
        return false;
    }
    // A reply without arguments gives an empty document, which parseIntrospection refuses because
    // it holds no node.
    QXmlStreamReader xml(reply.arguments().value(0).toString());
    std::vector<MemberDescription> members;
    if (!parseIntrospection(xml, members)) {
        fail(error, "The object does not describe itself.");
        return false;
    }
    // When an interface was named, everything else is left out, the standard interfaces included.
    for (MemberDescription &member : members)
        if (members_->interface.empty() || member.interface == members_->interface) members_->described.push_back(member);
    members_->introspected = true;
    return true;
}

// Finds a member by its exact, case-sensitive name and returns its number, or 0 with error set.
// Callers must check for 0 before going on, because invoke would take it as a request for the
// default member.
long AutomationDispatch::memberId(const std::string &name, AutomationError &error)
{
    if (!introspect(error)) return 0;
    // The object's own interfaces before the ones every object has.
    for (bool standard : {false, true}) {
        for (const MemberDescription &member : members_->described)
            if (member.name == name && isStandardInterface(member.interface) == standard) return members_->number(member);
    }
    fail(error, unknownNameText);
    return 0;
}

// Numbers a member from a library's description without asking the server, so invoke can use it on
// an object that was never introspected. A name that occurs more than once, for instance on two
// interfaces, is ambiguous and gives 0 just like an unknown one.
long AutomationDispatch::memberIdFrom(const AutomationTypeLibrary &library, const std::string &name)
{
    const MemberDescription *found = nullptr;
    int count = 0;
    for (const MemberDescription &member : library.contents_->members) {
        if (member.name == name) {
            found = &member;
            ++count;
        }
    }
    return count == 1 ? members_->number(*found) : 0;
}

// Calls the method or reads or writes the property behind a number obtained from this same object.
// Arguments are counted and converted before anything is sent, so a wrong count or type never
// reaches the server. The result is emptied first and stays empty after a failure, a property
// write or a method that returns nothing.
bool AutomationDispatch::invoke(long memberId, Call kind, const std::vector<AutomationValue> &arguments,
                                AutomationValue &result, AutomationError &error)
{
    result = AutomationValue();
    if (memberId == 0) {
        AutomationError ignored;
        // The lookup's own error is dropped; if there is no default member, the number stays 0 and
        // the range check below reports it.
        memberId = this->memberId(defaultMemberName, ignored);
    }
    if (memberId <= 0 || std::size_t(memberId) > members_->numbered.size()) {
        fail(error, memberNotFoundText);
        return false;
    }
    const MemberDescription member = members_->numbered[std::size_t(memberId - 1)];
    // A property read with arguments is a method that takes them.
    bool isMethodCall = !member.isProperty && kind != Call::propertyPut;
    // A property cannot be called as a method, and only a writable property can be set. Reading a
    // method as a property is let through and becomes an ordinary method call.
    if ((kind == Call::method && member.isProperty) || (kind == Call::propertyPut && (!member.isProperty || !member.writable))) {
        fail(error, memberNotFoundText);
        return false;
    }
    QDBusMessage message;
    if (isMethodCall) {
        if (arguments.size() != member.inTypes.size()) {
            fail(error, badParameterCountText);
            return false;
        }
        message = QDBusMessage::createMethodCall(qtext(members_->service), qtext(members_->path), qtext(member.interface),
                                                 qtext(member.name));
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
        // A read takes no arguments and a write takes exactly the new value; the interface and
        // member names that Get and Set need are added below and do not count.
        std::size_t wanted = kind == Call::propertyPut ? 1 : 0;
        if (arguments.size() != wanted) {
            fail(error, badParameterCountText);
            return false;
        }
        QList<QVariant> converted{qtext(member.interface), qtext(member.name)};
        if (kind == Call::propertyPut) {
            QVariant value;
            // For a property of type "v" toDBus already returns a QDBusVariant, so its content is
            // taken out before wrapping. Otherwise the value 5 would arrive as a variant inside a
            // variant.
            if (!toDBus(arguments[0], member.type, value)) {
                fail(error, typeMismatchText);
                return false;
            }
            // The property's value always travels as a variant.
            converted.append(QVariant::fromValue(QDBusVariant(member.type == "v" ? value.value<QDBusVariant>().variant() : value)));
        }
        message = QDBusMessage::createMethodCall(qtext(members_->service), qtext(members_->path),
                                                 QLatin1String(propertiesInterface),
                                                 kind == Call::propertyPut ? QStringLiteral("Set") : QStringLiteral("Get"));
        message.setArguments(converted);
    }
    QDBusMessage reply;
    if (!call(message, reply, error)) return false;
    const QList<QVariant> values = reply.arguments();
    if (kind == Call::propertyPut || values.isEmpty()) return true;
    if (values.size() == 1) {
        // The reply to Get is a variant around the property's value, and fromDBus removes it, so
        // properties and methods give results of the same form.
        result = fromDBus(values.front(), members_->service);
        return true;
    }
    // Several results come back together, first to last.
    result.kind = AutomationValue::array;
    for (const QVariant &value : values) result.elements.push_back(fromDBus(value, members_->service));
    return true;
}

}  // namespace pim
