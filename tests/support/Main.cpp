#include "host/DisplayConnection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

/** Gives every test an empty home folder of its own, and a PATH that leads only into it. So no test can reach the
    user's presets or preferences, or start the desktop's dialog tools.
*/
class TemporaryHome final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override
    {
        folder = std::filesystem::temp_directory_path() / "zelvy-test-XXXXXX";

        if (mkdtemp (folder.data()) == nullptr)
            std::abort();

        setenv ("HOME", folder.c_str(), 1);
        setenv ("PATH", (folder + "/bin").c_str(), 1);
    }

    void OnTestEnd (const testing::TestInfo&) override { std::filesystem::remove_all (folder); }

    std::string folder;
};

} // namespace

int main (int argc, char** argv)
{
    const standin::DisplayConnection display;

    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new TemporaryHome());
    return RUN_ALL_TESTS();
}
