// The user-interface tests run headless on Qt's offscreen platform, with one application.
#include <gtest/gtest.h>

#include "norvane/platform/ui/UITesting.h"

int main(int argc, char** argv) {
    norvane::uitest::InitApplication(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
