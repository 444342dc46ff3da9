#pragma once
// Building a section's page: the layout cursor, the two placement operations through which
// entries put their controls on a page, and the sub-panel that hosts a linked section.

#include <functional>
#include <memory>
#include <string>

#include "norvane/model/INIDecl.h"
#include "norvane/platform/ui/Controls.h"
#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

class TForm;
class TPopupMenu;

// A command at the end of a context menu made by the library (owner owns the item).
void AddMenuCommand(TPopupMenu* menu, const std::string& caption, TNotifyEvent onClick);

// The layout cursor of a group build. All lengths are pixels.
class TCreateInfo {
public:
    // A fresh cursor with the design's constants; its metrics are measured on first need
    // (measuring needs the user interface, which a program that only stores may not have).
    TCreateInfo() = default;
    // A cursor copied from the root's template: everything but CaptionStyle and
    // CaptionLabel.
    explicit TCreateInfo(const TCreateInfo* templ);

    std::string Caption;
    TCaptionStyle CaptionStyle = csLeft;
    int32_t Left = 0, Top = 0;
    int32_t ColumnWidth = 0, ColumnHeight = 0;
    // Less than 1: the column width / the control's own height.
    int32_t Width = 0, Height = 0;
    int32_t RowHeight = 0;
    bool Calculated = false, ReadOnly = false;
    // csUp: the control goes below its caption; csLeft: right-aligned beside it.
    bool LabelAbove = false;
    int32_t Columns = 1, Column = 0, Row = 0;
    int32_t CharWidth = 0, LineHeight = 0;
    int32_t HorzDistance = 3, VertDistance = 1, HorzBorder = 2, VertBorder = 3;
    int32_t Distance = 2;
    bool RowWise = false;
    TLabel* CaptionLabel = nullptr;

    void StartColumns();
    void StartRows();
    bool NextColumn();
    bool NextRow();
    void SaveState();
    void RestoreState();

    // Text measured in the metrics' font.
    int32_t TextWidth(const std::string& text) const;
    int32_t TextHeight(const std::string& text) const;
    const TFont& MetricsFont() const;
    // Measures CharWidth and LineHeight with the default font when nothing measured them.
    void EnsureMetrics();
    // CharWidth and LineHeight from the form's font, the design's distances, and the
    // root's Distance.
    void InitMetrics(const TForm* form, int32_t distance);

private:
    void TakeMetrics(const TFont& font);

    struct Saved {
        std::string caption;
        int32_t left = 0, top = 0, width = 0, height = 0, rowHeight = 0, column = 0, row = 0;
    } saved_;
    // Shared between a template and its copies: the font is never changed after
    // InitMetrics, and each InitMetrics makes a new one.
    mutable std::shared_ptr<TCanvas> canvas_;
    TCanvas& MeasuringCanvas() const;
};

// Makes a control owned by the given component.
using TControlFactory = std::function<TControl*(TComponent* owner)>;

// Creates a caption label (unless the caption style is csWithout) and a control, and places
// both at the cursor; the cursor does not move (the entry moves it afterwards).
TControl* CreateCaptionedControl(TComponent* owner, const TControlFactory& make, TWinControl* parent, TCreateInfo& info);
// A control without caption at the cursor; no column overflow test.
TControl* CreatePlainControl(TComponent* owner, const TControlFactory& make, TWinControl* parent, TCreateInfo& info);

template <class C>
C* CreateCaptionedControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    return static_cast<C*>(CreateCaptionedControl(owner, [](TComponent* o) -> TControl* { return new C(o); }, parent, info));
}
template <class C>
C* CreatePlainControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    return static_cast<C*>(CreatePlainControl(owner, [](TComponent* o) -> TControl* { return new C(o); }, parent, info));
}

// The host of a linked section's page inside its parent section's page.
class TCfgSubPanel : public TPanel {
public:
    explicit TCfgSubPanel(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

// After a group was built into area: when a vertical bar shows, the children that reach
// under it are made narrower by its breadth, and their own children fitted inside them.
void FitScrollBar(TWinControl* area);

}  // namespace norvane
