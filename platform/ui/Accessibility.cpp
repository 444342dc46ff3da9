// What screen readers are told of the controls Qt cannot describe by itself: windows that
// are plain widgets, tab controls whose tabs are painted in several rows, and painted grids.

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>

#include "norvane/platform/ui/Accessibility.h"
#include "norvane/platform/ui/AccessibleGrid.h"
#include "norvane/platform/ui/ComCtrls.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/QtBridge.h"
#include "norvane/platform/ui/StdCtrls.h"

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

// The tab control whose tab bar this is, whichever way it shows its tabs.
TTabControl* OwnerOfBar(QWidget* bar) {
    TTabControl* tabs = qobject_cast<QTabBar*>(bar) ? TabsOf(bar->parentWidget()) : nullptr;
    return tabs && tabs->TabBar() == bar ? tabs : nullptr;
}

// The tab control a page tab list stands for: a control whose tabs are painted in rows, or
// the tab bar of a control with one row.
TTabControl* ControlOfList(QWidget* list) {
    if (TTabControl* tabs = PaintedTabs(list)) return tabs;
    TTabControl* tabs = OwnerOfBar(list);
    return tabs && !tabs->MultiLine() ? tabs : nullptr;
}

// A part of a widget a screen reader is told of as an object of its own (a tab, a painted
// cell): no QObject and no children; its window is the widget's.
class WidgetPartAccessible : public QAccessibleInterface {
public:
    WidgetPartAccessible(QWidget* host, int index) : host_(host), index_(index) {}
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return host_ ? host_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<QWidget> host_;
    int index_;
};

// The parts of a widget, made once each and dropped with their owner.
template <class Part>
class WidgetParts {
public:
    WidgetParts() = default;
    WidgetParts(const WidgetParts&) = delete;
    WidgetParts& operator=(const WidgetParts&) = delete;
    ~WidgetParts() {
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }
    QAccessibleInterface* At(QWidget* host, int index) const {
        if (!ids_.contains(index)) ids_.insert(index, QAccessible::registerAccessibleInterface(new Part(host, index)));
        return QAccessible::accessibleInterface(ids_.value(index));
    }
    // The part's index, or -1 when it is none of these or no longer counts.
    int IndexOf(const QAccessibleInterface* part, int count) const {
        for (auto it = ids_.begin(); it != ids_.end(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == part) return it.key() < count ? it.key() : -1;
        return -1;
    }

private:
    mutable QHash<int, QAccessible::Id> ids_;
};

// One tab: a page tab that can be chosen. Qt's own tab buttons say "focused" for the current
// tab of any tab bar, shown or not, and never which tab is selected.
class TabAccessible : public WidgetPartAccessible, public QAccessibleActionInterface {
public:
    using WidgetPartAccessible::WidgetPartAccessible;

    bool isValid() const override { return Tabs() && index_ < Tabs()->Tabs()->Count(); }
    QAccessibleInterface* parent() const override { return host_ ? QAccessible::queryAccessibleInterface(host_) : nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(WithoutAccelerator(Tabs()->Tabs()->Get(index_)));
    }
    QRect rect() const override {
        if (!isValid()) return {};
        TTabControl* tabs = Tabs();
        if (!tabs->MultiLine()) {
            QRect r = tabs->TabBar()->tabRect(index_);
            return QRect(host_->mapToGlobal(r.topLeft()), r.size());
        }
        std::vector<TRect> rects = tabs->TabRects();
        if (index_ >= static_cast<int>(rects.size())) return {};
        const TRect& r = rects[index_];
        return QRect(host_->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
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
        s.focused = chosen && host_->hasFocus();
        s.invisible = !host_->isVisible();
        s.disabled = !host_->isEnabled() || !Tabs()->TabBar()->isTabEnabled(index_);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && !state().disabled) Tabs()->UserPicksTab(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TTabControl* Tabs() const { return host_ ? ControlOfList(host_) : nullptr; }
};

using TabChildren = WidgetParts<TabAccessible>;

QString ChosenTabName(TTabControl* tabs) {
    if (!tabs || tabs->TabIndex() < 0) return {};
    return QString::fromStdString(WithoutAccelerator(tabs->Tabs()->Get(tabs->TabIndex())));
}

// The tab bar of a tab control with one row: a page tab list of its tabs (its scroll
// arrows are Qt's business and no tabs). With painted rows the bar is hidden, but Qt still
// tells of its tabs being chosen: those are the painted tabs then.
class TabBarAccessible : public QAccessibleWidget {
public:
    explicit TabBarAccessible(QWidget* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    QString text(QAccessible::Text t) const override {
        QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? ChosenTabName(OwnerOfBar(widget())) : own;
    }
    int childCount() const override { return TabCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= TabCount()) return nullptr;
        if (QAccessibleInterface* painted = Painted()) return painted->child(index);
        return tabs_.At(widget(), index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (QAccessibleInterface* painted = Painted()) return painted->indexOfChild(child);
        return tabs_.IndexOf(child, TabCount());
    }
    QAccessibleInterface* focusChild() const override {
        TTabControl* tabs = OwnerOfBar(widget());
        return tabs && widget()->hasFocus() && tabs->TabIndex() >= 0 ? child(tabs->TabIndex()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < TabCount(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }

private:
    int TabCount() const {
        TTabControl* tabs = OwnerOfBar(widget());
        return tabs ? tabs->Tabs()->Count() : 0;
    }
    QAccessibleInterface* Painted() const {
        TTabControl* tabs = OwnerOfBar(widget());
        return tabs && tabs->MultiLine() ? QAccessible::queryAccessibleInterface(tabs->Handle()) : nullptr;
    }
    TabChildren tabs_;
};

// A tab control with painted rows is itself the page tab list: its tabs first, then the
// pages. With one row its real tab bar says all that, and it is a plain widget.
class TabListAccessible : public QAccessibleWidget {
public:
    explicit TabListAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    QAccessible::Role role() const override {
        return PaintedTabs(widget()) ? QAccessible::PageTabList : QAccessibleWidget::role();
    }
    // Named as Qt names its own tab bars: by the chosen tab, unless given a name.
    QString text(QAccessible::Text t) const override {
        QString own = QAccessibleWidget::text(t);
        TTabControl* tabs = PaintedTabs(widget());
        return t == QAccessible::Name && own.isEmpty() && tabs ? ChosenTabName(tabs) : own;
    }

    int childCount() const override {
        if (!PaintedTabs(widget())) return QAccessibleWidget::childCount();
        return TabCount() + static_cast<int>(Pages().size());
    }
    QAccessibleInterface* child(int index) const override {
        if (!PaintedTabs(widget())) return QAccessibleWidget::child(index);
        if (index < 0) return nullptr;
        if (index < TabCount()) return tabs_.At(widget(), index);
        std::vector<QWidget*> pages = Pages();
        const size_t page = static_cast<size_t>(index - TabCount());
        return page < pages.size() ? QAccessible::queryAccessibleInterface(pages[page]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!PaintedTabs(widget())) return QAccessibleWidget::indexOfChild(child);
        const int tab = tabs_.IndexOf(child, TabCount());
        if (tab >= 0) return tab;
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
    TabChildren tabs_;
};

// A pair of arrows beside a control: a spin button whose actions press them.
class SpinButtonAccessible : public QAccessibleWidget {
public:
    explicit SpinButtonAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}
    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        auto* spin = Spin();
        if (spin && (name == increaseAction() || name == decreaseAction())) spin->PressArrow(name == increaseAction());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TSpinButton* Spin() const {
        auto* painted = dynamic_cast<PaintedWidget*>(widget());
        return painted ? dynamic_cast<TSpinButton*>(painted->Control()) : nullptr;
    }
};

// A one-line edit of ours that Qt would misdescribe: a number with arrows and limits (a
// spin button with its value, as Qt's spin box), or a field that records the keys pressed
// (editable text, as Qt's key sequence edit, where Qt would say read-only because typing
// inserts nothing). Its text reads as any edit's.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleValueInterface {
public:
    EditAccessible(QLineEdit* edit, QAccessible::Role role) : QAccessibleWidget(edit, role) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::ValueInterface && Spin()) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = false;
        s.focusable = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(t);
    }

    // The text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Edit()->selectionStart();
            *end = *start + static_cast<int>(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int start, int end) override { Edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint& point) const override { return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point)); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return QString();
    }

    // The number, for a spin button.
    QVariant currentValue() const override { return Spin() ? QVariant(Spin()->Value()) : QVariant(); }
    void setCurrentValue(const QVariant& value) override {
        if (Spin()) Spin()->SetValue(value.toInt());
    }
    QVariant maximumValue() const override { return Spin() && Bounded() ? QVariant(Spin()->MaxValue()) : QVariant(); }
    QVariant minimumValue() const override { return Spin() && Bounded() ? QVariant(Spin()->MinValue()) : QVariant(); }
    QVariant minimumStepSize() const override { return Spin() ? QVariant(Spin()->Increment()) : QVariant(); }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    TSpinEdit* Spin() const { return dynamic_cast<TSpinEdit*>(OwnControlOf(widget())); }
    bool Bounded() const { return Spin()->MinValue() != 0 || Spin()->MaxValue() != 0; }
};


// --- painted grids -----------------------------------------------------------------------

TAccessibleGrid* GridOf(QWidget* widget) {
    auto* painted = dynamic_cast<PaintedWidget*>(widget);
    TControl* control = painted ? painted->Control() : nullptr;
    return control && control->Handle() == widget ? dynamic_cast<TAccessibleGrid*>(control) : nullptr;
}

// Where a reader looks while the grid's window is the active one: the current cell.
bool GridHasFocus(QWidget* host) { return host && host->isVisible() && (host->hasFocus() || host->isActiveWindow()); }

class GridTableAccessible;

// One cell of a painted grid.
class GridCellAccessible : public WidgetPartAccessible, public QAccessibleTableCellInterface {
public:
    using WidgetPartAccessible::WidgetPartAccessible;

    bool isValid() const override {
        TAccessibleGrid* grid = Grid();
        return grid && index_ < grid->GridRows() * grid->GridColumns();
    }
    QAccessibleInterface* parent() const override { return table(); }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(Grid()->GridCellName(rowIndex(), columnIndex()));
    }
    QRect rect() const override {
        if (!isValid()) return {};
        TRect r = Grid()->GridCellRect(rowIndex(), columnIndex());
        return QRect(host_->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        const bool blank = Grid()->GridCellName(rowIndex(), columnIndex()).empty();
        s.selectable = s.focusable = !blank;
        s.selected = isSelected();
        s.focused = s.selected && GridHasFocus(host_);
        s.invisible = !host_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return isValid() && Grid()->GridCurrent() == index_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Grid() ? index_ % std::max(1, Grid()->GridColumns()) : 0; }
    int rowIndex() const override { return Grid() ? index_ / std::max(1, Grid()->GridColumns()) : 0; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TAccessibleGrid* Grid() const { return host_ ? GridOf(host_) : nullptr; }
};

// The grid itself: a table of its cells, named by what it shows.
class GridTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit GridTableAccessible(QWidget* host) : host_(host) {}

    bool isValid() const override { return Grid() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return host_ ? host_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return host_ ? QAccessible::queryAccessibleInterface(host_) : nullptr; }
    QAccessibleInterface* child(int index) const override {
        return index < 0 || index >= Count() ? nullptr : cells_.At(host_, index);
    }
    int childCount() const override { return Count(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return cells_.IndexOf(child, Count()); }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < Count(); ++i)
            if (child(i)->rect().contains(x, y)) return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        TAccessibleGrid* grid = Grid();
        return grid && GridHasFocus(host_) ? child(grid->GridCurrent()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? QString::fromStdString(Grid()->GridName()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect all;
        for (int i = 0; i < Count(); ++i) all |= child(i)->rect();
        return all;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !host_ || !host_->isVisible();
        s.focusable = true;
        s.focused = false;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (!isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        return child(row * columnCount() + column);
    }
    int selectedCellCount() const override { return Current() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (Current() < 0) return {};
        return {child(Current())};
    }
    QString columnDescription(int column) const override {
        return isValid() ? QString::fromStdString(Grid()->GridColumnName(column)) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return isValid() ? Grid()->GridColumns() : 0; }
    int rowCount() const override { return isValid() ? Grid()->GridRows() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The name last announced, so that a reader hears a new month once, not at every day.
    QString told;

private:
    TAccessibleGrid* Grid() const { return host_ ? GridOf(host_) : nullptr; }
    int Count() const { return isValid() ? Grid()->GridRows() * Grid()->GridColumns() : 0; }
    int Current() const {
        const int current = isValid() ? Grid()->GridCurrent() : -1;
        return current < Count() ? current : -1;
    }
    QPointer<QWidget> host_;
    WidgetParts<GridCellAccessible> cells_;
};

// The widget a grid is painted on: the table first, then its own children.
class GridHostAccessible : public QAccessibleWidget {
public:
    explicit GridHostAccessible(QWidget* widget)
        : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client),
          table_(QAccessible::registerAccessibleInterface(new GridTableAccessible(widget))) {}
    ~GridHostAccessible() override { QAccessible::deleteAccessibleInterface(table_); }

    GridTableAccessible* Table() const { return static_cast<GridTableAccessible*>(QAccessible::accessibleInterface(table_)); }
    int childCount() const override { return 1 + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? Table() : QAccessibleWidget::child(index - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == Table()) return 0;
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : own + 1;
    }
    QAccessibleInterface* focusChild() const override {
        if (QAccessibleInterface* cell = Table()->focusChild()) return cell;
        return QAccessibleWidget::focusChild();
    }

private:
    QAccessible::Id table_;
};

QAccessibleInterface* GridCellAccessible::table() const {
    auto* host = host_ ? dynamic_cast<GridHostAccessible*>(QAccessible::queryAccessibleInterface(host_)) : nullptr;
    return host ? host->Table() : nullptr;
}

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (OwnerOfBar(widget)) return new TabBarAccessible(widget);
    if (widget->property("norvaneReadAsGroup").toBool()) return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        TControl* control = OwnControlOf(edit);
        if (dynamic_cast<TSpinEdit*>(control)) return new EditAccessible(edit, QAccessible::SpinBox);
        if (auto* win = dynamic_cast<TWinControl*>(control); win && win->WantsEveryKey())
            return new EditAccessible(edit, QAccessible::EditableText);
        return nullptr;
    }
    // Our painted widgets have no meta-object of their own: a widget of any other class (a
    // label, an edit: nearly every one asked for) is none of them, told without the type
    // tests below, which compare class names.
    if (widget->metaObject() != &QWidget::staticMetaObject) return nullptr;
    auto* painted = dynamic_cast<PaintedWidget*>(widget);
    if (!painted) return nullptr;
    if (TabsOf(widget)) return new TabListAccessible(widget);
    if (dynamic_cast<TSpinButton*>(painted->Control()) && painted->Control()->Handle() == widget)
        return new SpinButtonAccessible(widget);
    if (GridOf(widget)) return new GridHostAccessible(widget);
    // A form is a plain widget of ours: a window, not a filler.
    if (widget->isWindow()) return new QAccessibleWidget(widget, QAccessible::Window);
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

void TellGridCurrent(TControl* grid) {
    if (!grid || !grid->Handle() || !QAccessible::isActive()) return;
    auto* host = dynamic_cast<GridHostAccessible*>(QAccessible::queryAccessibleInterface(grid->Handle()));
    GridTableAccessible* table = host ? host->Table() : nullptr;
    if (!table || !table->isValid()) return;
    const QString name = table->text(QAccessible::Name);
    if (name != table->told) {
        table->told = name;
        QAccessibleEvent renamed(table, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    const int current = GridOf(grid->Handle())->GridCurrent();
    QAccessibleInterface* cell = current >= 0 ? table->child(current) : nullptr;
    if (!cell) return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace norvane
