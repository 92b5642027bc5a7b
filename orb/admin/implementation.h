#pragma once

// The client's knowledge of one kind of server: the fields of its descriptor, its run-time
// parameters and how its objects are reached. Setting a parameter also saves it as the
// configuration variable of that name, qualified by the implementation's name.

#include "orb/admin/orb_parameters.h"
#include "orb/services/impdescriptor.h"
#include "orb/wire/obid.h"

#include <sys/time.h>

namespace pim {

class RemoteImp;

class Implementation {
public:
    explicit Implementation(const ImpDescriptor &descriptor);
    Implementation(const Implementation &) = delete;
    Implementation &operator=(const Implementation &) = delete;
    virtual ~Implementation();

    virtual String getParameter(const String &name);
    virtual int setParameter(const String &name, const String &value);
    // Saves the new time-out as "Q5_orb_timeout" qualified by the host; the previous one.
    virtual timeval setTimeout(const timeval &timeout);
    virtual void setLinger(int linger);
    virtual void setReport(int report);
    virtual void setMaxInstances(int maximum);
    virtual void setMaxClients(int maximum);
    virtual void setProbeControlFirst(int value);
    virtual void setProbeControlSecond(int value);
    virtual void setProbeMaxDelay(int delay);
    virtual void setProbeTimeout(int seconds);
    virtual String host() const = 0;
    // 0, or -1 when the change was refused.
    virtual int setHost(const String &host) = 0;
    virtual String protocol() const = 0;
    virtual int setProtocol(const String &protocol) = 0;
    virtual RemoteImp *remote() = 0;
    virtual void *local() = 0;

    // "Q5_orb_timeout" qualified by the host, in milliseconds; unset or 0 gives 60 s.
    timeval timeout() const;
    long timeoutMilliseconds() const;

    // The setters of linger to probe time-out with the descriptor's values; -1 when any of
    // them raised a message.
    int applyDescriptor(const ImpDescriptor &descriptor);

    std::uint32_t id() const { return fields_.implementationId; }
    const String &name() const { return fields_.name; }
    int policy() const { return fields_.policy; }
    int flags() const { return fields_.flags; }
    bool hostIsFixed() const { return (fields_.flags & ImpDescriptor::fixedHost) != 0; }
    const ImpDescriptor &fields() const { return fields_; }
    const ORB_Parameters &parameters() const { return parameters_; }

protected:
    // Saves a value under the variable qualified by the implementation's name; false when the
    // configuration refused it.
    bool save(const char *variable, const String &value);
    void saveProbeControl();

    ImpDescriptor fields_;
    OBID object_;

private:
    ORB_Parameters parameters_{this};
};

}  // namespace pim
