#include "panels/PnlGroup.h"

#include "panels/MisPanel.h"
#include "platform/core/FormData.h"

namespace norvane {

TPanelGroup::TPanelGroup(TComponent* owner) : TPanel(owner) {
    // The parts are aligned together once they all exist, in their order.
    DisableAlign();
    SetCaption("");
    SetBevelOuter(bvNone);
    SetBevelInner(bvLowered);
    titleBox_ = new TPaintTextBox(this);
    titleBox_->SetParent(this);
    titleBox_->SetAlign(alTop);
    titleBox_->SetShadow(0);
    titleBox_->SetShadowColor(clWhite);
    titleBox_->SetParentFont(true);
    titleBox_->Font().SetColor(clWindowText);
    titleBox_->Font().SetStyle(TFontStyles{fsBold});
    titleBox_->SetHeight(18);
    titleBox_->SetXBorder(5);
    titleLine_ = new TBevel(this);
    titleLine_->SetParent(this);
    titleLine_->SetAlign(alTop);
    titleLine_->SetHeight(3);
    titleLine_->SetShape(bsTopLine);
    titleLine_->SetStyle(bsLowered);
    scrollArea_ = new TScrollBox(this);
    scrollArea_->SetParent(this);
    scrollArea_->SetAlign(alClient);
    scrollArea_->SetBorderStyle(bsNone);
    scrollArea_->SetVertScrollBarIncrement(16);
    scrollArea_->SetHorzScrollBarIncrement(scrollArea_->Width());
    scrollArea_->SetHorzScrollBarHidden(true);
    EnableAlign();
}

const TClassInfo& TPanelGroup::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TPanelGroup>("TPanelGroup", &TPanel::ClassInfo(), [](auto& p) {
        p.String("TitleContext", &TPanelGroup::TitleContext, &TPanelGroup::SetTitleContext);
    });
    return info;
}

const TClassInfo& TPanelGroupCascade::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TPanelGroupCascade>("TPanelGroupCascade", &TPageControl::ClassInfo(), [](auto&) {});
    return info;
}

void PlaceGroupTitle(TPanelGroup* group, bool atTop) {
    group->TitleBox()->SetAlign(atTop ? alTop : alBottom);
    group->TitleLine()->SetAlign(atTop ? alTop : alBottom);
}

void PlaceCascadeTabs(TWinControl* control, bool atTop) {
    if (auto* tabs = dynamic_cast<TTabControl*>(control)) tabs->SetTabPosition(atTop ? tpTop : tpBottom);
}

void FitChildrenToWidth(TWinControl* control, int32_t margin, bool shrink) {
    for (int32_t i = 0; i < control->ControlCount(); ++i) {
        TControl* c = control->Controls(i);
        if (!c->Visible()) continue;
        if (c->Left() + c->Width() > control->Width()) {
            if (shrink) c->SetWidth(control->Width() - c->Left() - margin);
            else c->SetLeft(control->Width() - c->Width() - margin);
        }
        if (auto* win = dynamic_cast<TWinControl*>(c)) FitChildrenToWidth(win, margin, shrink);
    }
}

void RegisterGroupPanelClasses() {
    RegisterPanelClasses();
    RegisterComponentClass<TPaintTextBox>();
    RegisterComponentClass<TPanelGroup>();
    RegisterComponentClass<TPanelGroupCascade>();
}

}  // namespace norvane
