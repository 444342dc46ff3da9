#pragma once
// Controls: components with a parent, a place and a look. The owner keeps the memory; the
// parent is where a control is shown. A windowed control destroys its child controls
// when it goes, whoever owns them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "norvane/platform/ui/UIGraphics.h"
#include "norvane/platform/ui/UITypes.h"

class QWidget;

namespace norvane {

class TWinControl;
class TBuildInto;
class ControlBridge;
class TPopupMenu;

// The base of every visible control: owner and parent, place and size, caption, font,
// colours, visibility and the mouse events; backed by a Qt widget.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner = nullptr);
    ~TControl() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    void SetLeft(int32_t v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int32_t v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int32_t v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int32_t v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    virtual int32_t ClientWidth() const { return width_; }
    virtual int32_t ClientHeight() const { return height_; }
    void SetClientWidth(int32_t w) { SetWidth(w + width_ - ClientWidth()); }
    void SetClientHeight(int32_t h) { SetHeight(h + height_ - ClientHeight()); }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    // A point of the client area on the screen.
    TPoint ClientToScreen(TPoint point) const;

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool value);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    const std::string& Hint() const { return hint_; }
    // Also the control's accessible description, for screen readers.
    void SetHint(const std::string& hint);
    // What a screen reader calls the control (a caption label names the control it labels).
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);
    // Read by a screen reader as a named group of the controls inside it (as a group box):
    // entering it, a person hears its name before the control reached.
    void SetReadAsGroup(bool v);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v) { showHint_ = v; SetHint(hint_); }
    TFont& Font() { return *font_; }
    const TFont& Font() const { return *font_; }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    // Caption and Text are one string, as on the platform.
    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& text) { SetText(text); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string& text);

    void BringToFront();
    void SendToBack();
    // Puts the widget where the child order says: above the others of its kind, painted
    // controls under the windowed ones.
    void StackInOrder();
    // Runs fn once the message loop runs again, unless the control has gone by then.
    // Calls fn from the event loop, after delayMs milliseconds (at once when 0); never once
    // the control's widget has gone.
    void CallLater(std::function<void()> fn, int32_t delayMs = 0);
    void Invalidate();
    void Refresh();
    void Repaint() { Refresh(); }

    virtual bool IsWindowed() const { return false; }
    // The size the control's style wants at least to show itself whole (its indicator and
    // text, say); 0 where it has no such wish.
    TPoint StyleSizeHint() const;
    // Whether a left-button release inside the control is a click (controls whose widget
    // reports clicks itself say no).
    virtual bool ClicksOnRelease() const { return true; }
    bool Showing() const;

    // Events: the application's handler runs first, then what an override adds.
    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent h) { onClick_ = std::move(h); }
    const TNotifyEvent& OnDblClick() const { return onDblClick_; }
    void SetOnDblClick(TNotifyEvent h) { onDblClick_ = std::move(h); }
    const TMouseEvent& OnMouseDown() const { return onMouseDown_; }
    void SetOnMouseDown(TMouseEvent h) { onMouseDown_ = std::move(h); }
    const TMouseEvent& OnMouseUp() const { return onMouseUp_; }
    void SetOnMouseUp(TMouseEvent h) { onMouseUp_ = std::move(h); }
    const TMouseMoveEvent& OnMouseMove() const { return onMouseMove_; }
    void SetOnMouseMove(TMouseMoveEvent h) { onMouseMove_ = std::move(h); }

    // The menu a right click, the menu key or Shift+F10 opens on the control (or on a part
    // of it that has no control of its own). Over text that can be edited it comes after
    // the usual editing commands.
    // Draws a highlight over the control for a moment, so the eye finds it.
    void Flash(int32_t milliseconds = 800);
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu);
    void Notification(TComponent* component, TOperation operation) override;

    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    virtual void MouseMove(TShiftState shift, int32_t x, int32_t y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
    // Painting of controls that draw themselves (the canvas is valid during the call).
    virtual void Paint() {}
    TCanvas& Canvas() { return *canvas_; }

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;
    void Loaded() override;

    // The Qt widget behind the control (for the user-interface layer and its tests).
    QWidget* Handle() const { return widget_; }
    // Called by the widget bridge.
    virtual bool HandleEvent(void* qtEvent);
    void WidgetResized(int32_t width, int32_t height);
    // The widget was moved from outside (a window by its person or window manager).
    void WidgetMoved(int32_t left, int32_t top) {
        left_ = left;
        top_ = top;
    }
    void PaintNow(void* painter);

protected:
    // The widget is made by the concrete class and handed over here, once.
    void AttachWidget(QWidget* widget);
    virtual std::string GetText() const { return text_; }
    virtual void TextChanged() { Invalidate(); }
    virtual void FontChanged();
    virtual void ColorChanged();
    // Whether the widget paints its background in the palette's base colour (edits and
    // lists) rather than the window colour.
    virtual bool BackgroundIsBase() const { return false; }
    // Where the widget goes inside its parent's widget (its client origin).
    virtual void UpdateWidgetGeometry();
    void BeforeDestruction() override;
    void ReleaseWidget();

private:
    TWinControl* parent_ = nullptr;
    int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true, showHint_ = false, parentFont_ = true;
    TAlign align_ = alNone;
    std::string hint_, text_;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TCanvas> canvas_;
    TColor color_ = clBtnFace;
    QWidget* widget_ = nullptr;
    ControlBridge* bridge_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    TNotifyEvent onClick_, onDblClick_;
    TMouseEvent onMouseDown_, onMouseUp_;
    TMouseMoveEvent onMouseMove_;

    friend class TWinControl;
};

// A control with a window of its own: it holds child controls, takes the focus and
// the keys, and lays out its children by their alignment.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner = nullptr);
    ~TWinControl() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    bool IsWindowed() const override { return true; }
    // Child controls: the non-windowed first, then the windowed, each in insertion order.
    int32_t ControlCount() const { return static_cast<int32_t>(controls_.size()); }
    TControl* Controls(int32_t index) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    int32_t BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int32_t width);
    int32_t ClientWidth() const override { return Width() - FrameSize().X; }
    int32_t ClientHeight() const override { return Height() - FrameSize().Y; }
    // What the window frame takes of the size (forms only).
    virtual TPoint FrameSize() const { return {0, 0}; }
    // The part of the client area that aligned children share: BorderWidth (and a panel's
    // bevels) lie inside the client area, around it.
    virtual void AdjustClientRect(TRect& rect) const;
    // Places the aligned children: alTop, alBottom, alLeft, alRight, then alClient.
    virtual void AlignControls(TRect& rect);
    // Places the aligned children again; the control that changed (if any) goes first
    // among those of its alignment, the others before it only when they lie strictly
    // nearer the edge, as on the platform.
    void Realign(TControl* changed = nullptr);
    void DisableAlign() { ++alignDisabled_; }
    void EnableAlign();

    bool TabStop() const { return tabStop_; }
    // A control that is no tab stop is passed over by Tab and Shift+Tab (a click may
    // still give it the focus).
    void SetTabStop(bool v);
    // A control that never takes the focus, not even from a click (a button that works
    // for the control beside it).
    void SetTakesFocus(bool v);
    // The widget Tab stops at for this control (its own, or a part of it that takes the
    // focus, as a tab control's tab bar); none when Tab passes the control by.
    virtual QWidget* TabStopWidget() const;
    // Whether Tab typed in the control is the control's (a memo that takes tabs); otherwise
    // Tab and Shift+Tab always move the focus and the control never sees them.
    virtual bool WantsTabs() const { return false; }
    // Whether Enter is the control's own (a multi-line text, a shortcut field): elsewhere
    // Enter presses the form's default button.
    virtual bool WantsReturn() const { return false; }
    // Whether every key, Alt with a letter included, is the control's (a shortcut field
    // recording the shortcut pressed): no caption's or button's accelerator takes it.
    virtual bool WantsEveryKey() const { return false; }
    // Turns to the next (or previous) page when the control has pages; false otherwise.
    virtual bool SelectNextPage(bool /*forward*/) { return false; }
    void SetFocus();
    bool Focused() const;
    // Whether the control could take the focus now (shown and enabled, with its parents).
    bool CanFocus() const;
    // Gives the focus to the first control inside this one that takes it by Tab; false
    // when there is none.
    bool SelectFirst();

    const TNotifyEvent& OnResize() const { return onResize_; }
    void SetOnResize(TNotifyEvent h) { onResize_ = std::move(h); }
    const TKeyEvent& OnKeyDown() const { return onKeyDown_; }
    void SetOnKeyDown(TKeyEvent h) { onKeyDown_ = std::move(h); }
    const TKeyEvent& OnKeyUp() const { return onKeyUp_; }
    void SetOnKeyUp(TKeyEvent h) { onKeyUp_ = std::move(h); }
    const TKeyPressEvent& OnKeyPress() const { return onKeyPress_; }
    void SetOnKeyPress(TKeyPressEvent h) { onKeyPress_ = std::move(h); }
    const TNotifyEvent& OnEnter() const { return onEnter_; }
    void SetOnEnter(TNotifyEvent h) { onEnter_ = std::move(h); }
    const TNotifyEvent& OnExit() const { return onExit_; }
    void SetOnExit(TNotifyEvent h) { onExit_ = std::move(h); }

    // Key handling: a key set to 0 is not passed on to the widget.
    virtual void KeyDown(uint16_t& key, TShiftState shift);
    virtual void KeyUp(uint16_t& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void Resize();

    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    bool HandleEvent(void* qtEvent) override;
    void GetChildren(const TGetChildProc& proc, TComponent* root) const override;
    void Loaded() override;

protected:
    void BeforeDestruction() override;
    // The child's widget goes at this offset inside this control's widget.
    virtual TPoint ClientOrigin() const { return {0, 0}; }
    // The widget that holds the children's widgets (a scrolling area has an inner one).
    virtual QWidget* ChildHost() const { return Handle(); }
    void FontChanged() override;
    void DestroyChildControls();
    // Puts the children's widgets where their bounds say (after the client origin moved,
    // or right to left, after the width they are measured from changed).
    void RepositionChildren();
    // A child is about to leave (removed, reparented or destroyed): whatever refers to it
    // as a child lets go of it here.
    virtual void RemovingControl(TControl* /*control*/) {}
    // A child was inserted, removed, moved, resized, shown or hidden (a scrolling area
    // grows its canvas here).
    virtual void ChildGeometryChanged(TControl* /*child*/) {}
    bool AlignDisabled() const { return alignDisabled_ > 0; }

private:
    std::vector<TControl*> controls_;
    int32_t borderWidth_ = 0;
    int32_t alignDisabled_ = 0;
    TControl* alignChanged_ = nullptr;
    bool tabStop_ = false;
    TNotifyEvent onResize_, onEnter_, onExit_;
    TKeyEvent onKeyDown_, onKeyUp_;
    TKeyPressEvent onKeyPress_;

    friend class TControl;
    friend class TBuildInto;
};

// Makes Tab go through the controls in this order (Shift+Tab the other way).
void SetTabOrderChain(const std::vector<TWinControl*>& controls);

// Makes Tab go through the tab stops inside top container by container, everything inside
// a container before what follows it, so a check group's or panel's controls come
// together where they show. Among siblings, aligned ones go top, left, the rest, right,
// bottom; the rest by layoutPlace (a child's place in the layout, or -1 for none), else
// in the order they were made.
void SetTabOrderByTree(TWinControl* top, const std::function<int32_t(const TControl*)>& layoutPlace = {});

// While one lives, the controls made put their widgets straight into parent's, hidden
// until the control is placed there: a control made to go into parent is then not moved
// from widget to widget, which costs the toolkit as much as making it. A control placed
// elsewhere moves as any other does.
class TBuildInto {
public:
    explicit TBuildInto(TWinControl* parent);
    ~TBuildInto();
    TBuildInto(const TBuildInto&) = delete;
    TBuildInto& operator=(const TBuildInto&) = delete;

private:
    QWidget* previous_;
};

// A windowed control that paints itself.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner = nullptr);
};

// A non-windowed control that paints itself on its parent.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner = nullptr);

protected:
    // A descendant that paints on a widget of its own kind (a label a screen reader knows).
    TGraphicControl(TComponent* owner, QWidget* widget);
};

}  // namespace norvane
