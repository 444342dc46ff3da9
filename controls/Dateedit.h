#pragma once
// An edit for a calendar date in the fixed form "dd.MM.yyyy.", with a small button at its
// right end.

#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

class TDateEdit;
class TfrmCalPop;

// The button of a date edit; its parent is always a date edit.
class TDateButton : public TBitBtn {
public:
    explicit TDateButton(TDateEdit* edit);
    // Checks the edit's text; an invalid date marks the offending part and beeps instead.
    void Click() override;

private:
    TDateEdit* edit_;
};

// The button's glyph: a small calendar sheet, 11 x 9 pixels.
const TBitmap& CalPopupGlyph();

// An edit for a date in the locale's short form, typed part by part (the separators come
// by themselves), with a button that drops down the calendar.
class TDateEdit : public TEdit {
public:
    explicit TDateEdit(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    double Date() const { return date_; }
    // Shows the date (empty for 0) and fires OnDateChange when it differs.
    void SetDate(double value);
    char Separator() const { return separator_; }
    const std::string& DateFormat() const { return dateFormat_; }
    // Shows and reads dates in the form of these settings (their short date format and
    // separator) instead of the edit's own "dd.MM.yyyy.": a bound edit takes the locale's.
    void SetDateForm(const TFormatSettings& settings);
    int32_t Part() const { return part_; }
    void SetPart(int32_t part) { part_ = std::clamp(part, 1, 3); }
    int32_t SepPos1() const { return sepPos1_; }
    int32_t SepPos2() const { return sepPos2_; }
    TDateButton* Button() const { return button_; }
    // The calendar popup while it is shown, else null.
    TfrmCalPop* Popup() const { return popup_; }
    // The size in points of the popup's font (6, as designed, unless set; 6 to 14).
    int32_t CalendarFontSize() const { return calendarFontSize_; }
    void SetCalendarFontSize(int32_t size) { calendarFontSize_ = std::clamp(size, 6, 14); }
    // Whether the calendar heads its columns with the locale's short weekday names instead
    // of the classic two letters (DayNames). Off unless set.
    bool LocaleDayNames() const { return localeDayNames_; }
    void SetLocaleDayNames(bool value) { localeDayNames_ = value; }
    const TNotifyEvent& OnDateChange() const { return onDateChange_; }
    void SetOnDateChange(TNotifyEvent h) { onDateChange_ = std::move(h); }

    // The text read in the edit's own form (day, month, year at its separator; the
    // closing separator may be there or not).
    bool TryTextToDate(const std::string& text, double& date) const;
    void LocateSeparators();
    void SelectPart();
    // Selects the part that does not make a date (month out of range, else day beyond
    // the month, else year) and beeps. False when a part is no number at all.
    bool MarkInvalidPart();

    // Digits and backspace are typed; the separator moves to the next part (up to the
    // year); everything else is swallowed.
    void KeyPress(char& key) override;
    // Alt+Down and F4 open the calendar, as the button does.
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;
    void DblClick() override;
    void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    void Resize() override;

private:
    friend class TDateButton;
    TDateButton* button_ = nullptr;
    TfrmCalPop* popup_ = nullptr;
    double date_ = 0;
    char separator_ = '.';
    std::string dateFormat_ = "dd.MM.yyyy.";
    // The order of day, month and year in the text.
    std::string order_ = "dmy";
    int32_t part_ = 1, sepPos1_ = 0, sepPos2_ = 0;
    int32_t calendarFontSize_ = 6;
    bool localeDayNames_ = false;
    TNotifyEvent onDateChange_;
};

void RegisterDateEditClasses();

}  // namespace norvane
