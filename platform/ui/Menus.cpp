#include "platform/ui/Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

#include "platform/core/FormData.h"
#include "platform/ui/QtBridge.h"

namespace norvane {

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
    if (parent_) parent_->Remove(this);
    for (TMenuItem* item : items_) item->parent_ = nullptr;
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
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
}

int32_t TMenuItem::MenuIndex() const {
    if (!parent_) return -1;
    auto it = std::find(parent_->items_.begin(), parent_->items_.end(), this);
    return static_cast<int32_t>(it - parent_->items_.begin());
}

TComponent* TMenuItem::GetParentComponent() const { return parent_; }

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMenu*>(parent)) menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent* /*root*/) const {
    for (TMenuItem* item : items_) proc(item);
}

void TMenuItem::FillMenu(QMenu* menu) {
    for (TMenuItem* item : items_) {
        if (!item->visible_) continue;
        if (item->caption_ == "-") {
            menu->addSeparator();
            continue;
        }
        if (item->Count() > 0) {
            QMenu* sub = menu->addMenu(QString::fromStdString(item->caption_).replace('&', QStringLiteral("&")));
            sub->setEnabled(item->enabled_);
            item->FillMenu(sub);
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(item->caption_));
        action->setEnabled(item->enabled_);
        action->setCheckable(item->checked_);
        action->setChecked(item->checked_);
        if (item->shortCut_) action->setShortcut(QKeySequence(QString::fromStdString(ShortCutToText(item->shortCut_))));
        QObject::connect(action, &QAction::triggered, action, [item] {
            SignalScope scope;
            item->Click();
        });
    }
}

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
    if (onPopup_) onPopup_(this);
    QMenu menu;
    Items()->FillMenu(&menu);
    menu.exec(QPoint(x, y));
}

const TClassInfo& TMainMenu::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TMainMenu>("TMainMenu", &TComponent::ClassInfo(), [](auto&) {});
    return info;
}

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
