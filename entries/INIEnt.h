#pragma once
// The scalar entries: integer, colour, floating-point, string and Boolean.

#include "norvane/controls/INICtrl.h"
#include "norvane/model/INISec.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/core/Conversions.h"

namespace norvane {

// A whole number kept under its key: bounds (IMinValue, IMaxValue) that a value set is
// limited to, a spin edit with steps of IIncrement on a page.
class TINIEntryInteger : public TINIEntryStreamed {
public:
    explicit TINIEntryInteger(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    int32_t IMinValue() const { return iMin_; }
    // Raises the default to the new lower bound when it lies below it.
    void SetIMinValue(int32_t value);
    int32_t IMaxValue() const { return iMax_; }
    // Lowers the default to the new upper bound when it lies above it.
    void SetIMaxValue(int32_t value);
    int32_t IIncrement() const { return iIncrement_; }
    void SetIIncrement(int32_t value) { iIncrement_ = value; }

    // Stores the value limited by the bounds, without Change.
    virtual void SetIntegerValue(int32_t value);

    bool GetAsBoolean() const override { return GetAsInteger() != 0; }
    double GetAsFloat() const override { return GetAsInteger(); }
    int32_t GetAsInteger() const override { return Value().AsInteger(); }
    std::string GetAsString() const override { return std::to_string(GetAsInteger()); }
    void SetAsBoolean(bool value) override;
    void SetAsFloat(double value) override;
    void SetAsInteger(int32_t value) override;
    // Whole numbers in every form the store reads ("12", "-3", "$1F", "0x1F"); any other
    // text gives the lower bound.
    void SetAsString(const std::string& value) override;
    bool UnderstandsStoredText(const std::string& text) const override;
    // A default given as text that is no whole number is 0 (CheckDeclaration tells).
    int32_t GetDefaultAsInteger() const override;
    // A default outside the bounds is clamped into them.
    std::string CheckDeclaration() override;
    bool NeedsStoring() const override { return GetAsInteger() != GetDefaultAsInteger(); }
    void SetToDefault() override { SetAsInteger(GetDefaultAsInteger()); }
    // The label with the bounds: "Scroll speed [1,12]".
    void GetCaption(std::string& text) const override;
    // Any edit: its text is the value's text.
    bool CanConnect(TPersistent* control) const override;
    void ExchangeConnected(bool toEntry) override;
    // A spin edit with the bounds and the increment.
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    // Whole numbers (and the empty text, which changes nothing).
    bool AcceptsText(const std::string& text, std::string& why) const override;

private:
    int32_t iMin_ = 0, iMax_ = 0, iIncrement_ = 1;
};

// A colour kept under its key by its identifier (clRed) or as "$" and eight
// hexadecimal digits; a colour combo on a page.
class TINIEntryColor : public TINIEntryInteger {
public:
    explicit TINIEntryColor(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TColor GetColor() const { return GetAsInteger(); }
    // Without bounds.
    void SetColor(TColor color);

    // The colour's identifier, or "$" and eight hexadecimal digits.
    std::string GetAsString() const override { return ColorToString(GetAsInteger()); }
    void SetAsInteger(int32_t value) override;
    // A text that is no colour leaves the colour as it was (Change is called all the same).
    void SetAsString(const std::string& value) override;
    bool UnderstandsStoredText(const std::string& text) const override;
    bool NeedsStoring() const override { return GetAsInteger() != GetDefaultAsInteger(); }
    void SetToDefault() override { SetColor(GetDefaultAsInteger()); }
    // A colour combo of the sixteen standard colours.
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    bool AcceptsText(const std::string&, std::string&) const override { return true; }
};

// A floating-point number kept under its key in a form free of the locale ("2.5"), shown
// and typed in the locale's form, with an optional display format and edit mask.
class TINIEntryFloat : public TINIEntryStreamed {
public:
    explicit TINIEntryFloat(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }

    bool GetAsBoolean() const override { return GetAsFloat() != 0; }
    double GetAsFloat() const override { return Value().AsFloat(); }
    int32_t GetAsInteger() const override;
    // The DisplayFormat pattern, or the general 15-digit form.
    std::string GetAsString() const override;
    void SetAsBoolean(bool value) override;
    void SetAsFloat(double value) override;
    void SetAsInteger(int32_t value) override;
    // A text that is no number gives 0.
    void SetAsString(const std::string& value) override;
    // Stored with "." whatever the locale (the DisplayFormat's digits, no thousands
    // separator); a stored text in the locale's form is read too.
    std::string StoredText() const override;
    void SetStoredText(const std::string& text) override;
    bool UnderstandsStoredText(const std::string& text) const override;
    // A default given as text is read in the stored form ("2.5") or the locale's; one that
    // is no number is 0 (CheckDeclaration tells).
    double GetDefaultAsFloat() const override;
    std::string CheckDeclaration() override;
    bool NeedsStoring() const override { return GetAsFloat() != GetDefaultAsFloat(); }
    void SetToDefault() override { SetAsFloat(GetDefaultAsFloat()); }
    // Any edit: its text is the value's text.
    bool CanConnect(TPersistent* control) const override;
    void ExchangeConnected(bool toEntry) override;
    // A mask edit whose text takes the value's own form when the person leaves it.
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    // Numbers with the locale's decimal separator (and the empty text).
    bool AcceptsText(const std::string& text, std::string& why) const override;

private:
    std::string displayFormat_;
};

// A text kept under its key, quoted in INI files so that its blanks stay; an edit on a
// page, with an optional mask and length.
class TINIEntryString : public TINIEntryStreamed {
public:
    explicit TINIEntryString(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    int32_t Length() const { return length_; }
    void SetLength(int32_t value) { length_ = std::clamp(value, 0, 255); }

    // True when the first character is 1, D, O, T or Y (any case).
    bool GetAsBoolean() const override;
    double GetAsFloat() const override;
    // A text has no integer reading.
    int32_t GetAsInteger() const override { return -1; }
    std::string GetAsString() const override { return Value().AsString(); }
    void SetAsBoolean(bool value) override;
    void SetAsFloat(double value) override;
    void SetAsInteger(int32_t value) override;
    void SetAsString(const std::string& value) override;
    bool NeedsStoring() const override { return GetAsString() != GetDefaultAsString(); }
    void SetToDefault() override { SetAsString(GetDefaultAsString()); }
    // Quoted in INI files, so that blanks at the ends survive.
    void ReadValue() override;
    void WriteValue() override;
    // Any edit or combo box: its text is the value.
    bool CanConnect(TPersistent* control) const override;
    void ExchangeConnected(bool toEntry) override;
    // A mask edit with the mask and the length.
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;

private:
    int32_t length_ = 0;
};

// A yes-or-no value kept under its key; a check box on a page.
class TINIEntryBoolean : public TINIEntryStreamed {
public:
    explicit TINIEntryBoolean(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    bool GetAsBoolean() const override { return Value().AsBoolean(); }
    double GetAsFloat() const override { return GetAsBoolean() ? 1 : 0; }
    int32_t GetAsInteger() const override { return GetAsBoolean() ? 1 : 0; }
    std::string GetAsString() const override { return GetAsBoolean() ? "Yes" : "No"; }
    void SetAsBoolean(bool value) override;
    void SetAsFloat(double value) override;
    void SetAsInteger(int32_t value) override;
    void SetAsString(const std::string& value) override;
    // True texts (1, Yes, True, On…), false ones (0, No, False) and whole numbers.
    bool UnderstandsStoredText(const std::string& text) const override;
    bool NeedsStoring() const override { return GetAsBoolean() != GetDefaultAsBoolean(); }
    void SetToDefault() override { SetAsBoolean(GetDefaultAsBoolean()); }
    // Any check box: checked is true.
    bool CanConnect(TPersistent* control) const override;
    void ExchangeConnected(bool toEntry) override;
    // A check box across the column that carries the caption itself.
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
};

// How a one-of entry shows its choices.
enum TSelectType { stComboBox, stRadioGroup, stListBox };

// The entries that choose from a list: Items are the values stored, Descriptions the
// texts shown, in parallel. With a Connection, both are the keys of that multi-section,
// taken again whenever its keys change.
class TINIEntryItems : public TINIEntryStreamed, public TKeysListener {
public:
    explicit TINIEntryItems(TComponent* owner = nullptr);
    ~TINIEntryItems() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TStringList* Items() const { return items_.get(); }
    TStringList* Descriptions() const { return descriptions_.get(); }
    // Copies the list; an empty default becomes its first line, empty descriptions
    // become the same lines.
    void SetItems(const TStrings* list);
    // Copies the list; empty items become the same lines.
    void SetDescriptions(const TStrings* list);
    TINICustomMultiSection* Connection() const { return connection_; }
    void SetConnection(TINICustomMultiSection* source);

    virtual void ItemsChange(TObject* /*sender*/) {}
    virtual void DescriptionsChange(TObject* /*sender*/) {}
    // Whether the lists belong in form data (not when they come from elsewhere).
    virtual bool StoreItemLists() const { return connection_ == nullptr; }
    // Puts the descriptions into the entry's control.
    virtual void UpdateControlItems() = 0;
    virtual void ClearItems();

    // Adds a choice; the first one added to an entry without a default becomes it.
    void AddItem(const std::string& item, const std::string& description);
    void AssignItems(const TStrings* newItems, const TStrings* newDescriptions);
    // The source's keys as items and descriptions, when forced or when there are none.
    void FillFromConnection(TINICustomMultiSection* source, bool force);

    void DoInit() override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;
    void KeysListChanged(TINICustomMultiSection* source) override { FillFromConnection(source, true); }

protected:
    void BeforeDestruction() override;

private:
    std::unique_ptr<TStringList> items_, descriptions_;
    TINICustomMultiSection* connection_ = nullptr;
};

// One of the items; shown as a combo box, a radio group or a list box.
class TINIEntryCustomOneOfStrings : public TINIEntryItems {
public:
    explicit TINIEntryCustomOneOfStrings(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    // Rows of a radio group or list box; 0 shows every item.
    int32_t DisplayHeight() const { return displayHeight_; }
    void SetDisplayHeight(int32_t rows) {
        if (rows >= 0) displayHeight_ = rows;
    }
    // The value's place in Items; -1 when it is none of them.
    int32_t ItemIndex() const { return itemIndex_; }
    TSelectType EditControl() const { return editControl_; }
    void SetEditControl(TSelectType type) { editControl_ = type; }

    std::string GetAsString() const override { return Value().AsString(); }
    int32_t GetAsInteger() const override { return itemIndex_; }
    // An index of an item other than the current one chooses it; so does the index of the
    // item shown for want of a default.
    void SetAsInteger(int32_t index) override;
    // A text that is an item (in any letter case) is taken as typed; any other text chooses
    // the first item. Without items any text is the value.
    void SetAsString(const std::string& value) override;
    // A value the store holds was chosen, whatever it is.
    void SetStoredText(const std::string& text) override {
        unchosen_ = false;
        SetAsString(text);
    }
    // One of the items; any text while there are none.
    bool UnderstandsStoredText(const std::string& text) const override {
        return Items()->Count() == 0 || Items()->IndexOf(text) >= 0;
    }
    // A default that is none of the items.
    std::string CheckDeclaration() override;
    // False while the value is only what the entry shows for want of a default.
    bool NeedsStoring() const override;
    void SetToDefault() override;
    // The value is there only because the entry had to show something: no default, or a
    // default that is none of the items, gave the first item (or, without items, nothing).
    // Nobody chose it, so it is neither stored nor marked until somebody does.
    bool Unchosen() const { return unchosen_; }
    // The control was handed the new list before the value's place in it was found.
    void ItemsChanged() override {
        SetAsString(GetAsString());
        ShowValue();
    }
    void UpdateControlItems() override;
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;

private:
    int32_t displayHeight_ = 0;
    int32_t itemIndex_ = -1;
    TSelectType editControl_ = stComboBox;
    bool unchosen_ = false;
};

// One of a list of items (each with a description shown for it) kept under its key; a
// combo, radio group or list box on a page.
class TINIEntryOneOfStrings : public TINIEntryCustomOneOfStrings {
public:
    explicit TINIEntryOneOfStrings(TComponent* owner = nullptr) : TINIEntryCustomOneOfStrings(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

// Any subset of the items: one character per description, "1" chosen and "0" not (any
// other character counts as chosen); shown as a group of check boxes.
class TINIEntryManyOfStrings : public TINIEntryItems, public TCheckedItems {
public:
    explicit TINIEntryManyOfStrings(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    int32_t DisplayHeight() const { return displayHeight_; }
    void SetDisplayHeight(int32_t rows) {
        if (rows >= 0) displayHeight_ = rows;
    }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }

    // The text cut or filled up with "0" to one character per description.
    std::string Normalized(const std::string& text) const;
    bool GetChecked(int32_t index) const override;
    void SetChecked(int32_t index, bool value) override;

    std::string GetAsString() const override { return Value().AsString(); }
    // Normalised; no change is reported.
    // A default of other characters than 0 and 1 ("1x"): each other one is 0.
    std::string CheckDeclaration() override;
    void SetAsString(const std::string& value) override;
    bool NeedsStoring() const override { return GetAsString() != GetDefaultAsString(); }
    void SetToDefault() override { MutableValue() = TVariant::FromString(GetDefaultAsString()); }
    void DescriptionsChange(TObject* sender) override;
    void UpdateControlItems() override;
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;

private:
    int32_t displayHeight_ = 0;
    TFormBorderStyle borderStyle_ = bsSingle;
};

// Whether a menu item is shown: the bound menu item's Visible follows every change of the
// value. On a page, a check box that can show the item's shortcut after its caption.
class TINIEntryMenuItem : public TINIEntryBoolean {
public:
    explicit TINIEntryMenuItem(TComponent* owner = nullptr) : TINIEntryBoolean(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TMenuItem* MenuItem() const { return menuItem_; }
    void SetMenuItem(TMenuItem* item);

    void Change() override;
    // The caption is in the window text colour when Tag is 1, grey otherwise.
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void BeforeDestruction() override;

private:
    TMenuItem* menuItem_ = nullptr;
};

// A menu item's shortcut code (the key code plus $2000 Shift, $4000 Ctrl, $8000 Alt; 0
// for none): the bound menu item's ShortCut follows every change. Borrowed, its edit
// stands on the line of its menu-item entry's check box, which then takes the keys and
// shows the shortcut after its caption.
class TINIEntryShortCut : public TINIEntryInteger, public TShortCutOfMenuItem {
public:
    explicit TINIEntryShortCut(TComponent* owner = nullptr) : TINIEntryInteger(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TMenuItem* MenuItem() const { return menuItem_; }
    void SetMenuItem(TMenuItem* item);
    TINIEntryMenuItem* MenuItemEntry() const { return entryMenuItem_; }
    void SetEntryMenuItem(TINIEntryMenuItem* entry);
    TINIEntry* EntryMenuItem() const override { return entryMenuItem_; }
    bool Borrowed() const { return borrowed_; }
    void SetBorrowed(bool value) { borrowed_ = value; }

    // "Ctrl+S"; empty for no shortcut.
    virtual void GetShortCutText(std::string& text) const;

    void Change() override;
    // A shortcut edit; borrowed, an invisible one on the menu item's line, whose check box
    // takes the keys. Without that check box on the page it is placed as if not borrowed.
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void BeforeDestruction() override;

private:
    TMenuItem* menuItem_ = nullptr;
    TINIEntryMenuItem* entryMenuItem_ = nullptr;
    bool borrowed_ = false;
};

// A raised line across the column.
class TINIEntrySeparator : public TINIEntry {
public:
    explicit TINIEntrySeparator(TComponent* owner = nullptr) : TINIEntry(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // Kept with the form; the line shows no caption.
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool value) { showCaption_ = value; }
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;

private:
    bool showCaption_ = false;
};

// The following entries start at the top of the next column of the group (nothing in the
// last column).
class TINIEntryNextColumn : public TINIEntry {
public:
    explicit TINIEntryNextColumn(TComponent* owner = nullptr) : TINIEntry(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
};

// A bitmap button with the application's click handler.
class TINIEntryButton : public TINIEntry {
public:
    explicit TINIEntryButton(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TBitmap* Glyph() { return &glyph_; }
    const TBitmap* Glyph() const { return &glyph_; }
    void SetGlyph(const TBitmap* bitmap) { glyph_.Assign(bitmap); }
    int32_t NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int32_t n) { numGlyphs_ = n; }
    int32_t Width() const { return width_; }
    void SetWidth(int32_t w) { width_ = w; }
    int32_t Height() const { return height_; }
    void SetHeight(int32_t h) { height_ = h; }
    // The button shows the entry's display label.
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool value) { showCaption_ = value; }
    // The sender is the button.
    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent h) { onClick_ = std::move(h); }

    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;

private:
    TBitmap glyph_;
    int32_t numGlyphs_ = 1, width_ = 32, height_ = 32;
    bool showCaption_ = false;
    TNotifyEvent onClick_;
};

// A box the application paints in its OnPaint handler (the sender is the box); shown again
// whenever the section's values are.
class TINIEntryPaintBox : public TINIEntry {
public:
    explicit TINIEntryPaintBox(TComponent* owner = nullptr) : TINIEntry(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    // Below 1: the column's width.
    int32_t Width() const { return width_; }
    void SetWidth(int32_t w) {
        if (w >= 0) width_ = w;
    }
    int32_t Height() const { return height_; }
    void SetHeight(int32_t h) {
        if (h >= 0) height_ = h;
    }
    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent h) { onClick_ = std::move(h); }
    const TNotifyEvent& OnPaint() const { return onPaint_; }
    void SetOnPaint(TNotifyEvent h) { onPaint_ = std::move(h); }
    // The box on the page, or null when there is no page.
    TPaintBox* GetPaintBox() const;

    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    // Paints the box again at once.
    void ShowValue() override;

private:
    int32_t width_ = 32, height_ = 32;
    TNotifyEvent onClick_, onPaint_;
};

// True for the texts a Boolean reads as true: first character 1, D, O, T or Y.
bool IsTrueText(const std::string& text);

// Registers every component class of the library for form data.
void RegisterNorvaneClasses();

}  // namespace norvane
