// Pages at a device pixel ratio of 2: the layout stays in logical pixels (every control
// where it is at ratio 1) and the picture has twice the pixels each way.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// The width and height a PNG file states in its header.
std::pair<uint32_t, uint32_t> PngSize(const std::string& bytes) {
    auto at = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 24 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 2])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 3]));
    };
    return bytes.size() >= 24 ? std::pair{at(16), at(20)} : std::pair{0u, 0u};
}

}  // namespace

TEST(Scaling, LayoutInLogicalPixelsAtTwiceTheDensity) {
    norvane::test::TempDir dir;
    auto run = [&](const char* scale, const std::string& picture) {
        auto result = norvane::test::RunCommand(std::string("QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=") + scale + " " +
                                                PAGE_GEOMETRY_EXE + " " + SAMPLE_FORM + " " + picture + " 2>/dev/null");
        EXPECT_EQ(result.status, 0) << result.out;
        return result.out;
    };
    const std::string once = run("1", dir.File("one.png"));
    const std::string twice = run("2", dir.File("two.png"));
    EXPECT_GT(std::count(once.begin(), once.end(), '\n'), 20) << once;
    EXPECT_EQ(twice, once) << "every control where it stands at scale 1";
    const auto [w1, h1] = PngSize(norvane::test::ReadFile(dir.File("one.png")));
    const auto [w2, h2] = PngSize(norvane::test::ReadFile(dir.File("two.png")));
    EXPECT_EQ(w1, 640u);
    EXPECT_EQ(w2, 2 * w1);
    EXPECT_EQ(h2, 2 * h1);
}
