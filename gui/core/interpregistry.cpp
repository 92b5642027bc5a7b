/*
 * Shares a list of interpreter names between processes through one block of memory. Each public
 * operation opens the block, takes its lock, and parses the whole text into entries; changes are
 * made on that copy and written back as a whole under the same lock. readLocked and writeLocked
 * take no lock themselves, so their callers must hold it.
 */
#include "gui/core/interpregistry.h"

#include <tcl.h>

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pim {

namespace {

constexpr std::size_t registrySize = 4096;
constexpr int lockWaitMs = 2000;

// Pid 255 with the name app gives "ff app".
std::string elementText(const InterpRegistry::Entry &entry)
{
    char pid[32];
    std::snprintf(pid, sizeof pid, "%lx ", entry.pid);
    return pid + entry.name;
}

// An element whose process has ended (its pid names no process) is stale.
bool hasEnded(const InterpRegistry::Entry &entry)
{
    // Signal 0 delivers nothing and only checks the process; a refusal for lack of permission
    // still means it runs. Pid 0 is tested first because kill would take it as the caller's own
    // process group.
    return entry.pid == 0 || (kill(pid_t(entry.pid), 0) != 0 && errno == ESRCH);
}

std::string mergedText(const std::vector<InterpRegistry::Entry> &entries)
{
    std::vector<std::string> texts;
    // All texts are built before any pointer is taken, as growing the vector could move the
    // strings.
    for (const InterpRegistry::Entry &entry : entries) texts.push_back(elementText(entry));
    std::vector<const char *> words;
    for (const std::string &text : texts) words.push_back(text.c_str());
    char *merged = Tcl_Merge(int(words.size()), words.data());
    std::string result(merged);
    Tcl_Free(merged);
    return result;
}

}  // namespace

InterpRegistry::InterpRegistry() : memory_("FALCREST_TCL_INTERP_LOCK", "FALCREST_TCL_INTERPS_REG_MAPPING", registrySize)
{}

InterpRegistry &InterpRegistry::instance()
{
    static InterpRegistry registry;
    return registry;
}

// Splits at the first blank, so the name may hold more: "ff my app" gives pid 255 and "my app".
// When the hexadecimal digits do not reach the blank the pid stays 0, which hasEnded counts as
// stale.
InterpRegistry::Entry InterpRegistry::parseElement(const std::string &element)
{
    Entry entry;
    std::size_t blank = element.find(' ');
    if (blank == std::string::npos) return entry;
    entry.name = element.substr(blank + 1);
    char *end = nullptr;
    unsigned long pid = std::strtoul(element.c_str(), &end, 16);
    if (end == element.c_str() + blank) entry.pid = pid;
    return entry;
}

bool InterpRegistry::fits(const std::string &text)
{
    return text.size() < registrySize;
}

bool InterpRegistry::readLocked(std::vector<Entry> &entries) const
{
    // The length is bounded, so a block without a zero byte is not read past its end.
    std::string text(memory_.data(), strnlen(memory_.data(), memory_.size() - 1));
    int count = 0;
    const char **elements = nullptr;
    if (Tcl_SplitList(nullptr, text.c_str(), &count, &elements) != TCL_OK) return false;
    entries.clear();
    for (int index = 0; index < count; ++index) entries.push_back(parseElement(elements[index]));
    Tcl_Free(reinterpret_cast<char *>(elements));
    return true;
}

bool InterpRegistry::writeLocked(const std::vector<Entry> &entries)
{
    std::string text = mergedText(entries);
    // Checked before copying, so a text that is too long leaves the block as it was.
    if (!fits(text)) return false;
    std::memcpy(memory_.data(), text.c_str(), text.size() + 1);
    return true;
}

InterpRegistry::AddResult InterpRegistry::add(unsigned long pid, const std::string &name)
{
    if (!memory_.open()) return UNAVAILABLE;
    NamedSharedMemory::Locked locked(memory_, lockWaitMs);
    std::vector<Entry> entries;
    if (!locked || !readLocked(entries)) return UNAVAILABLE;
    std::vector<Entry> live;
    for (const Entry &entry : entries) {
        // Tested before the name, so the name of an ended process can be taken again. Stale
        // elements leave the block only if the write at the end succeeds.
        if (hasEnded(entry)) continue;
        if (entry.name == name) return NAME_TAKEN;
        live.push_back(entry);
    }
    live.push_back({pid, name});
    return writeLocked(live) ? ADDED : NO_ROOM;
}

bool InterpRegistry::remove(const std::string &name, unsigned long pid)
{
    if (!memory_.open()) return false;
    NamedSharedMemory::Locked locked(memory_, lockWaitMs);
    std::vector<Entry> entries;
    if (!locked || !readLocked(entries)) return false;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->name != name || entry->pid != pid) continue;
        entries.erase(entry);
        // Returns at once, since erasing has made the loop's iterator invalid.
        return writeLocked(entries);
    }
    return false;
}

// Works on a copy from list, whose lock is already released, and does not check whether the
// process still runs.
bool InterpRegistry::find(const std::string &name, Entry &found)
{
    std::vector<Entry> entries;
    if (list(entries) != LISTED) return false;
    for (const Entry &entry : entries) {
        if (entry.name != name) continue;
        found = entry;
        return true;
    }
    return false;
}

InterpRegistry::ListResult InterpRegistry::list(std::vector<Entry> &entries)
{
    if (!memory_.open()) return NO_REGISTRY;
    NamedSharedMemory::Locked locked(memory_, lockWaitMs);
    if (!locked) return NO_REGISTRY;
    return readLocked(entries) ? LISTED : UNREADABLE;
}

}  // namespace pim
