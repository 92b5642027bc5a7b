#pragma once

// The process configuration: the union of a base part and a user part.
//
// The base part is filled from the built-in defaults, then the process environment (entries
// beginning "Q5_", which may carry ";MODE"), then the installation's environment file
// etc/q5env.q5env under Q5_home; each source replaces the previous one only for variables of
// mode RW. The user part is the user's own environment file. Changes the program makes go into
// the union, the user part and the process environment at once.

#include "foundation/configuration/q5fileenvironment.h"

#include <memory>

namespace pim {

class Q5UBEnvironment;

class Q5BaseEnvPart : public Q5Environment {
public:
    explicit Q5BaseEnvPart(Q5UBEnvironment *owner = nullptr) : owner_(owner) {}

    int load() override;
    void loadDefaults();
    void loadProcessEnvironment();

    void setOwner(Q5UBEnvironment *owner) { owner_ = owner; }

    // The installation directory used when no source names one: the share directory beside
    // the program, else the one of the source tree it was built from.
    static String defaultHome();
    // The directory of the running program, empty when the system does not say.
    static std::string programDirectory();

private:
    Q5UBEnvironment *owner_;
};

class Q5UserEnvPart : public Q5FileEnvironment {
public:
    Q5UserEnvPart();

    // Also puts the variable into the process environment as "value;MODE".
    using Q5Environment::set;
    int set(const String &name, const String &value, int mode) override;

    // The file named by the process variable "Quill5UserEnv", else Quill5UserEnv.txt in the
    // user's home directory.
    static PathName fileName();
};

class Q5UBEnvironment : public Q5Environment {
public:
    Q5UBEnvironment();
    Q5UBEnvironment(const Q5UBEnvironment &other);
    Q5UBEnvironment &operator=(const Q5UBEnvironment &other);
    ~Q5UBEnvironment() override;

    // -1 only when neither part could read its file.
    int load() override;
    using Q5Environment::set;
    int set(const String &name, const String &value, int mode) override;
    void markFromCommandLine(const String &name) override;

    // Defines every variable of the part here with its own mode; RW and RO values count as
    // read from a file, so they do not replace PW variables.
    void merge(const Q5Environment &part);

    Q5BaseEnvPart &basePart() { return *base_; }
    Q5UserEnvPart &userPart() { return *user_; }

private:
    std::unique_ptr<Q5BaseEnvPart> base_;
    std::unique_ptr<Q5UserEnvPart> user_;
};

// The built-in defaults, in the order they are defined.
struct Q5Default {
    const char *name;
    const char *value;
};
extern const Q5Default q5Defaults[];
extern const int q5DefaultCount;

}  // namespace pim
