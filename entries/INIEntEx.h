#pragma once
// The date entry: a string entry whose text is a date; the font and printer name entries:
// one of the installed fonts or printers.

#include "norvane/entries/INIEnt.h"

namespace norvane {

// A date kept under its key as yyyy-mm-dd, shown and typed in the locale's short form; a
// date edit with its calendar on a page.
class TINIEntryDate : public TINIEntryString {
public:
    explicit TINIEntryDate(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    int32_t GetDefaultDisplayWidth() const override { return 10; }
    // The text read in the short date format (or as stored, yyyy-mm-dd); 0 when it is no
    // date.
    virtual double GetAsDate() const;
    virtual void SetAsDate(double date);
    // A date is stored as yyyy-mm-dd whatever the locale, and shown in the locale's form;
    // a text that is no date is stored as it is. A stored date in the locale's form is
    // read too.
    std::string StoredText() const override;
    void SetStoredText(const std::string& text) override;
    // A date in either form, or nothing.
    bool UnderstandsStoredText(const std::string& text) const override;
    // A default in the stored form (yyyy-mm-dd) is taken as that date, shown in the
    // locale's form as every date on a page is.
    void SetDefaultAsString(const std::string& value) override;
    // A default that is no date: no date is used.
    std::string CheckDeclaration() override;
    // A date edit (no mask, no length).
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    // Dates in the locale's form (and the empty text).
    bool AcceptsText(const std::string& text, std::string& why) const override;
};

// One of the installed font families, in the screen's (sorted) order.
class TINIEntryFontName : public TINIEntryCustomOneOfStrings {
public:
    explicit TINIEntryFontName(TComponent* owner = nullptr) : TINIEntryCustomOneOfStrings(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // The fonts installed now; no OnInit and no connection.
    void DoInit() override;
    bool StoreItemLists() const override { return false; }
};

// One of the printers the system knows, by name; none known is an empty list.
//
// Asking the print system for its printers loads its plugin and talks to the print server
// (tens of milliseconds, more where the server is slow), so it is not done while a form
// loads, nor when a page with the entry's combo is built: the list is fetched when a person
// reaches for the combo (the focus enters it, its list drops down), when a radio group or
// list box of it is made, or by FetchPrinters. Until then Items is empty, a stored name is
// taken as it is, and the combo shows it alone (as it does while no printer is known).
class TINIEntryPrinterName : public TINIEntryCustomOneOfStrings, public TDeferredItems {
public:
    explicit TINIEntryPrinterName(TComponent* owner = nullptr) : TINIEntryCustomOneOfStrings(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    // Forgets the list: the printers are asked for again when next needed (no OnInit).
    void DoInit() override;
    // Puts the printers the system knows now into Items (once until the next DoInit).
    void FetchPrinters();
    bool PrintersFetched() const { return fetched_; }
    void MakeItems() override { FetchPrinters(); }
    TControl* GetWinControl(TComponent* owner, TWinControl* parent, TCreateInfo& info) override;
    void ShowValue() override;
    bool StoreItemLists() const override { return false; }

private:
    // A value that is none of the items, shown in the combo all the same.
    void ShowUnlisted(TControl* control);
    bool fetched_ = false;
};

}  // namespace norvane
