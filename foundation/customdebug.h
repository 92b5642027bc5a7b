#pragma once

// Diagnostic output by category and level, configured once from two variables:
//
//     Q5_debug      = "orb:3 gui ALL:1"   categories with an optional level digit (9 without)
//     Q5_debug_log  = file               where the output goes (else the standard log stream)
//
// "ALL" gives the level of every category without one of its own; "FORMAT" selects the heading
// layout. Output of a category is on for the levels 1 up to the category's level:
//
//     CustomDebug::current()->stream("orb", 2) << debug->heading("orb", 2) << "sent\n";

#include "foundation/stopwatch.h"
#include "foundation/text/string.h"
#include "foundation/containers/valuedict.h"

#include <fstream>
#include <memory>
#include <ostream>

namespace pim {

class Q5Environment;

class CustomDebug {
public:
    // Configured from the current configuration.
    CustomDebug();
    // Configured from `config`.
    explicit CustomDebug(const Q5Environment &config);
    virtual ~CustomDebug();
    CustomDebug(const CustomDebug &) = delete;
    CustomDebug &operator=(const CustomDebug &) = delete;

    // The current object, made on first use.
    static CustomDebug *current();
    // Deletes the current object and installs `debug` (which may be null).
    static void setCurrent(std::unique_ptr<CustomDebug> debug);

    // Stores the level of a category as given (no case change).
    void setLevel(const String &category, int level);
    // The category's own level, else that of "ALL", else 0.
    int levelOf(const String &category) const;
    // Whether output of the category at this level is wanted (levels from 1).
    bool isOn(const char *category, int level) const;

    // The output stream when isOn, else a stream that discards everything.
    virtual std::ostream &stream(const char *category, int level);
    // Replaces the output stream (not owned).
    virtual void setStream(std::ostream *stream);
    // The line prefix, for example "@ORB       2@ ".
    virtual String heading(const char *category, int level) const;

    // The log file when one is open, else the standard log stream.
    std::ostream &logStream();

    // Parses a Q5_debug value into `debug`; false at a syntax error (the categories before it
    // are kept).
    static bool parseCategories(const char *value, CustomDebug &debug);

private:
    void configure(const Q5Environment &config);
    bool hasOrdinaryCategory() const;

    ValueDict<String, int> levels_;
    std::ostream *output_;
    std::unique_ptr<std::ofstream> nullStream_;
    std::unique_ptr<std::ofstream> logFile_;
};

// Writes timing lines for a category: a start line, one line per lap and a final line.
class DebugTimer {
public:
    DebugTimer(const char *category, int level, const String &name, bool quiet = false);

    // Writes the seconds since the start or the previous lap, numbered.
    void lap();
    // Writes the seconds since the start or the last lap, and turns the timer off.
    void finish();

    bool isOn() const { return on_; }

private:
    void writeSeconds(const char *label, int milliseconds);

    const char *category_;
    int level_;
    String name_;
    bool on_;
    StopWatch watch_;
    int laps_ = 0;
};

}  // namespace pim
