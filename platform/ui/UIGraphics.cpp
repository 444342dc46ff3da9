/*
 * Turns the library's fonts and colours into Qt's and draws with them on a canvas. The canvas
 * keeps its pen, brush and font as plain values and puts them on a QPainter lent to it between
 * BeginPaint and EndPaint. Colours pass through ColorToRGB, which looks system colours up in the
 * current palette, and fonts through ToQFont, with their metrics cached by MetricsOf. Measuring
 * text needs no painter; without one the drawing calls leave no picture.
 */
#include "norvane/platform/ui/UIGraphics.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/QtBridge.h"

namespace norvane {

// --- TFont -------------------------------------------------------------------------------

void TFont::Changed() {
    if (onChange_) onChange_(this);
}
void TFont::SetName(const std::string& name) {
    // Setting the value the font already has tells nobody, so the handler is not run for nothing;
    // the other setters do the same.
    if (name == name_) return;
    name_ = name;
    Changed();
}
void TFont::SetHeight(int32_t height) {
    if (height == height_) return;
    height_ = height;
    Changed();
}
int32_t TFont::Size() const {
    // Rounded, as the platform's MulDiv rounds: -9 pixels are 7 points, not 6.
    int32_t v = -height_ * 72;
    // Division cuts toward zero, so half the divisor is added on the side of v's sign: a height of
    // -11 gives 792, and 840 / 96 is 8 points. A positive height gives a negative size.
    return (v >= 0 ? v + 48 : v - 48) / 96;
}
// The inverse of Size, with half of 72 added to round: 8 points give -804 / 72, which is a height
// of -11.
void TFont::SetSize(int32_t points) { SetHeight(-(points * 96 + 36) / 72); }
void TFont::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}
void TFont::SetStyle(TFontStyles style) {
    if (style == style_) return;
    style_ = style;
    Changed();
}

void TFont::Assign(const TPersistent* source) {
    if (auto* f = dynamic_cast<const TFont*>(source)) {
        // The fields are copied directly rather than through the setters, so the handler runs once
        // for the whole font and not once for each difference. The handler itself is not copied.
        name_ = f->name_;
        height_ = f->height_;
        color_ = f->color_;
        style_ = f->style_;
        Changed();
        return;
    }
    TPersistent::Assign(source);
}

const TClassInfo* TFont::GetClassInfo() const {
    static const TClassInfo info = TClassInfo::Define<TFont>("TFont", nullptr, [](auto& p) {
        p.Color("Color", &TFont::Color, &TFont::SetColor, clWindowText);
        p.Integer("Height", &TFont::Height, &TFont::SetHeight, -11);
        p.String("Name", &TFont::Name, &TFont::SetName, std::string("MS Sans Serif"));
        p.Set("Style", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}, &TFont::Style, &TFont::SetStyle, 0);
    });
    return &info;
}

QFont ToQFont(const TFont& font) { return ToQFont(font, InstalledFamily(font.Name())); }

QFont ToQFont(const TFont& font, const QString& family) {
    // Starting from the application's font keeps its settings for whatever is not set below, such
    // as the size when the height is 0.
    QFont q = QApplication::font();
    q.setFamily(family);
    // A negative height is the pixel size itself (-11: 11). A positive one is cut to four fifths
    // (15: 12) and held at 1 or more, as Qt does not accept a pixel size of 0.
    if (font.Height() < 0) q.setPixelSize(-font.Height());
    else if (font.Height() > 0) q.setPixelSize(std::max(1, font.Height() * 4 / 5));
    TFontStyles s = font.Style();
    q.setBold(s.Contains(fsBold));
    q.setItalic(s.Contains(fsItalic));
    q.setUnderline(s.Contains(fsUnderline));
    q.setStrikeOut(s.Contains(fsStrikeOut));
    return q;
}

// --- colours -----------------------------------------------------------------------------

QColor ToQColor(TColor color) {
    // The packed value has red in its lowest byte and blue in its third: 0x0000FF is pure red.
    uint32_t rgb = ColorToRGB(color);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

namespace {
// A blend of two colours: weight of the first, the rest of the second.
QColor Mix(const QColor& a, const QColor& b, double weight) {
    // The 0.5 rounds to the nearest value: 200 and 101 at weight 0.3 make 130.7, which becomes
    // 131.
    auto part = [weight](int x, int y) { return static_cast<int>(x * weight + y * (1 - weight) + 0.5); };
    return QColor(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()));
}
}  // namespace

// The system colours as the palette's roles. Qt's palette has no window-title colours:
// an active caption is the highlight, an inactive one the highlight muted to a grey-blue
// with its text a dark grey, as a desktop shows the title of a window in the background.
uint32_t ColorToRGB(TColor color) {
    // A value that is not negative is a plain colour. One with the top bit set names a system
    // colour by its low byte: 0x8000000F is index 15, the button face.
    if (color >= 0) return static_cast<uint32_t>(color) & 0xFFFFFF;
    int index = color & 0xFF;
    // The palette is read anew at each call, so colours follow a change of the desktop's theme.
    QPalette pal = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    QColor c;
    switch (index) {
        case 0: c = pal.color(QPalette::Mid); break;                         // clScrollBar
        case 1: c = pal.color(QPalette::Window); break;                      // clBackground
        case 2: c = pal.color(QPalette::Highlight); break;                   // clActiveCaption
        case 3: c = Mix(pal.color(QPalette::Highlight), pal.color(QPalette::Mid), 0.3); break;  // clInactiveCaption
        case 4: c = pal.color(QPalette::Window); break;                      // clMenu
        case 5: c = pal.color(QPalette::Base); break;                        // clWindow
        case 6: c = pal.color(QPalette::Shadow); break;                      // clWindowFrame
        case 7: c = pal.color(QPalette::WindowText); break;                  // clMenuText
        case 8: c = pal.color(QPalette::Text); break;                        // clWindowText
        case 9: c = pal.color(QPalette::HighlightedText); break;             // clCaptionText
        case 10: case 11: c = pal.color(QPalette::Window); break;            // borders
        case 12: c = pal.color(QPalette::Dark); break;                       // clAppWorkSpace
        case 13: c = pal.color(QPalette::Highlight); break;
        case 14: c = pal.color(QPalette::HighlightedText); break;
        case 15: c = pal.color(QPalette::Button); break;                     // clBtnFace
        case 16: c = pal.color(QPalette::Dark); break;                       // clBtnShadow
        case 17: c = pal.color(QPalette::Disabled, QPalette::Text); break;   // clGrayText
        case 18: c = pal.color(QPalette::ButtonText); break;
        case 19: c = Mix(pal.color(QPalette::WindowText), pal.color(QPalette::Window), 0.7); break;  // clInactiveCaptionText
        case 20: c = pal.color(QPalette::Light); break;                      // clBtnHighlight
        case 21: c = pal.color(QPalette::Shadow); break;                     // cl3DDkShadow
        case 22: c = pal.color(QPalette::Midlight); break;                   // cl3DLight
        case 23: c = pal.color(QPalette::ToolTipText); break;
        case 24: c = pal.color(QPalette::ToolTipBase); break;
        default: c = Qt::black;
    }
    return static_cast<uint32_t>(c.red() | c.green() << 8 | c.blue() << 16);
}

// --- TCanvas -----------------------------------------------------------------------------

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

// The painter is borrowed: it must stay alive until EndPaint, which makes the drawing calls do
// nothing again.
void TCanvas::BeginPaint(QPainter* painter) { painter_ = painter; }
void TCanvas::EndPaint() { painter_ = nullptr; }

namespace {
// The metrics of the last few fonts measured: a page measures hundreds of captions in one
// or two fonts, and making metrics is far dearer than using them.
const QFontMetrics& MetricsOf(const TFont& font) {
    // Name, height and style make the key; the font's colour is left out because it does not
    // change any measure.
    struct Entry {
        std::string name;
        int32_t height;
        uint64_t style;
        QFontMetrics metrics;
    };
    // The reference returned points into this vector. A later call that adds a font may move or
    // drop entries, so use the metrics before measuring with another font and do not keep them.
    static std::vector<Entry> cache;
    for (const Entry& e : cache)
        if (e.height == font.Height() && e.style == font.Style().Bits() && e.name == font.Name()) return e.metrics;
    // At eight entries the one made first goes; a hit does not move an entry back.
    if (cache.size() >= 8) cache.erase(cache.begin());
    cache.push_back(Entry{font.Name(), font.Height(), font.Style().Bits(), QFontMetrics(ToQFont(font))});
    return cache.back().metrics;
}
}  // namespace

// The text is measured as it stands, with any "&" counted, whereas DrawText leaves accelerator
// marks out unless DT_NOPREFIX is given.
int32_t TCanvas::TextWidth(const std::string& text) { return MetricsOf(font_).horizontalAdvance(QString::fromStdString(text)); }

// The height of one line of the font, whatever the text: line breaks in it do not count.
int32_t TCanvas::TextHeight(const std::string& /*text*/) { return MetricsOf(font_).height(); }

int32_t TCanvas::AverageCharWidth() { return MetricsOf(font_).averageCharWidth(); }

// Called right before a shape is drawn, because TextOut and FrameRect set a pen of their own on
// the same painter.
void TCanvas::ApplyPen() {
    if (!painter_) return;
    if (penStyle_ == psClear) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(penColor_));
    pen.setWidth(penWidth_);
    pen.setStyle(penStyle_ == psDash ? Qt::DashLine : penStyle_ == psDot ? Qt::DotLine : Qt::SolidLine);
    painter_->setPen(pen);
}

void TCanvas::ApplyBrush() {
    if (!painter_) return;
    // Any style other than bsClear fills with the plain brush colour.
    if (brushStyle_ == bsClear) painter_->setBrush(Qt::NoBrush);
    else painter_->setBrush(ToQColor(brushColor_));
}

void TCanvas::Draw(int32_t x, int32_t y, const TBitmap* bitmap) {
    if (!painter_ || !bitmap || bitmap->Empty()) return;
    // The format has no transparency, so the bitmap covers what is under it completely.
    QImage image(bitmap->Width(), bitmap->Height(), QImage::Format_RGB32);
    for (int row = 0; row < bitmap->Height(); ++row)
        for (int col = 0; col < bitmap->Width(); ++col) {
            uint32_t c = bitmap->Pixel(col, row);
            // The bitmap's pixels have red in the low byte, while a QImage wants it in the third,
            // hence the copy pixel by pixel.
            image.setPixel(col, row, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    painter_->drawImage(x, y, image);
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    if (!painter_) return;
    QFont f = ToQFont(font_);
    const QFontMetrics& fm = MetricsOf(font_);
    QString s = QString::fromStdString(text);
    if (brushStyle_ == bsSolid)
        painter_->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(brushColor_));
    painter_->setFont(f);
    painter_->setPen(ToQColor(font_.Color()));
    // x and y are the top left corner of the text, but Qt places text by its baseline, so the
    // ascent is added.
    painter_->drawText(x, y + fm.ascent(), s);
}

void TCanvas::FillRect(const TRect& r) {
    if (painter_ && brushStyle_ == bsSolid) painter_->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(brushColor_));
}

// The frame takes the brush's colour, not the pen's, and is one pixel wide.
void TCanvas::FrameRect(const TRect& r) {
    if (!painter_) return;
    painter_->setPen(ToQColor(brushColor_));
    painter_->setBrush(Qt::NoBrush);
    // Qt's outline reaches one pixel past the rectangle's width and height, so one is taken off: a
    // width of 10 is passed as 9 and covers 10 pixels.
    painter_->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TCanvas::Rectangle(const TRect& r) {
    if (!painter_) return;
    ApplyPen();
    ApplyBrush();
    painter_->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    if (!painter_) return;
    ApplyPen();
    ApplyBrush();
    QPolygon poly;
    for (const TPoint& p : points) poly << QPoint(p.X, p.Y);
    // Qt joins the last point to the first, so callers need not repeat it.
    painter_->drawPolygon(poly);
}

void TCanvas::MoveTo(int32_t x, int32_t y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int32_t x, int32_t y) {
    if (painter_) {
        ApplyPen();
        painter_->drawLine(penPos_.X, penPos_.Y, x, y);
    }
    // The position moves even without a painter, so the next LineTo goes on from the right point.
    penPos_ = {x, y};
}

// Measures or draws text in r and returns its height. With DT_CALCRECT nothing is drawn and r's
// right and bottom are set to the extent; otherwise r is left as it was.
int32_t TCanvas::DrawText(const std::string& text, TRect& r, uint32_t flags) {
    const QFontMetrics& fm = MetricsOf(font_);
    QString s = QString::fromStdString(text);
    if (!(flags & DT_NOPREFIX)) {
        // "&x" underlines x on the platform; "&&" is an ampersand.
        s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        // The pairs were set aside as \x01 so that they outlive this removal: "A && &B" ends as "A
        // & B".
        s.remove(QLatin1Char('&'));
        s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    int qflags = 0;
    if (flags & DT_SINGLELINE) qflags |= Qt::TextSingleLine;
    else if (flags & DT_WORDBREAK) qflags |= Qt::TextWordWrap;
    if (flags & DT_EXPANDTABS) qflags |= Qt::TextExpandTabs;
    // Right to left, text set at the left of its box goes to the right, as in Qt's widgets.
    const bool mirrored = painter_ && painter_->device() && painter_->device()->devType() == QInternal::Widget &&
                          static_cast<QWidget*>(painter_->device())->layoutDirection() == Qt::RightToLeft;
    const bool right = (flags & DT_RIGHT) != 0;
    // AlignAbsolute keeps Qt from mirroring a second time. In a right to left widget the two sides
    // swap: plain text goes right, DT_RIGHT text goes left, and centred text stays.
    qflags |= Qt::AlignAbsolute | ((flags & DT_CENTER) ? Qt::AlignHCenter : (right != mirrored) ? Qt::AlignRight : Qt::AlignLeft);
    // The vertical flags count for a single line alone; several lines start at the top.
    if (flags & DT_SINGLELINE) qflags |= (flags & DT_VCENTER) ? Qt::AlignVCenter : (flags & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    else qflags |= Qt::AlignTop;
    QRect box(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
    if (flags & DT_CALCRECT) {
        // The extent of the text: its lines as wide as their advance (what TextWidth says),
        // or broken at the width given.
        int width = 0, height = 0;
        if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE)) {
            // The great height keeps the box from limiting the lines, so the width alone decides
            // where they break.
            QRect need = fm.boundingRect(QRect(r.Left, r.Top, std::max(1, r.Width()), 100000), qflags, s);
            width = need.width();
            height = need.height();
        } else {
            // Without wrapping, line breaks in the text still count: "a\nb" in a font 13 high is
            // 26 high. DT_SINGLELINE takes it all as one line.
            const QStringList lines = (flags & DT_SINGLELINE) ? QStringList{s} : s.split(QLatin1Char('\n'));
            for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
            height = static_cast<int>(lines.size()) * fm.height();
        }
        // Empty text still takes the height of one line, so a control sized by it does not
        // collapse.
        if (s.isEmpty()) width = 0, height = fm.height();
        r.Right = r.Left + width;
        r.Bottom = r.Top + height;
        return height;
    }
    if (!painter_) return fm.height();
    if (brushStyle_ == bsSolid) painter_->fillRect(box, ToQColor(brushColor_));
    // The clip, font and pen set below are undone by restore, so they do not reach what is drawn
    // next.
    painter_->save();
    if (!(flags & DT_NOCLIP)) painter_->setClipRect(box);
    painter_->setFont(ToQFont(font_));
    painter_->setPen(ToQColor(font_.Color()));
    // Text is shortened to the box for a single line only, and from s, where the accelerator marks
    // are already gone.
    QString shown = (flags & DT_END_ELLIPSIS) && (flags & DT_SINGLELINE) ? fm.elidedText(s, Qt::ElideRight, box.width()) : s;
    // Drawing needs the marks that s has lost, so it goes back to the caller's text. With
    // DT_END_ELLIPSIS s is kept and no accelerator is underlined, so an "&" left in it shows as
    // itself.
    if (!(flags & DT_NOPREFIX) && !(flags & DT_END_ELLIPSIS)) {
        // The accelerator is shown underlined; Qt reads "&x" and "&&" as the platform did.
        shown = QString::fromStdString(text);
        qflags |= Qt::TextShowMnemonic;
    }
    QRect used;
    painter_->drawText(box, qflags, shown, &used);
    painter_->restore();
    return used.height();
}

}  // namespace norvane
