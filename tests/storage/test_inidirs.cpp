/*
 * Checks how a file name, a section prefix and a directory follow from the public, group and user
 * settings. Two tests call plain functions; two others set values on TDirs and TNames objects,
 * then read back the fallbacks or count the handler calls.
 */
#include <gtest/gtest.h>

#include "norvane/platform/core/SysInfo.h"
#include "norvane/storage/INIDirs.h"

using namespace norvane;

TEST(PrivateLocations, ExpandPrivateFileName) {
    struct Case {
        TPrivateMode mode;
        const char* file;
        const char* expected;
    } cases[] = {
        {pmGroupPrivate, "demo.ini", "/grp/demo.ini"}, {pmPublic, "demo.ini", "/pub/demo.ini"},
        {pmUserPrivate, "demo.ini", "/usr/demo.ini"},  {pmGroupPrivate, "/x/demo.ini", "/x/demo.ini"},
        {pmUserPrivate, "", "/usr/"},                  {pmPublic, "sub/demo.ini", "/pub/sub/demo.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandPrivateFileName(c.mode, "/pub", "/grp", "/usr", c.file), c.expected) << c.file;
    // A directory that already ends in a slash gets no second one.
    EXPECT_EQ(ExpandPrivateFileName(pmGroupPrivate, "", "/grp/", "", "demo.ini"), "/grp/demo.ini");
    // An empty directory adds no slash either, so the name stays relative.
    EXPECT_EQ(ExpandPrivateFileName(pmPublic, "", "", "", "demo.ini"), "demo.ini");
}

TEST(PrivateLocations, SectionPrefixes) {
    EXPECT_EQ(PrivateSectionPrefix(pmPublic, "DefaultGroup", "DefaultUser"), "");
    EXPECT_EQ(PrivateSectionPrefix(pmGroupPrivate, "DefaultGroup", "DefaultUser"), "Group\\DefaultGroup");
    EXPECT_EQ(PrivateSectionPrefix(pmUserPrivate, "DefaultGroup", "DefaultUser"), "Group\\DefaultGroup\\User\\DefaultUser");
    // The backslash that ends "Sales\" is not doubled when the user part is joined on.
    EXPECT_EQ(PrivateSectionPrefix(pmUserPrivate, "Sales\\", "ana"), "Group\\Sales\\User\\ana");
}

TEST(PrivateLocations, DirectoryWriteChains) {
    TDirs dirs;
    EXPECT_EQ(dirs.Public(), ProgramDirectory());
    EXPECT_EQ(dirs.User(), ProgramDirectory());
    // An unset user directory falls back to the group's, and an unset group directory to the
    // public one.
    dirs.SetPublic("/cfg");
    EXPECT_EQ(dirs.Group(), "/cfg");
    EXPECT_EQ(dirs.User(), "/cfg");
    dirs.SetGroup("/g");
    EXPECT_EQ(dirs.User(), "/g");
    // User() still gives "/g", because the group directory set above stands between it and the
    // public one.
    dirs.SetPublic("/again");
    EXPECT_EQ(dirs.Public(), "/again");
    EXPECT_EQ(dirs.Group(), "/g");
    EXPECT_EQ(dirs.User(), "/g");

    TDirs flags;
    flags.SetUseWindowsDirInstead(true);
    EXPECT_FALSE(flags.UseRunDirInstead());
    EXPECT_EQ(flags.Public(), ConfigDirectory());
    EXPECT_EQ(flags.User(), ConfigDirectory());
    // Setting one flag to true clears the other.
    flags.SetUseRunDirInstead(true);
    EXPECT_FALSE(flags.UseWindowsDirInstead());
    EXPECT_EQ(flags.Group(), ProgramDirectory());
}

TEST(PrivateLocations, NamesCallTheirHandlersEvenForTheSameText) {
    TNames names;
    EXPECT_EQ(names.User(), "DefaultUser");
    EXPECT_EQ(names.Group(), "DefaultGroup");
    int users = 0, groups = 0;
    names.SetOnUserChange([&](TObject* sender) {
        EXPECT_EQ(sender, &names);
        ++users;
    });
    names.SetOnGroupChange([&](TObject*) { ++groups; });
    // Assigning the current text still calls the handler, hence two user calls.
    names.SetUser("DefaultUser");
    names.SetUser("ana");
    names.SetGroup("Sales");
    names.SetComputer("host");
    EXPECT_EQ(users, 2);
    EXPECT_EQ(groups, 1);
}

TEST(PrivateLocations, SystemFacts) {
    EXPECT_EQ(ProgramDirectory().back(), '/');
    EXPECT_FALSE(ComputerName().empty());
    EXPECT_FALSE(LoggedOnUserName().empty());
    EXPECT_NE(ConfigDirectory().back(), '/');
}
