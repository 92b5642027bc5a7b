#pragma once

// What the editing examples share against the test peer: the identifiers of its repository's
// objects, a messenger that prints the area's status messages, the session of application,
// peer and broker, a click, and the records the peer decoded from the saves, read back from its log.

#include "diagram/editor/editorarea.h"
#include "examples/peerbroker.h"
#include "foundation/messages/message.h"
#include "foundation/messages/messenger.h"
#include "gui/kernel/msguiapplication.h"
#include "orb/wire/obid.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace pim::examples {

// The area's status messages: an empty one clears the window's message line and prints nothing.
class StatusMessenger : public Messenger {
public:
    void putMessage(const Message &message) override
    {
        if (!message.text().isEmpty()) std::printf("message: %s\n", message.text().text());
    }
};

// A fresh file for the peer's log in the temporary folder, removed at the end; the path is
// empty when none could be made.
class PeerLog {
public:
    explicit PeerLog(const char *stem)
    {
        std::string path = (std::filesystem::temp_directory_path() / (std::string(stem) + "-log-XXXXXX")).string();
        const int file = mkstemp(path.data());
        if (file < 0) return;
        close(file);
        path_ = path;
    }
    PeerLog(const PeerLog &) = delete;
    PeerLog &operator=(const PeerLog &) = delete;
    ~PeerLog()
    {
        if (!path_.empty()) std::remove(path_.c_str());
    }

    const std::string &path() const { return path_; }

private:
    std::string path_;
};

// The application, the peer started on the scenario with its log, and the broker opened on it;
// the broker goes first, the log last.
struct PeerSession {
    PeerSession(const char *name, char *program, const char *peer, const char *scenario)
        : log(name), application(name, program), broker(program, peer, {scenario, "--log=" + log.path(), "--limit=600"})
    {}
    bool ready() const { return !log.path().empty() && broker.opened(); }

    PeerLog log;
    MsGuiApplication application;
    StatusMessenger messenger;
    PeerBroker broker;
};

// A press and a release at the world point, as a click of the left button.
inline void click(EditorArea &area, const FPoint &at, int modifiers = 0)
{
    ButtonEvent press(LeftButtonPress, modifiers, at);
    area.buttonEvent(press);
    ButtonEvent release(LeftButtonRelease, modifiers, at);
    area.buttonEvent(release);
}

// The text of a field of a log line, its escapes undone; empty without the field.
inline std::string logField(const std::string &line, const char *name)
{
    const std::string marker = std::string("\"") + name + "\": \"";
    const std::size_t start = line.find(marker);
    if (start == std::string::npos) return "";
    std::string text;
    for (std::size_t at = start + marker.size(); at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        text += line[at];
    }
    return text;
}

// The records the peer decoded from the saves, in the order logged.
inline void printDecodedSaves(const std::string &logPath)
{
    std::ifstream log(logPath);
    for (std::string line; std::getline(log, line);)
        if (logField(line, "kind") == "decoded")
            std::printf("the peer decoded (%s): %s\n", logField(line, "iface").c_str(),
                        logField(line, "records").c_str());
}

}  // namespace pim::examples
