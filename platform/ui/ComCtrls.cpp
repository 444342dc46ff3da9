#include "platform/ui/ComCtrls.h"

#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QImage>
#include <QPixmap>
#include <QTabBar>
#include <QTreeWidget>

#include "platform/core/FormData.h"
#include "platform/ui/Menus.h"
#include "platform/ui/QtBridge.h"

namespace norvane {

namespace {

class TTabStrings : public TStrings {
public:
    TTabStrings(QTabBar* bar, bool* setting) : bar_(bar), setting_(setting) {}
    int Count() const override { return bar_ ? bar_->count() : 0; }
    std::string Get(int i) const override { return bar_->tabText(Index(i)).toStdString(); }
    void Put(int i, const std::string& s) override { bar_->setTabText(Index(i), QString::fromStdString(s)); }
    TObject* GetObject(int i) const override { return static_cast<TObject*>(bar_->tabData(Index(i)).value<void*>()); }
    void PutObject(int i, TObject* o) override { bar_->setTabData(Index(i), QVariant::fromValue<void*>(o)); }
    void Insert(int i, const std::string& s) override {
        if (!bar_ || i < 0 || i > Count()) throw EStringListError(Format("List index out of bounds (%d)", {i}));
        Quiet quiet(setting_);
        bar_->insertTab(i, QString::fromStdString(s));
    }
    void Delete(int i) override {
        Quiet quiet(setting_);
        bar_->removeTab(Index(i));
    }
    void Clear() override {
        Quiet quiet(setting_);
        while (bar_ && bar_->count()) bar_->removeTab(0);
    }
    void Detach() { bar_ = nullptr; }

private:
    // Tabs changed by the program are no choice of the user's.
    struct Quiet {
        bool* flag;
        bool old;
        explicit Quiet(bool* f) : flag(f), old(*f) { *flag = true; }
        ~Quiet() { *flag = old; }
    };
    int Index(int i) const {
        if (!bar_ || i < 0 || i >= bar_->count()) throw EStringListError(Format("List index out of bounds (%d)", {i}));
        return i;
    }
    QTabBar* bar_;
    bool* setting_;
};

QIcon IconOf(const TBitmap& bmp) {
    QImage image(bmp.Width(), bmp.Height(), QImage::Format_ARGB32);
    uint32_t transparent = bmp.Empty() ? 0 : bmp.Pixel(0, bmp.Height() - 1);
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
            uint32_t c = bmp.Pixel(x, y);
            image.setPixel(x, y, c == transparent ? 0 : qRgba(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 255));
        }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

// --- TTabControl -------------------------------------------------------------------------

TTabControl::TTabControl(TComponent* owner) : TCustomControl(owner) {
    bar_ = new QTabBar(Handle());
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    tabs_ = std::make_unique<TTabStrings>(bar_, &settingIndex_);
    QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this] {
        if (settingIndex_) return;
        SignalScope scope;
        Change();
    });
    SetBounds(0, 0, 289, 193);
}

TTabControl::~TTabControl() { static_cast<TTabStrings*>(tabs_.get())->Detach(); }

const TClassInfo& TTabControl::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TTabControl>("TTabControl", &TWinControl::ClassInfo(), [](auto& p) {
        using T = TTabControl;
        p.Boolean("MultiLine", &T::MultiLine, &T::SetMultiLine, false);
        p.Enumeration("TabPosition", {"tpTop", "tpBottom"}, &T::TabPosition, &T::SetTabPosition, tpTop);
        p.Strings("Tabs", &T::Tabs);
        p.Integer("TabIndex", &T::TabIndex, &T::SetTabIndex, -1);
        p.template Component<TImageList>("Images", &T::Images, &T::SetImages);
        p.template Event<TNotifyEvent>("OnChange", &T::OnChange, &T::SetOnChange);
    });
    return info;
}

int32_t TTabControl::TabIndex() const { return bar_->currentIndex(); }

void TTabControl::SetTabIndex(int32_t index) {
    settingIndex_ = true;
    bar_->setCurrentIndex(index >= 0 && index < bar_->count() ? index : -1);
    settingIndex_ = false;
}

void TTabControl::SetImages(TImageList* images) {
    if (images_) RemoveFreeNotification(images_);
    images_ = images;
    if (images_) FreeNotification(images_);
}

void TTabControl::SetTabImage(int32_t tab, int32_t imageIndex) {
    if (tab < 0 || tab >= bar_->count()) return;
    if (images_ && imageIndex >= 0 && imageIndex < images_->Count()) bar_->setTabIcon(tab, IconOf(images_->Image(imageIndex)));
    else bar_->setTabIcon(tab, QIcon());
    Invalidate();
}

bool TTabControl::TabHasImage(int32_t tab) const { return tab >= 0 && tab < bar_->count() && !bar_->tabIcon(tab).isNull(); }

void TTabControl::SetTabPosition(TTabPosition p) {
    tabPosition_ = p;
    bar_->setShape(p == tpBottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    Realign();
}

void TTabControl::Change() {
    if (onChange_) onChange_(this);
}

void TTabControl::SetMultiLine(bool v) {
    multiLine_ = v;
    Realign();
    Invalidate();
}

int32_t TTabControl::TabHeight() { return Canvas().TextHeight("Wg") + 6; }

std::vector<TRect> TTabControl::TabRects() {
    Canvas().Font().Assign(&Font());
    int32_t count = bar_->count(), height = TabHeight(), available = std::max(1, ClientWidth() - 4);
    // Tabs fill rows from the left; a row is full when the next tab does not fit.
    std::vector<int32_t> rowOf(count), leftOf(count), widthOf(count);
    int32_t row = 0, x = 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t w = Canvas().TextWidth(Tabs()->Get(i)) + 12;
        if (images_ && !bar_->tabIcon(i).isNull()) w += images_->Width() + 4;
        if (x > 0 && x + w > available) ++row, x = 0;
        rowOf[i] = row;
        leftOf[i] = x;
        widthOf[i] = w;
        x += w;
    }
    int32_t rows = count ? row + 1 : 0;
    int32_t selectedRow = TabIndex() >= 0 ? rowOf[TabIndex()] : rows - 1;
    std::vector<TRect> rects(count);
    for (int32_t i = 0; i < count; ++i) {
        // The chosen tab's row swaps places with the row next to the display area.
        int32_t r = rowOf[i] == selectedRow ? rows - 1 : rowOf[i] == rows - 1 ? selectedRow : rowOf[i];
        // Below the display area the rows run the other way: the last one comes first.
        int32_t top = tabPosition_ == tpBottom ? ClientHeight() - rows * height + (rows - 1 - r) * height : r * height;
        rects[i] = Bounds(2 + leftOf[i], top, widthOf[i], height);
    }
    return rects;
}

int32_t TTabControl::TabRows() {
    std::vector<int32_t> tops;
    for (const TRect& r : TabRects())
        if (std::find(tops.begin(), tops.end(), r.Top) == tops.end()) tops.push_back(r.Top);
    return static_cast<int32_t>(tops.size());
}

void TTabControl::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    TCustomControl::MouseDown(button, shift, x, y);
    if (!multiLine_ || button != mbLeft) return;
    std::vector<TRect> rects = TabRects();
    for (int32_t i = 0; i < static_cast<int32_t>(rects.size()); ++i) {
        const TRect& r = rects[i];
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom && i != TabIndex()) {
            SetTabIndex(i);
            Realign();
            Invalidate();
            Change();
            return;
        }
    }
}

TRect TTabControl::DisplayRect() const {
    int32_t barHeight = bar_->count() > 0 ? bar_->sizeHint().height() : 0;
    if (multiLine_) {
        auto* self = const_cast<TTabControl*>(this);
        barHeight = self->TabRows() * self->TabHeight();
    }
    if (tabPosition_ == tpBottom) return Rect(2, 2, ClientWidth() - 2, ClientHeight() - barHeight - 2);
    return Rect(2, barHeight + 2, ClientWidth() - 2, ClientHeight() - 2);
}

void TTabControl::AdjustClientRect(TRect& rect) const { rect = DisplayRect(); }

void TTabControl::PlaceTabBar() {
    bar_->setVisible(!multiLine_);
    if (multiLine_) return;
    int32_t barHeight = bar_->count() > 0 ? bar_->sizeHint().height() : 0;
    int32_t top = tabPosition_ == tpBottom ? ClientHeight() - barHeight : 0;
    bar_->setGeometry(0, top, ClientWidth(), barHeight);
    bar_->raise();
}

void TTabControl::AlignControls(TRect& rect) {
    PlaceTabBar();
    rect = DisplayRect();
    TCustomControl::AlignControls(rect);
}

void TTabControl::Paint() {
    TCanvas& c = Canvas();
    c.SetBrushColor(Color());
    c.FillRect(ClientRect());
    TRect r = DisplayRect();
    c.SetBrushStyle(bsClear);
    c.SetPenColor(clBtnShadow);
    c.Rectangle(Rect(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2));
    if (!multiLine_) return;
    std::vector<TRect> rects = TabRects();
    for (int32_t i = 0; i < static_cast<int32_t>(rects.size()); ++i) {
        TRect t = rects[i];
        bool chosen = i == TabIndex();
        c.SetBrushColor(chosen ? clBtnHighlight : Color());
        c.SetPenColor(clBtnShadow);
        c.Rectangle(t);
        int32_t textLeft = t.Left + 6;
        if (images_) {
            QIcon icon = bar_->tabIcon(i);
            if (!icon.isNull() && c.Painter()) {
                icon.paint(c.Painter(), QRect(textLeft, t.Top + (t.Height() - images_->Height()) / 2, images_->Width(), images_->Height()));
                textLeft += images_->Width() + 4;
            }
        }
        TRect text = Rect(textLeft, t.Top, t.Right - 4, t.Bottom);
        c.SetBrushStyle(bsClear);
        c.DrawText(Tabs()->Get(i), text, DT_SINGLELINE | DT_VCENTER);
    }
}

void TTabControl::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == images_) images_ = nullptr;
}

// --- TPageControl and TTabSheet ----------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TCustomControl(owner) {}

TTabSheet::~TTabSheet() {
    if (TPageControl* pc = PageControl()) pc->RemovePage(this);
}

void TTabSheet::BeforeDestruction() {
    if (TPageControl* pc = PageControl()) pc->RemovePage(this);
    TCustomControl::BeforeDestruction();
}

void TTabSheet::SetParent(TWinControl* parent) {
    if (parent == Parent()) return;
    if (TPageControl* old = PageControl()) old->RemovePage(this);
    TCustomControl::SetParent(parent);
    if (TPageControl* pc = PageControl()) pc->InsertPage(this);
}

const TClassInfo& TTabSheet::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TTabSheet>("TTabSheet", &TWinControl::ClassInfo(), [](auto& p) {
        p.String("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption);
    });
    return info;
}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* control) { SetParent(control); }

int32_t TTabSheet::PageIndex() const {
    TPageControl* pc = PageControl();
    if (!pc) return -1;
    for (int32_t i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i) == this) return i;
    return -1;
}

void TTabSheet::TextChanged() {
    int32_t i = PageIndex();
    if (i >= 0) PageControl()->Tabs()->Put(i, Caption());
}

void TTabSheet::Paint() {
    Canvas().SetBrushColor(Color());
    Canvas().FillRect(ClientRect());
}

TPageControl::TPageControl(TComponent* owner) : TTabControl(owner) {}

const TClassInfo& TPageControl::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TPageControl>("TPageControl", &TWinControl::ClassInfo(), [](auto& p) {
        p.Enumeration("TabPosition", {"tpTop", "tpBottom"}, &TPageControl::TabPosition, &TPageControl::SetTabPosition, tpTop);
        p.template Event<TNotifyEvent>("OnChange", &TPageControl::OnChange, &TPageControl::SetOnChange);
    });
    return info;
}

TTabSheet* TPageControl::Pages(int32_t index) const {
    if (index < 0 || index >= PageCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return pages_[index];
}

void TPageControl::InsertPage(TTabSheet* page) {
    pages_.push_back(page);
    Tabs()->Add(page->Caption());
    if (TabIndex() < 0) SetTabIndex(0);
    Realign();
    ShowActive();
}

void TPageControl::RemovePage(TTabSheet* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    Tabs()->Delete(static_cast<int>(it - pages_.begin()));
    pages_.erase(it);
    ShowActive();
}

TTabSheet* TPageControl::ActivePage() const {
    int32_t i = TabIndex();
    return i >= 0 && i < PageCount() ? pages_[i] : nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    for (int32_t i = 0; i < PageCount(); ++i)
        if (pages_[i] == page) SetActivePageIndex(i);
}

void TPageControl::SetActivePageIndex(int32_t index) {
    SetTabIndex(index);
    ShowActive();
}

void TPageControl::ShowActive() {
    TTabSheet* active = ActivePage();
    for (TTabSheet* p : pages_) p->SetVisible(p == active);
}

void TPageControl::Change() {
    ShowActive();
    TTabControl::Change();
}

void TPageControl::RemovingControl(TControl* control) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(control)) RemovePage(sheet);
}

void TPageControl::AlignControls(TRect& rect) {
    TTabControl::AlignControls(rect);
    TRect r = DisplayRect();
    for (TTabSheet* p : pages_) p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// --- TListView ---------------------------------------------------------------------------

void TListItem::SetCaption(const std::string& c) {
    caption_ = c;
    Update();
}

int32_t TListItem::Index() const {
    for (int32_t i = 0; i < owner_->ItemCount(); ++i)
        if (owner_->Items(i) == this) return i;
    return -1;
}

bool TListItem::Selected() const { return owner_->Selected() == this; }
void TListItem::SetSelected(bool v) { owner_->SetSelected(v ? this : (Selected() ? nullptr : owner_->Selected())); }
bool TListItem::Focused() const { return owner_->ItemFocused() == this; }
void TListItem::SetFocused(bool v) {
    if (v) owner_->SetItemFocused(this);
}
void TListItem::Update() { owner_->SyncItem(this); }

TListView::TListView(TComponent* owner) : TWinControl(owner) {
    auto* tree = new QTreeWidget(ParkingLot());
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setUniformRowHeights(true);
    tree->header()->setStretchLastSection(false);
    AttachWidget(tree);
    SetBounds(0, 0, 250, 150);
    SetColor(clWindow);
    SetTabStop(true);
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree, [this](QTreeWidgetItem* current) {
        SignalScope scope;
        TListItem* item = nullptr;
        if (current) {
            int row = Tree()->indexOfTopLevelItem(current);
            if (row >= 0 && row < ItemCount()) item = items_[row].get();
        }
        if (onChange_) onChange_(this, item);
    });
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree, &QTreeWidget::customContextMenuRequested, tree, [this](const QPoint& pos) {
        SignalScope scope;
        if (!popupMenu_) return;
        QPoint global = Tree()->viewport()->mapToGlobal(pos);
        popupMenu_->Popup(global.x(), global.y());
    });
}

TListView::~TListView() = default;

const TClassInfo& TListView::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TListView>("TListView", &TWinControl::ClassInfo(), [](auto& p) {
        p.Enumeration("ViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"}, &TListView::ViewStyle, &TListView::SetViewStyle, vsIcon);
        p.template Component<TPopupMenu>("PopupMenu", &TListView::PopupMenu, &TListView::SetPopupMenu);
    });
    return info;
}

QTreeWidget* TListView::Tree() const { return static_cast<QTreeWidget*>(Handle()); }

TListColumn& TListView::AddColumn(const std::string& caption, int32_t width, bool autoSize) {
    columns_.push_back(TListColumn{caption, width, autoSize});
    UpdateColumns();
    return columns_.back();
}

void TListView::ClearColumns() {
    columns_.clear();
    UpdateColumns();
}

int32_t TListView::ColumnWidth(int32_t index) const {
    const TListColumn& c = columns_.at(index);
    if (!c.autoSize) return c.width;
    int32_t fixed = 0, autos = 0;
    for (const TListColumn& col : columns_) (col.autoSize ? autos : fixed) += col.autoSize ? 1 : col.width;
    int32_t left = ClientWidth() - 4 - fixed;
    return std::max(20, autos ? left / autos : left);
}

void TListView::UpdateColumns() {
    QTreeWidget* tree = Tree();
    tree->setColumnCount(std::max<int>(1, static_cast<int>(columns_.size())));
    QStringList labels;
    for (const TListColumn& c : columns_) labels << QString::fromStdString(c.caption);
    tree->setHeaderLabels(labels);
    for (int32_t i = 0; i < ColumnCount(); ++i) tree->setColumnWidth(i, ColumnWidth(i));
}

void TListView::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    TWinControl::SetBounds(left, top, width, height);
    if (!columns_.empty()) UpdateColumns();
}

TListItem* TListView::Items(int32_t index) const {
    if (index < 0 || index >= ItemCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return items_[index].get();
}

TListItem* TListView::AddItem() {
    items_.push_back(std::make_unique<TListItem>(this));
    Tree()->addTopLevelItem(new QTreeWidgetItem);
    return items_.back().get();
}

void TListView::DeleteItem(int32_t index) {
    Items(index);
    delete Tree()->takeTopLevelItem(index);
    items_.erase(items_.begin() + index);
}

void TListView::ClearItems() {
    Tree()->clear();
    items_.clear();
}

void TListView::SyncItem(TListItem* item) {
    int32_t row = item->Index();
    if (row < 0) return;
    QTreeWidgetItem* q = Tree()->topLevelItem(row);
    q->setText(0, QString::fromStdString(item->Caption()));
    for (int i = 0; i < item->SubItems()->Count(); ++i) q->setText(i + 1, QString::fromStdString(item->SubItems()->Get(i)));
}

TListItem* TListView::Selected() const {
    QList<QTreeWidgetItem*> sel = Tree()->selectedItems();
    if (sel.isEmpty()) return nullptr;
    int row = Tree()->indexOfTopLevelItem(sel.first());
    return row >= 0 && row < ItemCount() ? items_[row].get() : nullptr;
}

void TListView::SetSelected(TListItem* item) {
    Tree()->clearSelection();
    if (item && item->Index() >= 0) Tree()->topLevelItem(item->Index())->setSelected(true);
}

TListItem* TListView::ItemFocused() const {
    QTreeWidgetItem* current = Tree()->currentItem();
    int row = current ? Tree()->indexOfTopLevelItem(current) : -1;
    return row >= 0 && row < ItemCount() ? items_[row].get() : nullptr;
}

void TListView::SetItemFocused(TListItem* item) {
    if (item && item->Index() >= 0) Tree()->setCurrentItem(Tree()->topLevelItem(item->Index()));
}

void TListView::SetPopupMenu(TPopupMenu* menu) {
    if (popupMenu_) RemoveFreeNotification(popupMenu_);
    popupMenu_ = menu;
    if (popupMenu_) FreeNotification(popupMenu_);
}

void TListView::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void RegisterComCtrlClasses() {
    RegisterComponentClass<TTabControl>();
    RegisterComponentClass<TPageControl>();
    RegisterComponentClass<TTabSheet>();
    RegisterComponentClass<TListView>();
}

}  // namespace norvane
