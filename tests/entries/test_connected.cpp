// Entries and the application's own controls that mirror their values.
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"

using namespace norvane;
using norvane::test::Owned;

namespace {

// Exchanges values between entries and ordinary controls of the application, in both directions.
// Each row of a table makes an entry and two controls on one form and goes through the same steps:
// see which control is accepted, push the entry's value out with ExchangeConnected(false), change
// the control as a user would, and pull the value back with ExchangeConnected(true). A second test
// drives the exchange through a section, which passes it on to its entries, and then frees a
// control to see that the entry drops its pointer.
struct ConnectedCase {
    const char* what;
    std::function<TINIEntryStreamed*(TComponent*)> entry;
    std::function<TControl*(TComponent*)> accepted;
    std::function<TControl*(TComponent*)> refused;
    // Null in the check box row, where the checked state is compared instead of a text.
    const char* controlText;  // what the control shows after the exchange to it
    const char* typed;        // what the user puts into the control
    const char* entryText;    // the entry's text after the exchange from it
};

// Returns a factory rather than a control, because the form that owns the control is only made
// later, once for each row.
template <class C>
std::function<TControl*(TComponent*)> Make() {
    return [](TComponent* owner) { return new C(owner); };
}

}  // namespace

TEST(ConnectedControls, EachScalarTypeExchangesWithTheControlsItAccepts) {
    // The expected texts, such as 2.5 and 3/5/2024, depend on the separators and date order held
    // in these shared settings, so they are reset before an entry is made.
    FormatSettings() = TFormatSettings{};
    ConnectedCase cases[] = {
        {"integer in an edit", [](TComponent* o) { auto* e = new TINIEntryInteger(o); e->SetAsInteger(42); return e; },
         Make<TEdit>(), Make<TCheckBox>(), "42", "17", "17"},
        {"integer in a spin edit", [](TComponent* o) { auto* e = new TINIEntryInteger(o); e->SetAsInteger(5); return e; },
         Make<TSpinEdit>(), Make<TComboBox>(), "5", "6", "6"},
        {"colour in an edit", [](TComponent* o) { auto* e = new TINIEntryColor(o); e->SetColor(clRed); return e; },
         Make<TEdit>(), Make<TCheckBox>(), "clRed", "clLime", "clLime"},
        {"float in a mask edit", [](TComponent* o) { auto* e = new TINIEntryFloat(o); e->SetAsFloat(2.5); return e; },
         Make<TMaskEdit>(), Make<TComboBox>(), "2.5", "0.125", "0.125"},
        {"string in a memo", [](TComponent* o) { auto* e = new TINIEntryString(o); e->SetAsString("abc"); return e; },
         Make<TMemo>(), Make<TCheckBox>(), "abc", "typed", "typed"},
        {"string in a combo box", [](TComponent* o) { auto* e = new TINIEntryString(o); e->SetAsString("COM2"); return e; },
         Make<TComboBox>(), Make<TListBox>(), "COM2", "COM3", "COM3"},
        {"date in an edit", [](TComponent* o) { auto* e = new TINIEntryDate(o); e->SetAsString("3/5/2024"); return e; },
         Make<TEdit>(), Make<TCheckBox>(), "3/5/2024", "4/6/2025", "4/6/2025"},
        {"Boolean in a check box", [](TComponent* o) { auto* e = new TINIEntryBoolean(o); e->SetAsBoolean(true); return e; },
         Make<TCheckBox>(), Make<TEdit>(), nullptr, nullptr, "No"},
    };
    for (const ConnectedCase& c : cases) {
        SCOPED_TRACE(c.what);
        Owned<TForm> form(new TForm);
        TINIEntryStreamed* entry = c.entry(form.get());
        TControl* accepted = c.accepted(form.get());
        TControl* refused = c.refused(form.get());
        EXPECT_TRUE(entry->CanConnect(accepted));
        // Null passes for each entry type in the table, unlike a control of the wrong class.
        EXPECT_TRUE(entry->CanConnect(nullptr));
        EXPECT_FALSE(entry->CanConnect(refused));
        // The accepted control goes first, so that the refused one has a connection it could
        // wrongly replace.
        entry->SetConnectedControl(accepted);
        entry->SetConnectedControl(refused);
        EXPECT_EQ(entry->ConnectedControl(), accepted) << "a refused control keeps the previous one";

        entry->ExchangeConnected(false);
        // Null for the rows that exchange text; this one pointer picks the branch both for the
        // check after the push and for the user's change.
        auto* box = dynamic_cast<TCheckBox*>(accepted);
        if (box) EXPECT_TRUE(box->Checked());
        else EXPECT_EQ(accepted->Text(), c.controlText);

        if (box) box->SetChecked(false);
        else accepted->SetText(c.typed);
        int changes = 0;
        // Attached only after the first exchange, so the count covers the reading back alone: one
        // changed control must give exactly one notification.
        entry->SetOnChange([&](TINIField*) { ++changes; });
        entry->ExchangeConnected(true);
        EXPECT_EQ(entry->AsString(), c.entryText);
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(entry->Modified());
    }
}

TEST(ConnectedControls, TheSectionReachesEveryConnectedControlAndAGoneControlIsForgotten) {
    Owned<TForm> form(new TForm);
    auto* section = new TINISection(form.get());
    auto* number = new TINIEntryInteger(form.get());
    number->SetFieldName("N");
    number->SetTable(section);
    auto* flag = new TINIEntryBoolean(form.get());
    flag->SetFieldName("F");
    flag->SetTable(section);
    auto* edit = new TEdit(form.get());
    // The check box belongs to another owner than the entry.
    Owned<TDataModule> other(new TDataModule(nullptr));
    auto* box = new TCheckBox(other.get());
    number->SetConnectedControl(edit);
    flag->SetConnectedControl(box);
    number->SetAsInteger(8);
    flag->SetAsBoolean(true);
    // One call fills both controls, although they have different owners: 8 goes to the edit and
    // true to the check box.
    section->ExchangeConnected(false);
    EXPECT_EQ(edit->Text(), "8");
    EXPECT_TRUE(box->Checked());
    edit->SetText("9");
    box->SetChecked(false);
    section->ExchangeConnected(true);
    EXPECT_EQ(number->GetAsInteger(), 9);
    EXPECT_FALSE(flag->GetAsBoolean());

    // The box goes while its owner and the connected entry both live on, so the entry has to hear
    // of it to clear its pointer.
    TComponent::Free(box);
    EXPECT_EQ(flag->ConnectedControl(), nullptr);
    section->ExchangeConnected(false);  // nothing left to reach, nothing reached
}
