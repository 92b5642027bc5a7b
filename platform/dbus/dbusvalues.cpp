/*
 * Converts automation values to D-Bus arguments and D-Bus results back to automation values. On
 * the way out toDBus goes by the type string and has the small helpers above it coerce the value,
 * so text can serve as a number and a number as text. On the way back fromDBus maps what Qt has
 * already unpacked, while fromArgument walks containers still in wire form; the two call each
 * other for nested values. The service name is handed down through both, because an object path in
 * a result means an object of that service.
 */
#include "platform/dbus/dbusvalues.h"

#include "platform/dbus/dbusdispatch.h"

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace pim {

namespace {

// Only this one error code marks an argument left out. Other error values match no conversion, so
// toDBus refuses them.
bool isOmitted(const AutomationValue &value)
{
    return value.kind == AutomationValue::error && value.integer == AutomationValue::parameterNotFound;
}

// Reals are rounded to the nearest integer, halves away from zero, so 2.5 gives 3. Text must be a
// decimal integer as a whole: "12" converts, "1.5" does not.
bool integerOf(const AutomationValue &value, std::int64_t &out)
{
    switch (value.kind) {
        case AutomationValue::i2:
        case AutomationValue::i4:
        case AutomationValue::boolean:
        case AutomationValue::ui1:
        case AutomationValue::ui4:
        case AutomationValue::i8:
        case AutomationValue::ui8: out = value.integer; return true;
        case AutomationValue::r4:
        case AutomationValue::r8:
        case AutomationValue::date:
            // llround has no defined result for NaN, infinity or values beyond 64 bits. The bound
            // lies just under the largest int64, about 9.22e18.
            if (!std::isfinite(value.real) || std::fabs(value.real) > 9.2e18) return false;
            out = std::llround(value.real);
            return true;
        case AutomationValue::string: {
            const char *begin = value.text.data(), *end = begin + value.text.size();
            // from_chars takes a leading minus but no plus, so the plus is stepped over first and
            // "+5" gives 5.
            if (begin != end && *begin == '+') ++begin;
            auto [last, failure] = std::from_chars(begin, end, out);
            // Stopping early is a failure: "12a" leaves last at the "a". A number too large for 64
            // bits sets the error code instead.
            return failure == std::errc() && last == end && begin != end;
        }
        default: return false;
    }
}

// Reals and dates pass through unchanged, text goes through strtod, and the remaining kinds are
// widened from integerOf.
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
        // strtod tells where it stopped, so "1.5x" fails on the "x". Empty text needs its own
        // test, as it also stops at the terminator.
        return !value.text.empty() && *end == '\0';
    }
    if (!integerOf(value, integer)) return false;
    out = static_cast<double>(integer);
    return true;
}

// The known words are tried first, whatever their case and surrounding blanks. Other text falls
// through to the numeric reading: " Yes " is true, "0" is false, "0.5" is true and "maybe" fails.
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

// Reals and dates are written in the shortest decimal form that reads back as the same number,
// booleans as words and objects as their path. Arrays reach the default branch, where integerOf
// refuses them.
bool textOf(const AutomationValue &value, std::string &out)
{
    std::int64_t integer = 0;
    switch (value.kind) {
        case AutomationValue::string: out = value.text; return true;
        case AutomationValue::boolean: out = value.integer ? "true" : "false"; return true;
        case AutomationValue::r4:
        case AutomationValue::r8:
        case AutomationValue::date: {
            char buffer[64];
            auto [end, failure] = std::to_chars(buffer, buffer + sizeof buffer, value.real);
            out.assign(buffer, end);
            return failure == std::errc();
        }
        // A null object becomes the root path, which is still a valid path if the member asks for
        // type "o".
        case AutomationValue::dispatch: out = value.object ? value.object->objectPath() : "/"; return true;
        default:
            if (!integerOf(value, integer)) return false;
            out = std::to_string(integer);
            return true;
    }
}

// Narrows to T only when the value fits: for uchar, 255 passes while 256 and -1 are refused rather
// than wrapped.
template <class T> bool ranged(std::int64_t value, QVariant &out)
{
    if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min())) return false;
    // The upper test is compiled out for an unsigned 64-bit T, whose maximum would turn into -1 as
    // an int64 and refuse zero and everything above it.
    if constexpr (sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>)
        if (value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) return false;
    // The variant must hold exactly T, since QtDBus chooses the wire type from it. A short kept as
    // int would be sent as "i" where the member expects "n".
    out = QVariant::fromValue(static_cast<T>(value));
    return true;
}

// The natural D-Bus form of a value passed where the member takes any type.
bool naturalOf(const AutomationValue &value, QVariant &out)
{
    // With no declared type to aim at, the C++ type stored here decides the D-Bus type sent.
    // Arrays and omitted values have no entry and fail.
    switch (value.kind) {
        case AutomationValue::string: out = qtext(value.text); return true;
        // Assigned directly, a short would be promoted to int and lose its D-Bus type; fromValue
        // keeps it.
        case AutomationValue::i2: out = QVariant::fromValue(static_cast<short>(value.integer)); return true;
        case AutomationValue::i4: out = static_cast<int>(value.integer); return true;
        case AutomationValue::ui1: out = QVariant::fromValue(static_cast<uchar>(value.integer)); return true;
        case AutomationValue::ui4: out = static_cast<uint>(value.integer); return true;
        case AutomationValue::i8: out = static_cast<qlonglong>(value.integer); return true;
        case AutomationValue::ui8: out = static_cast<qulonglong>(value.integer); return true;
        case AutomationValue::boolean: out = value.integer != 0; return true;
        case AutomationValue::r4:
        case AutomationValue::r8:
        case AutomationValue::date: out = value.real; return true;
        case AutomationValue::dispatch:
            out = QVariant::fromValue(QDBusObjectPath(qtext(value.object ? value.object->objectPath() : "/")));
            return true;
        default: return false;
    }
}

}  // namespace

bool isObjectPath(std::string_view path)
{
    // Only the root may end in a slash, so it is accepted before the test that refuses "/a/".
    if (path == "/") return true;
    if (path.size() < 2 || path.front() != '/' || path.back() == '/') return false;
    char previous = 0;
    for (char c : path) {
        bool allowed =
            c == '/' || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Two slashes in a row would make an empty path element: "/a//b" fails at the second one.
        // The zero in previous lets the leading slash pass.
        if (!allowed || (c == '/' && previous == '/')) return false;
        previous = c;
    }
    return true;
}

// The type string selects the branch, and out is written only when the answer is true. Types
// without a branch, such as "ai" or a structure, end at the final false.
bool toDBus(const AutomationValue &value, const std::string &type, QVariant &out)
{
    if (isOmitted(value)) {
        // An omitted argument is the type's empty value: D-Bus members have no optional ones.
        AutomationValue zero = type == "s" || type == "g" ? AutomationValue::ofText("")
                               : type == "o"              ? AutomationValue::ofText("/")
                                                          : AutomationValue::ofInteger(AutomationValue::i8, 0);
        // A variant has no type to make an empty value of, so it is refused. The recursion is one
        // level deep, as zero is not itself omitted. For "b" it yields false; for "as" it fails,
        // since zero is no array.
        return type != "v" && toDBus(zero, type, out);
    }
    std::int64_t integer = 0;
    if (type == "y" || type == "n" || type == "q" || type == "i" || type == "u" || type == "x" || type == "t") {
        // Every integer type passes through 64 bits first, so rounding and text parsing are the
        // same for all and only the range test differs.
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
        // All three types start from the same text, but a path must also have the right form: the
        // integer 5 is accepted for "s" as "5" and refused for "o".
        if (!textOf(value, words)) return false;
        if (type == "s")
            out = qtext(words);
        else if (type == "g")
            out = QVariant::fromValue(QDBusSignature(qtext(words)));
        else if (!isObjectPath(words))
            return false;
        else
            out = QVariant::fromValue(QDBusObjectPath(qtext(words)));
        return true;
    }
    if (type == "v") {
        QVariant inner;
        if (!naturalOf(value, inner)) return false;
        // Without the QDBusVariant wrapper the argument would be sent as its bare type and not as
        // "v".
        out = QVariant::fromValue(QDBusVariant(inner));
        return true;
    }
    // Only lists of strings and of bytes are built here, and one element that does not convert
    // fails the whole argument.
    if ((type == "as" || type == "ay") && value.kind == AutomationValue::array) {
        QStringList texts;
        QByteArray bytes;
        for (const AutomationValue &element : value.elements) {
            // For bytes the first arm is the full test, conversion and range 0 to 255 together;
            // for strings only textOf is asked.
            if (type == "ay" ? !integerOf(element, integer) || integer < 0 || integer > 255 : !textOf(element, words))
                return false;
            if (type == "ay")
                bytes.append(static_cast<char>(integer));
            else
                texts.append(qtext(words));
        }
        // Both arms are wrapped in QVariant because a conditional expression needs one common
        // type.
        out = type == "ay" ? QVariant(bytes) : QVariant(texts);
        return true;
    }
    return false;
}

namespace {

// Reading advances the argument's position, so each recursive call takes up the next element of
// the same argument. Every container that is begun must be ended before its parent goes on.
AutomationValue fromArgument(const QDBusArgument &argument, const std::string &service)
{
    AutomationValue result;
    switch (argument.currentType()) {
        // A basic element comes out as an ordinary variant, so fromDBus can map it as it would a
        // top-level result.
        case QDBusArgument::BasicType: return fromDBus(argument.asVariant(), service);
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
                // The key must be read before the value, in the order they are sent. A map of a to
                // 1 and b to 2 becomes the list a, 1, b, 2.
                result.elements.push_back(fromArgument(argument, service));
                result.elements.push_back(fromArgument(argument, service));
                argument.endMapEntry();
            }
            argument.endMap();
            return result;
        default: result.kind = AutomationValue::unsupported; return result;
    }
}
}  // namespace

AutomationValue fromDBus(const QVariant &value, const std::string &service)
{
    int type = value.metaType().id();
    switch (type) {
        // True is -1, the automation convention of all bits set, not 1.
        case QMetaType::Bool: return AutomationValue::ofInteger(AutomationValue::boolean, value.toBool() ? -1 : 0);
        case QMetaType::UChar: return AutomationValue::ofInteger(AutomationValue::ui1, value.value<uchar>());
        case QMetaType::Short: return AutomationValue::ofInteger(AutomationValue::i2, value.value<short>());
        // An unsigned 16-bit value can reach 65535, beyond a signed i2, so it is widened to i4.
        case QMetaType::UShort: return AutomationValue::ofInteger(AutomationValue::i4, value.value<ushort>());
        case QMetaType::Int: return AutomationValue::ofInteger(AutomationValue::i4, value.toInt());
        case QMetaType::UInt: return AutomationValue::ofInteger(AutomationValue::ui4, value.toUInt());
        case QMetaType::LongLong: return AutomationValue::ofInteger(AutomationValue::i8, value.toLongLong());
        case QMetaType::ULongLong:
            // The 64 bits are kept as they are in the signed field; the kind ui8 tells that they
            // are unsigned, and naturalOf casts them back.
            return AutomationValue::ofInteger(AutomationValue::ui8, static_cast<std::int64_t>(value.toULongLong()));
        case QMetaType::Double: return AutomationValue::ofReal(AutomationValue::r8, value.toDouble());
        case QMetaType::QString: return AutomationValue::ofText(text(value.toString()));
        case QMetaType::QStringList: {
            AutomationValue list;
            list.kind = AutomationValue::array;
            for (const QString &element : value.toStringList())
                list.elements.push_back(AutomationValue::ofText(text(element)));
            return list;
        }
        case QMetaType::QByteArray: {
            AutomationValue list;
            list.kind = AutomationValue::array;
            // char may be signed, so the cast makes byte 0xff the number 255 and not -1.
            for (char byte : value.toByteArray())
                list.elements.push_back(
                    AutomationValue::ofInteger(AutomationValue::ui1, static_cast<unsigned char>(byte)));
            return list;
        }
        default: break;
    }
    // The ids of QtDBus types are assigned at run time and cannot be case labels, hence the
    // comparisons after the switch.
    if (type == qMetaTypeId<QDBusObjectPath>()) {
        // A path in a result is another object of the same service: the automation object's
        // answer with an interface of its own.
        AutomationValue object;
        object.kind = AutomationValue::dispatch;
        object.object = DBusDispatch::objectOf(service, text(value.value<QDBusObjectPath>().path()));
        return object;
    }
    if (type == qMetaTypeId<QDBusSignature>())
        return AutomationValue::ofText(text(value.value<QDBusSignature>().signature()));
    // Variants are unwrapped down to the value inside, so callers do not see the wrapper.
    if (type == qMetaTypeId<QDBusVariant>()) return fromDBus(value.value<QDBusVariant>().variant(), service);
    if (type == qMetaTypeId<QDBusArgument>()) return fromArgument(value.value<QDBusArgument>(), service);
    AutomationValue other;
    other.kind = AutomationValue::unsupported;
    return other;
}

}  // namespace pim
