/*
 * Implements the entry kinds for whole numbers, colours, floating-point numbers, text, dates and
 * Booleans, and registers the component classes. An entry holds its value and default as variants;
 * its SetAs methods convert what they get, drop it when it equals the present value, and otherwise
 * store it and call Change. Numbers and dates have two text forms: the locale's for people, and
 * one free of the locale for the store, which StoredText and SetStoredText handle. GetWinControl
 * builds the page control and attaches the entry to it, while AcceptsText judges typed text
 * without changing the value. CheckDeclaration replaces an unusable default and returns the
 * message that says so. RegisterNorvaneClasses has to run before form data naming these classes is
 * read.
 */
#include "norvane/entries/INIEnt.h"

#include <cmath>

#include "norvane/controls/INICtrEx.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/model/INIPage.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/storage/INIUtils.h"

namespace norvane {

// Only the first character decides, in either case: "yes" and "1" are true, "no", "0" and empty
// text are false.
bool IsTrueText(const std::string& text) {
    if (text.empty()) return false;
    char c = text[0];
    // Raises ASCII letters only, so the result does not depend on the locale: 'y' (121) becomes
    // 'Y' (89).
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return c == '1' || c == 'D' || c == 'O' || c == 'T' || c == 'Y';
}

namespace {
// A connected control's text and an entry's text form, one way or the other.
template <class... Accepted>
void ExchangeText(TINIEntry* entry, bool toEntry) {
    TComponent* connected = entry->ConnectedControl();
    // The fold below tries the accepted types in order and keeps the first that fits. With nothing
    // connected, or a control of another type, it stays null and nothing is exchanged.
    TControl* control = nullptr;
    ((control = control ? control : dynamic_cast<Accepted*>(connected)), ...);
    if (!control) return;
    // Goes through the entry's own text conversion, so connected controls obey the same limits and
    // fallbacks as other text.
    if (toEntry) entry->SetAsString(control->Text());
    else control->SetText(entry->AsString());
}
}  // namespace

// --- integer -----------------------------------------------------------------------------

TINIEntryInteger::TINIEntryInteger(TComponent* owner) : TINIEntryStreamed(owner) {
    // Written straight into the variants, so construction calls no Change.
    MutableValue() = TVariant::FromInteger(0);
    MutableDefault() = TVariant::FromInteger(0);
}

const TClassInfo& TINIEntryInteger::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryInteger>("TINIEntryInteger", &TINIEntryStreamed::ClassInfo(), [](auto& p) {
        using E = TINIEntryInteger;
        p.Integer("IMinValue", &E::IMinValue, &E::SetIMinValue, 0);
        p.Integer("IMaxValue", &E::IMaxValue, &E::SetIMaxValue, 0);
        p.Integer("IIncrement", &E::IIncrement, &E::SetIIncrement, 1);
        // Read through GetDefaultAsInteger, so a default held as text still comes out as a number.
        p.Integer("DefaultValue", &E::GetDefaultAsInteger, &E::SetDefaultAsInteger, 0);
    });
    return info;
}

void TINIEntryInteger::SetIMinValue(int32_t value) {
    iMin_ = value;
    // A default below the new bound is moved up to it: with a default of 0, a minimum of 5 makes
    // the default 5. SetIMaxValue does the same downwards.
    if (GetDefaultAsInteger() < value) SetDefaultAsInteger(value);
}

void TINIEntryInteger::SetIMaxValue(int32_t value) {
    iMax_ = value;
    if (GetDefaultAsInteger() > value) SetDefaultAsInteger(value);
}

// Stores within the bounds but does not call Change; the callers compare before and report after.
void TINIEntryInteger::SetIntegerValue(int32_t value) {
    MutableValue() = TVariant::FromInteger(LimitValue(value, iMin_, iMax_));
}

void TINIEntryInteger::SetAsInteger(int32_t value) {
    // The comparison as double is exact, since a double holds each 32-bit integer. It uses the
    // value before limiting: with bounds 0 to 10 and 10 held, setting 12 passes the test, stores
    // 10 again and calls Change.
    if (static_cast<double>(value) == GetAsFloat()) return;
    SetIntegerValue(value);
    Change();
}

void TINIEntryInteger::SetAsFloat(double value) {
    // NaN equals nothing, so the comparison would let it through, and its conversion to an integer
    // is undefined.
    if (std::isnan(value) || value == GetAsFloat()) return;
    // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    double truncated = std::trunc(value);
    // Limited before the cast, because casting a double outside the integer range is undefined;
    // 3e9 becomes 2147483647.
    truncated = std::clamp(truncated, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    SetIntegerValue(static_cast<int32_t>(truncated));
    Change();
}

void TINIEntryInteger::SetAsBoolean(bool value) {
    if (value == GetAsBoolean()) return;
    // True is stored as the upper bound and false as the lower one; bounds of 0 and 1 give 1 and
    // 0.
    SetIntegerValue(value ? iMax_ : iMin_);
    Change();
}

namespace {
// The forms people type and the forms the store itself reads ("0x1F" too).
bool TryWholeNumber(const std::string& text, int32_t& n) {
    // The profile reader is asked only when the ordinary conversion fails.
    return TryStrToInt(text, n) || ParseProfileInteger(text, n);
}
}  // namespace

void TINIEntryInteger::SetAsString(const std::string& value) {
    // Empty text is no number and leaves the value alone, as when a person clears the edit before
    // typing.
    if (value.empty() || value == GetAsString()) return;
    int32_t n;
    // Text that is no number falls back to the lower bound: "abc" with bounds 5 to 10 stores 5.
    if (!TryWholeNumber(value, n)) n = iMin_;
    SetIntegerValue(n);
    Change();
}

// Uses the same reader as SetAsString, so text refused here is the text that would fall back to
// the lower bound there.
bool TINIEntryInteger::UnderstandsStoredText(const std::string& text) const {
    int32_t n;
    return TryWholeNumber(text, n);
}

int32_t TINIEntryInteger::GetDefaultAsInteger() const {
    const TVariant& def = DefaultValue();
    // A declaration may leave the default as text. Text that is no number counts as 0 here without
    // a word; CheckDeclaration is what reports it.
    if (def.VarType() != TVariant::vtString) return def.AsInteger();
    int32_t n;
    return TryWholeNumber(def.AsString(), n) ? n : 0;
}

// Returns empty text when the default is usable. Otherwise it first puts a usable default in
// place, then returns the message.
std::string TINIEntryInteger::CheckDeclaration() {
    const TVariant& def = DefaultValue();
    int32_t n;
    if (def.VarType() == TVariant::vtString && !TryWholeNumber(def.AsString(), n)) {
        // Copied before the default is replaced, because def refers to the variant that
        // SetDefaultAsInteger changes.
        const std::string text = def.AsString();
        SetDefaultAsInteger(0);
        return "its default \"" + text + "\" is no whole number: 0 is used. Give a number such as 12.";
    }
    // A default of 20 with bounds 1 to 10 gives 20 here and 10 after limiting, and both numbers go
    // into the message.
    const int32_t given = GetDefaultAsInteger(), limited = LimitValue(given, iMin_, iMax_);
    if (limited == given) return {};
    // The default is the declaration's: clamped, it is still the default, so a value at
    // it is no change and is not written.
    SetDefaultAsInteger(limited);
    return Format("its default %d lies outside its bounds from %d to %d: %d is used. Give a default within the "
                  "bounds (DefaultValue) or widen them (IMinValue, IMaxValue).",
                  {given, iMin_, iMax_, limited});
}

void TINIEntryInteger::GetCaption(std::string& text) const {
    text = DisplayLabel();
    // Equal bounds are taken as no range and not shown; bounds 1 and 10 turn "Size" into "Size
    // [1,10]".
    if (iMin_ != iMax_) text += Format(" [%d,%d]", {iMin_, iMax_});
}

bool TINIEntryInteger::CanConnect(TPersistent* control) const {
    // Null is accepted, so that a connection can be taken away again.
    return !control || dynamic_cast<TCustomEdit*>(control);
}

void TINIEntryInteger::ExchangeConnected(bool toEntry) { ExchangeText<TCustomEdit>(this, toEntry); }

TControl* TINIEntryInteger::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    auto* edit = CreateCaptionedControl<TCfgSpinEdit>(owner, parent, info);
    // Bounds and step are set before the entry is attached, so the edit has them when it first
    // meets the value.
    edit->SetMinValue(iMin_);
    edit->SetMaxValue(iMax_);
    edit->SetIncrement(iIncrement_);
    edit->SetEntry(this);
    return edit;
}

bool TINIEntryInteger::AcceptsText(const std::string& text, std::string& why) const {
    int32_t n;
    // Empty text passes, since SetAsString ignores it. The bounds are not checked here: a number
    // outside them is accepted and limited when it is stored.
    if (text.empty() || TryWholeNumber(text, n)) return true;
    const std::string label = WithoutAccelerator(DisplayLabel());
    // The text with bounds sorts them, so it reads from low to high even if they were declared the
    // other way round.
    why = iMin_ == iMax_
              ? FillArgs(Tr("Norvane::Entries", "\"%1\" is not a whole number. %2 takes whole numbers."), {text, label})
              : FillArgs(Tr("Norvane::Entries", "\"%1\" is not a whole number. %2 takes whole numbers from %3 to %4."),
                         {text, label, std::to_string(std::min(iMin_, iMax_)), std::to_string(std::max(iMin_, iMax_))});
    return false;
}

// --- colour ------------------------------------------------------------------------------

TINIEntryColor::TINIEntryColor(TComponent* owner) : TINIEntryInteger(owner) {
    // Replaces the 0 that the integer constructor has just put in both variants.
    MutableValue() = TVariant::FromInteger(clWhite);
    MutableDefault() = TVariant::FromInteger(clWhite);
}

const TClassInfo& TINIEntryColor::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryColor>("TINIEntryColor", &TINIEntryInteger::ClassInfo(), [](auto& p) {
        // A colour is written by its identifier where it has one, as the platform did.
        p.Color("DefaultValue", &TINIEntryColor::GetDefaultAsInteger, &TINIEntryColor::SetDefaultAsInteger, clWhite);
    });
    return info;
}

void TINIEntryColor::SetColor(TColor color) {
    if (color == GetAsInteger()) return;
    // Stored as given, without the bounds that SetAsInteger applies through SetIntegerValue.
    MutableValue() = TVariant::FromInteger(color);
    Change();
}

void TINIEntryColor::SetAsInteger(int32_t value) {
    if (value == GetAsInteger()) return;
    SetIntegerValue(value);
    Change();
}

void TINIEntryColor::SetAsString(const std::string& value) {
    if (value == GetAsString()) return;
    TColor c;
    // Text that names no colour leaves the colour as it was, unlike a whole number, which falls
    // back to its lower bound. Change is called in both cases.
    if (TryStringToColor(value, c)) MutableValue() = TVariant::FromInteger(c);
    Change();
}

bool TINIEntryColor::UnderstandsStoredText(const std::string& text) const {
    TColor c;
    return TryStringToColor(text, c);
}

TControl* TINIEntryColor::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    auto* combo = CreateCaptionedControl<TCfgColorEdit>(owner, parent, info);
    // The sixteen named colours without their "cl" (the user-interface thread's alone).
    static const TStringList* const names = [] {
        // Built at the first call and shared by later ones; the list is kept until the program
        // ends.
        auto* list = new TStringList;
        int count = 0;
        const TColorIdent* idents = ColorIdents(count);
        // Drops the first two characters, so "clRed" is listed as "Red". The second condition
        // covers a table with fewer than sixteen names.
        for (int i = 0; i < 16 && i < count; ++i) list->Add(std::string(idents[i].name).substr(2));
        return list;
    }();
    combo->Items()->AddStrings(names);
    combo->SetEntry(this);
    return combo;
}

// --- floating-point ----------------------------------------------------------------------

TINIEntryFloat::TINIEntryFloat(TComponent* owner) : TINIEntryStreamed(owner) {
    MutableValue() = TVariant::FromFloat(0);
    MutableDefault() = TVariant::FromFloat(0);
}

const TClassInfo& TINIEntryFloat::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryFloat>("TINIEntryFloat", &TINIEntryStreamed::ClassInfo(), [](auto& p) {
        using E = TINIEntryFloat;
        p.Float("DefaultValue", &E::GetDefaultAsFloat, &E::SetDefaultAsFloat, 0.0);
        p.String("EditMask", &E::EditMask, &E::SetEditMask);
        p.String("DisplayFormat", &E::DisplayFormat, &E::SetDisplayFormat);
    });
    return info;
}

int32_t TINIEntryFloat::GetAsInteger() const {
    double t = std::trunc(GetAsFloat());
    // Limited before the cast for the same reason as in TINIEntryInteger::SetAsFloat.
    return static_cast<int32_t>(std::clamp(t, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

std::string TINIEntryFloat::GetAsString() const {
    // A display format rounds the text, not the value: 1.256 under "0.00" reads "1.26" while 1.256
    // stays held.
    return displayFormat_.empty() ? FloatToStr(GetAsFloat()) : FormatFloat(displayFormat_, GetAsFloat());
}

void TINIEntryFloat::SetAsFloat(double value) {
    // Infinity and NaN have no text a store could give back as a number: ignored.
    if (!std::isfinite(value) || value == GetAsFloat()) return;
    MutableValue() = TVariant::FromFloat(value);
    Change();
}

void TINIEntryFloat::SetAsInteger(int32_t value) {
    // Compared as whole numbers: with 2.7 held, setting 2 counts as no change and 2.7 stays.
    if (value == GetAsInteger()) return;
    MutableValue() = TVariant::FromInteger(value);
    Change();
}

void TINIEntryFloat::SetAsBoolean(bool value) {
    if (value == GetAsBoolean()) return;
    MutableValue() = TVariant::FromInteger(value ? 1 : 0);
    Change();
}

void TINIEntryFloat::SetAsString(const std::string& value) {
    // Compared as text, so putting back what the entry shows keeps the digits the format hides:
    // "1.26" does not replace a held 1.256.
    if (value.empty() || value == GetAsString()) return;
    double x;
    // Reads the locale's form only; the store's form comes in through SetStoredText. Text that is
    // no number stores 0.
    if (TryStrToFloat(value, x)) MutableValue() = TVariant::FromFloat(x);
    else MutableValue() = TVariant::FromInteger(0);
    Change();
}

namespace {
// A stored number: in the stored form, or in the locale's as files written before values
// were stored free of it hold it ("1,5").
bool TryStoredFloat(const std::string& text, double& x) {
    // The stored form is tried first, so it wins where both forms could read the text.
    return TryStrToFloat(text, x, StorageFormatSettings()) || TryStrToFloat(text, x);
}
}  // namespace

std::string TINIEntryFloat::StoredText() const {
    const TFormatSettings& fs = StorageFormatSettings();
    // Follows GetAsString but with the storage settings, so a file written under one locale reads
    // the same under another. The display format applies here too: 1.256 under "0.00" is stored as
    // "1.26".
    return displayFormat_.empty() ? FloatToStr(GetAsFloat(), fs) : FormatFloat(displayFormat_, GetAsFloat(), fs);
}

void TINIEntryFloat::SetStoredText(const std::string& text) {
    // Compared with the text this value would be stored as, so reading back an entry's own text is
    // no change.
    if (text.empty() || text == StoredText()) return;
    double x;
    if (TryStoredFloat(text, x)) MutableValue() = TVariant::FromFloat(x);
    else MutableValue() = TVariant::FromInteger(0);
    Change();
}

bool TINIEntryFloat::UnderstandsStoredText(const std::string& text) const {
    double x;
    return TryStoredFloat(text, x);
}

double TINIEntryFloat::GetDefaultAsFloat() const {
    const TVariant& def = DefaultValue();
    if (def.VarType() != TVariant::vtString) return def.AsFloat();
    double x;
    // Text that is no number counts as 0; CheckDeclaration gives the message for it.
    return TryStoredFloat(def.AsString(), x) ? x : 0;
}

std::string TINIEntryFloat::CheckDeclaration() {
    const TVariant& def = DefaultValue();
    // Only a default held as text can be unreadable; one held as a number needs no check.
    if (def.VarType() != TVariant::vtString || UnderstandsStoredText(def.AsString())) return {};
    // Taken before the default is replaced, since def refers to that same variant.
    const std::string text = def.AsString();
    SetDefaultAsFloat(0);
    return "its default \"" + text + "\" is no number: 0 is used. Give a number such as 2.5 (with \".\" before the decimals).";
}

bool TINIEntryFloat::CanConnect(TPersistent* control) const {
    return !control || dynamic_cast<TCustomEdit*>(control);
}

void TINIEntryFloat::ExchangeConnected(bool toEntry) { ExchangeText<TCustomEdit>(this, toEntry); }

TControl* TINIEntryFloat::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    auto* edit = CreateCaptionedControl<TCfgMaskEdit>(owner, parent, info);
    edit->SetEditMask(EditMask());
    // On leaving, the text takes the value's own form ("1,5" typed under "0.00" reads
    // "1,50"), after the handler the edit had. The edit's entry is asked, not this one: the
    // handler lives as long as the edit, and the entry may go first.
    TNotifyEvent kept = edit->OnExit();
    edit->SetOnExit([kept](TObject* sender) {
        if (kept) kept(sender);
        // The unchecked cast relies on the edit passing itself as the sender.
        auto* self = static_cast<TCfgMaskEdit*>(sender);
        if (self->Entry()) self->SetText(self->Entry()->AsString());
    });
    edit->SetEntry(this);
    return edit;
}

bool TINIEntryFloat::AcceptsText(const std::string& text, std::string& why) const {
    double x;
    // Takes only the locale's form, as SetAsString does, so the two agree on what is a number.
    if (text.empty() || TryStrToFloat(text, x)) return true;
    // The example in the message follows the locale: with a decimal comma it offers "2,5".
    const std::string mark(1, FormatSettings().DecimalSeparator);
    why = FillArgs(Tr("Norvane::Entries",
                      "\"%1\" is not a number. %2 takes numbers such as %3 (with \"%4\" before the decimals)."),
                   {text, WithoutAccelerator(DisplayLabel()), "2" + mark + "5", mark});
    return false;
}

// --- string ------------------------------------------------------------------------------

TINIEntryString::TINIEntryString(TComponent* owner) : TINIEntryStreamed(owner) {
    MutableValue() = TVariant::FromString("");
    MutableDefault() = TVariant::FromString("");
}

const TClassInfo& TINIEntryString::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryString>("TINIEntryString", &TINIEntryStreamed::ClassInfo(), [](auto& p) {
        using E = TINIEntryString;
        p.String("DefaultValue", &E::GetDefaultAsString, &E::SetDefaultAsString);
        p.Integer("Length", &E::Length, &E::SetLength, 0);
        p.String("EditMask", &E::EditMask, &E::SetEditMask);
    });
    return info;
}

bool TINIEntryString::GetAsBoolean() const { return IsTrueText(GetAsString()); }

double TINIEntryString::GetAsFloat() const {
    // Blanks around the number are dropped; text that is empty or no number counts as 0.
    std::string text = TrimBlanks(GetAsString());
    double x;
    return !text.empty() && TryStrToFloat(text, x) ? x : 0;
}

void TINIEntryString::SetAsString(const std::string& value) {
    // Empty text is a value like any other here, so clearing the edit is stored, unlike with the
    // number entries.
    if (value == GetAsString()) return;
    MutableValue() = TVariant::FromString(value);
    Change();
}

void TINIEntryString::SetAsBoolean(bool value) {
    // Compared as a truth value, so text that already means the same is kept: with "True" held,
    // setting true does not rewrite it to "Yes".
    if (value == GetAsBoolean()) return;
    MutableValue() = TVariant::FromString(value ? "Yes" : "No");
    Change();
}

void TINIEntryString::SetAsFloat(double value) {
    // Infinity and NaN are ignored. The comparison is between numbers, so text that already reads
    // as the same number keeps its spelling.
    if (!std::isfinite(value) || value == GetAsFloat()) return;
    MutableValue() = TVariant::FromString(FloatToStr(value));
    Change();
}

void TINIEntryString::SetAsInteger(int32_t value) {
    if (value == GetAsInteger()) return;
    MutableValue() = TVariant::FromString(std::to_string(value));
    Change();
}

void TINIEntryString::ReadValue() { ReadValueAs(true); }

void TINIEntryString::WriteValue() { WriteValueAs(true); }

bool TINIEntryString::CanConnect(TPersistent* control) const {
    return !control || dynamic_cast<TCustomEdit*>(control) || dynamic_cast<TComboBox*>(control);
}

// These types have to match those CanConnect accepts; one missing here would connect but never
// exchange its text.
void TINIEntryString::ExchangeConnected(bool toEntry) { ExchangeText<TCustomEdit, TComboBox>(this, toEntry); }

TControl* TINIEntryString::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    auto* edit = CreateCaptionedControl<TCfgMaskEdit>(owner, parent, info);
    edit->SetEditMask(EditMask());
    // A length of 0 or less puts no limit on the edit.
    if (length_ > 0) edit->SetMaxLength(length_);
    edit->SetEntry(this);
    return edit;
}

// --- Boolean -----------------------------------------------------------------------------

TINIEntryBoolean::TINIEntryBoolean(TComponent* owner) : TINIEntryStreamed(owner) {
    MutableValue() = TVariant::FromBoolean(false);
    MutableDefault() = TVariant::FromBoolean(false);
}

const TClassInfo& TINIEntryBoolean::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryBoolean>("TINIEntryBoolean", &TINIEntryStreamed::ClassInfo(), [](auto& p) {
        p.Boolean("DefaultValue", &TINIEntryBoolean::GetDefaultAsBoolean, &TINIEntryBoolean::SetDefaultAsBoolean, false);
    });
    return info;
}

void TINIEntryBoolean::SetAsBoolean(bool value) {
    if (value == GetAsBoolean()) return;
    MutableValue() = TVariant::FromBoolean(value);
    Change();
}

void TINIEntryBoolean::SetAsInteger(int32_t value) {
    if (value == GetAsInteger()) return;
    // Each number except 0 is true, negative ones included.
    MutableValue() = TVariant::FromBoolean(value != 0);
    Change();
}

void TINIEntryBoolean::SetAsFloat(double value) {
    // NaN differs from 0, so without this test it would be stored as true.
    if (std::isnan(value) || value == GetAsFloat()) return;
    MutableValue() = TVariant::FromBoolean(value != 0);
    Change();
}

void TINIEntryBoolean::SetAsString(const std::string& value) {
    if (value == GetAsString()) return;
    // Text that IsTrueText does not recognise becomes false, so this conversion has no failure to
    // report.
    MutableValue() = TVariant::FromBoolean(IsTrueText(value));
    Change();
}

// Tells text that plainly means false from text that only ends up false: "No", "false" and "0" are
// understood, "maybe" is not.
bool TINIEntryBoolean::UnderstandsStoredText(const std::string& text) const {
    if (text.empty() || IsTrueText(text)) return true;  // nothing is false
    int32_t n;
    // Clearing this bit turns a small ASCII letter into its capital: 'f' (0x66) becomes 'F'
    // (0x46).
    const char first = static_cast<char>(text[0] & ~0x20);
    return first == 'F' || first == 'N' || TryStrToInt(text, n);
}

bool TINIEntryBoolean::CanConnect(TPersistent* control) const {
    return !control || dynamic_cast<TCheckBox*>(control);
}

TControl* TINIEntryBoolean::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    // The box spans the column and carries the caption; no row is kept above it.
    info.LabelAbove = false;
    info.Width = -1;
    auto* box = CreateCaptionedControl<TCfgCheckBox>(owner, parent, info);
    box->SetCaption(info.Caption);
    box->SetEntry(this);
    return box;
}

void TINIEntryBoolean::ExchangeConnected(bool toEntry) {
    // Uses the check mark instead of ExchangeText, since the text of a check box is its caption.
    auto* box = dynamic_cast<TCheckBox*>(ConnectedControl());
    if (!box) return;
    if (toEntry) SetAsBoolean(box->Checked());
    else box->SetChecked(GetAsBoolean());
}

// --- date --------------------------------------------------------------------------------

TINIEntryDate::TINIEntryDate(TComponent* owner) : TINIEntryString(owner) { SetDisplayWidth(10); }

const TClassInfo& TINIEntryDate::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIEntryDate>("TINIEntryDate", &TINIEntryString::ClassInfo(), [](auto&) {});
    return info;
}

double TINIEntryDate::GetAsDate() const {
    double date;
    // The value is held as text, normally in the locale's form, so that form is tried first. Text
    // that is no date gives 0.
    return TryStrToDate(GetAsString(), date) || TryStoredDateTextToDate(GetAsString(), date) ? date : 0;
}

// Goes through SetAsString, so a date whose text is already held is no change.
void TINIEntryDate::SetAsDate(double date) { SetAsString(DateToStr(date)); }

bool TINIEntryDate::AcceptsText(const std::string& text, std::string& why) const {
    double date;
    std::string body = TrimBlanks(text);
    // The date edit may show the separator after the year.
    if (!body.empty() && body.back() == FormatSettings().DateSeparator) body.pop_back();
    // With "." as separator, "31.12.2024." has lost its last mark by now and is read as
    // "31.12.2024". Blank text passes as no date.
    if (body.empty() || TryStrToDate(body, date)) return true;
    why = FillArgs(Tr("Norvane::Entries", "\"%1\" is not a date. %2 takes dates such as %3."),
                   {text, WithoutAccelerator(DisplayLabel()), DateToStr(EncodeDate(2024, 12, 31))});
    return false;
}

std::string TINIEntryDate::StoredText() const {
    double date;
    const std::string text = GetAsString();
    // The locale's form is tried first because that is how the value is held; SetStoredText uses
    // the opposite order for text from a store.
    if (TryStrToDate(text, date) || TryStoredDateTextToDate(text, date)) return StoredDateText(date);
    return text;  // no date: kept as it is, as a text entry keeps any text
}

// Text that is no date is kept as it stands, and StoredText gives it back unchanged.
void TINIEntryDate::SetStoredText(const std::string& text) {
    // The stored form first; a file written before dates were stored free of the locale
    // holds the locale's form. Either shows in the locale's form.
    double date;
    if (TryStoredDateTextToDate(text, date) || TryStrToDate(text, date)) SetAsString(DateToStr(date));
    else SetAsString(text);
}

bool TINIEntryDate::UnderstandsStoredText(const std::string& text) const {
    double date;
    // Empty text means no date, which is a proper value here.
    return text.empty() || TryStoredDateTextToDate(text, date) || TryStrToDate(text, date);
}

void TINIEntryDate::SetDefaultAsString(const std::string& value) {
    double date;
    // A default given in the stored form is turned into the locale's, the form SetStoredText gives
    // to values, so a value at its default has the same text. Other text is kept for
    // CheckDeclaration to judge.
    if (TryStoredDateTextToDate(value, date)) TINIEntryString::SetDefaultAsString(DateToStr(date));
    else TINIEntryString::SetDefaultAsString(value);
}

std::string TINIEntryDate::CheckDeclaration() {
    const std::string def = GetDefaultAsString();
    if (UnderstandsStoredText(def)) return {};
    // Calls the inherited setter directly, as empty text has no date to convert. The message below
    // still has the old text, since def is a copy.
    TINIEntryString::SetDefaultAsString("");
    return "its default \"" + def + "\" is no date: no date is used. Give one as " + StoredDateText(EncodeDate(2024, 12, 31)) +
           " or in the locale's form (" + DateToStr(EncodeDate(2024, 12, 31)) + ").";
}

TControl* TINIEntryDate::GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) {
    auto* edit = CreateCaptionedControl<TCfgDateEdit>(owner, parent, info);
    edit->SetEntry(this);
    return edit;
}

// --- registration ------------------------------------------------------------------------

void RegisterNorvaneClasses() {
    // An entry class added later needs its own line in this list before form data can name it.
    TDataModule::Register();
    RegisterComponentClass<TNorvane>();
    RegisterComponentClass<TINISection>();
    RegisterComponentClass<TINIMultiSection>();
    RegisterComponentClass<TINIEntryInteger>();
    RegisterComponentClass<TINIEntryColor>();
    RegisterComponentClass<TINIEntryFloat>();
    RegisterComponentClass<TINIEntryString>();
    RegisterComponentClass<TINIEntryDate>();
    RegisterComponentClass<TINIEntryBoolean>();
    RegisterComponentClass<TINIEntryOneOfStrings>();
    RegisterComponentClass<TINIEntryManyOfStrings>();
    RegisterComponentClass<TINIEntryFontName>();
    RegisterComponentClass<TINIEntryPrinterName>();
    RegisterComponentClass<TINIEntryMenuItem>();
    RegisterComponentClass<TINIEntryShortCut>();
    RegisterComponentClass<TINIEntrySeparator>();
    RegisterComponentClass<TINIEntryNextColumn>();
    RegisterComponentClass<TINIEntryButton>();
    RegisterComponentClass<TINIEntryPaintBox>();
    RegisterComponentClass<TINIEntrySubSection>();
    RegisterComponentClass<TINIEntrySaveList>();
}

}  // namespace norvane
