/*
 * Routes diagnostic text to the log or to a stream that discards it, by a level per category, and
 * times stretches of work in the same output. The CustomDebug constructor parses the categories
 * into levels_ and then chooses the output. Afterwards isOn compares a requested level with
 * levels_, and stream picks output_ or nullStream_ on that answer. The installed object sits in
 * one static pointer and is built on first request. DebugTimer decides in its constructor whether
 * it is on, then writes through the object installed at the time of each line.
 */
#include "foundation/customdebug.h"

#include "foundation/containers/hashfunctions.h"
#include "foundation/messages/message.h"
#include "foundation/configuration/q5environment.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string>

namespace pim {

namespace {

constexpr int DEBUG_SYNTAX = 10101;
constexpr int CANNOT_WRITE = 10202;

std::unique_ptr<CustomDebug> &currentDebug()
{
    static std::unique_ptr<CustomDebug> debug;
    return debug;
}

// A faulty setting is reported at once and directly: the debug log is made before anything
// that could show a raised message.
void warn(int number, const char *argument)
{
    Message warning(WARNING, number);
    warning << argument;
    std::cerr << "WARNING"
              << ": " << warning.text().text() << std::endl;
}

// Cut at the last ';', which drops a mode suffix such as ";RW" that the configuration writes
// into the process environment.
String settingOf(const Q5Environment &config, const char *name)
{
    Q5Var *var = config.find(name);
    if (!var) return String();
    // In "orb:3;RW" the ';' is at index 5, so the first five characters, "orb:3", are kept.
    const int cut = var->value().rindex(';');
    return cut < 0 ? var->value() : String(var->value().text(), cut);
}

// Only the exact spellings ALL and FORMAT stay in capitals; "All" becomes an ordinary category
// "all". Lookups do not change case, so callers pass lower-case names.
String categoryName(const std::string &word)
{
    String name(word);
    if (!(name == "ALL") && !(name == "FORMAT")) name.toLower();
    return name;
}

}  // namespace

CustomDebug::CustomDebug() : CustomDebug(*Q5Environment::current()) {}

CustomDebug::CustomDebug(const Q5Environment &config)
    : levels_(hashString), output_(&std::clog), nullStream_(std::make_unique<std::ofstream>("/dev/null"))
{
    configure(config);
}

CustomDebug::~CustomDebug()
{
    // When the object being destroyed is still the installed one, release drops the pointer
    // without deleting, so the unique_ptr cannot delete it a second time.
    if (currentDebug().get() == this) currentDebug().release();
}

CustomDebug *CustomDebug::current()
{
    // After setCurrent(nullptr) the next call lands here and builds a fresh object from the
    // configuration.
    if (!currentDebug()) currentDebug() = std::make_unique<CustomDebug>();
    return currentDebug().get();
}

void CustomDebug::setCurrent(std::unique_ptr<CustomDebug> debug)
{
    currentDebug() = std::move(debug);
}

void CustomDebug::configure(const Q5Environment &config)
{
    const String value = settingOf(config, "Q5_debug");
    if (value.isEmpty()) {
        output_ = nullStream_.get();
        return;
    }
    if (!parseCategories(value.text(), *this)) warn(DEBUG_SYNTAX, "Q5_debug");
    const String log = settingOf(config, "Q5_debug_log");
    // The log file is opened, and thereby emptied, only when an ordinary category has a level
    // above 0; "ALL:1" alone keeps the standard log stream.
    if (!hasOrdinaryCategory() || log.isEmpty()) return;
    auto file = std::make_unique<std::ofstream>(log.text(), std::ios::out | std::ios::trunc);
    if (!file->is_open()) {
        warn(CANNOT_WRITE, log.text());
        return;
    }
    logFile_ = std::move(file);
    output_ = logFile_.get();
}

bool CustomDebug::parseCategories(const char *value, CustomDebug &debug)
{
    const std::string text(value);
    size_t start = 0;
    // Two spaces in a row give an empty word, which is ignored. The last word sets start to size()
    // + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const size_t colon = word.find(':');
        if (colon != std::string::npos && colon + 1 < word.size()) {
            // Exactly one digit may follow the colon: "orb:3" passes, "orb:12" and "orb:x" stop
            // the parse.
            if (colon + 2 != word.size() || !std::isdigit(static_cast<unsigned char>(word[colon + 1]))) return false;
            debug.setLevel(categoryName(word.substr(0, colon)), word[colon + 1] - '0');
        } else if (!word.empty()) {
            debug.setLevel(categoryName(word), 9);
        }
        start = end + 1;
    }
    return true;
}

bool CustomDebug::hasOrdinaryCategory() const
{
    ValueDictIter<String, int> iter(levels_);
    for (auto *entry = iter.first(); entry; entry = iter.next())
        if (!(entry->key == "ALL") && !(entry->key == "FORMAT") && entry->value > 0) return true;
    return false;
}

void CustomDebug::setLevel(const String &category, int level)
{
    levels_.set(category, level);
}

int CustomDebug::levelOf(const String &category) const
{
    // An own level of 0 counts as found, so "orb:0 ALL:1" silences orb while categories without a
    // level stay at 1.
    if (const int *own = levels_.find(category)) return *own;
    if (const int *all = levels_.find(String("ALL"))) return *all;
    return 0;
}

bool CustomDebug::isOn(const char *category, int level) const
{
    const int categoryLevel = levelOf(String(category));
    return level >= 1 && categoryLevel >= 1 && categoryLevel >= level;
}

std::ostream &CustomDebug::stream(const char *category, int level)
{
    return isOn(category, level) ? *output_ : *nullStream_;
}

void CustomDebug::setStream(std::ostream *stream)
{
    output_ = stream;
}

String CustomDebug::heading(const char *category, int level) const
{
    const int *format = levels_.find(String("FORMAT"));
    const int layout = format ? *format : 0;
    std::string text;
    char buffer[64];
    if (layout >= 3) {
        text = std::string("@") + category + std::to_string(level) + "@ ";
    } else {
        std::snprintf(buffer, sizeof buffer, "%-10s", category);
        text = std::string("@") + buffer + std::to_string(level) + "@ ";
        // Layout 1 indents by depth: level 3 adds 2 * 3 - 2 = 4 blanks.
        if (layout == 1 && level > 1) text.append(size_t(2 * level - 2), ' ');
    }
    String result(text);
    return result.toUpper();
}

std::ostream &CustomDebug::logStream()
{
    return logFile_ ? *logFile_ : std::clog;
}

DebugTimer::DebugTimer(const char *category, int level, const String &name, bool quiet)
    : category_(category), level_(level), name_(name), on_(CustomDebug::current()->isOn(category, level))
{
    if (on_ && !quiet) {
        CustomDebug *debug = CustomDebug::current();
        debug->stream(category_, level_) << debug->heading(category_, level_) << name_ << '\n';
    }
    watch_.start();
}

void DebugTimer::writeSeconds(const char *label, int milliseconds)
{
    CustomDebug *debug = CustomDebug::current();
    std::ostream &out = debug->stream(category_, level_);
    out << debug->heading(category_, level_) << name_ << label;
    // The label text itself decides whether the lap number is printed, so it must match the
    // literal in lap() exactly.
    if (std::strcmp(label, " elapsed ") == 0) out << std::setw(4) << laps_ << ": ";
    // The stream is shared with other writers, so its number format is put back afterwards.
    const auto flags = out.flags();
    const auto precision = out.precision();
    out << std::fixed << std::setprecision(3) << std::setw(6) << milliseconds / 1000.0 << '\n';
    out.flags(flags);
    out.precision(precision);
}

void DebugTimer::lap()
{
    int milliseconds = 0;
    if (on_) {
        milliseconds = watch_.elapsed();
        // Restarted before the line is written, so the writing time counts toward the next lap.
        watch_.start();
    }
    ++laps_;
    if (on_) writeSeconds(" elapsed ", milliseconds);
}

void DebugTimer::finish()
{
    if (!on_) return;
    writeSeconds(" elapsed time: ", watch_.elapsed());
    on_ = false;
}

}  // namespace pim
