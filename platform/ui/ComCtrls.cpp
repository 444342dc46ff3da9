/*
 * Tab controls, page controls and lists laid over Qt's QTabBar and QTreeWidget. A tab control
 * keeps its captions, icons and chosen index in the bar, even when it paints several rows itself
 * and hides the bar. Tab choices made by the program stay quiet through a shared flag, while the
 * user's end in Change(), where a page control swaps its visible sheet before handlers hear of it.
 * Sheet i belongs to tab i, and list item i to tree row i, so adding, deleting and sorting must
 * change both sides together.
 */
#include "norvane/platform/ui/ComCtrls.h"

#include <functional>

#include <QHeaderView>
#include <QKeyEvent>
#include <QIcon>
#include <QPainter>
#include <QImage>
#include <QPixmap>
#include <QTabBar>
#include <QTreeWidget>

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Accessibility.h"
#include "norvane/platform/ui/Menus.h"
#include "norvane/platform/ui/QtBridge.h"

namespace norvane {

namespace {

// A string list with no strings of its own: each call reads or writes the tab bar directly. The
// bool it is given is the control's settingIndex_, shared so that changes made here do not look
// like a user's choice.
class TTabStrings : public TStrings {
public:
    TTabStrings(QTabBar* bar, bool* setting, std::function<void()> changed)
        : bar_(bar), setting_(setting), changed_(std::move(changed)) {}
    int Count() const override { return bar_ ? bar_->count() : 0; }
    std::string Get(int i) const override { return bar_->tabText(Index(i)).toStdString(); }
    void Put(int i, const std::string& s) override {
        bar_->setTabText(Index(i), QString::fromStdString(s));
        changed_();
    }
    // The object pointer travels in the tab's data, so it moves with the tab when others come or
    // go. The bar does not own it, and a tab without data gives null.
    TObject* GetObject(int i) const override { return static_cast<TObject*>(bar_->tabData(Index(i)).value<void*>()); }
    void PutObject(int i, TObject* o) override { bar_->setTabData(Index(i), QVariant::fromValue<void*>(o)); }
    void Insert(int i, const std::string& s) override {
        // An index equal to Count() is allowed here and appends, unlike in Index(), which accepts
        // existing tabs only.
        if (!bar_ || i < 0 || i > Count()) throw EStringListError(Format("List index out of bounds (%d)", {i}));
        // The first tab put into an empty QTabBar becomes current and emits currentChanged; the
        // flag keeps that from reaching OnChange.
        Quiet quiet(setting_);
        bar_->insertTab(i, QString::fromStdString(s));
        changed_();
    }
    void Delete(int i) override {
        // Removing the current tab makes the bar choose another one, which must not count as the
        // user's choice. If Index() throws on the next line, the flag is still put back.
        Quiet quiet(setting_);
        bar_->removeTab(Index(i));
        changed_();
    }
    void Clear() override {
        Quiet quiet(setting_);
        while (bar_ && bar_->count()) bar_->removeTab(0);
        if (bar_) changed_();
    }
    // Cuts the link to the bar when the control goes. From then on Count() is 0, Clear() does
    // nothing and calls that take an index throw.
    void Detach() { bar_ = nullptr; }

private:
    // Tabs changed by the program are no choice of the user's.
    struct Quiet {
        bool* flag;
        bool old;
        // Remembers the old value instead of assuming false, so that a use nested in another one
        // does not lower the flag too early.
        explicit Quiet(bool* f) : flag(f), old(*f) { *flag = true; }
        ~Quiet() { *flag = old; }
    };
    int Index(int i) const {
        if (!bar_ || i < 0 || i >= bar_->count()) throw EStringListError(Format("List index out of bounds (%d)", {i}));
        return i;
    }
    QTabBar* bar_;
    bool* setting_;
    // Painted rows are nobody's tab bar: a tab that comes, goes or is renamed may move every
    // tab after it and the display area below them, so the control lays out and paints again.
    std::function<void()> changed_;
};

// Turns a bitmap into an icon, with the colour of its bottom left pixel as the transparent one
// wherever it occurs. Pixels carry red in the lowest byte: 0x00C08040 becomes red 0x40, green
// 0x80, blue 0xC0. An empty bitmap has no such pixel to read, hence the test.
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
    // A child of the control's widget, so Qt deletes it together with that widget.
    bar_ = new QTabBar(Handle());
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // Called after tabs change. Only painted rows need it, as a visible QTabBar repaints itself.
    tabs_ = std::make_unique<TTabStrings>(bar_, &settingIndex_, [this] {
        if (!multiLine_) return;
        Realign();
        Invalidate();
    });
    // Reached without the flag when the user works the visible bar. UserPicksTab sets the index
    // under the flag and calls Change() itself, so one choice is not reported twice.
    QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this] {
        if (settingIndex_) return;
        SignalScope scope;
        Change();
    });
    SetBounds(0, 0, 289, 193);
}

// The string list is cut off before the members and the base class are taken down, so nothing can
// reach the bar through it while the widgets go.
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

// The bar holds the only copy of the chosen index, also while it is hidden; -1 means that no tab
// is chosen.
int32_t TTabControl::TabIndex() const { return bar_->currentIndex(); }

// The program's way to choose a tab: settingIndex_ is up while the bar emits currentChanged, so
// OnChange stays silent.
void TTabControl::SetTabIndex(int32_t index) {
    settingIndex_ = true;
    bar_->setCurrentIndex(index >= 0 && index < bar_->count() ? index : -1);
    settingIndex_ = false;
    if (multiLine_) {
        // The chosen tab's row moves next to the display area.
        Realign();
        Invalidate();
    }
}

// Asks to be told when the list is freed, so that Notification can forget it; the old list's
// request is withdrawn first. Icons already on the tabs are copies and stay as SetTabImage made
// them.
void TTabControl::SetImages(TImageList* images) {
    if (images_) RemoveFreeNotification(images_);
    images_ = images;
    if (images_) FreeNotification(images_);
}

// Puts a copy of the image on the tab. An image index outside the list, or having no list at all,
// takes the tab's icon away; a tab that does not exist is ignored.
void TTabControl::SetTabImage(int32_t tab, int32_t imageIndex) {
    if (tab < 0 || tab >= bar_->count()) return;
    if (images_ && imageIndex >= 0 && imageIndex < images_->Count()) bar_->setTabIcon(tab, IconOf(images_->Image(imageIndex)));
    else bar_->setTabIcon(tab, QIcon());
    // An icon makes a painted tab wider, which can push later tabs onto another row and shrink the
    // display area.
    if (multiLine_) Realign();
    Invalidate();
}

bool TTabControl::TabHasImage(int32_t tab) const { return tab >= 0 && tab < bar_->count() && !bar_->tabIcon(tab).isNull(); }

void TTabControl::SetTabPosition(TTabPosition p) {
    tabPosition_ = p;
    bar_->setShape(p == tpBottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    Realign();
}

// With painted rows the bar is hidden and cannot take the focus, so the control itself is the
// stop.
QWidget* TTabControl::TabStopWidget() const {
    if (multiLine_) return TCustomControl::TabStopWidget();
    return bar_;
}

void TTabControl::Change() {
    if (onChange_) onChange_(this);
}

void TTabControl::SetMultiLine(bool v) {
    multiLine_ = v;
    // The painted rows are the tab list then: the control takes the focus as the tab bar
    // would.
    Handle()->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
    SetTabStop(v);
    Realign();
    Invalidate();
}

// The common path for keys, clicks on painted rows and SelectNextPage. Choosing the current tab
// again ends here, so handlers hear of real changes only. The index is set and the layout renewed
// before Change(), so a handler already finds the new state.
void TTabControl::UserPicksTab(int32_t index) {
    if (index < 0 || index >= bar_->count() || index == TabIndex()) return;
    SetTabIndex(index);
    Realign();
    Invalidate();
    if (multiLine_) TellTabChosen(Handle(), index);
    Change();
}

// Steps round the tabs in a circle. Going back adds count - 1 instead of subtracting 1, which
// keeps the remainder from turning negative: with 4 tabs, back from 0 is (0 + 3) % 4 = 3, and
// forward from 3 is 4 % 4 = 0. With fewer than two tabs there is nowhere to go and the result is
// false.
bool TTabControl::SelectNextPage(bool forward) {
    const int32_t count = bar_->count();
    if (count < 2) return false;
    const int32_t at = std::max(0, TabIndex());
    UserPicksTab((at + (forward ? 1 : count - 1)) % count);
    return true;
}

void TTabControl::KeyDown(uint16_t& key, TShiftState shift) {
    // The base class goes first and may use up the key by setting it to 0, which the next line
    // respects.
    TCustomControl::KeyDown(key, shift);
    if (!multiLine_ || key == 0 || shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return;
    const int32_t count = bar_->count(), at = TabIndex();
    // Arrow keys stop at the ends instead of wrapping. With no tabs, End gives -1 and Home gives
    // 0, and UserPicksTab turns both down.
    int32_t to = -1;
    switch (key) {
        case VK_LEFT: case VK_UP: to = at > 0 ? at - 1 : at; break;
        case VK_RIGHT: case VK_DOWN: to = at + 1 < count ? at + 1 : at; break;
        case VK_HOME: to = 0; break;
        case VK_END: to = count - 1; break;
        default: return;
    }
    // The key counts as used even when the choice stays where it is, as with Left on the first
    // tab.
    key = 0;
    pickingOnList_ = true;
    // Lowers pickingOnList_ again on leaving, even if a handler run by UserPicksTab throws.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{pickingOnList_};
    UserPicksTab(to);
}

void TTabControl::DoEnter() {
    TCustomControl::DoEnter();
    Invalidate();  // the focus shows on the chosen tab
}

void TTabControl::DoExit() {
    TCustomControl::DoExit();
    Invalidate();
}

// A line of text plus 6 pixels of room. It measures in whatever font the canvas holds, so TabRects
// assigns the control's font before asking.
int32_t TTabControl::TabHeight() { return Canvas().TextHeight("Wg") + 6; }

// Keeps measured widths by caption, since layout, painting and mouse clicks all ask for them. They
// hold for one font: once the control's font differs from the remembered copy, the whole store is
// dropped.
int32_t TTabControl::TabTextWidth(const std::string& text) {
    if (!widthsFont_.SameAs(Font())) {
        textWidths_.clear();
        widthsFont_.Assign(&Font());
    }
    auto it = textWidths_.find(text);
    if (it != textWidths_.end()) return it->second;
    return textWidths_[text] = Canvas().TextWidth(text);
}

// The canvas measures in the control's font.
std::vector<TRect> TTabControl::TabRects() {
    Canvas().Font().Assign(&Font());
    // Two pixels stay free at either side, hence the 4. At least 1 is kept, so a control squeezed
    // to nothing still gets a layout.
    int32_t count = bar_->count(), height = TabHeight(), available = std::max(1, ClientWidth() - 4);
    // Tabs fill rows from the left; a row is full when the next tab does not fit.
    std::vector<int32_t> rowOf(count), leftOf(count), widthOf(count);
    int32_t row = 0, x = 0;
    for (int32_t i = 0; i < count; ++i) {
        // The 12 covers the 6 pixels Paint leaves before the caption and the room after it. The
        // icon's width plus 4 on the next line must match what Paint adds when it draws the icon.
        int32_t w = TabTextWidth(Tabs()->Get(i)) + 12;
        if (images_ && !bar_->tabIcon(i).isNull()) w += images_->Width() + 4;
        // Tabs of 60, 50 and 70 pixels with 120 available: the first two end at 110, the third
        // would end at 180 and starts row 1. Testing x > 0 gives a tab wider than the whole row a
        // row to itself, without an empty row before it.
        if (x > 0 && x + w > available) ++row, x = 0;
        rowOf[i] = row;
        leftOf[i] = x;
        widthOf[i] = w;
        x += w;
    }
    int32_t rows = count ? row + 1 : 0;
    // With no tab chosen the last row stands in for the chosen one, so no rows are swapped.
    int32_t selectedRow = TabIndex() >= 0 ? rowOf[TabIndex()] : rows - 1;
    // Take three rows of height 20 with the chosen tab in row 0: row 0 is placed as 2, row 2 as 0,
    // and row 1 stays. With the tabs on top, place 2 starts at 40, right above the display area.
    // With the tabs below in a client height of 200 it starts at 200 - 60 + 0 = 140, right under
    // it.
    std::vector<TRect> rects(count);
    for (int32_t i = 0; i < count; ++i) {
        // The chosen tab's row swaps places with the row next to the display area.
        int32_t r = rowOf[i] == selectedRow ? rows - 1 : rowOf[i] == rows - 1 ? selectedRow : rowOf[i];
        // Below the display area the rows run the other way: the last one comes first.
        int32_t top = tabPosition_ == tpBottom ? ClientHeight() - rows * height + (rows - 1 - r) * height : r * height;
        rects[i] = Bounds(2 + leftOf[i], top, widthOf[i], height);
        // Right to left, the rows start at the right edge.
        if (Handle()->layoutDirection() == Qt::RightToLeft)
            rects[i] = Bounds(ClientWidth() - 2 - leftOf[i] - widthOf[i], top, widthOf[i], height);
    }
    return rects;
}

// Counts the different top edges among the tabs, as tabs of one row share theirs. Each call does
// the full layout.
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
        // Right and bottom edges are left out, so a click where two tabs meet belongs to one of
        // them only. The chosen tab is skipped, as a click on it changes nothing.
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom && i != TabIndex()) {
            UserPicksTab(i);
            return;
        }
    }
}

// The area left for the content, 2 pixels inside the frame that Paint draws. With a client area of
// 300 by 200 and a bar 24 high, it runs from (2, 26) to (298, 198) with the tabs on top, and from
// (2, 2) to (298, 174) with them below. Without tabs the bar takes no height.
TRect TTabControl::DisplayRect() const {
    int32_t barHeight = bar_->count() > 0 ? bar_->sizeHint().height() : 0;
    if (multiLine_) {
        // Measuring painted rows uses the canvas and fills the store of widths, which const
        // methods may not do.
        auto* self = const_cast<TTabControl*>(this);
        barHeight = self->TabRows() * self->TabHeight();
    }
    if (tabPosition_ == tpBottom) return Rect(2, 2, ClientWidth() - 2, ClientHeight() - barHeight - 2);
    return Rect(2, barHeight + 2, ClientWidth() - 2, ClientHeight() - 2);
}

void TTabControl::AdjustClientRect(TRect& rect) const { rect = DisplayRect(); }

// Fits the bar to the edge its position names, or hides it while the rows are painted. Raising it
// keeps it above the control's other children.
void TTabControl::PlaceTabBar() {
    bar_->setVisible(!multiLine_);
    if (multiLine_) return;
    int32_t barHeight = bar_->count() > 0 ? bar_->sizeHint().height() : 0;
    int32_t top = tabPosition_ == tpBottom ? ClientHeight() - barHeight : 0;
    bar_->setGeometry(0, top, ClientWidth(), barHeight);
    bar_->raise();
}

void TTabControl::AlignControls(TRect& rect) {
    // The bar is placed first; then the base class aligns the children inside the display area,
    // whatever rectangle came in.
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
    // Grows the display area by the 2 pixels DisplayRect took off, so the frame lies just outside
    // the content.
    c.Rectangle(Rect(r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2));
    if (!multiLine_) return;
    std::vector<TRect> rects = TabRects();
    for (int32_t i = 0; i < static_cast<int32_t>(rects.size()); ++i) {
        TRect t = rects[i];
        bool chosen = i == TabIndex();
        // Each tab's caption in the text colour that pairs with its fill, so it reads in a
        // dark or a high-contrast palette too: the chosen tab in the base colour, framed in
        // its text colour, the others in the button face. A font colour the program chose
        // is kept.
        c.SetBrushColor(chosen ? clWindow : Color());
        c.SetPenColor(chosen ? clWindowText : clBtnShadow);
        c.Rectangle(t);
        if (Font().Color() == clWindowText) c.Font().SetColor(chosen ? clWindowText : clBtnText);
        int32_t textLeft = t.Left + 6;
        if (images_) {
            QIcon icon = bar_->tabIcon(i);
            // The icon is centred in the tab's height and moves the caption right by its width
            // plus 4, the same amount TabRects reserved.
            if (!icon.isNull() && c.Painter()) {
                icon.paint(c.Painter(), QRect(textLeft, t.Top + (t.Height() - images_->Height()) / 2, images_->Width(), images_->Height()));
                textLeft += images_->Width() + 4;
            }
        }
        TRect text = Rect(textLeft, t.Top, t.Right - 4, t.Bottom);
        c.SetBrushStyle(bsClear);
        c.DrawText(Tabs()->Get(i), text, DT_SINGLELINE | DT_VCENTER);
        if (chosen && Focused()) {
            c.SetPenStyle(psDot);
            c.SetPenColor(clWindowText);
            c.Rectangle(Rect(t.Left + 2, t.Top + 2, t.Right - 2, t.Bottom - 2));
            // The next tab's frame is drawn with the same pen and would come out dotted otherwise.
            c.SetPenStyle(psSolid);
        }
    }
}

void TTabControl::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    // The image list is being freed: without this, layout and painting would go on asking it for
    // its size.
    if (operation == opRemove && component == images_) images_ = nullptr;
}

// --- TPageControl and TTabSheet ----------------------------------------------------------

TTabSheet::TTabSheet(TComponent* owner) : TCustomControl(owner) {}

TTabSheet::~TTabSheet() {
    if (TPageControl* pc = PageControl()) pc->RemovePage(this);
}

// Leaves the page control while the sheet is still a whole object. The destructor asks again,
// which does no harm, as RemovePage ignores a sheet it no longer has.
void TTabSheet::BeforeDestruction() {
    if (TPageControl* pc = PageControl()) pc->RemovePage(this);
    TCustomControl::BeforeDestruction();
}

void TTabSheet::SetParent(TWinControl* parent) {
    // Going on with the same parent would take the page out and append it again, so it would lose
    // its place among the tabs.
    if (parent == Parent()) return;
    // PageControl() is worked out from the current parent, so the old one must be left before the
    // base class changes it, and the new one joined after.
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

// Null when the sheet has no parent or sits in some other kind of control.
TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* control) { SetParent(control); }

// Looks the sheet up in its page control; -1 when it has none or is not on its list yet.
int32_t TTabSheet::PageIndex() const {
    TPageControl* pc = PageControl();
    if (!pc) return -1;
    for (int32_t i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i) == this) return i;
    return -1;
}

// Copies a new caption to the sheet's tab. Before the sheet is listed there is no tab to write to;
// InsertPage then reads the caption itself.
void TTabSheet::TextChanged() {
    int32_t i = PageIndex();
    if (i >= 0) PageControl()->Tabs()->Put(i, Caption());
}

void TTabSheet::Paint() {
    Canvas().SetBrushColor(Color());
    Canvas().FillRect(ClientRect());
}

TPageControl::TPageControl(TComponent* owner) : TTabControl(owner) {}

// Placed directly under TWinControl, not under TTabControl, so this list does not take up Tabs or
// TabIndex: here the tabs come from the sheets.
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

// Appends the sheet and its tab at the same index. If no tab is chosen yet, the first one is,
// without OnChange; ShowActive then hides the new sheet unless it is the active one.
void TPageControl::InsertPage(TTabSheet* page) {
    pages_.push_back(page);
    Tabs()->Add(page->Caption());
    if (TabIndex() < 0) SetTabIndex(0);
    Realign();
    ShowActive();
}

// Can be called more than once for the same sheet, because its destruction and a change of parent
// both lead here; an unknown sheet is ignored.
void TPageControl::RemovePage(TTabSheet* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    // The tab goes while the iterator still gives the sheet's index. If it was the chosen one, the
    // bar picks another without OnChange, and ShowActive brings up that tab's sheet.
    Tabs()->Delete(static_cast<int>(it - pages_.begin()));
    pages_.erase(it);
    ShowActive();
}

// Null when no tab is chosen or the chosen tab has no sheet.
TTabSheet* TPageControl::ActivePage() const {
    int32_t i = TabIndex();
    return i >= 0 && i < PageCount() ? pages_[i] : nullptr;
}

// A sheet that is not on this control, or null, leaves the choice as it is.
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
    // Sheets are switched before the handler runs, so OnChange already finds the new page in view.
    ShowActive();
    TTabControl::Change();
}

void TPageControl::RemovingControl(TControl* control) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(control)) RemovePage(sheet);
}

void TPageControl::AlignControls(TRect& rect) {
    TTabControl::AlignControls(rect);
    TRect r = DisplayRect();
    // Hidden sheets get the same bounds as the active one, so a switch only has to change what is
    // visible.
    for (TTabSheet* p : pages_) p->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

// --- TListView ---------------------------------------------------------------------------

namespace {
// Texts as a person orders them: runs of digits by their value ("Key 9" before "Key 10"),
// the rest without case, as the user's language orders letters.
int NaturalCompare(const QString& a, const QString& b) {
    // Walks both texts run by run, a run being digits or anything else. For "Key 9" and "Key 10"
    // the runs "Key " are equal, then "9" is shorter than "10" and comes first.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // When only one side starts with a digit, its run comes out empty and is compared with the
        // other side's text, so "7" comes before "a". The other side still moves on, which is why
        // the loop ends.
        const bool digits = a[i].isDigit() && b[j].isDigit();
        const qsizetype si = i, sj = j;
        while (i < a.size() && a[i].isDigit() == digits) ++i;
        while (j < b.size() && b[j].isDigit() == digits) ++j;
        QStringView runA = QStringView(a).mid(si, i - si), runB = QStringView(b).mid(sj, j - sj);
        // Leading zeros go, except for a last digit, so "007" equals "7" and "000" counts as "0".
        // The longer number is then the larger one, and equal lengths compare digit by digit; no
        // number is converted, so long ones cannot overflow.
        if (digits) {
            while (runA.size() > 1 && runA[0] == u'0') runA = runA.mid(1);
            while (runB.size() > 1 && runB[0] == u'0') runB = runB.mid(1);
            if (runA.size() != runB.size()) return runA.size() < runB.size() ? -1 : 1;
            if (const int c = runA.compare(runB)) return c;
        } else if (const int c = QString::localeAwareCompare(runA.toString().toCaseFolded(),
                                                             runB.toString().toCaseFolded())) {
            return c;
        }
    }
    // Here at least one text is used up, and the one with something left comes later: "Key"
    // against "Key7" gives 0 - 1 = -1.
    return (i < a.size()) - (j < b.size());
}

// A row that knows its item and sorts as a person reads.
class ListRow : public QTreeWidgetItem {
public:
    // The row only points to its item; the list view's items_ owns it.
    explicit ListRow(TListItem* item) : item_(item) {}
    TListItem* Item() const { return item_; }
    // Called by Qt when it sorts the tree. It compares the column being sorted by, or column 0 for
    // a row that is in no tree.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return NaturalCompare(text(column), other.text(column)) < 0;
    }

private:
    TListItem* item_;
};
}  // namespace

void TListItem::SetCaption(const std::string& c) {
    caption_ = c;
    Update();
}

// Searches the list, so its cost grows with the number of items; -1 when the item is not on it.
int32_t TListItem::Index() const {
    for (int32_t i = 0; i < owner_->ItemCount(); ++i)
        if (owner_->Items(i) == this) return i;
    return -1;
}

bool TListItem::Selected() const { return owner_->Selected() == this; }
// Deselecting an item that is not selected passes the present selection back, so another item's
// selection survives.
void TListItem::SetSelected(bool v) { owner_->SetSelected(v ? this : (Selected() ? nullptr : owner_->Selected())); }
bool TListItem::Focused() const { return owner_->ItemFocused() == this; }
// Focus can only be given: false does nothing, as some other item has to take it.
void TListItem::SetFocused(bool v) {
    if (v) owner_->SetItemFocused(this);
}
void TListItem::Update() { owner_->SyncItem(this); }

TListView::TListView(TComponent* owner) : TWinControl(owner) {
    auto* tree = new QTreeWidget(NewWidgetParent());
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Lets Qt measure one row for all of them, which keeps long lists quick.
    tree->setUniformRowHeights(true);
    // The last column must not stretch by itself, because ColumnWidth shares out the space.
    tree->header()->setStretchLastSection(false);
    AttachWidget(tree);
    SetBounds(0, 0, 250, 150);
    SetColor(clWindow);
    SetTabStop(true);
    // Follows the current row, whoever moved it: SetItemFocused and the filter lead here as well
    // as the user. The item is null when no row is current. The cast relies on AddItem making
    // every row a ListRow.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree, [this](QTreeWidgetItem* current) {
        SignalScope scope;
        TListItem* item = current ? static_cast<ListRow*>(current)->Item() : nullptr;
        if (onChange_) onChange_(this, item);
    });
    QObject::connect(tree->header(), &QHeaderView::sectionClicked, tree, [this](int column) {
        SignalScope scope;
        if (!sortOnColumnClick_) return;
        // A second click on the sorted column turns the order round; a click on another column
        // starts ascending.
        SortByColumn(column, column == sortColumn_ ? !sortAscending_ : true);
    });
}

TListView::~TListView() = default;

const TClassInfo& TListView::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TListView>("TListView", &TWinControl::ClassInfo(), [](auto& p) {
        p.Enumeration("ViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"}, &TListView::ViewStyle, &TListView::SetViewStyle, vsIcon);
        p.Boolean("ReadOnly", &TListView::ReadOnly, &TListView::SetReadOnly, false);
        p.Integer("AllocBy", &TListView::AllocBy, &TListView::SetAllocBy, 0);
        p.template Event<TLVChangeEvent>("OnChange", &TListView::OnChange, &TListView::SetOnChange);
    });
    return info;
}

QTreeWidget* TListView::Tree() const { return static_cast<QTreeWidget*>(Handle()); }

// Makes room for n more items ahead of time, without adding any. Values below 1 are ignored.
void TListView::SetAllocBy(int32_t n) {
    if (n < 1) return;
    allocBy_ = n;
    items_.reserve(items_.size() + static_cast<size_t>(n));
}

// The tree is already updated when the reference is returned, so a change made through it shows
// only after the next UpdateColumns.
TListColumn& TListView::AddColumn(const std::string& caption, int32_t width, bool autoSize) {
    columns_.push_back(TListColumn{caption, width, autoSize});
    UpdateColumns();
    return columns_.back();
}

void TListView::ClearColumns() {
    columns_.clear();
    UpdateColumns();
}

// Columns sized to their contents report what the tree measured, fixed ones their own width.
// Auto-sized columns share what is left: a client width of 304 with one fixed column of 100 and
// two auto-sized ones gives (304 - 4 - 100) / 2 = 100 each, and never less than 20.
int32_t TListView::ColumnWidth(int32_t index) const {
    const TListColumn& c = columns_.at(index);
    if (c.width == ColumnWidthToContents) return Tree()->columnWidth(index);
    if (!c.autoSize) return c.width;
    int32_t fixed = 0, autos = 0;
    for (const TListColumn& col : columns_) (col.autoSize ? autos : fixed) += col.autoSize ? 1 : std::max(0, col.width);
    int32_t left = ClientWidth() - 4 - fixed;
    return std::max(20, autos ? left / autos : left);
}

void TListView::UpdateColumns() {
    QTreeWidget* tree = Tree();
    // One column always remains, so items can show their captions before any column is added.
    tree->setColumnCount(std::max<int>(1, static_cast<int>(columns_.size())));
    QStringList labels;
    for (const TListColumn& c : columns_) labels << QString::fromStdString(c.caption);
    tree->setHeaderLabels(labels);
    for (int32_t i = 0; i < ColumnCount(); ++i)
        if (columns_[i].width != ColumnWidthToContents) tree->setColumnWidth(i, ColumnWidth(i));
    SizeColumnsToContents();
}

void TListView::SizeColumnsToContents() {
    // Measuring looks at the rows' texts, so it waits during a bulk update; EndUpdate does it once
    // for all the changes.
    if (updating_) return;
    for (int32_t i = 0; i < ColumnCount(); ++i)
        if (columns_[i].width == ColumnWidthToContents) Tree()->resizeColumnToContents(i);
}

void TListView::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    TWinControl::SetBounds(left, top, width, height);
    // Auto-sized columns depend on the client width, which the base class has just changed.
    if (!columns_.empty()) UpdateColumns();
}

TListItem* TListView::Items(int32_t index) const {
    if (index < 0 || index >= ItemCount()) throw EListError(Format("List index out of bounds (%d)", {index}));
    return items_[index].get();
}

// Adds the item and its row at the end of both lists, also when the list was sorted before. The
// row has no text yet, so an active filter hides it until SyncItem brings text that matches.
TListItem* TListView::AddItem() {
    items_.push_back(std::make_unique<TListItem>(this));
    Tree()->addTopLevelItem(new ListRow(items_.back().get()));
    ApplyFilter(ItemCount() - 1);
    return items_.back().get();
}

void TListView::DeleteItem(int32_t index) {
    // Called for its range check alone: it throws before either list is touched.
    Items(index);
    // Taking a row out hands it over to the caller, so it is deleted here. It goes before its
    // item, so that no row points to a freed item.
    delete Tree()->takeTopLevelItem(index);
    items_.erase(items_.begin() + index);
}

void TListView::ClearItems() {
    // Rows go before the items they point to.
    Tree()->clear();
    items_.clear();
    // New rows come in their own order.
    sortColumn_ = -1;
    Tree()->header()->setSortIndicatorShown(false);
}

// Calls may be nested: the first stops the repainting and the last EndUpdate starts it again.
void TListView::BeginUpdate() {
    if (updating_++ == 0) Tree()->setUpdatesEnabled(false);
}

void TListView::EndUpdate() {
    // An EndUpdate without a BeginUpdate is ignored, so the count cannot go below zero.
    if (updating_ == 0 || --updating_ > 0) return;
    Tree()->setUpdatesEnabled(true);
    SizeColumnsToContents();
}

// Writes the caption to column 0 and sub-item i to column i + 1. The filter is applied again
// because the new text may match where the old one did not, or the other way round.
void TListView::SyncItem(TListItem* item) {
    int32_t row = item->Index();
    if (row < 0) return;
    QTreeWidgetItem* q = Tree()->topLevelItem(row);
    q->setText(0, QString::fromStdString(item->Caption()));
    for (int i = 0; i < item->SubItems()->Count(); ++i) q->setText(i + 1, QString::fromStdString(item->SubItems()->Get(i)));
    ApplyFilter(row);
    SizeColumnsToContents();
}

// A row stays in view when one of its texts contains the filter, without regard to case. The row
// must exist in the tree.
void TListView::ApplyFilter(int32_t row) {
    QTreeWidgetItem* q = Tree()->topLevelItem(row);
    if (filter_.empty()) {
        q->setHidden(false);
        return;
    }
    const QString wanted = QString::fromStdString(filter_).toCaseFolded();
    bool found = false;
    for (int c = 0; c < q->columnCount() && !found; ++c) found = q->text(c).toCaseFolded().contains(wanted);
    q->setHidden(!found);
}

void TListView::SetFilter(const std::string& text) {
    if (text == filter_) return;
    filter_ = text;
    for (int32_t row = 0; row < ItemCount(); ++row) ApplyFilter(row);
    QTreeWidgetItem* current = Tree()->currentItem();
    // Moves on only when the current row is gone from view: the first shown row takes over, so the
    // keyboard keeps acting on something the user sees.
    if (!current || current->isHidden()) {
        QTreeWidgetItem* first = nullptr;
        for (int32_t row = 0; row < ItemCount() && !first; ++row)
            if (!Tree()->topLevelItem(row)->isHidden()) first = Tree()->topLevelItem(row);
        if (first) {
            Tree()->setCurrentItem(first);
            first->setSelected(true);
        } else {
            // Nothing matches, so nothing may stay selected out of sight.
            Tree()->clearSelection();
        }
    }
    FilterChanged();
}

void TListView::FilterChanged() {
    if (onFilterChange_) onFilterChange_(this);
}

bool TListView::ItemShown(const TListItem* item) const {
    const int32_t row = item->Index();
    return row >= 0 && !Tree()->topLevelItem(row)->isHidden();
}

int32_t TListView::ShownCount() const {
    int32_t n = 0;
    for (int32_t row = 0; row < ItemCount(); ++row) n += Tree()->topLevelItem(row)->isHidden() ? 0 : 1;
    return n;
}

// Switching it off hides the sort arrow but leaves the rows in the order they have.
void TListView::SetSortOnColumnClick(bool v) {
    sortOnColumnClick_ = v;
    Tree()->header()->setSectionsClickable(v);
    Tree()->header()->setSortIndicatorShown(v && sortColumn_ >= 0);
}

void TListView::SortByColumn(int32_t column, bool ascending) {
    // Column 0 is accepted even without columns, since the tree always keeps one.
    if (column < 0 || column >= std::max<int32_t>(1, ColumnCount())) return;
    sortColumn_ = column;
    sortAscending_ = ascending;
    QTreeWidget* tree = Tree();
    const Qt::SortOrder order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    tree->header()->setSortIndicator(column, order);
    tree->header()->setSortIndicatorShown(true);
    tree->sortItems(column, order);
    // The items follow the rows, so that an item's index is its row again.
    for (int32_t row = 0; row < tree->topLevelItemCount(); ++row) items_[row].release();
    for (int32_t row = 0; row < tree->topLevelItemCount(); ++row)
        items_[row].reset(static_cast<ListRow*>(tree->topLevelItem(row))->Item());
}

// With typeToFilter_ on, typed characters extend the filter, Backspace shortens it and Escape
// empties it. Keys that leave the filter as it was, such as Escape with no filter, go on to the
// base class.
bool TListView::HandleEvent(void* qtEvent) {
    auto* event = static_cast<QEvent*>(qtEvent);
    if (typeToFilter_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Shift is not in the list, so capitals can be typed; combinations with the other
        // modifiers stay free for shortcuts.
        const bool plain = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const QString text = k->text();
        bool printable = plain && !text.isEmpty();
        for (QChar ch : text) printable = printable && ch.isPrint();
        std::string changed = filter_;
        if (printable) {
            changed += text.toStdString();
        } else if (plain && k->key() == Qt::Key_Backspace && !filter_.empty()) {
            // Shortens by a whole code point: the filter is UTF-8, and cutting off one byte would
            // split a letter such as "ä".
            QList<uint> points = QString::fromStdString(filter_).toUcs4();
            points.removeLast();
            changed = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size()).toStdString();
        } else if (plain && k->key() == Qt::Key_Escape && !filter_.empty()) {
            changed.clear();
        }
        if (changed != filter_) {
            SetFilter(changed);
            event->accept();
            return true;
        }
    }
    return TWinControl::HandleEvent(qtEvent);
}

// A selected row that the filter hides counts as no selection.
TListItem* TListView::Selected() const {
    QList<QTreeWidgetItem*> sel = Tree()->selectedItems();
    if (sel.isEmpty() || sel.first()->isHidden()) return nullptr;
    return static_cast<ListRow*>(sel.first())->Item();
}

// Null, or an item no longer on the list, just clears the selection.
void TListView::SetSelected(TListItem* item) {
    Tree()->clearSelection();
    if (item && item->Index() >= 0) Tree()->topLevelItem(item->Index())->setSelected(true);
}

// The current row, which is kept apart from the selection and is given even while the filter hides
// it.
TListItem* TListView::ItemFocused() const {
    QTreeWidgetItem* current = Tree()->currentItem();
    return current ? static_cast<ListRow*>(current)->Item() : nullptr;
}

void TListView::SetItemFocused(TListItem* item) {
    if (item && item->Index() >= 0) Tree()->setCurrentItem(Tree()->topLevelItem(item->Index()));
}

void RegisterComCtrlClasses() {
    RegisterComponentClass<TTabControl>();
    RegisterComponentClass<TPageControl>();
    RegisterComponentClass<TTabSheet>();
    RegisterComponentClass<TListView>();
}

}  // namespace norvane
