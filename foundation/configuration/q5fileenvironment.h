#pragma once

#include "foundation/files/pathname.h"
#include "foundation/configuration/q5environment.h"

namespace pim {

// A configuration read from one environment file.
class Q5FileEnvironment : public Q5Environment {
public:
    Q5FileEnvironment() = default;
    explicit Q5FileEnvironment(const PathName &path) : path_(path) {}

    const PathName &path() const { return path_; }
    void setPath(const PathName &path) { path_ = path; }

    // Forgets every variable and reads the file again.
    int load() override;

private:
    PathName path_;
};

}  // namespace pim
