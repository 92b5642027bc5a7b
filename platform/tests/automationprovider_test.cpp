/*
 * Checks how the static entry points of AutomationDispatch and AutomationTypeLibrary find a
 * provider, and when the loader runs to supply one. The fakes answer with fixed successes, so a
 * test can tell that a call reached them. The provider and the loader are process-wide settings;
 * the fixture clears both after a test and zeroes the shared call count before it.
 */
#include "platform/automationprovider.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace pim {
namespace {

class FakeDispatch : public AutomationDispatch {
public:
    long memberId(const std::string &, AutomationError &) override { return 1; }
    long memberIdFrom(const AutomationTypeLibrary &, const std::string &) override { return 1; }
    bool invoke(long, Call, const std::vector<AutomationValue> &, AutomationValue &, AutomationError &) override
    {
        return true;
    }
    const std::string &service() const override { return name; }
    const std::string &objectPath() const override { return name; }
    // service() and objectPath() hand out references to this member, so they stay valid only as
    // long as the object does.
    std::string name = "fake";
};

class FakeLibrary : public AutomationTypeLibrary {
public:
    std::size_t memberCount() const override { return 3; }
};

class FakeProvider : public AutomationProvider {
public:
    std::shared_ptr<AutomationDispatch> create(const std::string &, AutomationError &) override
    {
        return std::make_shared<FakeDispatch>();
    }
    std::shared_ptr<AutomationDispatch> objectOf(const std::string &, const std::string &) override
    {
        return std::make_shared<FakeDispatch>();
    }
    std::unique_ptr<AutomationTypeLibrary> parse(std::string_view, std::string &) override
    {
        return std::make_unique<FakeLibrary>();
    }
};

FakeProvider fake;
int loaderCalls = 0;

class AutomationProviderTest : public ::testing::Test {
protected:
    void SetUp() override { loaderCalls = 0; }
    // Without this reset a provider or loader set by one test would still serve the next one.
    void TearDown() override
    {
        AutomationProvider::install(nullptr);
        AutomationProvider::setLoader(nullptr);
    }
};

TEST_F(AutomationProviderTest, WithoutAProviderEveryEntryFailsCleanlyAndTheLoaderIsTriedOnce)
{
    AutomationProvider::setLoader([] { ++loaderCalls; });
    AutomationError error;
    // Set beforehand, so that the check after the call shows that a failing create clears it.
    error.serverException = true;
    EXPECT_FALSE(AutomationDispatch::create("org.example.Editor", error));
    EXPECT_EQ(error.text, AutomationProvider::unavailableText);
    EXPECT_FALSE(error.serverException);
    EXPECT_FALSE(AutomationDispatch::objectOf("org.example.Editor", "/"));
    std::string errorText;
    EXPECT_FALSE(AutomationTypeLibrary::parse("<node/>", errorText));
    EXPECT_EQ(errorText, AutomationProvider::unavailableText);
    // Three entries have failed by now, yet the loader ran once: a loader that installs nothing is
    // not asked again.
    EXPECT_EQ(loaderCalls, 1);

    // Without even a loader.
    AutomationProvider::setLoader(nullptr);
    // Emptied so that the text compared below must come from this call and not from the parse
    // above.
    errorText.clear();
    EXPECT_FALSE(AutomationTypeLibrary::parse("<node/>", errorText));
    EXPECT_EQ(errorText, AutomationProvider::unavailableText);
}

TEST_F(AutomationProviderTest, ALoaderThatInstallsAProviderIsCalledOnceAndTheCallsSucceed)
{
    AutomationProvider::setLoader([] {
        ++loaderCalls;
        AutomationProvider::install(&fake);
    });
    AutomationError error;
    auto object = AutomationDispatch::create("org.example.Editor", error);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->service(), "fake");
    EXPECT_TRUE(AutomationDispatch::objectOf("org.example.Editor", "/"));
    std::string errorText;
    auto library = AutomationTypeLibrary::parse("<node/>", errorText);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->memberCount(), 3u);
    // The first create ran the loader; objectOf and parse then used the provider it had installed.
    EXPECT_EQ(loaderCalls, 1);
}

TEST_F(AutomationProviderTest, AMissingTypeLibraryFileIsReportedBeforeAnyProviderIsSought)
{
    AutomationProvider::setLoader([] { ++loaderCalls; });
    std::string errorText;
    EXPECT_FALSE(AutomationTypeLibrary::load(::testing::TempDir() + "no-such-library.xml", errorText));
    // The reason is the system's text for the missing file, not unavailableText, and the untouched
    // count shows that the loader was not needed to find it out.
    EXPECT_EQ(errorText, std::strerror(ENOENT));
    EXPECT_EQ(loaderCalls, 0);
}

}  // namespace
}  // namespace pim
