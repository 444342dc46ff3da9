#pragma once
// Fonts, colours, canvases and text drawing on the screen.

#include <memory>
#include <string>
#include <vector>

#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/core/Graphics.h"
#include "norvane/platform/ui/UITypes.h"

class QPainter;
class QPaintDevice;

namespace norvane {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// A font: family, size (points or pixels), styles and colour; it tells of changes.
class TFont : public TPersistent {
public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // Negative: character height in pixels; positive: cell height.
    int32_t Height() const { return height_; }
    void SetHeight(int32_t height);
    // Points at 96 pixels per inch.
    int32_t Size() const;
    void SetSize(int32_t points);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent h) { onChange_ = std::move(h); }

    void Assign(const TPersistent* source) override;
    const TClassInfo* GetClassInfo() const override;
    bool SameAs(const TFont& other) const {
        return name_ == other.name_ && height_ == other.height_ && color_ == other.color_ && style_ == other.style_;
    }

private:
    void Changed();
    std::string name_ = "MS Sans Serif";
    int32_t height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_;
    TNotifyEvent onChange_;
};

// The colour a TColor stands for, as 0x00BBGGRR; system colours come from the palette.
uint32_t ColorToRGB(TColor color);

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psDash, psDot, psClear };

// Flags of DrawText.
enum : uint32_t {
    DT_TOP = 0, DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8, DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};

// Drawing on a control or a bitmap. Outside painting (no device) it still measures.
class TCanvas : public TObject {
public:
    TCanvas();
    ~TCanvas() override;

    TFont& Font() { return font_; }
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor c) { brushColor_ = c; brushStyle_ = bsSolid; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(TBrushStyle s) { brushStyle_ = s; }
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor c) { penColor_ = c; }
    int32_t PenWidth() const { return penWidth_; }
    void SetPenWidth(int32_t w) { penWidth_ = std::max(1, w); }
    TPenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(TPenStyle s) { penStyle_ = s; }

    int32_t TextWidth(const std::string& text);
    int32_t TextHeight(const std::string& text);
    // The font's average character width.
    int32_t AverageCharWidth();
    // Text at (x, y); with a solid brush the text's cell is filled first.
    void TextOut(int32_t x, int32_t y, const std::string& text);
    // The bitmap as it is, its top left at (x, y).
    void Draw(int32_t x, int32_t y, const TBitmap* bitmap);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void Rectangle(const TRect& r);
    void Polygon(const std::vector<TPoint>& points);
    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    // The platform's text drawing. With DT_CALCRECT nothing is drawn: r becomes the extent
    // of the text, anchored at its top left. Returns the text's height.
    int32_t DrawText(const std::string& text, TRect& r, uint32_t flags);

    // For the widgets: paint on this painter for the time of one paint event.
    void BeginPaint(QPainter* painter);
    void EndPaint();
    QPainter* Painter() const { return painter_; }

private:
    void ApplyPen();
    void ApplyBrush();
    TFont font_;
    TColor brushColor_ = clWhite, penColor_ = clBlack;
    TBrushStyle brushStyle_ = bsSolid;
    TPenStyle penStyle_ = psSolid;
    int32_t penWidth_ = 1;
    TPoint penPos_;
    QPainter* painter_ = nullptr;
};

}  // namespace norvane
