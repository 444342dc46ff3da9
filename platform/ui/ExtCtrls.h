#pragma once
// More controls: bevels, paint boxes, scroll boxes, radio groups, spin edits and buttons,
// list boxes and mask edits.

#include "norvane/platform/ui/StdCtrls.h"

class QScrollArea;
class QListWidget;
class QSpinBox;

namespace norvane {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A line or frame drawn on a parent, raised or lowered.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape s) { shape_ = s; Invalidate(); }
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle s) { style_ = s; Invalidate(); }
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

// An area its OnPaint handler draws on.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    const TNotifyEvent& OnPaint() const { return onPaint_; }
    void SetOnPaint(TNotifyEvent h) { onPaint_ = std::move(h); }
    void Paint() override;

private:
    TNotifyEvent onPaint_;
};

// A scrolling area: its children lie on a canvas as large as they need (the range), and
// the scroll bars show when the box is smaller.
class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // The extent of the children, from the top left.
    TPoint Range() const;
    bool VertScrollBarVisible() const;
    bool HorzScrollBarVisible() const;
    int32_t VertScrollBarIncrement() const { return vertIncrement_; }
    void SetVertScrollBarIncrement(int32_t n);
    int32_t VertScrollBarPosition() const;
    void SetVertScrollBarPosition(int32_t pos);
    int32_t HorzScrollBarIncrement() const { return horzIncrement_; }
    void SetHorzScrollBarIncrement(int32_t n);
    // A hidden horizontal bar never shows, however wide the children are.
    bool HorzScrollBarHidden() const { return horzHidden_; }
    void SetHorzScrollBarHidden(bool v);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle s);
    // Grows or shrinks the canvas to the children's extent and shows the bars that
    // extent needs. Runs by itself whenever a child is added, removed, moved, resized,
    // shown or hidden, and when the box is resized (held back while alignment is).
    void UpdateRange();
    void AlignControls(TRect& rect) override;
    // The viewport: the box less its frame and the bars that show.
    int32_t ClientWidth() const override;
    int32_t ClientHeight() const override;
    // Scrolls so that the whole control (or as much of it as fits, its top left first)
    // is in view.
    void ScrollInView(TControl* control);
    int32_t HorzScrollBarPosition() const;
    void SetHorzScrollBarPosition(int32_t pos);

protected:
    TPoint ClientOrigin() const override { return {0, 0}; }
    QWidget* ChildHost() const override;
    void ChildGeometryChanged(TControl* child) override;

private:
    QScrollArea* Area() const;
    int32_t vertIncrement_ = 8, horzIncrement_ = 8;
    bool horzHidden_ = false;
    TFormBorderStyle borderStyle_ = bsSingle;
};

// A framed group of radio buttons, one for each line of Items; one is chosen.
class TRadioGroup : public TCustomControl {
public:
    explicit TRadioGroup(TComponent* owner = nullptr);
    ~TRadioGroup() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    TStrings* Items() const { return items_.get(); }
    int32_t ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int32_t index);
    int32_t Columns() const { return columns_; }
    void SetColumns(int32_t n);
    // Lays the buttons out again after the items changed.
    void ArrangeButtons();
    TControl* Buttons(int32_t index) const;
    void Paint() override;

protected:
    void TextChanged() override {
        ArrangeButtons();
        Invalidate();
    }

private:
    std::unique_ptr<TStringList> items_;
    std::vector<TControl*> buttons_;
    int32_t itemIndex_ = -1, columns_ = 1;
};

// An edit of a whole number with up and down buttons and bounds.
class TSpinEdit : public TEdit {
public:
    explicit TSpinEdit(TComponent* owner = nullptr);
    ~TSpinEdit() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    int32_t MinValue() const { return min_; }
    void SetMinValue(int32_t v) { min_ = v; }
    int32_t MaxValue() const { return max_; }
    void SetMaxValue(int32_t v) { max_ = v; }
    int32_t Increment() const { return increment_; }
    void SetIncrement(int32_t v) { increment_ = v; }
    // The text as a number limited to the bounds (no bounds when both are 0).
    int32_t Value() const;
    void SetValue(int32_t v);
    virtual void UpClick();
    virtual void DownClick();
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    // Right to left the arrows go to the left end, as a spin box's do.
    bool HandleEvent(void* qtEvent) override;
    // Where the up and down buttons lie inside the edit (the upper and lower half of one
    // strip at its right edge).
    TRect ButtonsRect() const;

private:
    int32_t Limit(int32_t v) const;
    void PlaceButtons();
    int32_t min_ = 0, max_ = 0, increment_ = 1;
    QWidget* buttons_ = nullptr;
};

// A pair of up and down buttons that step a value.
class TSpinButton : public TCustomControl {
public:
    explicit TSpinButton(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    const TNotifyEvent& OnUpClick() const { return onUp_; }
    void SetOnUpClick(TNotifyEvent h) { onUp_ = std::move(h); }
    const TNotifyEvent& OnDownClick() const { return onDown_; }
    void SetOnDownClick(TNotifyEvent h) { onDown_ = std::move(h); }
    // One arrow pressed, as a click on it or a screen reader's action presses it.
    void PressArrow(bool up);
    void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    void Paint() override;
    bool ClicksOnRelease() const override { return false; }

private:
    TNotifyEvent onUp_, onDown_;
};

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
using TDrawItemEvent = std::function<void(TObject* sender, int32_t index, TRect rect, bool selected)>;

// A list of lines of which one (or several) is chosen.
class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner = nullptr);
    ~TListBox() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    TStrings* Items() const { return items_.get(); }
    int32_t ItemIndex() const;
    void SetItemIndex(int32_t index);
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle s);
    int32_t ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int32_t h);
    // Owner-drawn items paint here, on the list's canvas.
    const TDrawItemEvent& OnDrawItem() const { return onDrawItem_; }
    void SetOnDrawItem(TDrawItemEvent h) { onDrawItem_ = std::move(h); }
    void DrawItem(void* painter, int32_t index, const TRect& rect, bool selected);
    bool ClicksOnRelease() const override { return false; }
    QListWidget* List() const;

private:
    std::unique_ptr<TStrings> items_;
    bool settingIndex_ = false;
    TListBoxStyle style_ = lbStandard;
    int32_t itemHeight_ = 13;
    TDrawItemEvent onDrawItem_;
};

// An edit with the platform's edit masks: "0" a digit, "9" a digit or blank, "L"/"l" a
// letter, "A"/"a" a letter or digit, "C"/"c" any character, "\" the next character as it
// is, other characters literal; ";0" at the end leaves the literals out of the text,
// ";1" (the default) keeps them; the last part names the blank character.
class TMaskEdit : public TEdit {
public:
    explicit TMaskEdit(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& mask);

private:
    std::string editMask_;
};

// The breadth of a vertical scroll bar in the desktop's style.
int32_t SystemScrollBarWidth();

// The mask in Qt's input-mask form ("" for no mask).
std::string EditMaskToQt(const std::string& mask);

void RegisterExtControlClasses();

}  // namespace norvane
