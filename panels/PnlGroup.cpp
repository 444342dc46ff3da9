/*
 * Builds the titled group panel and the key bar of a multi-section, and offers helpers that move
 * titles and tabs or pull controls back inside a width. The mode given to TPanelList decides once,
 * in its constructor, whether the combo with its buttons or the memo exists. The other methods
 * test those pointers and forward to whichever control is there, so the bar keeps no copy of texts
 * or handlers. Resize works out positions from the right edge to the left and then has
 * AdjustButtons match the heights to the combo.
 */
#include "norvane/panels/PnlGroup.h"

#include "norvane/panels/MisPanel.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"

namespace norvane {

// Title, line and scroll area are parented in this order, which is what makes the scroll area the
// third child; a control inserted before it would shift that index.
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
    titleBox_->SetShadowColor(clBtnHighlight);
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
    // Taken from the width the box has now, while alignment is still disabled; nothing here
    // updates it afterwards.
    scrollArea_->SetHorzScrollBarIncrement(scrollArea_->Width());
    scrollArea_->SetHorzScrollBarHidden(true);
    EnableAlign();
}

// The description is built on the first call and shared by later ones. TitleContext has no field
// of its own: it reads and writes the title box's text.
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

// Both parts get the same side so that the line stays with its title; the client-aligned scroll
// area takes the space that remains.
void PlaceGroupTitle(TPanelGroup* group, bool atTop) {
    group->TitleBox()->SetAlign(atTop ? alTop : alBottom);
    group->TitleLine()->SetAlign(atTop ? alTop : alBottom);
}

void PlaceCascadeTabs(TWinControl* control, bool atTop) {
    // The cast filters the argument: a null pointer or a control without tabs is left alone.
    if (auto* tabs = dynamic_cast<TTabControl*>(control)) tabs->SetTabPosition(atTop ? tpTop : tpBottom);
}

// With a control 200 wide, a margin of 4 and a child at 150 that is 80 wide, the right edge of 230
// sticks out. Shrinking sets the width to 46 and moving sets the left to 116; either way the child
// ends at 196. A child ending exactly at 200 is not touched, and an invisible child is skipped
// together with its own children.
void FitChildrenToWidth(TWinControl* control, int32_t margin, bool shrink) {
    for (int32_t i = 0; i < control->ControlCount(); ++i) {
        TControl* c = control->Controls(i);
        if (!c->Visible()) continue;
        if (c->Left() + c->Width() > control->Width()) {
            if (shrink) c->SetWidth(control->Width() - c->Left() - margin);
            else c->SetLeft(control->Width() - c->Width() - margin);
        }
        // Descends only after the child has its final width, because the grandchildren are
        // measured against it.
        if (auto* win = dynamic_cast<TWinControl*>(c)) FitChildrenToWidth(win, margin, shrink);
    }
}

// --- the key bar -------------------------------------------------------------------------

std::string PanelHint(int id) {
    // Must keep the order of the hint constants, since the id minus SNextPrevKey is the index:
    // 20003 gives 2, the save hint. The macro only marks the texts; Tr translates them at each
    // call. An id outside the range gives an empty string.
    static const char* const hints[] = {
        NORVANE_TRANSLATE_NOOP("Norvane::KeyBar", "Next/previous key"),
        NORVANE_TRANSLATE_NOOP("Norvane::KeyBar", "Change key order"),
        NORVANE_TRANSLATE_NOOP("Norvane::KeyBar", "Save key values"),
        NORVANE_TRANSLATE_NOOP("Norvane::KeyBar", "Delete key"),
        NORVANE_TRANSLATE_NOOP("Norvane::KeyBar", "Reset key values"),
    };
    return id >= SNextPrevKey && id <= SResetKeyValues ? Tr("Norvane::KeyBar", hints[id - SNextPrevKey])
                                                       : std::string();
}

// Memo mode returns early and leaves the combo, spin and button pointers null, which the
// forwarding methods rely on to tell the modes apart.
TPanelList::TPanelList(TComponent* owner, TPanelMode mode, TComboBoxStyle keyStyle) : TPanel(owner), mode_(mode) {
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetCaption("");
    if (mode == pmMemo) {
        SetBorderWidth(0);
        SetHeight(32);
        memo_ = new TMemo(this);
        memo_->SetParent(this);
        memo_->SetAlign(alClient);
        return;
    }
    const int32_t bw = 2;
    SetBorderWidth(bw);
    keyCombo_ = new TComboBox(this, keyStyle);
    keyCombo_->SetParent(this);
    keyCombo_->SetBounds(bw, bw, keyCombo_->Width(), keyCombo_->Height());
    keyCombo_->SetColor(clWindow);
    keyCombo_->SetText("");
    SetHeight(keyCombo_->Height() + 6);
    // Both lambdas below place a control at this running offset and advance it, so the order of
    // the calls is the order from left to right.
    int32_t left = keyCombo_->Left() + keyCombo_->Width() + bw;
    auto spin = [&](int hint) {
        auto* s = new TSpinButton(this);
        s->SetParent(this);
        s->SetBounds(left, bw, 15, keyCombo_->Height() - 2);
        s->SetHint(PanelHint(hint));
        s->SetAccessibleName(PanelHint(hint));
        s->SetShowHint(true);
        left += s->Width() + bw;
        return s;
    };
    spinKey_ = spin(SNextPrevKey);
    spinOrder_ = spin(SChangeKeyOrder);
    auto button = [&](int hint) {
        auto* b = new TBitBtn(this);
        b->SetParent(this);
        b->SetCaption("");
        b->SetStyle(bsNew);
        b->SetBounds(left, bw, keyCombo_->Height() + 5, keyCombo_->Height());
        // Buttons start hidden, and Resize reserves room only for the visible ones.
        b->SetVisible(false);
        b->SetHint(PanelHint(hint));
        b->SetAccessibleName(PanelHint(hint));
        b->SetShowHint(true);
        left += b->Width() + bw;
        return b;
    };
    buttonSave_ = button(SSaveKeyValues);
    buttonDelete_ = button(SDeleteKey);
    // Keep this the last control made: Resize and AdjustButtons take a non-null buttonClear_ as
    // the sign that all the others exist.
    buttonClear_ = button(SResetKeyValues);
}

const TClassInfo& TPanelList::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TPanelList>("TPanelList", &TPanel::ClassInfo(), [](auto& p) {
        using P = TPanelList;
        p.template Event<TNotifyEvent>("OnListChange", &P::OnListChange, &P::SetOnListChange);
        p.template Event<TNotifyEvent>("OnNameChange", &P::OnNameChange, &P::SetOnNameChange);
        p.template Event<TNotifyEvent>("OnButtonSaveClick", &P::OnButtonSaveClick, &P::SetOnButtonSaveClick);
        p.template Event<TNotifyEvent>("OnButtonDeleteClick", &P::OnButtonDeleteClick, &P::SetOnButtonDeleteClick);
        p.template Event<TNotifyEvent>("OnButtonClearClick", &P::OnButtonClearClick, &P::SetOnButtonClearClick);
    });
    return info;
}

// After construction exactly one of keyCombo_ and memo_ is set, so a null combo means the memo can
// be used.
std::string TPanelList::NameText() const { return keyCombo_ ? keyCombo_->Text() : memo_->Text(); }

void TPanelList::SetNameText(const std::string& text) {
    if (keyCombo_) keyCombo_->SetText(text);
    else memo_->SetText(text);
}

TStrings* TPanelList::Items() const { return keyCombo_ ? keyCombo_->Items() : memo_->Lines(); }

int32_t TPanelList::ItemIndex() const { return keyCombo_ ? keyCombo_->ItemIndex() : 0; }

void TPanelList::SetItemIndex(int32_t index) {
    if (keyCombo_) keyCombo_->SetItemIndex(index);
}

// These handlers live in the sub-controls: a list change is the combo's OnClick, a name change its
// OnChange. Setting the same event on the combo directly therefore replaces the handler given
// here.
TNotifyEvent TPanelList::OnListChange() const { return keyCombo_ ? keyCombo_->OnClick() : TNotifyEvent(); }
void TPanelList::SetOnListChange(TNotifyEvent h) {
    if (keyCombo_) keyCombo_->SetOnClick(std::move(h));
}
TNotifyEvent TPanelList::OnNameChange() const { return keyCombo_ ? keyCombo_->OnChange() : TNotifyEvent(); }
void TPanelList::SetOnNameChange(TNotifyEvent h) {
    if (keyCombo_) keyCombo_->SetOnChange(std::move(h));
}
TNotifyEvent TPanelList::OnButtonSaveClick() const { return buttonSave_ ? buttonSave_->OnClick() : TNotifyEvent(); }
void TPanelList::SetOnButtonSaveClick(TNotifyEvent h) {
    if (buttonSave_) buttonSave_->SetOnClick(std::move(h));
}
TNotifyEvent TPanelList::OnButtonDeleteClick() const { return buttonDelete_ ? buttonDelete_->OnClick() : TNotifyEvent(); }
void TPanelList::SetOnButtonDeleteClick(TNotifyEvent h) {
    if (buttonDelete_) buttonDelete_->SetOnClick(std::move(h));
}
TNotifyEvent TPanelList::OnButtonClearClick() const { return buttonClear_ ? buttonClear_->OnClick() : TNotifyEvent(); }
void TPanelList::SetOnButtonClearClick(TNotifyEvent h) {
    if (buttonClear_) buttonClear_->SetOnClick(std::move(h));
}

void TPanelList::Resize() {
    TPanel::Resize();
    // Nothing to lay out while the constructor is still making the controls.
    if (mode_ != pmComboList || layingOut_ || !buttonClear_) return;
    // Setting the height is itself a resize: the layout runs once.
    layingOut_ = true;
    // Clears the flag on leaving the scope, also when a call below throws; otherwise the bar would
    // never lay itself out again.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{layingOut_};
    const int32_t bw = BorderWidth(), g = std::max(1, bw / 2);
    SetHeight(keyCombo_->Height() + 6);
    // Hidden controls are parked just under the bottom edge.
    const int32_t below = Height() + 1;
    // Starts one gap beyond the right edge, so that subtracting the gap puts the first button
    // flush with it. With a width of 300, a border of 2 (gap 1) and a combo and buttons 21 high,
    // each button is 26 wide and the three land at 274, 247 and 220.
    int32_t x = Width() + g;
    bool anyButton = false;
    for (TBitBtn* b : {buttonClear_, buttonDelete_, buttonSave_}) {
        if (b->Visible()) {
            int32_t width = b->Height() + 5;
            b->SetBounds(x - g - width, bw - 1, width, b->Height());
            x = b->Left();
            anyButton = true;
        } else {
            b->SetTop(below);
        }
    }
    // One more pixel separates the buttons from what stands left of them. In the example x becomes
    // 219 and the order spin button goes to 203.
    if (anyButton) x -= 1;
    if (spinOrder_->Visible()) {
        spinOrder_->SetBounds(x - g - 15, bw, 15, spinOrder_->Height());
        x = spinOrder_->Left();
    } else {
        spinOrder_->SetTop(below);
    }
    int32_t comboLeft = g;
    if (spinKey_->Visible()) {
        spinKey_->SetBounds(g, bw, 15, spinKey_->Height());
        comboLeft = 2 * g + 15;
    } else {
        spinKey_->SetTop(below);
    }
    // The combo takes what is left between the two sides: in the example it starts at 17 and is
    // 203 - 1 - 17 = 185 wide.
    keyCombo_->SetBounds(comboLeft, bw - 1, x - g - comboLeft, keyCombo_->Height());
    AdjustButtons();
}

void TPanelList::AdjustButtons() {
    if (mode_ != pmComboList || !buttonClear_) return;
    spinKey_->SetHeight(keyCombo_->Height() - 2);
    spinOrder_->SetHeight(keyCombo_->Height() - 2);
    buttonSave_->SetHeight(keyCombo_->Height());
    buttonDelete_->SetHeight(buttonSave_->Height());
    buttonClear_->SetHeight(buttonSave_->Height());
    // The size is set only where it differs, so repeated layouts do not touch the fonts again.
    for (TBitBtn* b : {buttonSave_, buttonDelete_, buttonClear_})
        if (b->Font().Size() != Font().Size() - 1) b->Font().SetSize(Font().Size() - 1);
}

// TPanelList is not registered here; unlike these classes it cannot be constructed from an owner
// alone, as it needs a mode.
void RegisterGroupPanelClasses() {
    RegisterPanelClasses();
    RegisterComponentClass<TPaintTextBox>();
    RegisterComponentClass<TPanelGroup>();
    RegisterComponentClass<TPanelGroupCascade>();
}

}  // namespace norvane
