#pragma once
// The standard controls: panels, labels, edits, memos, check boxes, combo boxes, buttons,
// and the image list.

#include <memory>
#include <vector>

#include "norvane/platform/ui/Controls.h"

class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QComboBox;
class QPushButton;

namespace norvane {

// A caption as it reads (and as a screen reader says it): "&&" is an ampersand, a single
// "&" marks the accelerator and is not read.
std::string WithoutAccelerator(const std::string& caption);
// The letter or digit a caption's "&" marks ("&Name": 'N'), upper case; 0 for none ("&&" is
// an ampersand).
char AcceleratorChar(const std::string& caption);

// A container with an optional bevelled frame and a caption.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut b);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut b);
    int32_t BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int32_t w);
    // The bevels take their width from the area aligned children share.
    void AdjustClientRect(TRect& rect) const override;
    void Paint() override;

private:
    TBevelCut bevelOuter_ = bvRaised, bevelInner_ = bvNone;
    int32_t bevelWidth_ = 1;
};

// A caption drawn on its parent; its accelerator ("&Name") gives the focus to its
// FocusControl.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { transparent_ = v; Invalidate(); }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; AdjustSize(); }
    // The control that Alt and the caption's accelerator ("&Port": Alt+P) focus.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);
    // Whether "&" marks the accelerator (and is not shown); "&&" is one "&".
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool v) { showAccelChar_ = v; AdjustSize(); Invalidate(); }
    // The accelerator of the caption, upper case; 0 when it has none.
    char AccelChar() const;
    void Paint() override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void TextChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();
    uint32_t TextFlags() const;
    bool autoSize_ = true, transparent_ = false, wordWrap_ = false, showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
};

// What single-line edits and memos have in common: a text the user types.
class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* owner = nullptr) : TWinControl(owner) {}
};

// An edit of one line of text.
class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    int32_t MaxLength() const { return maxLength_; }
    void SetMaxLength(int32_t n);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    void SelectAll();
    // A greyed text shown while the edit is empty (what to type there).
    void SetPlaceholderText(const std::string& text);
    int32_t SelStart() const;
    void SetSelStart(int32_t pos);
    int32_t SelLength() const;
    std::string SelText() const;
    // Selects length characters from start (0-based).
    void Select(int32_t start, int32_t length);
    bool Modified() const;
    void SetModified(bool v);
    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent h) { onChange_ = std::move(h); }
    virtual void Change();
    bool ClicksOnRelease() const override { return false; }

protected:
    std::string GetText() const override;
    void TextChanged() override;
    bool BackgroundIsBase() const override { return true; }
    QLineEdit* LineEdit() const;

private:
    int32_t maxLength_ = 0;
    bool readOnly_ = false;
    TNotifyEvent onChange_;
};

// An edit of several lines of text.
class TMemo : public TCustomEdit {
public:
    bool WantsReturn() const override { return true; }
    explicit TMemo(TComponent* owner = nullptr);
    ~TMemo() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    TStrings* Lines() const { return lines_.get(); }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle s);
    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent h) { onChange_ = std::move(h); }
    bool ClicksOnRelease() const override { return false; }

protected:
    std::string GetText() const override;
    void TextChanged() override;

private:
    std::unique_ptr<TStrings> lines_;
    bool readOnly_ = false;
    TFormBorderStyle borderStyle_ = bsSingle;
    TNotifyEvent onChange_;
};

// A box that is checked or not, with its caption beside it.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    bool Checked() const { return State() == cbChecked; }
    void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState s);
    bool ClicksOnRelease() const override { return false; }

protected:
    std::string GetText() const override;
    void TextChanged() override;
};

// An edit with a list that drops down: a line chosen from the list or, when it is
// editable, typed.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner = nullptr);
    ~TComboBox() override;
    // A combo made with its style from the start (a descendant's own).
    TComboBox(TComponent* owner, TComboBoxStyle style);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    TStrings* Items() const { return items_.get(); }
    int32_t ItemIndex() const;
    void SetItemIndex(int32_t index);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle s);
    int32_t ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int32_t h) { itemHeight_ = h; }
    int32_t DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int32_t n);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    bool DroppedDown() const;
    void SetDroppedDown(bool v);
    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent h) { onChange_ = std::move(h); }
    virtual void Change();
    // Just before the list drops down, by the user or by SetDroppedDown: the items may
    // still change here.
    const TNotifyEvent& OnDropDown() const { return onDropDown_; }
    void SetOnDropDown(TNotifyEvent h) { onDropDown_ = std::move(h); }
    virtual void DropDown();
    bool ClicksOnRelease() const override { return false; }
    QComboBox* Combo() const;

    // Owner-drawn styles paint each item (in the list and in the box) here.
    using TDrawItemEvent = std::function<void(TObject* sender, int32_t index, TRect rect, bool selected)>;
    const TDrawItemEvent& OnDrawItem() const { return onDrawItem_; }
    void SetOnDrawItem(TDrawItemEvent h) { onDrawItem_ = std::move(h); }
    bool OwnerDrawn() const { return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable; }
    // Paints one item on the given painter through the canvas (the user interface calls it).
    void DrawItem(void* painter, int32_t index, const TRect& rect, bool selected);
    // What an item looks like: OnDrawItem's picture, or its text. The canvas is ready.
    virtual void PaintItem(int32_t index, const TRect& rect, bool selected);

protected:
    std::string GetText() const override;
    void TextChanged() override;

private:
    void ApplyStyle();
    std::unique_ptr<TStrings> items_;
    ControlBridge* keyBridge_ = nullptr;  // on the editor while there is one
    TDrawItemEvent onDrawItem_;
    TComboBoxStyle style_ = csDropDown;
    int32_t itemHeight_ = 13, dropDownCount_ = 8;
    bool sorted_ = false;
    TNotifyEvent onChange_, onDropDown_;
};

// A push button with an optional glyph of several images side by side (up, disabled,
// down, held down).
// The standard pictures a button can show without a glyph of its own.
enum TButtonIcon { biNone, biAdd, biDelete, biClear };

// A push button with an optional glyph beside its caption.
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    TBitmap* Glyph() { return &glyph_; }
    void SetGlyph(const TBitmap* bitmap);
    int32_t NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int32_t n);
    // A picture of the desktop's icon theme (else the style's own) shown while the button
    // has no glyph: for buttons made in code, which no form data gave a glyph.
    void SetStandardIcon(TButtonIcon icon);
    // Whether the button shows a picture (its glyph or a standard one).
    bool ShowsPicture() const;
    // The look the platform gave its bit buttons; ours follow the desktop's style in each.
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle s) { style_ = s; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult r) { modalResult_ = r; }
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    void Click() override;
    bool ClicksOnRelease() const override { return false; }

protected:
    std::string GetText() const override;
    void TextChanged() override;

private:
    void UpdateIcon();
    TBitmap glyph_;
    TButtonIcon standardIcon_ = biNone;
    int32_t numGlyphs_ = 1;
    TButtonStyle style_ = bsAutoDetect;
    TModalResult modalResult_ = mrNone;
    bool default_ = false, cancel_ = false;
};

// A push button.
class TButton : public TBitBtn {
public:
    explicit TButton(TComponent* owner = nullptr) : TBitBtn(owner) {}
};

// A list of images of one size, drawn by index (tab and button glyphs).
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner = nullptr) : TComponent(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    int32_t Width() const { return width_; }
    void SetWidth(int32_t w) { width_ = w; }
    int32_t Height() const { return height_; }
    void SetHeight(int32_t h) { height_ = h; }
    int32_t Count() const { return static_cast<int32_t>(images_.size()); }
    int32_t Add(const TBitmap& image);
    const TBitmap& Image(int32_t index) const;
    void Clear() { images_.clear(); }
    // Form data keeps the images side by side in one bitmap, Width pixels each; it is cut
    // into the images when the list has been loaded.
    TBitmap* Bitmap();
    void Loaded() override;

private:
    TBitmap strip_;
    int32_t width_ = 16, height_ = 16;
    std::vector<std::unique_ptr<TBitmap>> images_;
};

// Registers the control classes for form data.
void RegisterControlClasses();

}  // namespace norvane
