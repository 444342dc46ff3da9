/*
 * Keeps a picture as rows of 32-bit pixels, top row first, and converts it to and from BMP bytes.
 * Reading accepts 24 or 32 bits in either row order, while writing produces 24-bit files stored
 * bottom row first. The form-data property wraps the same two conversions, adding a length in
 * front when saving and dropping it when loading.
 */
#include "Graphics.h"

#include "FormData.h"

namespace norvane {

namespace {
// Little-endian. The unsigned casts stop bytes from 0x80 up being sign-extended into the rest. The
// caller must ensure that at + 3 is inside b.
uint32_t Get32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t Get16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
void Put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& b, uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
}  // namespace

// Negative sizes count as 0, and the old pixels are not kept: all become 0.
void TBitmap::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

void TBitmap::Assign(const TPersistent* source) {
    if (auto* bmp = dynamic_cast<const TBitmap*>(source)) {
        width_ = bmp->width_;
        height_ = bmp->height_;
        pixels_ = bmp->pixels_;
        return;
    }
    if (!source) {
        SetSize(0, 0);
        return;
    }
    TPersistent::Assign(source);
}

bool TBitmap::LoadFromBMP(const std::string& b) {
    // The headers take 54 bytes, so the fixed-offset reads below stay inside b.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    uint32_t offset = Get32(b, 10);
    int32_t w = static_cast<int32_t>(Get32(b, 18));
    int32_t h = static_cast<int32_t>(Get32(b, 22));
    uint16_t bpp = Get16(b, 28);
    uint32_t compression = Get32(b, 30);
    if ((bpp != 24 && bpp != 32) || compression != 0 || w <= 0 || h == 0 || w > 16384 || std::abs(h) > 16384) return false;
    bool bottomUp = h > 0;
    int height = std::abs(h);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15, so 16.
    size_t stride = ((static_cast<size_t>(w) * bpp / 8) + 3) & ~size_t{3};
    // Every refusal comes before SetSize, so a failed load leaves the current picture as it was.
    if (offset + stride * height > b.size()) return false;
    SetSize(w, height);
    for (int y = 0; y < height; ++y) {
        size_t row = offset + stride * (bottomUp ? height - 1 - y : y);
        for (int x = 0; x < w; ++x) {
            size_t p = row + static_cast<size_t>(x) * (bpp / 8);
            uint32_t blue = static_cast<uint8_t>(b[p]), green = static_cast<uint8_t>(b[p + 1]), red = static_cast<uint8_t>(b[p + 2]);
            // File bytes 10 20 30 (hex) become 0x00102030; a fourth byte at 32 bits is ignored.
            SetPixel(x, y, red | green << 8 | blue << 16);
        }
    }
    return true;
}

std::string TBitmap::SaveToBMP() const {
    size_t stride = (static_cast<size_t>(width_) * 3 + 3) & ~size_t{3};
    std::string b = "BM";
    Put32(b, static_cast<uint32_t>(54 + stride * height_));
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, static_cast<uint32_t>(width_));
    Put32(b, static_cast<uint32_t>(height_));
    Put16(b, 1);
    Put16(b, 24);
    // These 24 bytes complete the 54-byte header; the first four mean no compression.
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    // The height was written positive, which means the last row comes first.
    for (int y = height_ - 1; y >= 0; --y) {
        size_t start = b.size();
        for (int x = 0; x < width_; ++x) {
            uint32_t c = Pixel(x, y);
            b += static_cast<char>((c >> 16) & 0xFF);
            b += static_cast<char>((c >> 8) & 0xFF);
            b += static_cast<char>(c & 0xFF);
        }
        b.append(stride - (b.size() - start), '\0');
    }
    return b;
}

std::string TBitmap::Data() const {
    // SetData turns this empty text back into a 0 by 0 picture.
    if (Empty()) return {};
    std::string bmp = SaveToBMP();
    std::string out;
    Put32(out, static_cast<uint32_t>(bmp.size()));
    return out + bmp;
}

void TBitmap::SetData(const std::string& data) {
    if (data.size() < 4) {
        SetSize(0, 0);
        return;
    }
    if (!LoadFromBMP(data.substr(4))) throw EConvertError("Bitmap image is not valid");
}

const TClassInfo* TBitmap::GetClassInfo() const {
    static const TClassInfo info = TClassInfo::Define<TBitmap>("TBitmap", nullptr, [](auto& p) {
        p.Binary("Data", &TBitmap::Data, &TBitmap::SetData);
    });
    return &info;
}

}  // namespace norvane
