#pragma once

// The program's own view of the process environment.
//
// One ordered copy of the environment, kept equal to the real process environment on every
// change (so child processes inherit what the program sees), plus a list of subscribers told of
// every change. The Tcl layer mirrors it into each interpreter's env array through a subscriber;
// the configuration reads the Q5_ variables through it and writes changed settings back.
//
// Names are upper-cased by set and get, as the configuration and the scripts expect; names
// inherited with other spellings stay reachable through getExact and unset.

namespace pim {

// Told of every change of the store; subscribing is done by the owner, which also keeps the
// subscriber alive while it is subscribed.
class EnvironSubscriber {
public:
    virtual ~EnvironSubscriber() = default;
    virtual void variableSet(const char *name) {}
    virtual void variableRemoved(const char *name) {}
};

class Environ {
public:
    // Sets the variable named by the upper-cased name. Setting a variable to the value it holds
    // changes nothing and tells no subscriber.
    static void set(const char *name, const char *value);
    // The value of the variable named by the upper-cased name, or null. The text stays valid
    // until that variable next changes.
    static const char *get(const char *name);
    // The value of the variable named exactly as given, or null.
    static const char *getExact(const char *name);
    // Removes the variable named exactly as given; subscribers are told the upper-cased name.
    static void unset(const char *name);

    static void subscribe(EnvironSubscriber *subscriber);
    static void unsubscribe(EnvironSubscriber *subscriber);

    // Set in the process environment while the store is empty, so that an empty environment can
    // be told from one that was never built.
    static constexpr const char *markerName = "__VANTORIM_PROCESS__";

private:
    friend class EnvironIter;
    static int entryCount();
    static const char *entryAt(int index);
    static bool isBuilt();
};

// Walks the entries ("name=value") in the store's order; before the store is built it walks the
// C library's own array.
class EnvironIter {
public:
    const char *first();
    const char *next();

private:
    const char *at() const;
    int index = 0;
};

}  // namespace pim
