// Pages at a device pixel ratio of 2: the layout stays in logical pixels (every control
// where it is at ratio 1) and the picture has twice the pixels each way.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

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

// Where every control of the sample form's pages stands, as the page-geometry program prints
// it (environment before the program, Qt's options after it), its picture saved.
std::string PageGeometry(const std::string& environment, const std::string& options, const std::string& picture) {
    auto result = norvane::test::RunCommand("QT_QPA_PLATFORM=offscreen " + environment + " " + PAGE_GEOMETRY_EXE + " " +
                                            options + " " + SAMPLE_FORM + " " + picture + " 2>/dev/null");
    EXPECT_EQ(result.status, 0) << result.out;
    return result.out;
}

}  // namespace

TEST(Scaling, LayoutInLogicalPixelsAtTwiceTheDensity) {
    norvane::test::TempDir dir;
    const std::string once = PageGeometry("QT_SCALE_FACTOR=1", "", dir.File("one.png"));
    const std::string twice = PageGeometry("QT_SCALE_FACTOR=2", "", dir.File("two.png"));
    EXPECT_GT(std::count(once.begin(), once.end(), '\n'), 20) << once;
    EXPECT_EQ(twice, once) << "every control where it stands at scale 1";
    const auto [w1, h1] = PngSize(norvane::test::ReadFile(dir.File("one.png")));
    const auto [w2, h2] = PngSize(norvane::test::ReadFile(dir.File("two.png")));
    EXPECT_EQ(w1, 640u);
    EXPECT_EQ(w2, 2 * w1);
    EXPECT_EQ(h2, 2 * h1);
}

// Right to left (Qt's "-reverse", as an Arabic or Hebrew desktop starts a program), every
// control stands where the mirror image of its place left to right would: same row, same
// size, as far from the window's right edge as it was from its left.
TEST(Scaling, PagesMirrorRightToLeft) {
    norvane::test::TempDir dir;
    struct Place {
        std::string control;
        int x, y, w, h;
    };
    auto places = [](const std::string& text) {
        static const std::regex line(R"(^(\S+) (\S*) (-?\d+),(-?\d+) (\d+)x(\d+)$)");
        std::vector<Place> out;
        std::istringstream lines(text);
        std::smatch m;
        for (std::string l; std::getline(lines, l);)
            if (std::regex_match(l, m, line))
                out.push_back({m[1].str() + " " + m[2].str(), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])});
        return out;
    };
    const std::string leftText = PageGeometry("", "", dir.File("ltr.png")),
                      rightText = PageGeometry("", "-reverse", dir.File("rtl.png"));
    const std::vector<Place> left = places(leftText), right = places(rightText);
    ASSERT_GT(left.size(), 20u) << leftText;
    ASSERT_EQ(right.size(), left.size()) << rightText;
    const int width = 640;
    for (size_t i = 0; i < left.size(); ++i) {
        SCOPED_TRACE(left[i].control);
        EXPECT_EQ(right[i].control, left[i].control);
        EXPECT_EQ(right[i].y, left[i].y);
        EXPECT_EQ(right[i].w, left[i].w);
        EXPECT_EQ(right[i].h, left[i].h);
        EXPECT_EQ(right[i].x, width - left[i].x - left[i].w) << "left to right at " << left[i].x;
    }
}
