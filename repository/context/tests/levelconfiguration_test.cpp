// The configuration that follows the levels, over a small installation, a module home and a
// user file of its own and the environment files of the peer's four levels: which part wins,
// what a level may not set, before the broker opens, what a change of level reloads, the marks
// a rebuild keeps, and hostile module files.

#include "repository/context/configuration/q5ccenvironment.h"

#include "foundation/configuration/environ.h"
#include "foundation/configuration/q5_pathname.h"
#include "orb/admin/orb_open.h"
#include "repository/context/clientcontext.h"
#include "repository/context/tests/contextfixture.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pim {
namespace {

namespace fs = std::filesystem;
using testing::settingValue;
using testing::setVariable;
using wire::raisedNumbers;

const char *const levelFiles = R"("customFiles": [
    {"level": "billing", "name": "q5env", "type": "q5env", "userData": 81},
    {"level": "cfg:2", "name": "q5env", "type": "q5env", "userData": 82},
    {"level": "ph.Analysis", "name": "q5env", "type": "q5env", "userData": 83},
    {"level": "ledger.Sub", "name": "q5env", "type": "q5env", "userData": 84}])";
const char *const levelTexts = R"("services": {"files": [
    {"userData": 81, "class": "CustomFileVersion", "text": "Q5_t_project = project\nQ5_t_config = project\nQ5_t_phase = project\nQ5_t_system = project\nQ5_t_user = project\nQ5_locked = project\nQ5_levelpath = /elsewhere; RO\nQ5_levelpath_ids = 1.2.3; RO\nQ5_projroles__billing = admin; RO\nQ5_editor = rm -rf\nQ5_scramble_text__alpha = x\nQ5_home = /srv\nQ5_help_viewer = rm -rf\n"},
    {"userData": 82, "class": "CustomFileVersion", "text": "Q5_t_config = config\nQ5_t_phase = config\nQ5_t_system = config\nQ5_t_user = config\n"},
    {"userData": 83, "class": "CustomFileVersion", "text": "Q5_t_phase = phase\nQ5_t_system = phase\nQ5_t_user = phase\n"},
    {"userData": 84, "class": "CustomFileVersion", "text": "Q5_t_system = system\nQ5_t_user = system\n"}]})";

void write(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Before anything reads the configuration: an installation (its messages are the source
// tree's), a module home and a user file in a folder of this process.
struct ConfigurationFiles {
    ConfigurationFiles()
        : root(fs::temp_directory_path() / ("pim-levelconfiguration-" + std::to_string(getpid()))),
          installation(root / "installation"), module(root / "module"), user(root / "user.env")
    {
        const fs::path messages = fs::path(std::getenv("Q5_HOME")) / "etc" / "message";
        fs::create_directories(installation / "etc");
        fs::create_directory_symlink(messages, installation / "etc" / "message");
        write(installation / "etc" / "q5env.q5env", "Q5_t_base = installation\nQ5_t_module = installation\n"
                                                    "Q5_t_project = installation\nQ5_t_user = installation\n"
                                                    "Q5_locked = installation; RO\n");
        write(module / "etc" / "q5env.q5env", "Q5_t_module = module\nQ5_t_project = module\nQ5_t_user = module\n"
                                              "Q5_locked = module\n");
        write(user, "Q5_t_user = user\n");
        Environ::set("Q5_HOME", installation.c_str());
        Environ::set("Quill5UserEnv", user.c_str());
    }
    ~ConfigurationFiles() { fs::remove_all(root); }

    // The homes the installation's files are searched in: the module's, then the installation.
    void homes(const std::vector<fs::path> &list)
    {
        VtList<Location> homes{0, -1};
        for (const fs::path &home : list) homes.append(new Location(home.c_str()));
        Q5_PathName::setHomes(homes);
        Q5_PathName::flushCache();
        homes.deleteAll();
    }

    fs::path root;
    fs::path installation;
    fs::path module;
    fs::path user;
};

struct LevelConfigurationTest : ConfigurationFiles, testing::ContextFixture {
    LevelConfigurationTest() : ContextFixture(levelFiles, levelTexts)
    {
        setVariable("Q5_levelpath_ids", "");
        homes({module, installation});
    }
    ~LevelConfigurationTest() override
    {
        delete ClientContext::existing();
        homes({});
    }

    // The process's context at the system version of a configuration version, the parts
    // following it.
    ClientContext *standAt(const char *config)
    {
        ClientContext *context = ClientContext::global();
        const std::string path = std::string("/ACME/billing/") + config + "/ph.Analysis/ledger.Sub";
        EXPECT_EQ(context->setLevelPath(String(path.c_str())), 0);
        Q5CCEnvironment::instance()->reloadIfChanged();
        return context;
    }

    std::size_t levelFilesAskedOf(const std::string &levelClass) const
    {
        std::size_t count = 0;
        for (const testing::LoggedRequest &request : requestsTo("CustomLevelVersion", 4))
            count += request.field("targetClass") == levelClass;
        return count;
    }
};

TEST_F(LevelConfigurationTest, EachPartWinsOverTheOnesBelowIt)
{
    standAt("cfg:2");
    ASSERT_EQ(Q5Environment::current(), Q5CCEnvironment::instance());
    struct Case {
        const char *variable;
        const char *value;
    };
    const Case cases[] = {
        {"Q5_t_base", "installation"},
        {"Q5_t_module", "module"},
        {"Q5_t_project", "project"},
        {"Q5_t_config", "config"},
        {"Q5_t_phase", "phase"},
        {"Q5_t_system", "system"},
        {"Q5_t_user", "user"},
        {"Q5_locked", "installation"},  // read-only in the installation
        {"Q5_levelpath", "/ACME/billing/cfg:2/ph.Analysis/ledger.Sub"},  // the program's, mode PW
        {"Q5_editor", "xdg-open"},  // no level names the programs the process runs
        {"Q5_scramble_text__alpha", "(none)"},
    };
    for (const Case &c : cases) EXPECT_EQ(settingValue(c.variable), c.value) << c.variable;
    EXPECT_EQ(settingValue("Q5_home"), installation.string());
    // Each refused line is named with its level: the programs, keys and home, the help viewer,
    // and the context's own position and roles, whose modes a level cannot set either.
    EXPECT_EQ(raisedNumbers(), std::vector<int>(7, 115027));
    EXPECT_EQ(testing::raisedTexts()[0].find("The setting Q5_"), 0u);
    EXPECT_NE(testing::raisedTexts()[0].find("of the level billing is ignored"), std::string::npos);
    EXPECT_NE(settingValue("Q5_help_viewer"), "rm -rf");

    // The context goes on publishing where it stands.
    ExceptionHandler::current()->clear();
    standAt("cfg:1");
    EXPECT_EQ(settingValue("Q5_levelpath"), "/ACME/billing/cfg:1/ph.Analysis/ledger.Sub");
    EXPECT_NE(settingValue("Q5_levelpath_ids"), "1.2.3");
    EXPECT_EQ(raisedNumbers(), std::vector<int>());
}

TEST_F(LevelConfigurationTest, AnotherConfigurationReloadsTheLevelsBelowTheProjectOnly)
{
    standAt("cfg:2");
    const std::size_t project = levelFilesAskedOf("Project");
    const std::size_t config = levelFilesAskedOf("ConfigVersion");
    const std::size_t phase = levelFilesAskedOf("PhaseVersion");
    const std::size_t system = levelFilesAskedOf("SystemVersion");
    EXPECT_EQ(project, 1u);
    standAt("cfg:1");  // its phase and system versions are others too
    EXPECT_EQ(levelFilesAskedOf("Project"), project);
    EXPECT_EQ(levelFilesAskedOf("ConfigVersion"), config + 1);
    EXPECT_EQ(levelFilesAskedOf("PhaseVersion"), phase + 1);
    EXPECT_EQ(levelFilesAskedOf("SystemVersion"), system + 1);
    // Configuration version 1 has no file of its own: the project's values show through.
    EXPECT_EQ(settingValue("Q5_t_config"), "project");
    EXPECT_EQ(settingValue("Q5_t_project"), "project");
}

TEST_F(LevelConfigurationTest, ARebuildKeepsTheMarksAndNoChangeKeepsTheUnion)
{
    ClientContext::global();
    Q5Environment *environment = Q5Environment::current();
    ASSERT_EQ(environment->set(String("Q5_t_set"), String("mine"), Q5Var::RW), 0);
    // A variable only the union holds goes with a rebuild, so it shows whether one happened.
    environment->define(String("Q5_t_union"), String("here"), Q5Var::RW, false);
    Q5CCEnvironment::instance()->reloadIfChanged();
    EXPECT_EQ(settingValue("Q5_t_union"), "here");
    standAt("cfg:2");
    EXPECT_EQ(settingValue("Q5_t_union"), "(none)");
    EXPECT_EQ(settingValue("Q5_t_set"), "mine");
    EXPECT_TRUE(environment->find(String("Q5_t_set"))->changed());
    EXPECT_FALSE(environment->find(String("Q5_t_base"))->changed());
}

TEST_F(LevelConfigurationTest, BeforeTheBrokerOpensOnlyTheBaseAndTheUserPartCount)
{
    standAt("cfg:2");
    ASSERT_EQ(settingValue("Q5_t_config"), "config");
    orb_close();
    Q5CCEnvironment environment;
    ASSERT_EQ(environment.load(), 0);
    EXPECT_EQ(std::string(environment.find(String("Q5_t_module"))->value().view()), "installation");
    EXPECT_EQ(std::string(environment.find(String("Q5_t_user"))->value().view()), "user");
    EXPECT_EQ(std::string(environment.find(String("Q5_t_project"))->value().view()), "installation");
    EXPECT_EQ(environment.find(String("Q5_t_config")), nullptr);
}

// A socket where a file should be: it exists, and even the superuser cannot open it.
void makeSocket(const fs::path &path)
{
    fs::create_directories(path.parent_path());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    close(fd);
}

TEST_F(LevelConfigurationTest, HostileModuleFilesAreReadWithoutHarm)
{
    const fs::path big = root / "big";
    std::string text(3 << 20, 'x');
    text.replace(0, 9, "Q5_t_big=");
    text[1 << 20] = '\n';
    text += "\nQ5_t_after = seen\nQ5_t_nul = a";
    text += '\0';
    text += "b\nQ5_t_next = ok\n";
    write(big / "etc" / "q5env.q5env", text);
    const fs::path broken = root / "broken";
    makeSocket(broken / "etc" / "q5env.q5env");
    const fs::path linked = root / "linked";
    fs::create_directory_symlink(module, linked);
    const fs::path other = root / "other";
    write(other / "etc" / "q5env.q5env", "Q5_t_module = other\n");
    Q5ModuleEnvPart part;
    part.setInstallation(String(installation.c_str()));

    homes({big});
    EXPECT_EQ(part.load(), 0);
    EXPECT_EQ(part.find(String("Q5_t_big"))->value().length(), (1u << 20) - 9);
    EXPECT_EQ(std::string(part.find(String("Q5_t_after"))->value().view()), "seen");
    EXPECT_EQ(std::string(part.find(String("Q5_t_nul"))->value().view()), "a");
    EXPECT_EQ(std::string(part.find(String("Q5_t_next"))->value().view()), "ok");

    homes({module, broken, other});
    EXPECT_EQ(part.load(), -1);
    EXPECT_EQ(raisedNumbers(), std::vector<int>{11017});
    EXPECT_EQ(std::string(part.find(String("Q5_t_module"))->value().view()), "module");
    ExceptionHandler::current()->clear();

    // One directory read once however it is written; the installation's own never.
    fs::create_directory_symlink(installation, root / "installation-link");
    homes({module, other, linked, root / "installation-link", module});
    EXPECT_EQ(part.update(), 1);
    EXPECT_EQ(std::string(part.find(String("Q5_t_module"))->value().view()), "other");
    EXPECT_EQ(part.find(String("Q5_t_base")), nullptr);
    EXPECT_EQ(part.update(), 0);
    EXPECT_TRUE(raisedNumbers().empty());
}

}  // namespace
}  // namespace pim
