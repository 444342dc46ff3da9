#pragma once
// The titled group panels of a section page and the page control of cascaded groups.

#include "panels/Paintext.h"
#include "platform/ui/ComCtrls.h"

namespace norvane {

// A panel with a title, a thin line under it and a scrolling area for the group's
// controls, always its third child.
class TPanelGroup : public TPanel {
public:
    explicit TPanelGroup(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TPaintTextBox* TitleBox() const { return titleBox_; }
    TBevel* TitleLine() const { return titleLine_; }
    TScrollBox* ScrollArea() const { return scrollArea_; }
    std::string TitleContext() const { return titleBox_->MessageText(); }
    void SetTitleContext(const std::string& text) { titleBox_->SetMessageText(text); }

private:
    TPaintTextBox* titleBox_;
    TBevel* titleLine_;
    TScrollBox* scrollArea_;
};

class TPanelGroupCascade : public TPageControl {
public:
    explicit TPanelGroupCascade(TComponent* owner = nullptr) : TPageControl(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

// The title (and its line) at the top or the bottom of the group.
void PlaceGroupTitle(TPanelGroup* group, bool atTop);
// The tabs of a tab or page control at the top or the bottom.
void PlaceCascadeTabs(TWinControl* control, bool atTop);
// Brings every visible child that sticks out of control's width back inside, Margin
// pixels from the right edge, by shrinking it or by moving it; depth first.
void FitChildrenToWidth(TWinControl* control, int32_t margin, bool shrink);

void RegisterGroupPanelClasses();

}  // namespace norvane
