#include "foundation/configuration/environ.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern char **environ;

namespace pim {

namespace {

struct Store {
    bool built = false;
    // Each entry is "name=value"; held through pointers so that the texts handed out by get
    // stay where they are while other entries come and go.
    std::vector<std::unique_ptr<std::string>> entries;
    std::vector<EnvironSubscriber *> subscribers;
};

Store &store()
{
    static Store theStore;
    return theStore;
}

std::string upperCased(const char *name)
{
    std::string result(name);
    for (char &c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

bool hasName(const std::string &entry, const std::string &name)
{
    return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=';
}

bool startsWith(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Copies the inherited environment once; entries that are not variables (the per-drive
// directories some systems keep as "=C:=...") and the store's own marker are left out.
Store &builtStore()
{
    Store &s = store();
    if (s.built) return s;
    s.built = true;
    for (char **entry = environ; entry && *entry; ++entry) {
        if ((*entry)[0] == '=' || startsWith(*entry, Environ::markerName)) continue;
        s.entries.push_back(std::make_unique<std::string>(*entry));
    }
    return s;
}

int indexOf(const Store &s, const std::string &name)
{
    for (size_t i = 0; i < s.entries.size(); ++i)
        if (hasName(*s.entries[i], name)) return static_cast<int>(i);
    return -1;
}

// A subscriber may unsubscribe itself (or others) while being told, so the list is copied.
template <typename Call> void tellSubscribers(Call call)
{
    std::vector<EnvironSubscriber *> subscribers = store().subscribers;
    for (EnvironSubscriber *subscriber : subscribers) call(subscriber);
}

}  // namespace

void Environ::set(const char *name, const char *value)
{
    // A name holding "=" would be read back cut there, as another variable: it is never exported.
    if (!*name || std::strchr(name, '=')) return;
    Store &s = builtStore();
    std::string upper = upperCased(name);
    ::setenv(upper.c_str(), value, 1);
    int index = indexOf(s, upper);
    if (index < 0) {
        if (s.entries.empty()) ::unsetenv(markerName);
        s.entries.push_back(std::make_unique<std::string>(upper + "=" + value));
    } else {
        std::string &entry = *s.entries[index];
        if (entry.compare(upper.size() + 1, std::string::npos, value) == 0) return;
        entry = upper + "=" + value;
    }
    tellSubscribers([&](EnvironSubscriber *subscriber) { subscriber->variableSet(upper.c_str()); });
}

const char *Environ::get(const char *name)
{
    return getExact(upperCased(name).c_str());
}

const char *Environ::getExact(const char *name)
{
    Store &s = builtStore();
    std::string key(name);
    int index = indexOf(s, key);
    return index < 0 ? nullptr : s.entries[index]->c_str() + key.size() + 1;
}

void Environ::unset(const char *name)
{
    Store &s = builtStore();
    int index = indexOf(s, name);
    if (index < 0) return;
    if (s.entries.size() == 1) ::setenv(markerName, "1", 1);
    ::unsetenv(name);
    s.entries.erase(s.entries.begin() + index);
    std::string upper = upperCased(name);
    tellSubscribers([&](EnvironSubscriber *subscriber) { subscriber->variableRemoved(upper.c_str()); });
}

void Environ::subscribe(EnvironSubscriber *subscriber)
{
    store().subscribers.push_back(subscriber);
}

void Environ::unsubscribe(EnvironSubscriber *subscriber)
{
    auto &subscribers = store().subscribers;
    auto found = std::find(subscribers.begin(), subscribers.end(), subscriber);
    if (found != subscribers.end()) subscribers.erase(found);
}

bool Environ::isBuilt()
{
    return store().built;
}

int Environ::entryCount()
{
    return static_cast<int>(store().entries.size());
}

const char *Environ::entryAt(int index)
{
    return store().entries[index]->c_str();
}

const char *EnvironIter::at() const
{
    if (!Environ::isBuilt()) {
        if (!environ) return nullptr;
        for (int i = 0; i < index; ++i)
            if (!environ[i]) return nullptr;
        return environ[index];
    }
    return index < Environ::entryCount() ? Environ::entryAt(index) : nullptr;
}

const char *EnvironIter::first()
{
    index = 0;
    return at();
}

const char *EnvironIter::next()
{
    if (at()) ++index;
    return at();
}

}  // namespace pim
