// Window-device tests draw with Qt's painter and read font metrics, which need a GUI application
// object for the whole run (CTest sets the offscreen platform).
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { application = std::make_unique<QGuiApplication>(argc, argv); }
    void TearDown() override { application.reset(); }

private:
    int argc = 1;
    char name[16] = "graphics-tests";
    char *argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> application;
};

const auto *registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace
