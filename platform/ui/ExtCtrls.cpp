/*
 * Implements controls of the form library on top of Qt: some wrap a Qt widget and pass its signals
 * on as Click, others paint themselves on their canvas. State flows two ways: setters normalise a
 * value, keep it and push it into the widget, while the list's strings and the spin edit's number
 * live in the widget and are read back from it. The scroll box recomputes its bars from its
 * children whenever these move, and the radio group rebuilds its buttons whenever its strings
 * change. Helper objects that Qt owns hold a pointer back to their control, so the destructors cut
 * that pointer first.
 */
#include "norvane/platform/ui/ExtCtrls.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QMouseEvent>
#include <QStyleOption>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/QtBridge.h"

namespace norvane {

// --- TBevel ------------------------------------------------------------------------------

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 50, 50); }

// The static is built on the first call and handed out by reference from then on, so its address
// can serve as the parent link of another class, as TControl's does here.
const TClassInfo& TBevel::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TBevel>("TBevel", &TControl::ClassInfo(), [](auto& p) {
        p.Enumeration("Shape", {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"},
                      &TBevel::Shape, &TBevel::SetShape, bsBox);
        p.Enumeration("Style", {"bsLowered", "bsRaised"}, &TBevel::Style, &TBevel::SetStyle, bsLowered);
    });
    return info;
}

// Swapping the two colours is the whole difference between lowered and raised. Lines that belong
// to the far edges are counted back from the size: with a height of 50, bsBottomLine draws its
// dark line at 48 and its light one at 49.
void TBevel::Paint() {
    TCanvas& c = Canvas();
    TColor dark = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    TColor light = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    int32_t w = Width(), h = Height();
    auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        c.SetPenColor(color);
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    switch (shape_) {
        case bsBox:
            // The four sides form one closed path, each starting where the one before it ended.
            line(dark, 0, h - 1, 0, 0);
            line(dark, 0, 0, w - 1, 0);
            line(light, w - 1, 0, w - 1, h - 1);
            line(light, w - 1, h - 1, 0, h - 1);
            break;
        case bsFrame:
            // Two rectangles one pixel smaller than the control, the light one shifted by one
            // pixel right and down. The light one is drawn last and so wins where they cross.
            line(dark, 0, 0, w - 2, 0);
            line(dark, 0, 0, 0, h - 2);
            line(dark, w - 2, 0, w - 2, h - 2);
            line(dark, 0, h - 2, w - 2, h - 2);
            line(light, 1, 1, w - 1, 1);
            line(light, 1, 1, 1, h - 1);
            line(light, w - 1, 1, w - 1, h - 1);
            line(light, 1, h - 1, w - 1, h - 1);
            break;
        case bsTopLine:
            line(dark, 0, 0, w, 0);
            line(light, 0, 1, w, 1);
            break;
        case bsBottomLine:
            line(dark, 0, h - 2, w, h - 2);
            line(light, 0, h - 1, w, h - 1);
            break;
        case bsLeftLine:
            line(dark, 0, 0, 0, h);
            line(light, 1, 0, 1, h);
            break;
        case bsRightLine:
            line(dark, w - 2, 0, w - 2, h);
            line(light, w - 1, 0, w - 1, h);
            break;
        // A spacer takes up room on the form but draws nothing.
        case bsSpacer:
            break;
    }
}

// --- TPaintBox ---------------------------------------------------------------------------

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 105, 105); }

const TClassInfo& TPaintBox::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TPaintBox>("TPaintBox", &TControl::ClassInfo(), [](auto& p) {
        p.template Event<TNotifyEvent>("OnPaint", &TPaintBox::OnPaint, &TPaintBox::SetOnPaint);
    });
    return info;
}

// The box has no picture of its own: without a handler nothing is drawn.
void TPaintBox::Paint() {
    if (onPaint_) onPaint_(this);
}

// --- TScrollBox --------------------------------------------------------------------------

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
    auto* area = new QScrollArea(NewWidgetParent());
    auto* content = new QWidget;
    area->setWidget(content);
    // The content widget keeps the size UpdateRange gives it; if Qt resized it to the viewport,
    // there would be nothing to scroll.
    area->setWidgetResizable(false);
    area->setFrameShape(QFrame::StyledPanel);
    // A scrolling area is no stop of its own for Tab, as on the platform: the focus goes
    // to the controls on it.
    area->setFocusPolicy(Qt::NoFocus);
    AttachWidget(area);
    SetBounds(0, 0, 185, 41);
}

const TClassInfo& TScrollBox::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TScrollBox>("TScrollBox", &TWinControl::ClassInfo(), [](auto& p) {
        p.Enumeration("BorderStyle", {"bsNone", "bsSingle"}, &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle, bsSingle);
    });
    return info;
}

QScrollArea* TScrollBox::Area() const { return static_cast<QScrollArea*>(Handle()); }
// Children belong on the content widget, not on the scroll area, so that they move when it
// scrolls.
QWidget* TScrollBox::ChildHost() const { return Area() ? Area()->widget() : nullptr; }

// The right and bottom edges reached by the visible children: one at Left 10 with a width of 100
// asks for 110. Hidden children are skipped, so hiding one can make a bar go away.
TPoint TScrollBox::Range() const {
    TPoint range;
    for (int32_t i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        range.X = std::max(range.X, c->Left() + c->Width());
        range.Y = std::max(range.Y, c->Top() + c->Height());
    }
    return range;
}

namespace {
// The viewport with no bar at all. Qt's maximumViewportSize leaves out the bars that are
// on for good, so a box whose bars were once on would keep them when it grows.
QSize ViewportWithoutBars(const QAbstractScrollArea* area) {
    // For example, with a vertical bar 16 wide that is on for good, an inner width of 200 is
    // reported as 184, and adding the bar's width gives 200 again.
    QSize full = area->maximumViewportSize();
    if (area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) full.rwidth() += area->verticalScrollBar()->sizeHint().width();
    if (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        full.rheight() += area->horizontalScrollBar()->sizeHint().height();
    return full;
}
}  // namespace

// Decides which bars show, then sizes the content widget to match. With a viewport of 200 by 100,
// bars 16 broad and children reaching 190 by 120, the vertical bar is needed; that leaves 184,
// less than 190, so the horizontal one is too. The visible part is then 184 by 84 and the content
// 190 by 120.
void TScrollBox::UpdateRange() {
    if (!Area()) return;
    TPoint range = Range();
    // The viewport without bars; a bar that shows takes its breadth from the other
    // direction, which may then need its own bar too.
    QSize full = ViewportWithoutBars(Area());
    int breadth = Area()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Area());
    bool vert = range.Y > full.height();
    bool horz = !horzHidden_ && range.X > full.width() - (vert ? breadth : 0);
    // The horizontal bar may be what makes the height too small: children reaching 210 by 90 in
    // 200 by 100 need a horizontal bar, and 90 no longer fits in the 84 left. No third test is
    // needed, as the horizontal bar is on already.
    if (horz && !vert) vert = range.Y > full.height() - breadth;
    Area()->setHorizontalScrollBarPolicy(horz ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Area()->setVerticalScrollBarPolicy(vert ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Area()->horizontalScrollBar()->setSingleStep(horzIncrement_);
    Area()->verticalScrollBar()->setSingleStep(vertIncrement_);
    // The canvas holds every child and fills the viewport, so that its background is
    // painted everywhere; the scroll range is what it has beyond the viewport.
    QSize view(full.width() - (vert ? breadth : 0), full.height() - (horz ? breadth : 0));
    Area()->widget()->resize(std::max({range.X, view.width(), 1}), std::max({range.Y, view.height(), 1}));
    // Comes after the resize, so that in a right-to-left layout the children are placed again with
    // the content at its new width.
    if (Area()->widget()->layoutDirection() == Qt::RightToLeft) RepositionChildren();
}

// Goes by the bar policies as UpdateRange last set them and does not call it. Without a widget the
// outer width stands in.
int32_t TScrollBox::ClientWidth() const {
    if (!Area()) return Width();
    // Less the bar that shows (maximumViewportSize has taken it off already).
    return std::max(0, Area()->maximumViewportSize().width());
}

int32_t TScrollBox::ClientHeight() const {
    if (!Area()) return Height();
    return std::max(0, Area()->maximumViewportSize().height());
}

int32_t SystemScrollBarWidth() {
    // The style is read from the application object, so that has to exist first.
    EnsureApplication();
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TScrollBox::ChildGeometryChanged(TControl* /*child*/) {
    // While aligning is disabled the range is left alone; AlignControls brings it up to date.
    // During destruction the children are going away and the bars no longer matter.
    if (!AlignDisabled() && !ComponentState().Contains(csDestroying)) UpdateRange();
}

// Scrolls no further than needed to show a direct child; other controls and null are ignored.
// UpdateRange runs first, so that the bars and the viewport size fit the children as they are now.
void TScrollBox::ScrollInView(TControl* control) {
    if (!Area() || !control || control->Parent() != this) return;
    UpdateRange();
    QScrollBar* h = Area()->horizontalScrollBar();
    QScrollBar* v = Area()->verticalScrollBar();
    QSize view = Area()->viewport()->size();
    auto place = [](QScrollBar* bar, int start, int length, int visible) {
        int pos = bar->value();
        // With 100 visible from position 0, a child at 150 of length 20 moves the bar to 70. The
        // second test comes last on purpose: for a child longer than the view, the start is what
        // stays visible.
        if (start + length > pos + visible) pos = start + length - visible;
        if (start < pos) pos = start;
        bar->setValue(pos);
    };
    place(h, control->Left(), control->Width(), view.width());
    place(v, control->Top(), control->Height(), view.height());
}

int32_t TScrollBox::HorzScrollBarPosition() const { return Area() ? Area()->horizontalScrollBar()->value() : 0; }

void TScrollBox::SetHorzScrollBarPosition(int32_t pos) {
    // Qt limits a bar's value to its range, so the range must be current before the position is
    // set; a position past the end stops at the end.
    UpdateRange();
    if (Area()) Area()->horizontalScrollBar()->setValue(pos);
}

void TScrollBox::AlignControls(TRect& rect) {
    // The children have to be in their final places before the range is measured.
    TWinControl::AlignControls(rect);
    UpdateRange();
}

// Not a plain read, though const: the bars are brought up to date first, so the call can change
// policies and the content size.
bool TScrollBox::VertScrollBarVisible() const {
    const_cast<TScrollBox*>(this)->UpdateRange();
    return Area() && Area()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

bool TScrollBox::HorzScrollBarVisible() const {
    const_cast<TScrollBox*>(this)->UpdateRange();
    return Area() && Area()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

void TScrollBox::SetVertScrollBarIncrement(int32_t n) {
    // Zero and negative steps become 1. The field is kept besides the bar's own value because
    // UpdateRange sets the step from it each time.
    vertIncrement_ = std::max(1, n);
    if (Area()) Area()->verticalScrollBar()->setSingleStep(vertIncrement_);
}

void TScrollBox::SetHorzScrollBarIncrement(int32_t n) {
    horzIncrement_ = std::max(1, n);
    if (Area()) Area()->horizontalScrollBar()->setSingleStep(horzIncrement_);
}

// When hidden, the horizontal bar stays off and takes no height from the view, while the content
// keeps the full width of its children.
void TScrollBox::SetHorzScrollBarHidden(bool v) {
    horzHidden_ = v;
    UpdateRange();
}

void TScrollBox::SetBorderStyle(TFormBorderStyle s) {
    // Two borders exist here, so any style but bsNone is stored, and read back, as bsSingle.
    borderStyle_ = s == bsNone ? bsNone : bsSingle;
    if (Area()) Area()->setFrameShape(borderStyle_ == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

int32_t TScrollBox::VertScrollBarPosition() const { return Area() ? Area()->verticalScrollBar()->value() : 0; }

void TScrollBox::SetVertScrollBarPosition(int32_t pos) {
    UpdateRange();
    if (Area()) Area()->verticalScrollBar()->setValue(pos);
}

// --- TRadioGroup -------------------------------------------------------------------------

namespace {
// One button of a radio group. It keeps no choice of its own to decide by: a click goes to the
// group, which then sets the checked state of all its buttons through SetChecked.
class TGroupButton : public TWinControl {
public:
    TGroupButton(TRadioGroup* group, int32_t index) : TWinControl(nullptr), group_(group), index_(index) {
        // Exclusive, so that screen readers hear radio buttons (Qt reports a radio button
        // that is not as a check box) and the arrow keys move the choice, as in a group.
        auto* b = new QRadioButton(NewWidgetParent());
        AttachWidget(b);
        // Qt emits clicked for the user's action and not for setChecked, so SetItemIndex cannot
        // lead back here. The index is set before Click, so a handler already sees the new choice.
        QObject::connect(b, &QRadioButton::clicked, b, [this] {
            SignalScope scope;
            group_->SetItemIndex(index_);
            group_->Click();
        });
    }
    // Checking a button lets Qt uncheck its neighbours; unchecking the checked one needs the
    // detour below, and for one not checked the call changes nothing.
    void SetChecked(bool v) {
        auto* b = static_cast<QRadioButton*>(Handle());
        if (v || !b->isChecked()) {
            b->setChecked(v);
            return;
        }
        // A group may have no choice at all: an exclusive button cannot be unchecked as it is.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    bool ClicksOnRelease() const override { return false; }
    // Every button is in the chain at the group's place; Tab stops at the chosen one only.
    QWidget* TabStopWidget() const override { return Handle(); }

protected:
    std::string GetText() const override { return static_cast<QRadioButton*>(Handle())->text().toStdString(); }
    // Takes the text from TControl by name: this class's own GetText reads the Qt button, which
    // still shows the old text at this point.
    void TextChanged() override { static_cast<QRadioButton*>(Handle())->setText(QString::fromStdString(TControl::GetText())); }

private:
    TRadioGroup* group_;
    int32_t index_;
};
}  // namespace

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomControl(owner), items_(std::make_unique<TStringList>()) {
    SetBounds(0, 0, 185, 105);
    // Any change of the strings rebuilds the buttons, so the two lists stay equal in length and
    // order. This is also what gives new items their captions.
    items_->SetOnChange([this](TObject*) { ArrangeButtons(); });
}

// The handler holds this, so it is taken off before the members go: the string list must not call
// into a group that is half destroyed.
TRadioGroup::~TRadioGroup() { items_->SetOnChange(nullptr); }

const TClassInfo& TRadioGroup::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TRadioGroup>("TRadioGroup", &TWinControl::ClassInfo(), [](auto& p) {
        p.String("Caption", &TRadioGroup::Caption, &TRadioGroup::SetCaption);
        p.Integer("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1);
        // Items have to be filled before ItemIndex is set, because SetItemIndex turns an index
        // that has no item yet into -1.
        p.Strings("Items", &TRadioGroup::Items);
        p.Integer("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1);
    });
    return info;
}

// Out of range means no choice: with three items, 3 becomes -1, and then no button matches and all
// are unchecked. Does not call Click; that is left to the button's own signal.
void TRadioGroup::SetItemIndex(int32_t index) {
    if (index < -1 || index >= items_->Count()) index = -1;
    itemIndex_ = index;
    for (size_t i = 0; i < buttons_.size(); ++i) static_cast<TGroupButton*>(buttons_[i])->SetChecked(static_cast<int32_t>(i) == index);
}

void TRadioGroup::SetColumns(int32_t n) {
    // At least 1, since ArrangeButtons divides by it. The buttons are then laid out anew.
    columns_ = std::clamp(n, 1, 16);
    ArrangeButtons();
}

TControl* TRadioGroup::Buttons(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(buttons_.size())) throw EListError(Format("List index out of bounds (%d)", {index}));
    return buttons_[index];
}

// Brings the buttons in line with the strings, then places them. Buttons are added and removed at
// the end only, so button i keeps the index i it was made with.
void TRadioGroup::ArrangeButtons() {
    while (buttons_.size() > static_cast<size_t>(items_->Count())) {
        TComponent::Free(buttons_.back());
        buttons_.pop_back();
    }
    while (buttons_.size() < static_cast<size_t>(items_->Count())) {
        auto* b = new TGroupButton(this, static_cast<int32_t>(buttons_.size()));
        b->SetParent(this);
        buttons_.push_back(b);
    }
    if (buttons_.empty()) return;
    // Column-wise: the first rows fill the first column, as on the platform.
    int32_t count = static_cast<int32_t>(buttons_.size());
    // Rounded up, so that the last column may be short: five items in two columns give (5 + 2 - 1)
    // / 2 = 3 rows, and item 3 is the first of the second column. In a group 185 wide, a column is
    // (185 - 10) / 2 = 87, so that button stands at 8 + 87 = 95 and is 83 wide.
    int32_t rows = (count + columns_ - 1) / columns_;
    // Without a caption the frame runs along the top and the buttons use the room the
    // caption would have taken.
    int32_t top = Caption().empty() ? 2 : Canvas().TextHeight("Wg");
    int32_t width = (Width() - 10) / columns_;
    // At least 1, even when the group is lower than its caption. Further down, a button takes at
    // most 20 of its row's height.
    int32_t height = std::max(1, (Height() - top - 4) / std::max(rows, 1));
    for (int32_t i = 0; i < count; ++i) {
        buttons_[i]->SetBounds(8 + (i / rows) * width, top + (i % rows) * height, width - 4, std::min(height, 20));
        buttons_[i]->SetCaption(items_->Get(i));
    }
    // Applies the choice again: a button made just now may be the chosen one, and an index past a
    // shortened list falls back to -1.
    SetItemIndex(itemIndex_);
}

void TRadioGroup::Paint() {
    TCanvas& c = Canvas();
    c.SetBrushColor(Color());
    c.FillRect(ClientRect());
    int32_t h = c.TextHeight("Wg");
    // A clear brush, so that the frame does not fill over the background just painted.
    c.SetBrushStyle(bsClear);
    c.SetPenColor(clBtnShadow);
    // With a caption the top edge runs at half the text height, and the caption is written
    // afterwards, so that it sits on the line.
    c.Rectangle(Rect(0, Caption().empty() ? 0 : h / 2, Width(), Height()));
    if (!Caption().empty()) {
        c.SetBrushColor(Color());
        c.TextOut(8, 0, Caption());
    }
}

// --- TSpinEdit ---------------------------------------------------------------------------

namespace {
// The up and down buttons at the right edge of a spin edit, drawn in the desktop's style;
// a press on the upper half counts up, on the lower half down.
class SpinButtonsWidget : public QWidget {
public:
    SpinButtonsWidget(TSpinEdit* edit, QWidget* parent) : QWidget(parent), edit_(edit) { setCursor(Qt::ArrowCursor); }
    // The Qt widget can outlive the spin edit's own part; from here on a press finds no edit and
    // is ignored.
    void Detach() { edit_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        // Two flat halves with an edge around each and an arrow in the style's own shape.
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        const QPalette& pal = palette();
        for (int half = 0; half < 2; ++half) {
            // The lower half takes the odd pixel: a height of 19 gives 9 above and 10 below, with
            // no gap between them.
            QRect r(0, half * height() / 2, width(), half ? height() - height() / 2 : height() / 2);
            painter.fillRect(r, pal.color(QPalette::Button));
            painter.setPen(pal.color(QPalette::Mid));
            // Qt draws a rectangle's outline one pixel past its width and height, hence one less
            // on both.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            option.rect = r.adjusted(3, 1, -3, -1);
            style()->drawPrimitive(half ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp, &option, &painter, this);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (!edit_ || event->button() != Qt::LeftButton || !isEnabled()) return;
        SignalScope scope;
        if (event->position().y() < height() / 2.0) edit_->UpClick();
        else edit_->DownClick();
    }

private:
    TSpinEdit* edit_;
};
}  // namespace

TSpinEdit::TSpinEdit(TComponent* owner) : TEdit(owner) {
    // A child of the edit's own widget, so that it lies on top of it and Qt deletes it along with
    // it.
    buttons_ = new SpinButtonsWidget(this, Handle());
    SetBounds(0, 0, 121, 22);
    PlaceButtons();
    SetText("0");
}

TSpinEdit::~TSpinEdit() {
    // The widget is still alive here and goes later with its parent, so it has to forget this
    // object now.
    if (buttons_) static_cast<SpinButtonsWidget*>(buttons_)->Detach();
}

TRect TSpinEdit::ButtonsRect() const {
    QRect g = buttons_ ? buttons_->geometry() : QRect();
    return Bounds(g.x(), g.y(), g.width(), g.height());
}

// Puts the buttons at the end of the text: at 121 by 22 they start at 121 - 15 - 2 = 104 and are
// 15 by 18; in a right-to-left layout they start at 2. The text margin of 16 on the same side
// keeps the digits from running under them.
void TSpinEdit::PlaceButtons() {
    if (!buttons_) return;
    const int frame = 2;
    const bool mirrored = Handle()->layoutDirection() == Qt::RightToLeft;
    buttons_->setGeometry(mirrored ? frame : std::max(0, Width() - 15 - frame), frame, 15, std::max(0, Height() - 2 * frame));
    if (mirrored) LineEdit()->setTextMargins(16, 0, 0, 0);
    else LineEdit()->setTextMargins(0, 0, 16, 0);
    buttons_->show();
}

bool TSpinEdit::HandleEvent(void* qtEvent) {
    // The side of the buttons depends on the layout direction, so they move with it; the edit
    // still gets the event.
    if (static_cast<QEvent*>(qtEvent)->type() == QEvent::LayoutDirectionChange) PlaceButtons();
    return TEdit::HandleEvent(qtEvent);
}

void TSpinEdit::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    TEdit::SetBounds(left, top, width, height);
    PlaceButtons();
}

const TClassInfo& TSpinEdit::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TSpinEdit>("TSpinEdit", &TEdit::ClassInfo(), [](auto& p) {
        p.Integer("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue, 0);
        p.Integer("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue, 0);
        p.Integer("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement, 1);
        p.Integer("Value", &TSpinEdit::Value, &TSpinEdit::SetValue, 0);
    });
    return info;
}

// Both limits 0 means no limits. Limits given the wrong way round are swapped, as std::clamp
// requires the lower one first: 10 and 5 still limit to 5 through 10.
int32_t TSpinEdit::Limit(int32_t v) const {
    if (min_ == 0 && max_ == 0) return v;
    return std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

// Read from the text on each call, so it follows what is typed. Text that is no number counts as
// the minimum. With limits 0 and 10, "50" reads as 10 while the text stays "50" until a value is
// set.
int32_t TSpinEdit::Value() const {
    int32_t v;
    return TryStrToInt(Text(), v) ? Limit(v) : min_;
}

void TSpinEdit::SetValue(int32_t v) { SetText(std::to_string(Limit(v))); }
// Starts from the limited value and limits again: at 9 with a step of 3 and a maximum of 10, it
// ends at 10.
void TSpinEdit::UpClick() { SetValue(Value() + increment_); }
void TSpinEdit::DownClick() { SetValue(Value() - increment_); }

void TSpinEdit::KeyDown(uint16_t& key, TShiftState shift) {
    // The edit sees the key first; if it sets the key to 0, no step follows. Below, 0 in turn
    // marks the arrow as used up.
    TEdit::KeyDown(key, shift);
    if (key == VK_UP) {
        UpClick();
        key = 0;
    } else if (key == VK_DOWN) {
        DownClick();
        key = 0;
    }
}

// --- TSpinButton -------------------------------------------------------------------------

TSpinButton::TSpinButton(TComponent* owner) : TCustomControl(owner) { SetBounds(0, 0, 20, 25); }

const TClassInfo& TSpinButton::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TSpinButton>("TSpinButton", &TWinControl::ClassInfo(), [](auto& p) {
        p.template Event<TNotifyEvent>("OnUpClick", &TSpinButton::OnUpClick, &TSpinButton::SetOnUpClick);
        p.template Event<TNotifyEvent>("OnDownClick", &TSpinButton::OnDownClick, &TSpinButton::SetOnDownClick);
    });
    return info;
}

void TSpinButton::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    TCustomControl::MouseDown(button, shift, x, y);
    // Splits where Paint does: at the default height of 25, rows 0 to 11 count as up and 12 to 24
    // as down.
    if (button == mbLeft) PressArrow(y < Height() / 2);
}

// One press calls at most one handler; a disabled button or a missing handler makes it do nothing.
void TSpinButton::PressArrow(bool up) {
    if (!Enabled()) return;
    if (up && onUp_) onUp_(this);
    else if (!up && onDown_) onDown_(this);
}

void TSpinButton::Paint() {
    TCanvas& c = Canvas();
    int32_t w = Width(), h = Height(), half = h / 2;
    c.SetBrushColor(clBtnFace);
    c.FillRect(ClientRect());
    c.SetPenColor(clBtnShadow);
    c.SetBrushStyle(bsClear);
    c.Rectangle(Rect(0, 0, w, half));
    c.Rectangle(Rect(0, half, w, h));
    c.SetBrushColor(clBtnText);
    c.SetPenColor(clBtnText);
    // The arrows grow with the smaller of width and half height, but not below 2. At 20 by 25,
    // half is 12 and a is 3: the upper arrow runs from 7 to 13 with its tip at (10, 5), the lower
    // one has its base at 17 and its tip at 19.
    int32_t cx = w / 2, a = std::max(2, std::min(w, half) / 4);
    c.Polygon({{cx - a, half / 2 + a / 2}, {cx + a, half / 2 + a / 2}, {cx, half / 2 - a / 2}});
    c.Polygon({{cx - a, half + half / 2 - a / 2}, {cx + a, half + half / 2 - a / 2}, {cx, half + half / 2 + a / 2}});
}

// --- TListBox ----------------------------------------------------------------------------

namespace {
// Lets the list box draw its own rows and give their height. With the standard style, or once
// ~TListBox has cleared box_, Qt's normal painting takes over.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(TListBox* box, QObject* parent) : QStyledItemDelegate(parent), box_(box) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!box_ || box_->Style() == lbStandard) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QRect r = option.rect;
        // QRect's right and bottom are the last pixels inside, while the rectangle passed on ends
        // one past them, hence the + 1.
        box_->DrawItem(painter, index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1),
                       option.state & QStyle::State_Selected);
        // The program draws the item; the focus on it is drawn here as the style draws it on
        // its own items, so a person sees the list take the focus.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            // Some styles draw the focus frame only after a keyboard change; the flag makes it
            // show after a mouse click too.
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor = option.palette.color(
                option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Base);
            const QWidget* view = option.widget;
            QStyle* style = view ? view->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
        }
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // An owner-drawn row spans the visible width, never more: the list has no
        // horizontal scrolling.
        if (box_ && box_->Style() != lbStandard)
            return QSize(box_->List() ? box_->List()->viewport()->width() : option.rect.width(), box_->ItemHeight());
        return QStyledItemDelegate::sizeHint(option, index);
    }
    TListBox* box_;
};

// The strings live in the Qt list itself, so there is no second copy to keep in step. Objects are
// stored as plain pointers beside the text and are not freed with their item. After Detach the
// count is 0 and reading an item throws.
class TListItems : public TStrings {
public:
    explicit TListItems(QListWidget* list) : list_(list) {}
    int Count() const override { return list_ ? list_->count() : 0; }
    std::string Get(int i) const override { return Item(i)->text().toStdString(); }
    void Put(int i, const std::string& s) override { Item(i)->setText(QString::fromStdString(s)); }
    TObject* GetObject(int i) const override { return static_cast<TObject*>(Item(i)->data(Qt::UserRole).value<void*>()); }
    void PutObject(int i, TObject* o) override { Item(i)->setData(Qt::UserRole, QVariant::fromValue<void*>(o)); }
    void Insert(int i, const std::string& s) override {
        // An index equal to Count() is allowed here, as it appends; Index, used for existing
        // items, refuses it.
        if (!list_ || i < 0 || i > Count()) throw EStringListError(Format("List index out of bounds (%d)", {i}));
        list_->insertItem(i, QString::fromStdString(s));
    }
    // takeItem hands the item over to the caller, so it has to be deleted here.
    void Delete(int i) override { delete list_->takeItem(Index(i)); }
    void Clear() override {
        if (list_) list_->clear();
    }
    void Detach() { list_ = nullptr; }

private:
    int Index(int i) const {
        if (!list_ || i < 0 || i >= list_->count()) throw EStringListError(Format("List index out of bounds (%d)", {i}));
        return i;
    }
    QListWidgetItem* Item(int i) const { return list_->item(Index(i)); }
    QListWidget* list_;
};
}  // namespace

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
    auto* list = new QListWidget(NewWidgetParent());
    list->setItemDelegate(new OwnerDrawDelegate(this, list));
    // Qt may measure one row and use its size for the rest; owner-drawn rows all have the height
    // ItemHeight, in the variable style too.
    list->setUniformItemSizes(true);
    // A list box scrolls up and down only; its rows are cut at its right edge.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AttachWidget(list);
    items_ = std::make_unique<TListItems>(list);
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    SetTabStop(true);
    QObject::connect(list, &QListWidget::itemClicked, list, [this] {
        SignalScope scope;
        Click();
    });
    // An item chosen with the keyboard (arrows, Home, End, a letter) is clicked as on the
    // platform; a mouse press is the click above, and the program's own choice none.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this, list](int row) {
        // Qt changes the current row on the mouse press and sends itemClicked afterwards, so
        // without the test of the buttons one choice by mouse would click twice.
        if (settingIndex_ || row < 0 || !list->hasFocus() || QApplication::mouseButtons() != Qt::NoButton) return;
        SignalScope scope;
        Click();
    });
}

// The Qt list is still there while this runs, so both helpers drop their pointers first: the
// strings theirs to the list, the delegate its to this box.
TListBox::~TListBox() {
    static_cast<TListItems*>(items_.get())->Detach();
    if (List()) static_cast<OwnerDrawDelegate*>(List()->itemDelegate())->box_ = nullptr;
}

const TClassInfo& TListBox::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TListBox>("TListBox", &TWinControl::ClassInfo(), [](auto& p) {
        p.Enumeration("Style", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"}, &TListBox::Style, &TListBox::SetStyle, lbStandard);
        p.Integer("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight, 13);
        p.Strings("Items", &TListBox::Items);
    });
    return info;
}

QListWidget* TListBox::List() const { return static_cast<QListWidget*>(Handle()); }
int32_t TListBox::ItemIndex() const { return List() ? List()->currentRow() : -1; }
void TListBox::SetItemIndex(int32_t index) {
    if (!List()) return;
    // The row signal arrives during setCurrentRow, so the flag needs to stand just around it to
    // keep the program's choice from counting as a click.
    settingIndex_ = true;
    List()->setCurrentRow(index >= 0 && index < List()->count() ? index : -1);
    settingIndex_ = false;
}
void TListBox::SetStyle(TListBoxStyle s) {
    style_ = s;
    // Row heights differ between the styles, so the list has to ask the delegate for them again.
    if (List()) List()->doItemsLayout();
}
void TListBox::SetItemHeight(int32_t h) {
    itemHeight_ = std::max(1, h);
    if (List()) List()->doItemsLayout();
}

// Called by the delegate for one row, with Qt's painter lent to the canvas for that time. The font
// and colours are set up beforehand, so a handler starts with those of a normal or a selected row;
// it then paints the whole row, background included.
void TListBox::DrawItem(void* painter, int32_t index, const TRect& rect, bool selected) {
    Canvas().Font().Assign(&Font());
    Canvas().SetBrushColor(selected ? clHighlight : Color());
    Canvas().Font().SetColor(selected ? clHighlightText : Font().Color());
    Canvas().BeginPaint(static_cast<QPainter*>(painter));
    // Gives the painter back on each way out, also when the handler throws.
    struct End {
        TCanvas& c;
        ~End() { c.EndPaint(); }
    } end{Canvas()};
    if (onDrawItem_) {
        onDrawItem_(this, index, rect, selected);
        return;
    }
    Canvas().FillRect(rect);
    // As the platform draws an item nobody paints: two pixels in from the left.
    TRect r = rect;
    r.Left += 2;
    Canvas().DrawText(items_->Get(index), r, DT_SINGLELINE | DT_VCENTER);
}

// --- TMaskEdit ---------------------------------------------------------------------------

std::string EditMaskToQt(const std::string& mask) {
    // An empty mask must stay empty, which switches masking off in Qt; the code below would add
    // ";_".
    if (mask.empty()) return {};
    // "mask;save literals;blank": the parts after the mask are optional.
    std::string body = mask;
    char blank = '_';
    size_t last = body.rfind(';');
    // The last part counts as the blank only when it is one character long and something stands
    // before it. The part before it is cut off under the same length test and its value is
    // dropped.
    if (last != std::string::npos && last + 2 == body.size() && last > 0) {
        blank = body[last + 1];
        body.erase(last);
        size_t save = body.rfind(';');
        if (save != std::string::npos && save + 2 == body.size()) body.erase(save);
    }
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        switch (c) {
            case '0': out += '9'; break;  // a digit, required
            case '9': out += '0'; break;  // a digit or blank
            // Upper case asks for a character, lower case allows a blank. The letters do not match
            // across: A here means letter or digit, which is N in Qt, while Qt's A stands for L.
            case 'L': out += 'A'; break;
            case 'l': out += 'a'; break;
            case 'A': out += 'N'; break;
            case 'a': out += 'n'; break;
            case 'C': out += 'X'; break;
            case 'c': out += 'x'; break;
            case '#': out += '#'; break;
            case '>': out += '>'; break;
            case '<': out += '<'; break;
            case '!': break;  // leading blanks kept: Qt has no counterpart; ignored
            case '\\':
                // The escaped character is copied with its backslash and skipped by the loop, so
                // it is not translated; a backslash at the very end is dropped.
                if (i + 1 < body.size()) {
                    out += '\\';
                    out += body[++i];
                }
                break;
            default:
                // Qt's own mask characters are literals here.
                if (std::string("AaNnXx9D0dHhBb#><!{}[]").find(c) != std::string::npos) out += '\\';
                out += c;
        }
    }
    return out + ";" + blank;
}

TMaskEdit::TMaskEdit(TComponent* owner) : TEdit(owner) {}

const TClassInfo& TMaskEdit::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TMaskEdit>("TMaskEdit", &TEdit::ClassInfo(), [](auto& p) {
        p.String("EditMask", &TMaskEdit::EditMask, &TMaskEdit::SetEditMask);
    });
    return info;
}

void TMaskEdit::SetEditMask(const std::string& mask) {
    // The mask is kept as given, so that EditMask reads back the same text and not Qt's form.
    editMask_ = mask;
    if (Handle()) static_cast<QLineEdit*>(Handle())->setInputMask(QString::fromStdString(EditMaskToQt(mask)));
}

// The radio group's buttons are not registered, as the group creates them itself.
void RegisterExtControlClasses() {
    RegisterComponentClass<TBevel>();
    RegisterComponentClass<TPaintBox>();
    RegisterComponentClass<TScrollBox>();
    RegisterComponentClass<TRadioGroup>();
    RegisterComponentClass<TSpinEdit>();
    RegisterComponentClass<TSpinButton>();
    RegisterComponentClass<TListBox>();
    RegisterComponentClass<TMaskEdit>();
}

}  // namespace norvane
