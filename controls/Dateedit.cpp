/*
 * Turns typed text into a date and back, part by part, and opens a calendar for it. Typing changes
 * only the text; DoExit reads it through TryTextToDate and hands the result to SetDate, which
 * stores it, rewrites the text and fires the event. order_ and separator_ decide how text is read,
 * dateFormat_ how a date is shown, and SetDateForm sets all three together. LocateSeparators has
 * to run before SelectPart, which works from the positions it stores.
 */
#include "norvane/controls/Dateedit.h"

#include <algorithm>
#include <memory>

#include "norvane/controls/Calpop.h"
#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/Forms.h"

namespace norvane {

namespace {
// Draws the glyph from nine rows of eleven letters, one per pixel; S has no case of its own and
// takes the default silver. The caller owns the bitmap.
TBitmap* MakeCalPopupGlyph() {
    auto* b = new TBitmap;
    {
        static const char* rows[] = {"SBBBBBBBBBB", "SBBBBSSSBBB", "SKKKKKKKKKK", "SKRWGRWGRWK", "SKWWGWWGWWK",
                                     "SKGGGGGGGGK", "SKRWGRWGRWK", "SKWWGWWGWWK", "SKKKKKKKKKK"};
        b->SetSize(11, 9);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 11; ++x) {
                TColor c = clSilver;
                switch (rows[y][x]) {
                    case 'B': c = clBlue; break;
                    case 'K': c = clBlack; break;
                    case 'R': c = clRed; break;
                    case 'W': c = clWhite; break;
                    case 'G': c = clGray; break;
                    default: c = clSilver;
                }
                b->SetPixel(x, y, static_cast<uint32_t>(c));
            }
    }
    return b;
}
}  // namespace

const TBitmap& CalPopupGlyph() {
    static const std::unique_ptr<TBitmap> glyph(MakeCalPopupGlyph());
    return *glyph;
}

TDateButton::TDateButton(TDateEdit* edit) : TBitBtn(edit), edit_(edit) {
    SetGlyph(&CalPopupGlyph());
    // The button works for the edit: Tab passes it by and a click leaves the focus in the
    // edit. The keyboard opens the calendar from the edit (Alt+Down, F4).
    SetTabStop(false);
    SetTakesFocus(false);
    SetAccessibleName(Tr("Norvane::DateEdit", "Open calendar"));
}

// Empty text opens the calendar, but text that is no date sends the user back to the edit and
// returns before the inherited Click.
void TDateButton::Click() {
    if (!edit_->Text().empty()) {
        double date;
        if (!edit_->TryTextToDate(edit_->Text(), date)) {
            edit_->SetFocus();
            edit_->MarkInvalidPart();
            return;
        }
    }
    {
        struct FreePopup {
            void operator()(TfrmCalPop* p) const { TComponent::Free(p); }
        };
        std::unique_ptr<TfrmCalPop, FreePopup> popup(new TfrmCalPop(edit_, edit_->CalendarFontSize()));
        edit_->popup_ = popup.get();
        // Declared after popup and so destroyed before it: the edit's popup_ is null again before
        // the form is freed, even if ShowModal throws.
        struct Forget {
            TDateEdit* e;
            ~Forget() { e->popup_ = nullptr; }
        } forget{edit_};
        popup->ShowModal();
    }
    TBitBtn::Click();
}

TDateEdit::TDateEdit(TComponent* owner) : TEdit(owner) {
    SetText("");
    // Room for the edit's own form: "dd.MM.yyyy." is 11 characters.
    SetMaxLength(11);
    button_ = new TDateButton(this);
    button_->SetParent(this);
    // Places the button, which Resize skips as long as button_ is null.
    Resize();
}

const TClassInfo& TDateEdit::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TDateEdit>("TDateEdit", &TEdit::ClassInfo(), [](auto& p) {
        p.Integer("CalendarFontSize", &TDateEdit::CalendarFontSize, &TDateEdit::SetCalendarFontSize, 6);
        p.Boolean("LocaleDayNames", &TDateEdit::LocaleDayNames, &TDateEdit::SetLocaleDayNames, false);
        p.template Event<TNotifyEvent>("OnDateChange", &TDateEdit::OnDateChange, &TDateEdit::SetOnDateChange);
    });
    return info;
}

// Takes the order of the parts from the first appearance of each letter, in either case:
// "M/d/yyyy" gives "mdy". A format that lacks one of the three falls back to "dmy". A date already
// held is shown anew without firing OnDateChange.
void TDateEdit::SetDateForm(const TFormatSettings& settings) {
    separator_ = settings.DateSeparator;
    order_.clear();
    for (char c : settings.ShortDateFormat) {
        char l = static_cast<char>(c | 0x20);
        if ((l == 'd' || l == 'm' || l == 'y') && order_.find(l) == std::string::npos) order_ += l;
    }
    if (order_.size() != 3) order_ = "dmy";
    // The format's "/" is the separator; the parts as the settings write them.
    dateFormat_.clear();
    for (char c : settings.ShortDateFormat) dateFormat_ += c == '/' ? separator_ : c;
    if (date_ != 0) SetText(FormatDate(dateFormat_, date_));
}

// Zero stands for no date and shows as empty text. The event comes last, so its handler finds the
// new date and text in place.
void TDateEdit::SetDate(double value) {
    if (value == date_) return;
    date_ = value;
    SetModified(true);
    SetText(value == 0 ? std::string() : FormatDate(dateFormat_, value));
    if (onDateChange_) onDateChange_(this);
}

bool TDateEdit::TryTextToDate(const std::string& text, double& date) const {
    // The edit's form is its own, whatever the system's short date format says: the
    // edit must read back what it shows.
    std::string body = text;
    if (!body.empty() && body.back() == separator_) body.pop_back();
    TFormatSettings fs;
    fs.DateSeparator = separator_;
    fs.ShortDateFormat.clear();
    // Builds the pattern from order_, so "mdy" gives "mm/dd/yyyy", where "/" stands for
    // separator_.
    for (char part : order_) {
        if (!fs.ShortDateFormat.empty()) fs.ShortDateFormat += '/';
        fs.ShortDateFormat += std::string(part == 'y' ? 4 : 2, part);
    }
    return TryStrToDate(body, date, fs);
}

// Positions count from 1, with 0 for no first separator: "12.03.2024." gives 3 and 6.
void TDateEdit::LocateSeparators() {
    std::string text = Text();
    size_t first = text.find(separator_);
    sepPos1_ = first == std::string::npos ? 0 : static_cast<int32_t>(first) + 1;
    if (first != std::string::npos) {
        size_t second = text.find(separator_, first + 1);
        if (second != std::string::npos) sepPos2_ = static_cast<int32_t>(second) + 1;
    }
}

// A position counted from 1 is also the zero-based start of the part after it. For "12.03.2024."
// the selections are 0 for 2, 3 for 2 and 6 for 4, the last leaving out the closing separator.
void TDateEdit::SelectPart() {
    int32_t length = static_cast<int32_t>(Text().size());
    switch (part_) {
        case 1: Select(0, std::max(0, sepPos1_ - 1)); break;
        case 2: Select(sepPos1_, std::max(0, sepPos2_ - 1 - sepPos1_)); break;
        default: Select(sepPos2_, std::max(0, length - 1 - sepPos2_)); break;
    }
}

// Reads each part by selecting it, so when one is no number the loop stops with that part still
// selected beneath the message.
bool TDateEdit::MarkInvalidPart() {
    LocateSeparators();
    int32_t values[3] = {0, 0, 0};
    for (int32_t part = 1; part <= 3; ++part) {
        part_ = part;
        SelectPart();
        std::string selected = SelText();
        if (!TryStrToInt(selected, values[part - 1])) {
            MessageBox(FillArgs(Tr("Norvane::DateEdit", "'%1' is not a valid integer value"), {selected}),
                       Tr("Norvane::DateEdit", "Error"));
            return false;
        }
    }
    // order_ always names the three parts once.
    auto partOf = [this](char which) { return static_cast<int32_t>(std::min<size_t>(order_.find(which), 2)) + 1; };
    const int32_t dayPart = partOf('d'), monthPart = partOf('m'), yearPart = partOf('y');
    int32_t d = values[dayPart - 1], m = values[monthPart - 1], y = values[yearPart - 1];
    static const int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked first because it indexes lengths. For "31.04.2024." the length is 30,
    // less than 31, so the day is marked; when the day is not too large, the year is.
    if (m < 1 || m > 12) {
        part_ = monthPart;
    } else {
        int32_t length = lengths[m - 1] + (m == 2 && y % 4 == 0 ? 1 : 0);
        part_ = length < d ? dayPart : yearPart;
    }
    SelectPart();
    MessageBeep();
    return true;
}

void TDateEdit::KeyPress(char& key) {
    if ((key >= '0' && key <= '9') || key == '\b') {
        TEdit::KeyPress(key);
        return;
    }
    if (key == separator_) {
        // Up to the year: a date has two separators. What the typing replaces (a selection)
        // does not count, so a date typed over the whole text takes its separators again.
        std::string rest = Text();
        // Kept within the text, as erase throws when its start lies past the end.
        const size_t start = std::min(rest.size(), static_cast<size_t>(std::max(0, SelStart())));
        rest.erase(start, static_cast<size_t>(std::max(0, SelLength())));
        const auto separators = std::count(rest.begin(), rest.end(), separator_);
        if (separators < 2) {
            // No separator so far means the second part comes next, one means the third. A further
            // one falls through to key = 0 and is swallowed.
            part_ = static_cast<int32_t>(separators) + 2;
            LocateSeparators();
            return;  // typed, without the inherited handling
        }
    }
    key = 0;
}

void TDateEdit::KeyDown(uint16_t& key, TShiftState shift) {
    TEdit::KeyDown(key, shift);
    // Ctrl+A selects the whole date, as in every other edit (its control character would
    // otherwise be refused by KeyPress after the edit had moved the cursor).
    if (key == 'A' && shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
        key = 0;
        SelectAll();
        return;
    }
    // VK_F1 + 3 is F4; with Alt held it is left alone, since Alt+F4 closes the window. Going
    // through the button's Click gives the keys the same check of the text.
    if ((key == VK_DOWN && shift.Contains(ssAlt)) || (key == VK_F1 + 3 && !shift.Contains(ssAlt))) {
        key = 0;
        if (button_) button_->Click();
    }
}

void TDateEdit::DoEnter() {
    TEdit::DoEnter();
    part_ = 1;
    LocateSeparators();
    SelectPart();
}

void TDateEdit::DoExit() {
    TEdit::DoExit();
    if (Text().empty()) {
        SetDate(0);
        return;
    }
    double date;
    if (!TryTextToDate(Text(), date)) {
        SetFocus();  // back to the edit, silently; the date stays as it was
        return;
    }
    SetDate(date);
}

void TDateEdit::DblClick() {
    TEdit::DblClick();
    SetDate(norvane::Date());
}

void TDateEdit::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
    int32_t caret = SelStart();
    LocateSeparators();
    // The caret counts from 0. In "12.03.2024." a caret at 0 to 3 picks the first part, 4 to 6 the
    // second and anything beyond the third. It is read beforehand because SelectPart moves it.
    part_ = sepPos1_ >= caret ? 1 : sepPos2_ < caret ? 3 : 2;
    SelectPart();
    TEdit::MouseUp(button, shift, x, y);
}

void TDateEdit::Resize() {
    TEdit::Resize();
    if (!button_) return;
    int32_t h = Height();
    // A square at the right end: an edit 120 wide and 24 high puts a 20 by 20 button at 96.
    button_->SetBounds(Width() - h, 0, h - 4, h - 4);
    button_->Invalidate();
    if (date_ == 0) SetText("");
}

void RegisterDateEditClasses() { RegisterComponentClass<TDateEdit>(); }

}  // namespace norvane
