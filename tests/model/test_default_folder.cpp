// Where an application's values go when it names a bare file and sets up no folder:
// beside the program only where the program's folder is the user's own (a build tree, a
// portable program), else in the application's own configuration folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {
std::string RunChild(const std::string& env, const fs::path& program, const std::string& args = "") {
    auto result = norvane::test::RunCommand("env -u XDG_CONFIG_HOME " + env + " '" + program.string() + "' " + args + " 2>&1");
    EXPECT_EQ(result.status, 0) << result.out;
    std::string out = result.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}
}  // namespace

TEST(DefaultFolder, BesideAProgramInTheUsersOwnFolderElseInTheApplicationsConfigurationFolder) {
    norvane::test::TempDir dir;
    const fs::path own = dir.Path() / "own", installed = dir.Path() / "installed";
    fs::create_directories(own);
    fs::create_directories(installed);
    fs::copy_file(DEFAULT_FOLDER_CHILD, own / "mailer");
    fs::copy_file(DEFAULT_FOLDER_CHILD, installed / "mailer");
    // Installed by someone else: another owner (root may write anywhere), or no write bits.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(installed.c_str(), 65534, 65534), 0);
    } else {
        fs::permissions(installed, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    const std::string config = (dir.Path() / "config").string();
    const std::string xdg = "XDG_CONFIG_HOME='" + config + "'";

    EXPECT_EQ(RunChild(xdg, own / "mailer"), own.string() + "/");
    EXPECT_NE(norvane::test::ReadFile((own / "app.ini").string()).find("Greeting=\"hello\""), std::string::npos);

    EXPECT_EQ(RunChild(xdg, installed / "mailer"), config + "/mailer/") << "the program's file name names the folder";
    EXPECT_NE(norvane::test::ReadFile(config + "/mailer/app.ini").find("Greeting=\"hello\""), std::string::npos)
        << "the folder is made at the first save";
    EXPECT_FALSE(fs::exists(installed / "app.ini"));

    EXPECT_EQ(RunChild(xdg, installed / "mailer", "'Mail Client'"), config + "/Mail Client/") << "or the name it sets";
    EXPECT_TRUE(fs::exists(config + "/Mail Client/app.ini"));

    const std::string home = (dir.Path() / "home").string();
    fs::create_directories(home);
    EXPECT_EQ(RunChild("HOME='" + home + "'", installed / "mailer"), home + "/.config/mailer/") << "without XDG_CONFIG_HOME";
    EXPECT_TRUE(fs::exists(home + "/.config/mailer/app.ini"));

    // A name that would lead out of the configuration folder is refused.
    auto refused = norvane::test::RunCommand(xdg + " '" + (installed / "mailer").string() + "' ../escape 2>&1");
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.out.find("one folder name"), std::string::npos) << refused.out;
    EXPECT_FALSE(fs::exists(dir.Path() / "escape"));
    if (::geteuid() != 0) fs::permissions(installed, fs::perms::owner_all);

    // The user's own folder without write bits is read-only for its owner, root included
    // (the store refuses to write there): the configuration folder, never a failed save.
    const fs::path locked = dir.Path() / "locked";
    fs::create_directories(locked);
    fs::copy_file(DEFAULT_FOLDER_CHILD, locked / "mailer");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(RunChild(xdg, locked / "mailer"), config + "/mailer/");
    EXPECT_FALSE(fs::exists(locked / "app.ini"));
    fs::permissions(locked, fs::perms::owner_all);
}
