#pragma once

// Configuration variables: every setting of the program is a variable whose name begins "Q5_",
// with a text value and an access mode. The process configuration (`Q5Environment::current`)
// is the union of a base part (built-in defaults, then the process environment, then the
// installation's environment file) and a user part (the user's environment file); see
// q5ubenvironment.h. Code asks it for a variable by name, usually with a qualifier (a tool, host
// or diagram kind) that selects a more specific variable when one is defined:
//
//     Q5Environment::current()->find("Q5_font", "vb")   // Q5_font__vb, else Q5_font
//
// Access modes: RW may be replaced by every later source; RO and PO are never replaced; PW is
// replaced by the program (set) but not by a file read later.

#include "foundation/containers/hashtable.h"
#include "foundation/text/string.h"

#include <string_view>

namespace pim {

class PathName;

class Q5Var {
public:
    enum Mode { RW = 0, RO = 1, PW = 2, PO = 3 };

    Q5Var(const String &name, const String &value, int mode) : name_(name), value_(value), mode_(mode) {}

    const String &name() const { return name_; }
    const String &value() const { return value_; }
    int mode() const { return mode_; }
    long intValue() const;
    double floatValue() const;
    // Replaces value and mode; the changed flag stays as it is.
    void setValue(const String &value, int mode)
    {
        value_ = value;
        mode_ = mode;
    }

    // Set by Q5Environment::set; marks what save writes to the user's file.
    bool changed() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }
    // A setting of this run's command line: it is not saved.
    bool fromCommandLine() const { return fromCommandLine_; }
    void setFromCommandLine(bool fromCommandLine) { fromCommandLine_ = fromCommandLine; }

    // "RW", "RO", "PW", "PO" (RW for any other number), and back (RW for any other text).
    static const char *modeName(int mode);
    static int modeFromName(const char *name);

private:
    String name_;
    String value_;
    int mode_;
    bool changed_ = false;
    bool fromCommandLine_ = false;
};

class Q5Environment : public HashTable {
public:
    Q5Environment();
    Q5Environment(const Q5Environment &other);
    Q5Environment &operator=(const Q5Environment &other);
    ~Q5Environment() override;

    std::uint32_t hash(const void *key) const override;
    const void *keyOf(const void *element) const override;
    bool equalKeys(const void *key1, const void *key2) const override;
    void *copyElement(const void *element, int mode) const override;
    void destroyElement(void *element, int mode) const override;

    // Define the variable with the mode and mark it changed: 0, or -1 when its mode forbids
    // the change. The qualified forms set the variable name + "__" + qualifier.
    virtual int set(const String &name, const String &value, int mode);
    // Whether the file format holds the variable as it is: a name of letters, digits and "_",
    // a value without a line break or ";" (which would begin the mode).
    static bool isStorable(const String &name, const String &value);
    virtual int set(const String &name, const String &qualifier, const String &value, int mode);
    virtual int setInt(const String &name, int value, int mode);
    virtual int setInt(const String &name, const String &qualifier, int value, int mode);
    virtual int load() = 0;
    // Writes the changed variables into the user's environment file, each with its own mode,
    // keeping the file's other variables and its RO and PO ones; settings of this run's command
    // line are left out. 0, or -1 when the file cannot be written.
    virtual int save();
    // Marks a variable as a setting of this run's command line.
    virtual void markFromCommandLine(const String &name);

    // The variable, or null. Names are taken in normal form.
    Q5Var *find(const String &name) const;
    // name + "__" + qualifier when defined, else name (an empty qualifier: name alone).
    Q5Var *find(const String &name, const String &qualifier) const;
    // Adds or replaces a variable, unless the present one is RO or PO, or is PW and the new
    // value comes from a file (then null).
    Q5Var *define(const String &name, const String &value, int mode, bool fromFile);
    // Removes every variable.
    void removeAll();

    // Lines "name = value ; MODE" ('#' or '%' in the first column: a comment). Reading adds
    // to what is there: 0, or -1 when the file cannot be opened. Writing puts every variable,
    // sorted by name: 0, or -1 when the file cannot be created.
    int readFile(const PathName &path);
    int writeFile(const PathName &path) const;
    // Parses one line of that format and defines its variable (as read from a file); false
    // when the line defines nothing.
    bool defineLine(const char *line);
    // Every line of a text of that format, as readFile reads a file's.
    void defineLines(std::string_view text);

    // Names beginning "Q5_" are lower-cased after the prefix (up to a '='); others stay.
    static String normalName(const String &name);

    // The process configuration, made and loaded on first use.
    static Q5Environment *current();
    // Installs another configuration and returns the previous one, which the caller owns.
    static Q5Environment *setCurrent(Q5Environment *environment);

    // Applies the configuration arguments before the first "--" ("+Q5_x": "1", "-Q5_x": "0",
    // "-Q5_x=v": v; all with mode PW) to the current configuration and removes them from the
    // argument array, lowering the count. Returns the number of arguments taken.
    static int applyArguments(int &argc, char **argv);
};

// Walks the variables of an environment in hash order.
class Q5EnvIter : public HashTableIter {
public:
    explicit Q5EnvIter(const Q5Environment &environment) : HashTableIter(environment) {}

    Q5Var *first() { return static_cast<Q5Var *>(HashTableIter::first()); }
    Q5Var *next() { return static_cast<Q5Var *>(HashTableIter::next()); }
    Q5Var *current() const { return static_cast<Q5Var *>(HashTableIter::current()); }
};

}  // namespace pim
