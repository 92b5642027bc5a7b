/*
 * Gives scripts access by name to the settings of an implementation. A name is turned into its
 * position in a table, and that position selects the field to read or the setter to call. Both
 * directions set a message mark before touching the implementation and ask it afterwards, because
 * the getters and setters report trouble through raised messages and not through a result used
 * here.
 */
#include "orb/admin/orb_parameters.h"

#include "foundation/messages/exceptionhandler.h"
#include "orb/admin/implementation.h"
#include "orb/orbmessages.h"
#include "orb/transport/timevalue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pim {

namespace {

// The order must match parameterNames, since codeOf returns a position in that table and the
// switches compare it with these values: "probe_control" is at position 5, as is probeControl.
enum Code { linger, timeout, report, maxInstances, maxClients, probeControl, probeMaxDelay, probeTimeout };

const char *const parameterNames[] = {"orb_linger",     "orb_timeout",   "orb_report",     "orb_maxinstances",
                                      "orb_maxclients", "probe_control", "probe_maxdelay", "probe_timeout"};

// The format must take exactly one long; narrower fields are widened by the parameter, so "%ld"
// suits them. A 64-bit long needs at most 20 characters and the ending null.
String formatted(const char *format, long value)
{
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return String(text);
}

}  // namespace

// The comparison is exact and case-sensitive, so "ORB_LINGER" gives -1.
int ORB_Parameters::codeOf(const String &name)
{
    for (int code = 0; code < int(sizeof parameterNames / sizeof parameterNames[0]); ++code)
        if (std::strcmp(parameterNames[code], name.text()) == 0) return code;
    return -1;
}

// Works on locals and writes the pair only on success, which lets the RemoteImp constructor pass
// its fields directly. By integer division "9" gives 4 and 8, and "1" gives 0 and 0, while "9 1"
// is taken as it stands.
bool parseProbeControl(const char *text, int &first, int &second)
{
    int a = 0, b = 0;
    const int read = std::sscanf(text, "%d %d", &a, &b);
    if (read == 1) {
        first = a / 2;
        second = (a / 2) * 2;
    } else if (read == 2) {
        first = a;
        second = b;
    }
    // sscanf gives 0 when the text does not start with a number and EOF when it is empty; both
    // count as failure.
    return read == 1 || read == 2;
}

String ORB_Parameters::get(const String &name) const
{
    const int code = codeOf(name);
    ExceptionHandler *handler = ExceptionHandler::current();
    if (code < 0) {
        handler->raise(ERROR, orbmessages::badParameter) << name;
        return String();
    }
    const MessageMark mark;
    const ImpDescriptor &f = implementation_->fields();
    String value;
    switch (code) {
        case linger: value = formatted("%ld", f.linger); break;
        case timeout: value = formatted("%ld", implementation_->timeoutMilliseconds()); break;
        case report: value = formatted("%ld", f.report); break;
        case maxInstances: value = formatted("%ld", f.maximumInstances); break;
        case maxClients: value = formatted("%ld", f.maximumClients); break;
        case probeControl: {
            char text[48];
            std::snprintf(text, sizeof text, "%d %d", f.probeControlFirst, f.probeControlSecond);
            value = text;
            break;
        }
        case probeMaxDelay: value = formatted("%ld", f.probeMaximumDelay); break;
        // Takes code 7, "probe_timeout". A name added to the table without its own case would end
        // up here too, and in the default of set().
        default: value = formatted("%ld", f.probeTimeout); break;
    }
    if (mark.raised()) {
        raiseError(orbmessages::parameterUnreadable, name);
        return String();
    }
    return value;
}

int ORB_Parameters::set(const String &name, const String &value)
{
    const int code = codeOf(name);
    ExceptionHandler *handler = ExceptionHandler::current();
    if (code < 0) {
        handler->raise(ERROR, orbmessages::badParameter) << name;
        return -1;
    }
    const MessageMark mark;
    // atol reads the leading number and gives 0 when there is none: "12x" is passed on as 12.
    // Refusing a value is left to the setters.
    const long number = std::atol(value.text());
    switch (code) {
        case linger: implementation_->setLinger(int(number)); break;
        // The text is in milliseconds, the same unit in which get() returns the timeout.
        case timeout: implementation_->setTimeout(millisecondsToTime(number)); break;
        case report: implementation_->setReport(int(number)); break;
        case maxInstances: implementation_->setMaxInstances(int(number)); break;
        case maxClients: implementation_->setMaxClients(int(number)); break;
        case probeControl: {
            int first = 0, second = 0;
            // Parsed completely before the first setter, so a text without a number changes
            // neither half of the pair.
            if (!parseProbeControl(value.text(), first, second)) {
                handler->raise(ERROR, orbmessages::badParameter) << name;
                return -1;
            }
            implementation_->setProbeControlFirst(first);
            implementation_->setProbeControlSecond(second);
            break;
        }
        case probeMaxDelay: implementation_->setProbeMaxDelay(int(number)); break;
        default: implementation_->setProbeTimeout(int(number)); break;
    }
    // One check serves every case, including the two setters of "probe_control": a message from
    // either gives -1.
    if (mark.raised()) {
        raiseError(orbmessages::parameterNotSet, name);
        return -1;
    }
    return 0;
}

}  // namespace pim
