/*
 * Keeps a tree of menu items and mirrors it in Qt's menus. Setters store a value and push it
 * through Sync to whatever Qt entries the item has so far; the entries themselves are made on
 * demand by MenuAction and SubMenu. Choosing an entry comes back through its triggered signal to
 * Click and so to OnClick. Changing the list of sub-items touches no Qt menu: it shows when
 * FillMenu next runs.
 */
#include "norvane/platform/ui/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/QtBridge.h"

namespace norvane {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    if (parent_) parent_->Remove(this);
    // Sub-items are only listed here, so they are cut loose rather than deleted; otherwise their
    // parent_ would point at a dead item.
    for (TMenuItem* item : items_) item->parent_ = nullptr;
    // Deleting them takes them out of every menu and menu bar that shows them.
    delete action_;
    delete subMenu_;
}

void TMenuItem::SetCaption(const std::string& c) {
    caption_ = c;
    Sync();
}

void TMenuItem::SetChecked(bool v) {
    checked_ = v;
    Sync();
}

void TMenuItem::SetVisible(bool v) {
    visible_ = v;
    Sync();
}

void TMenuItem::SetEnabled(bool v) {
    enabled_ = v;
    Sync();
}

void TMenuItem::SetShortCut(TShortCut s) {
    shortCut_ = s;
    Sync();
}

void TMenuItem::Sync() {
    // Both entries can exist at once: an item shown as a plain action keeps it when it later gains
    // sub-items and a sub-menu.
    for (QAction* action : {action_, subMenu_ ? subMenu_->menuAction() : nullptr}) {
        if (!action) continue;
        action->setText(QString::fromStdString(caption_));
        action->setSeparator(caption_ == "-");
        action->setVisible(visible_);
        action->setEnabled(enabled_);
        // A checked item shows its mark; choosing it does not toggle it (the application
        // decides what Checked is).
        action->setCheckable(checked_);
        action->setChecked(checked_);
        QKeyCombination keys = QtKeysOfShortCut(shortCut_);
        // A shortcut of 0, or one without a Qt key, sets an empty sequence, which also clears the
        // one set before.
        action->setShortcut(keys.key() == Qt::Key_unknown || !shortCut_ ? QKeySequence() : QKeySequence(keys));
    }
}

QAction* TMenuItem::MenuAction() {
    // Asked again on each call, since an item may gain or lose sub-items between two fillings.
    if (!items_.empty()) return SubMenu()->menuAction();
    if (!action_) {
        action_ = new QAction();
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            SignalScope scope;
            Click();
            // Qt unticks a checkable action when it is chosen. With checked_ true and a handler
            // that leaves it so, this puts the mark back.
            Sync();
        });
        // Values set before the action existed reached nothing, so they are applied now.
        Sync();
    }
    return action_;
}

QMenu* TMenuItem::SubMenu() {
    if (!subMenu_) {
        subMenu_ = new QMenu();
        Sync();
    }
    // Refilled on each call; through MenuAction this goes down the whole tree below the item.
    FillMenu(subMenu_);
    return subMenu_;
}

const TClassInfo& TMenuItem::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TMenuItem>("TMenuItem", &TComponent::ClassInfo(), [](auto& p) {
        using M = TMenuItem;
        p.String("Caption", &M::Caption, &M::SetCaption);
        p.Boolean("Checked", &M::Checked, &M::SetChecked, false);
        p.Boolean("Enabled", &M::Enabled, &M::SetEnabled, true);
        p.Boolean("Visible", &M::Visible, &M::SetVisible, true);
        p.Integer("ShortCut", &M::ShortCut, &M::SetShortCut, 0);
        p.template Event<TNotifyEvent>("OnClick", &M::OnClick, &M::SetOnClick);
    });
    return info;
}

void TMenuItem::Click() {
    if (onClick_) onClick_(this);
}

TMenuItem* TMenuItem::Items(int32_t index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return items_[index];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int32_t index, TMenuItem* item) {
    if (item->parent_) item->parent_->Remove(item);
    // Clamped after the removal, which may have shortened this very list. With A, B, C here,
    // Add(A) passes 3; removing A leaves two items, so 3 becomes 2 and the order is B, C, A.
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    // An item listed elsewhere keeps its parent.
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
}

int32_t TMenuItem::MenuIndex() const {
    if (!parent_) return -1;
    auto it = std::find(parent_->items_.begin(), parent_->items_.end(), this);
    // The search finds the item because Insert and Remove change the list and parent_ together.
    return static_cast<int32_t>(it - parent_->items_.begin());
}

TComponent* TMenuItem::GetParentComponent() const { return parent_; }

void TMenuItem::SetParentComponent(TComponent* parent) {
    // An item given a menu as parent goes under the menu's root item; a parent of another kind is
    // ignored.
    if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent* /*root*/) const {
    for (TMenuItem* item : items_) proc(item);
}

void TMenuItem::FillMenu(QMenu* menu) {
    // The items' actions have no Qt parent, so clearing takes them out of the menu without
    // deleting them.
    menu->clear();
    for (TMenuItem* item : items_) menu->addAction(item->MenuAction());
}

// The root item has no owner, so the destructor has to free it.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(nullptr)) {}

TMenu::~TMenu() { TComponent::Free(items_); }

void TMenu::GetChildren(const TGetChildProc& proc, TComponent* root) const { items_->GetChildren(proc, root); }

const TClassInfo& TPopupMenu::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TPopupMenu>("TPopupMenu", &TComponent::ClassInfo(), [](auto& p) {
        p.template Event<TNotifyEvent>("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::SetOnPopup);
    });
    return info;
}

void TPopupMenu::Popup(int32_t x, int32_t y) {
    // Runs before the menu is filled, so a handler can still change the items that will show.
    if (onPopup_) onPopup_(this);
    QMenu menu;
    Items()->FillMenu(&menu);
    menu.exec(QPoint(x, y));
}

const TClassInfo& TMainMenu::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TMainMenu>("TMainMenu", &TComponent::ClassInfo(), [](auto&) {});
    return info;
}

// Searches depth first, testing an item before its sub-items, and the first match wins. A hidden
// or disabled item shuts off everything below it. Zero is refused at the start because it would
// match items that have no shortcut.
bool IsShortCut(TMenuItem* root, TShortCut shortCut) {
    if (!root || !shortCut) return false;
    for (int32_t i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (!item->Visible() || !item->Enabled()) continue;
        if (item->ShortCut() == shortCut) {
            item->Click();
            return true;
        }
        if (IsShortCut(item, shortCut)) return true;
    }
    return false;
}

void RegisterMenuClasses() {
    RegisterComponentClass<TMenuItem>();
    RegisterComponentClass<TPopupMenu>();
    RegisterComponentClass<TMainMenu>();
}

}  // namespace norvane
