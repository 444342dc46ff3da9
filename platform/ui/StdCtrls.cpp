/*
 * Wraps Qt widgets and two self-painted controls as form components that are read from and written
 * to form data. The widget holds the live state: texts, memo lines, combo items and check marks
 * are read back from it, while the string lists handed out by the memo and the combo box are thin
 * views that must be detached before the widget goes. Text set in code reaches TextChanged, which
 * pushes it into the widget, and Qt signals come back through lambdas that open a SignalScope and
 * call the control's handler. ClassInfo describes the properties of each class, and Loaded settles
 * what can only be done once all of them have been read. The image list has no widget: it is kept
 * as single images and turned into one strip for form data.
 */
#include "norvane/platform/ui/StdCtrls.h"

#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextBlock>

#include <vector>

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/QtBridge.h"

namespace norvane {

namespace {

// A control's colour, stored when it is not the class's own.
template <class C, class B>
void DeclareColor(B& p, TColor def) {
    p.Color("Color", &C::Color, &C::SetColor, def);
}

// Cuts the frame that starts at column x0 out of a strip of pictures. The transparent colour is
// taken from that frame's own lower-left pixel, so frames of one strip may use different ones.
QPixmap ToPixmap(const TBitmap& bmp, int x0, int width) {
    QImage image(width, bmp.Height(), QImage::Format_ARGB32);
    // The lower-left pixel names the transparent colour, as on the platform.
    uint32_t transparent = bmp.Empty() ? 0 : bmp.Pixel(x0, bmp.Height() - 1);
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            // A pixel has red in its low byte, then green, then blue: 0x00FF8000 becomes red 0,
            // green 128, blue 255. A match with the transparent colour becomes 0, which has alpha
            // 0 and so shows nothing.
            uint32_t c = bmp.Pixel(x0 + x, y);
            image.setPixel(x, y, c == transparent ? 0 : qRgba(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 255));
        }
    return QPixmap::fromImage(image);
}

// A memo's lines, kept in the text widget itself.
class TMemoStrings : public TStrings {
public:
    // The edit is borrowed, not owned. TMemo's destructor calls Detach so that this list does not
    // reach for it afterwards.
    explicit TMemoStrings(QPlainTextEdit* edit) : edit_(edit) {}
    int Count() const override { return static_cast<int>(Lines().size()); }
    std::string Get(int index) const override {
        auto lines = Lines();
        Check(index, lines.size());
        return lines[index];
    }
    void Put(int index, const std::string& s) override {
        Change([&](std::vector<std::string>& lines) {
            Check(index, lines.size());
            lines[index] = s;
        });
    }
    void Insert(int index, const std::string& s) override {
        Change([&](std::vector<std::string>& lines) {
            // An index equal to the size is allowed and appends. For any other index outside the
            // list, Check is given a count of 0, which makes it throw whatever the index is.
            if (index < 0 || index > static_cast<int>(lines.size())) Check(index, 0);
            lines.insert(lines.begin() + index, s);
        });
    }
    void Delete(int index) override {
        Change([&](std::vector<std::string>& lines) {
            Check(index, lines.size());
            lines.erase(lines.begin() + index);
        });
    }
    void Clear() override {
        Change([](std::vector<std::string>& lines) { lines.clear(); });
    }
    // The text is split by a TStringList, so line ends are understood as in other string lists,
    // and the result goes to the edit in one step.
    void SetText(std::string_view text) override {
        TStringList parsed;
        parsed.SetText(text);
        Change([&](std::vector<std::string>& lines) { lines = parsed.ToVector(); });
    }
    // Without an edit ReadLines finds no lines and SetLines does nothing, so late calls do not
    // touch the widget.
    void Detach() { edit_ = nullptr; }

protected:
    // Inside an update (form data filling the lines, Assign) the lines are kept here and
    // the edit is given the whole text once at the end: setting it at every line would
    // lay out the whole text again each time.
    void SetUpdateState(bool updating) override {
        if (updating) {
            // The buffer starts from the edit's present lines, so changes made during the update
            // build on them.
            pending_ = ReadLines();
            buffered_ = true;
            changed_ = false;
            return;
        }
        // Cleared before the write: setPlainText emits textChanged, and an OnChange handler that
        // reads Lines must then see the edit, not the buffer.
        buffered_ = false;
        // An update that changed nothing leaves the edit alone. Setting the text again would lose
        // the cursor position and the undo history and would report a change.
        if (changed_) SetLines(pending_);
        pending_.clear();
    }

private:
    static void Check(int index, size_t count) {
        if (index < 0 || index >= static_cast<int>(count))
            throw EStringListError(Format("List index out of bounds (%d)", {index}));
    }
    template <class F>
    void Change(F&& f) {
        // All changes to the lines pass through here: f edits the buffer during an update,
        // otherwise a fresh copy that is written back at once. The callers check the index before
        // they edit, so a bad index throws with the edit untouched.
        if (buffered_) {
            f(pending_);
            changed_ = true;
            return;
        }
        auto lines = ReadLines();
        f(lines);
        SetLines(lines);
    }
    // Returns a copy. Outside an update each call splits the whole text anew, so a loop over Count
    // and Get costs a full split per step.
    std::vector<std::string> Lines() const { return buffered_ ? pending_ : ReadLines(); }
    std::vector<std::string> ReadLines() const {
        std::vector<std::string> lines;
        if (!edit_) return lines;
        QString text = edit_->toPlainText();
        // Splitting an empty text would give one empty piece, and an empty memo would then count
        // one line instead of none.
        if (text.isEmpty()) return lines;
        // "a\nb\n" splits into "a", "b" and "", and the last is dropped, leaving two lines.
        // "a\n\n" gives "a" and one empty line, so an empty line at the end is kept.
        for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
        // A final line end leaves an empty last piece that is no line of its own.
        if (text.endsWith(QLatin1Char('\n'))) lines.pop_back();
        return lines;
    }
    void SetLines(const std::vector<std::string>& lines) {
        if (!edit_) return;
        QString text;
        // The last line gets a line end too, which lets ReadLines restore the same list: "a" and
        // "" are written as "a\n\n" and read back as two lines.
        for (const std::string& line : lines) text += QString::fromStdString(line) + QLatin1Char('\n');
        edit_->setPlainText(text);
    }
    QPlainTextEdit* edit_;
    // Holds the lines only while buffered_ is true; at other times the edit is the one source.
    std::vector<std::string> pending_;
    bool buffered_ = false;
    bool changed_ = false;
};

// A combo box's items with their objects, kept in the combo box itself.
class TComboItems : public TStrings {
public:
    // sorted points at the combo box control's own flag. Add and AddStrings read it at each call,
    // so a change of the flag takes effect without telling this list.
    TComboItems(QComboBox* combo, const bool* sorted) : combo_(combo), sorted_(sorted) {}
    int Count() const override { return combo_ ? combo_->count() : 0; }
    std::string Get(int index) const override {
        Check(index);
        return combo_->itemText(index).toStdString();
    }
    void Put(int index, const std::string& s) override {
        Check(index);
        combo_->setItemText(index, QString::fromStdString(s));
    }
    TObject* GetObject(int index) const override {
        Check(index);
        // The object travels as a plain pointer in the item's user data and is not owned: removing
        // the item does not free it. An item without an object gives null.
        return static_cast<TObject*>(combo_->itemData(index).value<void*>());
    }
    void PutObject(int index, TObject* object) override {
        Check(index);
        combo_->setItemData(index, QVariant::fromValue<void*>(object));
    }
    void Insert(int index, const std::string& s) override {
        if (!combo_) return;
        // An index equal to Count appends. The sorted flag is not looked at here, only in Add and
        // AddStrings, so an insert at a given index stays where it was put.
        if (index < 0 || index > Count()) throw EStringListError(Format("List index out of bounds (%d)", {index}));
        combo_->insertItem(index, QString::fromStdString(s));
    }
    int Add(const std::string& s) override {
        int index = Count();
        // Finds the first item that sorts after the new one, so equal texts keep the order in
        // which they were added. Adding "b" to "a", "b", "c" stops at "c" and inserts at index 2.
        if (*sorted_)
            for (index = 0; index < Count() && CompareText(Get(index), s) <= 0;) ++index;
        Insert(index, s);
        return index;
    }
    // A list given at once goes in at once: Qt then adds the rows to its model in one
    // step instead of one insertion (and one change of its list) per item.
    void AddStrings(const TStrings* strings) override {
        // A sorted combo cannot take the list as one block at the end, as each text needs its own
        // place. That case, a null list and a detached combo are left to the base class.
        if (!strings || !combo_ || *sorted_) {
            TStrings::AddStrings(strings);
            return;
        }
        // The count is taken before the rows go in, because the objects are attached afterwards by
        // row: with 3 items present and 2 added, they belong to rows 3 and 4.
        const int first = Count(), n = strings->Count();
        QStringList texts;
        texts.reserve(n);
        for (int i = 0; i < n; ++i) texts << QString::fromStdString(strings->Get(i));
        combo_->insertItems(first, texts);
        for (int i = 0; i < n; ++i)
            if (TObject* object = strings->GetObject(i)) PutObject(first + i, object);
    }
    void Delete(int index) override {
        Check(index);
        combo_->removeItem(index);
    }
    void Clear() override {
        if (combo_) combo_->clear();
    }
    // From then on Count is 0, access by index throws, and Insert and Clear do nothing.
    void Detach() { combo_ = nullptr; }

private:
    // Also throws when the combo box is gone, so the callers may use combo_ without a test of
    // their own once this has returned.
    void Check(int index) const {
        if (!combo_ || index < 0 || index >= combo_->count())
            throw EStringListError(Format("List index out of bounds (%d)", {index}));
    }
    QComboBox* combo_;
    const bool* sorted_;
};

}  // namespace

// --- TPanel ------------------------------------------------------------------------------

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 185, 41);
    // Paint fills the whole area itself, so Qt need not fill it first.
    Handle()->setAutoFillBackground(false);
}

const TClassInfo& TPanel::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TPanel>("TPanel", &TWinControl::ClassInfo(), [](auto& p) {
        p.String("Caption", &TPanel::Caption, &TPanel::SetCaption);
        std::vector<std::string> cuts = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
        p.Enumeration("BevelInner", cuts, &TPanel::BevelInner, &TPanel::SetBevelInner, bvNone);
        p.Enumeration("BevelOuter", cuts, &TPanel::BevelOuter, &TPanel::SetBevelOuter, bvRaised);
        p.Integer("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1);
        DeclareColor<TPanel>(p, clBtnFace);
    });
    return info;
}

// A bevel takes room from the client area (see AdjustClientRect), so the child controls are laid
// out again as well as the panel repainted. The other two bevel setters do the same.
void TPanel::SetBevelOuter(TBevelCut b) {
    bevelOuter_ = b;
    Realign();
    Invalidate();
}
void TPanel::SetBevelInner(TBevelCut b) {
    bevelInner_ = b;
    Realign();
    Invalidate();
}
void TPanel::SetBevelWidth(int32_t w) {
    // The width is at least 1; a bevel is turned off by its cut, bvNone, not by a width of 0.
    bevelWidth_ = std::max(1, w);
    Realign();
    Invalidate();
}

// Keeps aligned children off the bevels. With both bevels on and a width of 2 each side loses 4
// pixels, so a 185 by 41 panel leaves 177 by 33 of what the base class allows. bvSpace counts like
// a visible bevel.
void TPanel::AdjustClientRect(TRect& rect) const {
    TCustomControl::AdjustClientRect(rect);
    int32_t bevel = (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
    rect.Left += bevel;
    rect.Top += bevel;
    rect.Right -= bevel;
    rect.Bottom -= bevel;
}

void TPanel::Paint() {
    TCanvas& c = Canvas();
    TRect r = Rect(0, 0, Width(), Height());
    c.SetBrushColor(Color());
    c.FillRect(r);
    // Draws one bevel as bevelWidth_ nested one-pixel frames and shrinks r by a pixel on each side
    // after each frame. Because r is shared, the inner bevel starts where the outer one ended and
    // the caption is centred in what is left.
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        TColor topLeft = cut == bvLowered ? clBtnShadow : clBtnHighlight;
        TColor bottomRight = cut == bvLowered ? clBtnHighlight : clBtnShadow;
        // A space bevel is drawn in the panel's own colour: nothing shows, but r shrinks as
        // AdjustClientRect expects.
        if (cut == bvSpace) topLeft = bottomRight = Color();
        for (int32_t i = 0; i < bevelWidth_; ++i) {
            c.SetPenColor(topLeft);
            // Right and Bottom lie just outside the rectangle, so the last column and row inside
            // it are Right - 1 and Bottom - 1.
            c.MoveTo(r.Left, r.Bottom - 1);
            c.LineTo(r.Left, r.Top);
            c.LineTo(r.Right - 1, r.Top);
            c.SetPenColor(bottomRight);
            c.MoveTo(r.Right - 1, r.Top);
            c.LineTo(r.Right - 1, r.Bottom - 1);
            c.LineTo(r.Left, r.Bottom - 1);
            r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
        }
    };
    bevel(bevelOuter_);
    bevel(bevelInner_);
    std::string caption = Caption();
    if (!caption.empty()) {
        // With a clear brush the text is drawn over the face already painted, without a box behind
        // it.
        c.SetBrushStyle(bsClear);
        c.DrawText(caption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// --- TLabel ------------------------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner, new PaintedLabel(this)) { SetBounds(0, 0, 65, 17); }

const TClassInfo& TLabel::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TLabel>("TLabel", &TControl::ClassInfo(), [](auto& p) {
        p.String("Caption", &TLabel::Caption, &TLabel::SetCaption);
        p.Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true);
        p.Boolean("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false);
        p.Boolean("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false);
        p.Boolean("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true);
        p.template Component<TWinControl>("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
    });
    return info;
}

// Gives the caption as it is read: "&Save" becomes "Save" and "A && B" becomes "A & B". The
// character after an '&' is copied whatever it is, and a lone '&' at the end is dropped.
std::string WithoutAccelerator(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        else if (caption[i] == '&') continue;
        out += caption[i];
    }
    return out;
}

void TLabel::SetFocusControl(TWinControl* control) {
    // The notification for the old control is given up before the pointer changes; afterwards
    // nothing here would still know that control.
    if (focusControl_) RemoveFreeNotification(focusControl_);
    focusControl_ = control;
    auto* label = static_cast<QLabel*>(Handle());
    if (control) {
        // Asks to be told when the control is freed, so that Notification can clear focusControl_.
        // TextChanged uses that pointer at each change of the caption.
        FreeNotification(control);
        control->SetAccessibleName(WithoutAccelerator(Caption()));
    }
    // The buddy is what screen readers follow from the control to its caption; the
    // accelerator itself is the form's (DialogChar), so the label's text carries none.
    label->setText(QString::fromStdString(WithoutAccelerator(Caption())));
    label->setBuddy(control ? control->Handle() : nullptr);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // The control is going away: both the pointer and Qt's buddy are cleared so that neither is
    // followed later.
    if (operation == opRemove && component == focusControl_) {
        focusControl_ = nullptr;
        static_cast<QLabel*>(Handle())->setBuddy(nullptr);
    }
}

// With ShowAccelChar off an '&' is plain text (TextFlags adds DT_NOPREFIX), so the label has no
// accelerator either.
char TLabel::AccelChar() const { return showAccelChar_ ? AcceleratorChar(Caption()) : 0; }

// Returns the accelerator in upper case, or 0 for none. In "Save && E&xit" the doubled '&' is
// stepped over and the result is 'X'. The first single '&' decides: if no ASCII letter or digit
// follows it, the result is 0 even when another mark comes later.
char AcceleratorChar(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        char c = text[i + 1];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : 0;
    }
    return 0;
}

// Used both for measuring in AdjustSize and for drawing in Paint; if the two differed, the text
// would not fit the size worked out for it.
uint32_t TLabel::TextFlags() const {
    return (wordWrap_ ? DT_WORDBREAK : DT_SINGLELINE) | (showAccelChar_ ? 0u : DT_NOPREFIX);
}

void TLabel::SetAutoSize(bool v) {
    autoSize_ = v;
    AdjustSize();
}

void TLabel::AdjustSize() {
    // While the form is loading, the properties arrive one by one and the size would be worked out
    // from half of them. Loaded calls this again.
    if (!autoSize_ || ComponentState().Contains(csLoading)) return;
    // The canvas measures with its own font, so it has to take over the label's font first.
    Canvas().Font().Assign(&Font());
    // With word wrap the width is given and only the height follows from the text; without it both
    // come from the text.
    TRect r = Rect(0, 0, wordWrap_ ? Width() : 0, 0);
    // An empty caption is measured as one space, which keeps the label one text line high instead
    // of collapsing to nothing.
    Canvas().DrawText(Caption().empty() ? " " : Caption(), r, DT_CALCRECT | TextFlags());
    SetBounds(Left(), Top(), wordWrap_ ? Width() : r.Width(), r.Height());
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustSize();
}

// The focus control's accessible name was copied from the caption, so it has to be renewed with
// it, as does the text of the QLabel.
void TLabel::TextChanged() {
    AdjustSize();
    Invalidate();
    if (focusControl_) focusControl_->SetAccessibleName(WithoutAccelerator(Caption()));
    static_cast<QLabel*>(Handle())->setText(QString::fromStdString(WithoutAccelerator(Caption())));
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustSize();
}

void TLabel::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    if (!transparent_) {
        // An opaque label takes its parent's colour and falls back on its own only when it has no
        // parent.
        c.SetBrushColor(Parent() ? Parent()->Color() : Color());
        c.FillRect(r);
    }
    c.SetBrushStyle(bsClear);
    if (!Enabled()) c.Font().SetColor(clGrayText);
    c.DrawText(Caption(), r, TextFlags());
}

// --- TEdit -------------------------------------------------------------------------------

TEdit::TEdit(TComponent* owner) : TCustomEdit(owner) {
    auto* edit = new QLineEdit(NewWidgetParent());
    AttachWidget(edit);
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    SetTabStop(true);
    // textChanged is emitted for typing and for text set in code alike, so OnChange runs in both
    // cases, but not when the new text equals the old.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
        // Lets a handler free the control: the widget, still busy sending this signal, is then
        // deleted later.
        SignalScope scope;
        Change();
    });
}

const TClassInfo& TEdit::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TEdit>("TEdit", &TWinControl::ClassInfo(), [](auto& p) {
        p.String("Text", &TEdit::Text, &TEdit::SetText);
        p.Integer("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength, 0);
        p.Boolean("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly, false);
        DeclareColor<TEdit>(p, clWindow);
        p.template Event<TNotifyEvent>("OnChange", &TEdit::OnChange, &TEdit::SetOnChange);
    });
    return info;
}

QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(Handle()); }
std::string TEdit::GetText() const { return LineEdit() ? LineEdit()->text().toStdString() : std::string(); }
// The qualified call gets the text just stored in TControl. The virtual GetText would read the old
// text back from the widget and the new one would be lost.
void TEdit::TextChanged() {
    if (LineEdit()) LineEdit()->setText(QString::fromStdString(TControl::GetText()));
}
void TEdit::SetMaxLength(int32_t n) {
    // 0, and anything below it, means no limit of the control's own; the widget then gets 32767,
    // QLineEdit's default.
    maxLength_ = std::max(0, n);
    if (LineEdit()) LineEdit()->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}
void TEdit::SetReadOnly(bool v) {
    readOnly_ = v;
    if (LineEdit()) LineEdit()->setReadOnly(v);
}
void TEdit::SelectAll() {
    if (LineEdit()) LineEdit()->selectAll();
}
void TEdit::SetPlaceholderText(const std::string& text) {
    if (LineEdit()) LineEdit()->setPlaceholderText(QString::fromStdString(text));
}
int32_t TEdit::SelStart() const {
    if (!LineEdit()) return 0;
    // QLineEdit reports -1 as the selection start when nothing is selected, so the cursor position
    // stands in for it.
    return LineEdit()->hasSelectedText() ? LineEdit()->selectionStart() : LineEdit()->cursorPosition();
}
void TEdit::SetSelStart(int32_t pos) {
    if (LineEdit()) LineEdit()->setCursorPosition(pos);
}
// Positions and lengths count QString's UTF-16 units, not bytes of the UTF-8 strings given out:
// "é" counts 1 here but takes 2 bytes in SelText.
int32_t TEdit::SelLength() const { return LineEdit() ? static_cast<int32_t>(LineEdit()->selectedText().size()) : 0; }
std::string TEdit::SelText() const { return LineEdit() ? LineEdit()->selectedText().toStdString() : std::string(); }
void TEdit::Select(int32_t start, int32_t length) {
    if (LineEdit()) LineEdit()->setSelection(start, length);
}
// The flag is QLineEdit's own: typing sets it, and setting the text from code clears it.
bool TEdit::Modified() const { return LineEdit() && LineEdit()->isModified(); }
void TEdit::SetModified(bool v) {
    if (LineEdit()) LineEdit()->setModified(v);
}

void TEdit::Change() {
    if (onChange_) onChange_(this);
}

// --- TMemo -------------------------------------------------------------------------------

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner) {
    auto* edit = new QPlainTextEdit(NewWidgetParent());
    // Tab moves on to the next control, as a memo that wants no tabs does on the platform.
    edit->setTabChangesFocus(true);
    AttachWidget(edit);
    // The list works on the edit directly, so Lines and Text are two views of the same contents.
    lines_ = std::make_unique<TMemoStrings>(edit);
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    SetTabStop(true);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
        SignalScope scope;
        if (onChange_) onChange_(this);
    });
}

// The list is cut off from the widget before the members and base classes are torn down.
TMemo::~TMemo() { static_cast<TMemoStrings*>(lines_.get())->Detach(); }

const TClassInfo& TMemo::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TMemo>("TMemo", &TWinControl::ClassInfo(), [](auto& p) {
        p.Strings("Lines", &TMemo::Lines);
        p.Boolean("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly, false);
        p.Enumeration("BorderStyle", {"bsNone", "bsSingle"}, &TMemo::BorderStyle, &TMemo::SetBorderStyle, bsSingle);
        DeclareColor<TMemo>(p, clWindow);
        p.template Event<TNotifyEvent>("OnChange", &TMemo::OnChange, &TMemo::SetOnChange);
    });
    return info;
}

// The text is what the box holds, as typed: no line break is added after the last line
// (Lines.Text ends every line with one).
std::string TMemo::GetText() const {
    return Handle() ? static_cast<QPlainTextEdit*>(Handle())->toPlainText().toStdString() : std::string();
}
// As in TEdit, the stored text must come from TControl, since GetText here reads the widget. The
// widget's textChanged then runs OnChange.
void TMemo::TextChanged() {
    if (Handle()) static_cast<QPlainTextEdit*>(Handle())->setPlainText(QString::fromStdString(TControl::GetText()));
}
void TMemo::SetReadOnly(bool v) {
    readOnly_ = v;
    if (Handle()) static_cast<QPlainTextEdit*>(Handle())->setReadOnly(v);
}
void TMemo::SetBorderStyle(TFormBorderStyle s) {
    // Only two borders exist for a memo: a style other than bsNone is kept as bsSingle.
    borderStyle_ = s == bsNone ? bsNone : bsSingle;
    if (Handle()) static_cast<QPlainTextEdit*>(Handle())->setFrameShape(s == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

// --- TCheckBox ---------------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
    auto* box = new QCheckBox(NewWidgetParent());
    // A window of its own, as on the platform: it covers what lies beneath it.
    box->setAutoFillBackground(true);
    AttachWidget(box);
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
    // The platform's check box reports every change of its state as a click.
    QObject::connect(box, &QCheckBox::stateChanged, box, [this] {
        SignalScope scope;
        // SetState goes through the same signal, so setting the state in code runs the click
        // handler too. Setting the state the box already has emits nothing.
        Click();
    });
}

const TClassInfo& TCheckBox::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TCheckBox>("TCheckBox", &TWinControl::ClassInfo(), [](auto& p) {
        p.String("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption);
        p.Enumeration("State", {"cbUnchecked", "cbChecked", "cbGrayed"}, &TCheckBox::State, &TCheckBox::SetState, cbUnchecked);
        p.Boolean("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, std::nullopt, [](const TCheckBox&) { return false; });
    });
    return info;
}

TCheckBoxState TCheckBox::State() const {
    auto* box = static_cast<QCheckBox*>(Handle());
    if (!box) return cbUnchecked;
    switch (box->checkState()) {
        case Qt::Checked: return cbChecked;
        case Qt::PartiallyChecked: return cbGrayed;
        default: return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState s) {
    auto* box = static_cast<QCheckBox*>(Handle());
    if (!box) return;
    // Turns the third state on, and nothing here turns it off again: from then on the user's
    // clicks pass through grey as well.
    if (s == cbGrayed) box->setTristate(true);
    box->setCheckState(s == cbChecked ? Qt::Checked : s == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

std::string TCheckBox::GetText() const { return Handle() ? static_cast<QCheckBox*>(Handle())->text().toStdString() : std::string(); }
void TCheckBox::TextChanged() {
    if (Handle()) static_cast<QCheckBox*>(Handle())->setText(QString::fromStdString(TControl::GetText()));
}

// --- TComboBox ---------------------------------------------------------------------------

namespace {
// The list of an owner-drawn combo box paints through the control.
class ComboItemDelegate : public QStyledItemDelegate {
public:
    // The delegate belongs to its Qt parent. combo_ is set to null by TComboBox's destructor,
    // after which items are painted in Qt's own way.
    ComboItemDelegate(TComboBox* combo, QObject* parent) : QStyledItemDelegate(parent), combo_(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!combo_ || !combo_->OwnerDrawn()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QRect r = option.rect;
        // QRect's right and bottom are the last pixels inside, while TRect's lie just outside,
        // hence the + 1: left 0 and width 100 give right() 99 and Right 100.
        combo_->DrawItem(painter, index.row(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1),
                         option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (combo_ && combo_->OwnerDrawn()) return QSize(option.rect.width(), combo_->ItemHeight() + 2);
        return QStyledItemDelegate::sizeHint(option, index);
    }
    TComboBox* combo_;
};

// A control given a colour of its own has a palette of its own, and the style keeps the
// frame of a combo it drew by the palette's identity, not its colours: every such combo
// was drawn anew at every paint (a quarter of a million instructions each). Palettes of
// the same colours are drawn with one of them.
QPalette SharedPalette(const QPalette& palette) {
    // A copy of a QPalette shares its data and so its identity. Handing out the kept palette in
    // place of an equal one is what lets the style find the frame it drew before.
    static std::vector<QPalette> kept;  // the user-interface thread's alone
    for (const QPalette& p : kept)
        if (p == palette) return p;  // the same brushes for every role and group
    constexpr size_t kKept = 8;
    // The palette kept longest makes room for the new one, used or not. A combo whose palette was
    // dropped is still drawn correctly; its palette is simply kept anew.
    if (kept.size() == kKept) kept.erase(kept.begin());
    kept.push_back(palette);
    return palette;
}

// The box itself shows the chosen item the same way.
class OwnerDrawCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Null once the control is destroyed. The widget may live on for a while, so each use tests
    // it.
    TComboBox* combo = nullptr;
    // Null until the list is first shown; DroppedDown takes that to mean the list was never
    // opened.
    ComboItemDelegate* delegate = nullptr;

    // The list and its delegate are made when the list is first shown: most combos of a
    // page are never opened, and making a list view costs as much as the combo itself.
    void EnsureDelegate() {
        if (delegate) return;
        delegate = new ComboItemDelegate(combo, this);
        setItemDelegate(delegate);
    }
    void showPopup() override {
        if (combo) {
            SignalScope scope;  // a handler that frees the combo leaves this widget to later
            combo->DropDown();
        }
        // Tested again because the OnDropDown handler may have destroyed the control, whose
        // destructor sets this pointer to null. The list is shown only after the handler, which
        // can therefore still fill it.
        if (!combo) return;
        EnsureDelegate();
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!combo || !combo->OwnerDrawn()) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.palette = SharedPalette(option.palette);
        // The style draws only the frame and the arrow. The chosen item is then painted by the
        // control into the edit field, and with no item chosen (index -1) the field stays empty.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        QRect r = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        if (currentIndex() >= 0)
            combo->DrawItem(&painter, currentIndex(), Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), hasFocus());
    }
};
}  // namespace

TComboBox::TComboBox(TComponent* owner) : TComboBox(owner, csDropDown) {}

TComboBox::TComboBox(TComponent* owner, TComboBoxStyle style) : TWinControl(owner), style_(style) {
    auto* combo = new OwnerDrawCombo(NewWidgetParent());
    combo->combo = this;
    // Made editable only when its style types: an editor made and thrown away again is
    // most of the cost of a combo.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Must come before ApplyStyle, which reaches the widget through Handle().
    AttachWidget(combo);
    ApplyStyle();
    items_ = std::make_unique<TComboItems>(combo, &sorted_);
    SetBounds(0, 0, 145, 21);
    SetColor(clWindow);
    SetTabStop(true);
    // A choice from the list is a click and a change of the text, in that order, as on
    // the platform; typing is a change.
    QObject::connect(combo, &QComboBox::activated, combo, [this] {
        SignalScope scope;
        QPointer<QWidget> alive(Handle());
        Click();
        if (alive) Change();
    });
}

void TComboBox::ApplyStyle() {
    QComboBox* combo = Combo();
    // The user can type only in these two styles; the other three offer the list alone.
    bool editable = style_ == csDropDown || style_ == csSimple;
    // Leaves the widget alone when nothing changes, as from csDropDownList to csOwnerDrawFixed,
    // and so keeps the present editor and its text.
    if (combo->isEditable() == editable) return;
    if (!editable) {
        keyBridge_ = nullptr;  // goes with the editor
        combo->setEditable(false);
        return;
    }
    // setEditable(true) would also build the list's popup now (a list view in a frame, as
    // dear as the editor); the popup is made when the list first drops down instead.
    auto* editor = new QLineEdit(combo);
    // The editor is a widget of its own and is given the combo's colours here.
    editor->setPalette(combo->palette());
    combo->setLineEdit(editor);
    // Qt takes a typed text that matches an item as a choice of that item when the editing
    // ends (the focus leaves, Enter): it selects the item and reports it as picked. Typing
    // only changes the text; an item is chosen from the list.
    QObject::disconnect(editor, &QLineEdit::editingFinished, combo, nullptr);
    // The editor takes the keys and the typing: the control sees both first.
    keyBridge_ = new ControlBridge(this, editor, true);
    // textEdited is emitted for the user's typing only. Text set in code and picks from the list
    // do not come this way, so a pick runs Change once, through activated.
    QObject::connect(editor, &QLineEdit::textEdited, editor, [this] {
        SignalScope scope;
        Change();
    });
}

TComboBox::~TComboBox() {
    // The widget can outlive this object, so the pointers back to it are cut here: in the key
    // bridge, the item list, the widget and its delegate.
    if (keyBridge_) keyBridge_->Detach();
    static_cast<TComboItems*>(items_.get())->Detach();
    if (auto* combo = static_cast<OwnerDrawCombo*>(Combo())) {
        combo->combo = nullptr;
        if (combo->delegate) combo->delegate->combo_ = nullptr;
    }
}

// Paints an item both in the open list and in the closed box. The font and colours are set before
// PaintItem, so an OnDrawItem handler starts from the right ones for the item's state.
void TComboBox::DrawItem(void* painter, int32_t index, const TRect& rect, bool selected) {
    TCanvas& c = Canvas();
    c.Font().Assign(&Font());
    c.SetBrushColor(selected ? clHighlight : Color());
    // A disabled combo (or one on a disabled page) shows its text greyed, as every other
    // control does.
    const bool enabled = !Combo() || Combo()->isEnabled();
    c.Font().SetColor(selected ? clHighlightText : enabled ? Font().Color() : clGrayText);
    c.BeginPaint(static_cast<QPainter*>(painter));
    // Ends the painting on every way out, also when a drawing handler throws; the canvas must not
    // keep a painter that belongs to Qt's paint event.
    struct End {
        TCanvas& c;
        ~End() { c.EndPaint(); }
    } end{c};
    PaintItem(index, rect, selected);
}

void TComboBox::PaintItem(int32_t index, const TRect& rect, bool selected) {
    // A handler replaces the default drawing as a whole, so it also has to fill the background.
    if (onDrawItem_) {
        onDrawItem_(this, index, rect, selected);
        return;
    }
    TCanvas& c = Canvas();
    c.FillRect(rect);
    TRect r = rect;
    c.DrawText(items_->Get(index), r, DT_SINGLELINE | DT_VCENTER);
}

const TClassInfo& TComboBox::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TComboBox>("TComboBox", &TWinControl::ClassInfo(), [](auto& p) {
        using C = TComboBox;
        p.Enumeration("Style", {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"},
                      &C::Style, &C::SetStyle, csDropDown);
        p.Integer("ItemHeight", &C::ItemHeight, &C::SetItemHeight, std::nullopt);
        p.Integer("DropDownCount", &C::DropDownCount, &C::SetDropDownCount, 8);
        p.Boolean("Sorted", &C::Sorted, &C::SetSorted, false);
        p.Strings("Items", &C::Items);
        p.String("Text", &C::Text, &C::SetText);
        DeclareColor<C>(p, clWindow);
        p.template Event<TNotifyEvent>("OnChange", &C::OnChange, &C::SetOnChange);
        p.template Event<TNotifyEvent>("OnDropDown", &C::OnDropDown, &C::SetOnDropDown);
    });
    return info;
}

QComboBox* TComboBox::Combo() const { return static_cast<QComboBox*>(Handle()); }

int32_t TComboBox::ItemIndex() const { return Combo() ? Combo()->currentIndex() : -1; }

// An index outside the list clears the choice: 5 in a list of 3 becomes -1. Neither the click nor
// the change handler runs, because Qt emits activated only for a pick by the user.
void TComboBox::SetItemIndex(int32_t index) {
    if (!Combo()) return;
    Combo()->setCurrentIndex(index >= 0 && index < Combo()->count() ? index : -1);
}

void TComboBox::SetStyle(TComboBoxStyle s) {
    style_ = s;
    if (!Combo()) return;
    ApplyStyle();
    // Repaints the box, since a switch between drawn and plain items need not change the widget
    // otherwise.
    Combo()->update();
}

void TComboBox::SetDropDownCount(int32_t n) {
    dropDownCount_ = std::max(1, n);
    if (Combo()) Combo()->setMaxVisibleItems(dropDownCount_);
}

void TComboBox::SetSorted(bool v) {
    sorted_ = v;
    // Turning sorting off leaves the items in their present order.
    if (!v || !Combo()) return;
    // The items are sorted in a separate list together with their objects, so each object stays
    // with its text, and then put back.
    TStringList copy;
    for (int i = 0; i < items_->Count(); ++i) copy.AddObject(items_->Get(i), items_->GetObject(i));
    copy.SetSorted(true);
    items_->Clear();
    // The copy is already in order, so the flag is off during the refill: Add then appends instead
    // of searching for the place of each item.
    sorted_ = false;
    for (int i = 0; i < copy.Count(); ++i) items_->AddObject(copy.Get(i), copy.GetObject(i));
    sorted_ = true;
}

bool TComboBox::DroppedDown() const {
    // Asking for the list would make it: a combo without a delegate was never opened.
    auto* combo = static_cast<OwnerDrawCombo*>(Combo());
    return combo && combo->delegate && combo->view()->isVisible();
}

void TComboBox::SetDroppedDown(bool v) {
    if (!Combo()) return;
    // This is the widget's own showPopup, so opening the list from code runs OnDropDown as a click
    // on the arrow does.
    if (v) Combo()->showPopup();
    else Combo()->hidePopup();
}

void TComboBox::Change() {
    if (onChange_) onChange_(this);
}

void TComboBox::DropDown() {
    if (onDropDown_) onDropDown_(this);
}

// For an editable combo this is what stands in the editor, whether or not it matches an item;
// otherwise it is the chosen item's text.
std::string TComboBox::GetText() const { return Combo() ? Combo()->currentText().toStdString() : std::string(); }

void TComboBox::TextChanged() {
    if (!Combo()) return;
    QString text = QString::fromStdString(TControl::GetText());
    // An editable combo takes any text. One without an editor can only choose the item with that
    // exact text, and findText's -1 clears the choice if there is none.
    if (Combo()->isEditable()) Combo()->setEditText(text);
    else Combo()->setCurrentIndex(Combo()->findText(text));
}

// --- TBitBtn -----------------------------------------------------------------------------

TBitBtn::TBitBtn(TComponent* owner) : TWinControl(owner) {
    auto* button = new QPushButton(NewWidgetParent());
    AttachWidget(button);
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        SignalScope scope;
        Click();
    });
}

const TClassInfo& TBitBtn::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TBitBtn>("TBitBtn", &TWinControl::ClassInfo(), [](auto& p) {
        using B = TBitBtn;
        p.String("Caption", &B::Caption, &B::SetCaption);
        p.Boolean("Default", &B::Default, &B::SetDefault, false);
        p.Boolean("Cancel", &B::Cancel, &B::SetCancel, false);
        p.Integer("ModalResult", &B::ModalResult, &B::SetModalResult, 0);
        p.Persistent("Glyph", &B::Glyph);
        p.Integer("NumGlyphs", &B::NumGlyphs, &B::SetNumGlyphs, 1);
        p.Enumeration("Style", {"bsAutoDetect", "bsWin31", "bsNew"}, &B::Style, &B::SetStyle, bsAutoDetect);
    });
    return info;
}

void TBitBtn::Click() {
    // The form's ModalResult is set only after the application's handler ran.
    TWinControl::Click();
    if (modalResult_ == mrNone) return;
    // Looks for the nearest form among the parents, so a button on a panel reaches it too. A
    // button outside any form sets nothing.
    TWinControl* p = Parent();
    while (p && !dynamic_cast<TForm*>(p)) p = p->Parent();
    if (auto* form = dynamic_cast<TForm*>(p)) form->SetModalResult(modalResult_);
}

void TBitBtn::SetGlyph(const TBitmap* bitmap) {
    glyph_.Assign(bitmap);
    UpdateIcon();
}

void TBitBtn::SetNumGlyphs(int32_t n) {
    // A count outside 1 to 4 is ignored and the old one kept. UpdateIcon divides by this number,
    // so it must not become 0.
    if (n >= 1 && n <= 4) numGlyphs_ = n;
    UpdateIcon();
}

void TBitBtn::SetDefault(bool v) {
    default_ = v;
    if (Handle()) static_cast<QPushButton*>(Handle())->setDefault(v);
}

// An icon can be set and still have no picture to give, so the pixmap itself is asked for at the
// size the button uses.
bool TBitBtn::ShowsPicture() const {
    auto* button = static_cast<QPushButton*>(Handle());
    return button && !button->icon().isNull() && !button->icon().pixmap(button->iconSize()).isNull();
}

void TBitBtn::SetStandardIcon(TButtonIcon icon) {
    standardIcon_ = icon;
    UpdateIcon();
}

// Chooses the button's picture: its own glyph first, then the standard icon, else none. It has to
// run after each change of the glyph, the glyph count or the standard icon.
void TBitBtn::UpdateIcon() {
    auto* button = static_cast<QPushButton*>(Handle());
    if (!button) return;
    if (glyph_.Empty()) {
        QIcon icon;
        if (standardIcon_ != biNone) {
            const char* theme = standardIcon_ == biAdd ? "list-add" : standardIcon_ == biDelete ? "list-remove" : "edit-clear";
            const QStyle::StandardPixmap own = standardIcon_ == biAdd      ? QStyle::SP_DialogSaveButton
                                               : standardIcon_ == biDelete ? QStyle::SP_TrashIcon
                                                                           : QStyle::SP_DialogResetButton;
            // The desktop theme's icon is preferred; the style's own picture is the fallback for
            // platforms or themes without it.
            icon = QIcon::fromTheme(QString::fromLatin1(theme), button->style()->standardIcon(own));
        }
        // Also set when it is null, which takes away a picture shown before.
        button->setIcon(icon);
        if (!icon.isNull()) button->setIconSize(QSize(16, 16));
        return;
    }
    // The glyph holds its pictures side by side. With a width of 32 and 2 glyphs each is 16 wide:
    // columns 0 to 15 are the normal picture, 16 to 31 the disabled one. A third and fourth are
    // not used.
    int width = glyph_.Width() / numGlyphs_;
    QIcon icon(ToPixmap(glyph_, 0, width));
    // With a single glyph Qt makes the greyed picture from the normal one.
    if (numGlyphs_ >= 2) icon.addPixmap(ToPixmap(glyph_, width, width), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(width, glyph_.Height()));
}

std::string TBitBtn::GetText() const {
    // A doubled '&' comes back as one, so "R&&D" reads as "R&D"; the single '&' that marks an
    // accelerator stays in the text.
    return Handle() ? static_cast<QPushButton*>(Handle())->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString()
                    : std::string();
}

void TBitBtn::TextChanged() {
    if (Handle()) static_cast<QPushButton*>(Handle())->setText(QString::fromStdString(TControl::GetText()));
}

// --- TImageList --------------------------------------------------------------------------

const TClassInfo& TImageList::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TImageList>("TImageList", &TComponent::ClassInfo(), [](auto& p) {
        p.Integer("Width", &TImageList::Width, &TImageList::SetWidth, 16);
        p.Integer("Height", &TImageList::Height, &TImageList::SetHeight, 16);
        p.Persistent("Bitmap", &TImageList::Bitmap);
    });
    return info;
}

// Serves both directions: while there are no images it hands out the empty strip for a reader to
// fill, and afterwards it rebuilds the strip from the images at each call.
TBitmap* TImageList::Bitmap() {
    // For writing, the strip is made from the images (reading fills it before they exist).
    if (!images_.empty()) {
        int height = 0;
        for (const auto& image : images_) height = std::max(height, image->Height());
        // The strip is as high as the tallest image. Three images at a width of 16 give a strip 48
        // wide.
        strip_.SetSize(width_ * Count(), height);
        for (int32_t i = 0; i < Count(); ++i) {
            // Room an image does not cover is filled with its own lower-left pixel, the colour
            // ToPixmap takes as transparent, so the padding does not show there.
            const TBitmap& image = *images_[i];
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width_; ++x)
                    strip_.SetPixel(i * width_ + x, y,
                                    x < image.Width() && y < image.Height() ? image.Pixel(x, y) : image.Pixel(0, image.Height() - 1));
        }
    }
    return &strip_;
}

void TImageList::Loaded() {
    TComponent::Loaded();
    // Cutting the strip waits until here because it needs the final Width and Height, which may be
    // read after the bitmap. Images that already exist are left as they are.
    if (strip_.Empty() || width_ < 1 || !images_.empty()) return;
    // Only whole images are taken: a strip 40 wide with a width of 16 gives images at 0 and 16,
    // and the last 8 columns are dropped.
    for (int x0 = 0; x0 + width_ <= strip_.Width(); x0 += width_) {
        TBitmap image;
        // The height is limited to the strip's, so no row below its end is read. Only one row of
        // images is taken.
        image.SetSize(width_, std::min(height_, strip_.Height()));
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < width_; ++x) image.SetPixel(x, y, strip_.Pixel(x0 + x, y));
        Add(image);
    }
    // The images now hold the pixels; Bitmap makes the strip again when it is asked for.
    strip_.SetSize(0, 0);
}

// The list keeps a bitmap of its own and the caller keeps the one passed in. The size is not
// adapted here: Bitmap pads or cuts each image to the list's width.
int32_t TImageList::Add(const TBitmap& image) {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(&image);
    images_.push_back(std::move(copy));
    return Count() - 1;
}

const TBitmap& TImageList::Image(int32_t index) const {
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", {index}));
    // Each image has its own allocation, so the reference stays good when later calls to Add make
    // the vector grow.
    return *images_[index];
}

void RegisterControlClasses() {
    RegisterComponentClass<TPanel>();
    RegisterComponentClass<TLabel>();
    RegisterComponentClass<TEdit>();
    RegisterComponentClass<TMemo>();
    RegisterComponentClass<TCheckBox>();
    RegisterComponentClass<TComboBox>();
    RegisterComponentClass<TBitBtn>();
    RegisterComponentClass<TButton>();
    RegisterComponentClass<TImageList>();
}

}  // namespace norvane
