#pragma once

// What the three kinds of model share: the version they are made for and their remote model,
// created through the factory on construction and destroyed on the server with the model.

#include "repository/context/semantic/smmodel.h"

namespace pim {

template <class Remote, class Version> class SMModelOf : public SMModel {
public:
    SMRepModel getRepModel() const override { return remote_; }
    const Remote &remoteModel() const { return remote_; }

protected:
    template <class Create>
    SMModelOf(const ConfigVersion &configVersion, const Version &version, const char *versionName, Create create)
        : SMModel(configVersion), version_(version), remote_(createRemote(configVersion, version, versionName, create))
    {}
    ~SMModelOf() override { destroyRemote(remote_); }

    const Version &version() const { return version_; }

private:
    Version version_;
    Remote remote_;
};

}  // namespace pim
