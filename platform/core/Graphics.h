#pragma once
// Pictures without a screen: a bitmap is a grid of pixels, 0x00BBGGRR like the colours.

#include <cstdint>
#include <string>
#include <vector>

#include "Classes.h"

namespace norvane {

// An image of pixels, read from and written as BMP data.
class TBitmap : public TPersistent {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    bool Empty() const { return width_ == 0 || height_ == 0; }
    uint32_t Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void SetPixel(int x, int y, uint32_t color) { pixels_[static_cast<size_t>(y) * width_ + x] = color; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }

    void Assign(const TPersistent* source) override;
    // A Windows bitmap file (24 or 32 bits, uncompressed); false when it is none.
    bool LoadFromBMP(const std::string& bytes);
    std::string SaveToBMP() const;

    // Form data: the bitmap file behind a four-byte length, as the platform stored it.
    std::string Data() const;
    void SetData(const std::string& data);
    const TClassInfo* GetClassInfo() const override;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace norvane
