// What screen readers are told of the controls Qt cannot describe by itself: windows that
// are plain widgets, and tab controls whose tabs are painted in several rows.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

#include "platform/ui/Accessibility.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/StdCtrls.h"

namespace norvane {

namespace {

TTabControl* TabsOf(QWidget* widget) {
    auto* painted = dynamic_cast<PaintedWidget*>(widget);
    auto* tabs = painted ? dynamic_cast<TTabControl*>(painted->Control()) : nullptr;
    return tabs && tabs->Handle() == widget ? tabs : nullptr;
}

// A tab control whose tabs are painted in rows (its tab bar is hidden then).
TTabControl* PaintedTabs(QWidget* widget) {
    TTabControl* tabs = TabsOf(widget);
    return tabs && tabs->MultiLine() ? tabs : nullptr;
}

// One painted tab: a page tab that can be chosen.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QWidget* list, int index) : list_(list), index_(index) {}

    bool isValid() const override { return Tabs() && index_ < Tabs()->Tabs()->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return list_ ? QAccessible::queryAccessibleInterface(list_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(WithoutAccelerator(Tabs()->Tabs()->Get(index_)));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        std::vector<TRect> rects = Tabs()->TabRects();
        if (index_ >= static_cast<int>(rects.size())) return {};
        const TRect& r = rects[index_];
        return QRect(list_->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        const bool chosen = Tabs()->TabIndex() == index_;
        s.selected = chosen;
        s.focused = chosen && list_->hasFocus();
        s.invisible = !list_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid()) Tabs()->UserPicksTab(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TTabControl* Tabs() const { return list_ ? PaintedTabs(list_) : nullptr; }
    QPointer<QWidget> list_;
    int index_;
};

// A tab control with painted rows is itself the page tab list: its tabs first, then the
// pages. With one row its real tab bar says all that, and it is a plain widget.
class TabListAccessible : public QAccessibleWidget {
public:
    explicit TabListAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    QAccessible::Role role() const override {
        return PaintedTabs(widget()) ? QAccessible::PageTabList : QAccessibleWidget::role();
    }
    ~TabListAccessible() override {
        for (QAccessible::Id id : tabs_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        if (!PaintedTabs(widget())) return QAccessibleWidget::childCount();
        return TabCount() + static_cast<int>(Pages().size());
    }
    QAccessibleInterface* child(int index) const override {
        if (!PaintedTabs(widget())) return QAccessibleWidget::child(index);
        if (index < 0) return nullptr;
        if (index < TabCount()) {
            if (!tabs_.contains(index)) {
                auto* tab = new TabAccessible(widget(), index);
                tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
            }
            return QAccessible::accessibleInterface(tabs_.value(index));
        }
        std::vector<QWidget*> pages = Pages();
        const size_t page = static_cast<size_t>(index - TabCount());
        return page < pages.size() ? QAccessible::queryAccessibleInterface(pages[page]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!PaintedTabs(widget())) return QAccessibleWidget::indexOfChild(child);
        for (auto it = tabs_.begin(); it != tabs_.end(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key() < TabCount() ? it.key() : -1;
        std::vector<QWidget*> pages = Pages();
        for (size_t i = 0; i < pages.size(); ++i)
            if (child && child->object() == pages[i]) return TabCount() + static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        TTabControl* tabs = PaintedTabs(widget());
        if (tabs && widget()->hasFocus() && tabs->TabIndex() >= 0) return child(tabs->TabIndex());
        return QAccessibleWidget::focusChild();
    }

private:
    int TabCount() const {
        TTabControl* tabs = PaintedTabs(widget());
        return tabs ? tabs->Tabs()->Count() : 0;
    }
    // The child widgets a screen reader is told of: the pages, not the tab bar the painted
    // rows stand in for.
    std::vector<QWidget*> Pages() const {
        std::vector<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !qobject_cast<QTabBar*>(w)) out.push_back(w);
        }
        return out;
    }
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (TabsOf(widget)) return new TabListAccessible(widget);
    // A form is a plain widget of ours: a window, not a filler.
    if (widget->isWindow() && dynamic_cast<PaintedWidget*>(widget)) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(&Factory);
}

void TellTabChosen(QWidget* list, int index) {
    if (!list || !QAccessible::isActive()) return;
    QAccessibleEvent selection(list, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
    if (list->hasFocus()) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace norvane
