#pragma once
// Menu items, pop-up menus and main menus.

#include <string>
#include <vector>

#include "norvane/platform/ui/Controls.h"
#include "norvane/platform/ui/ShortCuts.h"

class QAction;
class QMenu;

namespace norvane {

// One item of a menu: caption, shortcut, check mark, enabled state and sub-items; a click
// runs OnClick.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner = nullptr);
    ~TMenuItem() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    // Each setter reaches the item's menu entry at once, where it is shown; a shortcut
    // works in the window whose menu holds the item, while the item is visible and enabled.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut s);
    const TNotifyEvent& OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent h) { onClick_ = std::move(h); }
    virtual void Click();

    // Sub-items, in order; an item owns nothing of them but lists them.
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    TMenuItem* Items(int32_t index) const;
    void Add(TMenuItem* item);
    void Insert(int32_t index, TMenuItem* item);
    void Remove(TMenuItem* item);
    TMenuItem* Parent() const { return parent_; }
    int32_t MenuIndex() const;

    bool HasParent() const override { return parent_ != nullptr; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;
    void GetChildren(const TGetChildProc& proc, TComponent* root) const override;

    // Puts the sub-items' entries into a Qt menu (the user interface calls it).
    void FillMenu(QMenu* menu);
    // The item's entry in Qt's menus: an action, or the action of its own sub-menu when it
    // has sub-items. Made on first use; it lives as long as the item.
    QAction* MenuAction();
    // The item's own sub-menu, filled with its sub-items.
    QMenu* SubMenu();

private:
    void Sync();
    QAction* action_ = nullptr;
    QMenu* subMenu_ = nullptr;

    std::string caption_;
    bool checked_ = false, visible_ = true, enabled_ = true;
    TShortCut shortCut_ = 0;
    TNotifyEvent onClick_;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
};

// The base of the menus: its items.
class TMenu : public TComponent {
public:
    explicit TMenu(TComponent* owner = nullptr);
    ~TMenu() override;
    TMenuItem* Items() const { return items_; }
    void GetChildren(const TGetChildProc& proc, TComponent* root) const override;

private:
    TMenuItem* items_;
};

// A menu that opens at the mouse or the focused control (the context menu).
class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TComponent* owner = nullptr) : TMenu(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // Shows the menu at screen coordinates and runs the chosen item's Click.
    void Popup(int32_t x, int32_t y);
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
    const TNotifyEvent& OnPopup() const { return onPopup_; }
    void SetOnPopup(TNotifyEvent h) { onPopup_ = std::move(h); }

private:
    TComponent* popupComponent_ = nullptr;
    TNotifyEvent onPopup_;
};

// The menu bar of a form.
class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* owner = nullptr) : TMenu(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

// Runs the Click of the visible, enabled item whose shortcut this is; false when none is.
bool IsShortCut(TMenuItem* root, TShortCut shortCut);

void RegisterMenuClasses();

}  // namespace norvane
