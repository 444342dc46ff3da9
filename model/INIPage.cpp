/*
 * Places the controls of a settings page one after another. A cursor object carries the position,
 * the sizes and the font metrics, and the placing functions build a control through a factory and
 * set its bounds at that cursor. The caller then advances with NextRow or NextColumn, so placing
 * and moving stay separate, except that a full column makes the captioned placement step on by
 * itself. Copies of a cursor share one measuring canvas. After a group is complete, FitScrollBar
 * narrows whatever a vertical bar would cover.
 */
#include "norvane/model/INIPage.h"

#include "norvane/platform/ui/Menus.h"

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/panels/PnlGroup.h"

namespace norvane {

// --- the cursor --------------------------------------------------------------------------

TCreateInfo::TCreateInfo(const TCreateInfo* templ) {
    if (!templ) {
        EnsureMetrics();
        return;
    }
    *this = *templ;
    // The copy shares the template's canvas, so this measures only when the template had none.
    EnsureMetrics();
    CaptionStyle = csLeft;
    CaptionLabel = nullptr;
}

// Fills a new canvas and then swaps it in, so cursors copied earlier go on measuring in their own
// font. If "Wg" is 18 pixels wide and 13 high, CharWidth becomes 18 / 2 + 4 = 13 and LineHeight
// 17.
void TCreateInfo::TakeMetrics(const TFont& font) {
    auto canvas = std::make_shared<TCanvas>();
    canvas->Font().Assign(&font);
    canvas_ = std::move(canvas);
    CharWidth = canvas_->TextWidth("Wg") / 2 + 4;
    LineHeight = canvas_->TextHeight("Wg") + 4;
}

void TCreateInfo::InitMetrics(const TForm* form, int32_t distance) {
    TakeMetrics(form->Font());
    HorzDistance = 3;
    VertDistance = 1;
    HorzBorder = 2;
    VertBorder = 3;
    Distance = distance;
}

void TCreateInfo::EnsureMetrics() {
    if (!canvas_) TakeMetrics(TFont());
}

TCanvas& TCreateInfo::MeasuringCanvas() const {
    if (!canvas_) canvas_ = std::make_shared<TCanvas>();
    return *canvas_;
}

const TFont& TCreateInfo::MetricsFont() const { return MeasuringCanvas().Font(); }
int32_t TCreateInfo::TextWidth(const std::string& text) const { return MeasuringCanvas().TextWidth(text); }
int32_t TCreateInfo::TextHeight(const std::string& text) const { return MeasuringCanvas().TextHeight(text); }

void TCreateInfo::StartColumns() {
    Column = 0;
    Left = HorzBorder + HorzDistance;
}

void TCreateInfo::StartRows() {
    Row = 0;
    Top = VertBorder + VertDistance;
}

// Column counts from 0: with Columns = 2 the step succeeds once and then answers false, leaving
// the cursor where it is. Top is not reset, so a caller that wants the top of the new column calls
// StartRows as well.
bool TCreateInfo::NextColumn() {
    if (Column >= Columns - 1) return false;
    Left += ColumnWidth + HorzDistance;
    ++Column;
    return true;
}

bool TCreateInfo::NextRow() {
    // The taller of the last control and the row decides the step. Height 21, RowHeight 30 and
    // Distance 2 move Top by 32; when both heights are 0 no row is used up and the answer is
    // false.
    int32_t h = std::max(Height, RowHeight);
    if (h > 0) {
        Top += h + Distance;
        ++Row;
    }
    RowHeight = 0;
    return h > 0;
}

// There is one slot only, so a second save replaces the first and saves cannot be nested.
void TCreateInfo::SaveState() { saved_ = {Caption, Left, Top, Width, Height, RowHeight, Column, Row}; }

void TCreateInfo::RestoreState() {
    Caption = saved_.caption;
    Left = saved_.left;
    Top = saved_.top;
    Width = saved_.width;
    Height = saved_.height;
    RowHeight = saved_.rowHeight;
    Column = saved_.column;
    Row = saved_.row;
}

// --- placing controls --------------------------------------------------------------------

TControl* CreateCaptionedControl(TComponent* owner, const TControlFactory& make, TWinControl* parent, TCreateInfo& info) {
    TBuildInto into(parent);
    TCaptionStyle style = info.CaptionStyle;
    // No room beside the control: the caption goes above. A control as wide as the column
    // because no width was asked for has no room either; beside it, it would cover its
    // caption.
    if ((info.Width >= info.ColumnWidth || (info.Width < 1 && info.LabelAbove)) && style == csLeft) style = csUp;
    TLabel* label = nullptr;
    int32_t labelOffset = 0;
    bool noRoomBeside = false;
    if (style != csWithout) {
        // Placed in its parent first, so that it is measured in the parent's font.
        label = new TLabel(owner);
        label->SetParent(parent);
        label->SetCaption(info.Caption);
        // A caption so wide that beside it the control would shrink to nothing (or less)
        // goes above it, as for a control that asks for no width.
        if (style == csLeft && info.LabelAbove && info.Width >= 1 &&
            info.ColumnWidth - label->Width() - info.HorzDistance < std::min(info.Width, 3 * std::max(1, info.CharWidth))) {
            // In a 200 pixel column with HorzDistance 3, a 170 pixel caption leaves 27. For Width
            // 100 and CharWidth 13 the least acceptable is min(100, 39) = 39, so the caption moves
            // up; a 150 pixel caption leaves 47 and stays beside.
            style = csUp;
            noRoomBeside = true;
        }
        if (style == csUp && info.LabelAbove) labelOffset = label->Height() + 1;
    }
    // Made before the overflow test, which needs the real height, also when info.Height leaves it
    // to the control.
    TControl* control = make(owner);
    if (info.Height > 0) control->SetHeight(info.Height);

    // A column that is full sends the control to the top of the next one.
    if (info.Top + labelOffset + control->Height() + info.Distance > info.VertBorder + info.VertDistance + info.ColumnHeight &&
        !info.RowWise && info.NextColumn())
        info.StartRows();

    // The label gets its position only now, because the overflow step may have changed Left and
    // Top.
    if (label) {
        label->SetBounds(info.Left, info.Top, label->Width(), label->Height());
        if (info.Calculated) label->Font().SetColor(clGrayText);
        label->BringToFront();
        if (auto* win = dynamic_cast<TWinControl*>(control)) label->SetFocusControl(win);
    }

    control->SetParent(parent);
    control->SetShowHint(true);
    int32_t left = info.Left, width = info.Width >= 1 ? info.Width : info.ColumnWidth;
    if (info.CaptionStyle == csLeft && !noRoomBeside && info.Width >= 1 && info.LabelAbove) {
        // Beside its caption, right-aligned in the column.
        if (info.ColumnWidth > info.Width) {
            int32_t labelWidth = label ? label->Width() : 0;
            // Written back to the cursor, so the caller sees the narrowed width. ColumnWidth 200,
            // a 90 pixel label and Width 150 give 107, and the control starts 93 pixels into the
            // column, just past label and distance.
            info.Width = std::min(info.ColumnWidth - labelWidth - info.HorzDistance, info.Width);
        }
        width = info.Width;
        left = info.Left + info.ColumnWidth - info.Width;
    }
    control->SetBounds(left, info.Top + labelOffset, width, control->Height());
    control->SetEnabled(!(info.Calculated || info.ReadOnly));
    if (style == csLeft && label)
        label->SetBounds(label->Left(), info.Top + (control->Height() - label->Height()) / 2, label->Width(), label->Height());
    info.CaptionLabel = label;
    return control;
}

// Unlike the captioned placement, a Width below 1 means the control's own width, not the column's.
// CaptionLabel and the enabled state are left alone.
TControl* CreatePlainControl(TComponent* owner, const TControlFactory& make, TWinControl* parent, TCreateInfo& info) {
    TControl* control = make(owner);
    control->SetParent(parent);
    int32_t width = info.Width < 1 ? control->Width() : info.Width;
    int32_t height = info.Height < 1 ? control->Height() : info.Height;
    control->SetBounds(info.Left, info.Top, width, height);
    return control;
}

// --- the sub-panel -----------------------------------------------------------------------

TCfgSubPanel::TCfgSubPanel(TComponent* owner) : TPanel(owner) {
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    SetBorderWidth(0);
    SetCaption("");
}

const TClassInfo& TCfgSubPanel::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TCfgSubPanel>("TCfgSubPanel", &TPanel::ClassInfo(), [](auto&) {});
    return info;
}

void FitScrollBar(TWinControl* area) {
    auto* box = dynamic_cast<TScrollBox*>(area);
    if (!box || !box->VertScrollBarVisible()) return;
    const int32_t bar = SystemScrollBarWidth();
    for (int32_t i = 0; i < area->ControlCount(); ++i) {
        TControl* c = area->Controls(i);
        // In an area 300 wide with a bar of 17, a control ending at 290 passes the limit of 283
        // and loses the full 17 pixels, not just the 7 that overlap, so right edges that were in
        // line stay in line.
        if (!c->Visible() || c->Left() + c->Width() <= area->Width() - bar) continue;
        c->SetWidth(c->Width() - bar);
        if (auto* win = dynamic_cast<TWinControl*>(c)) FitChildrenToWidth(win, 5, true);
    }
}

void AddMenuCommand(TPopupMenu* menu, const std::string& caption, TNotifyEvent onClick) {
    auto* item = new TMenuItem(menu);
    item->SetCaption(caption);
    item->SetOnClick(std::move(onClick));
    menu->Items()->Add(item);
}

}  // namespace norvane
