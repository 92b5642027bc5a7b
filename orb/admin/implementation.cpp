/*
 * Keeps the settings of one kind of server in its descriptor fields and mirrors them to the
 * configuration. The setters from linger to the probe time-out change the field first and then
 * save it, so the new value holds in memory even when saving is refused. The time-out is no field:
 * it is read from the configuration at each request.
 */
#include "orb/admin/implementation.h"

#include "foundation/messages/exceptionhandler.h"
#include "foundation/configuration/q5environment.h"
#include "orb/transport/timevalue.h"

#include <cstdio>

namespace pim {

namespace {

constexpr long defaultTimeoutMilliseconds = 60000;

String numberText(long value)
{
    // A 64-bit long needs at most 20 characters and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%ld", value);
    return String(text);
}

}  // namespace

Implementation::Implementation(const ImpDescriptor &descriptor) : fields_(descriptor) {}

Implementation::~Implementation() = default;

String Implementation::getParameter(const String &name)
{
    return parameters_.get(name);
}

int Implementation::setParameter(const String &name, const String &value)
{
    return parameters_.set(name, value);
}

long Implementation::timeoutMilliseconds() const
{
    const Q5Var *variable = Q5Environment::current()->find("Q5_orb_timeout", host());
    const long milliseconds = variable ? variable->intValue() : 0;
    // Negative values fall back as well: -5 gives 60000, while 1500 stays 1500.
    return milliseconds > 0 ? milliseconds : defaultTimeoutMilliseconds;
}

timeval Implementation::timeout() const
{
    return millisecondsToTime(timeoutMilliseconds());
}

timeval Implementation::setTimeout(const timeval &timeout)
{
    // Read before the variable is overwritten. With nothing configured this is the 60 s default,
    // so a caller that puts it back stores 60000 instead of leaving the variable unset.
    const timeval previous = this->timeout();
    Q5Environment::current()->set("Q5_orb_timeout", host(), numberText(timeToMilliseconds(timeout)), Q5Var::PW);
    return previous;
}

bool Implementation::save(const char *variable, const String &value)
{
    return Q5Environment::current()->set(variable, fields_.name, value, Q5Var::PW) == 0;
}

// Both numbers share one variable, so a change to either writes both, for example "4 10".
void Implementation::saveProbeControl()
{
    char text[32];
    std::snprintf(text, sizeof text, "%d %d", fields_.probeControlFirst, fields_.probeControlSecond);
    save("Q5_probe_control", text);
}

void Implementation::setLinger(int linger)
{
    fields_.linger = linger;
    save("Q5_orb_linger", numberText(linger));
}

void Implementation::setReport(int report)
{
    fields_.report = report;
    save("Q5_orb_report", numberText(report));
}

void Implementation::setMaxInstances(int maximum)
{
    fields_.maximumInstances = maximum;
    save("Q5_orb_maxinstances", numberText(maximum));
}

void Implementation::setMaxClients(int maximum)
{
    fields_.maximumClients = maximum;
    save("Q5_orb_maxclients", numberText(maximum));
}

void Implementation::setProbeControlFirst(int value)
{
    fields_.probeControlFirst = value;
    saveProbeControl();
}

void Implementation::setProbeControlSecond(int value)
{
    fields_.probeControlSecond = value;
    saveProbeControl();
}

void Implementation::setProbeMaxDelay(int delay)
{
    fields_.probeMaximumDelay = delay;
    save("Q5_probe_maxdelay", numberText(delay));
}

void Implementation::setProbeTimeout(int seconds)
{
    fields_.probeTimeout = seconds;
    save("Q5_probe_timeout", numberText(seconds));
}

int Implementation::applyDescriptor(const ImpDescriptor &d)
{
    // The setters return nothing, so a failure shows only as a message raised after this mark.
    // They all run even when an early one fails, and nothing is rolled back.
    const MessageMark mark;
    setLinger(d.linger);
    setReport(d.report);
    setMaxInstances(d.maximumInstances);
    setMaxClients(d.maximumClients);
    // Each of these two saves the pair: going from 4 and 10 to 6 and 12 writes "6 10" and then "6
    // 12".
    setProbeControlFirst(d.probeControlFirst);
    setProbeControlSecond(d.probeControlSecond);
    setProbeMaxDelay(d.probeMaximumDelay);
    setProbeTimeout(d.probeTimeout);
    return mark.raised() ? -1 : 0;
}

}  // namespace pim
