#pragma once

// The settings of the selected modules: the environment file etc/q5env.q5env of each home
// location of the installation's files (Q5_PathName) other than the installation itself,
// read in the order of the homes, a later file replacing an earlier one's values.
//
// Directories are compared as canonical paths, exactly: the installation or a home written
// another way (through a link, with "..") is read once.

#include "foundation/files/location.h"
#include "foundation/configuration/q5environment.h"

#include <vector>

namespace pim {

class Q5ModuleEnvPart : public Q5Environment {
public:
    // The installation directory whose own file is left to the base part.
    void setInstallation(const String &home) { installation_ = home; }

    // The files of the current homes: 0, or -1 when one exists but cannot be read (11017 or
    // 11019; the files read before it stay).
    int load() override;
    // Loads again when the homes are not the ones of the last load: 1, else 0.
    int update();

    const std::vector<Location> &homes() const { return homes_; }

private:
    static std::vector<Location> currentHomes();

    String installation_;
    std::vector<Location> homes_;  // own copies, as they were at the last load
};

}  // namespace pim
