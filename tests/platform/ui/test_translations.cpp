// The library's texts in the user's language through Qt's translation system: the German
// catalogue the build made and Qt's own, installed with one call.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ModemForm.h"
#include "TestSupport.h"
#include "norvane/controls/INICtrl.h"
#include "norvane/dialogs/SettingsDialog.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INISection.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/ShortCuts.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/Translations.h"
#include "norvane/platform/ui/UITesting.h"

using namespace norvane;
using norvane::test::kModemForm;

namespace {
struct German {
    German() { installed = InstallTranslations("de_DE"); }
    ~German() { RemoveTranslations(); }
    bool installed;
};
}  // namespace

TEST(Translations, TheLibrarysTextsReadInGermanAndEnglishWithout) {
    {
        German german;
        ASSERT_TRUE(german.installed) << "no norvane_de.qm where the build puts it";
        TSettingsDialog dialog;
        EXPECT_EQ(dialog.Caption(), "Einstellungen");
        EXPECT_EQ(dialog.DefaultsButton()->Caption(), "&Standard");
        EXPECT_EQ(dialog.ApplyButton()->Caption(), "Ü&bernehmen");
        EXPECT_EQ(dialog.CancelButton()->Caption(), "Abbrechen");
        // German runs longer than English: every button is as wide as its caption needs.
        for (TBitBtn* b : {dialog.DefaultsButton(), dialog.AllDefaultsButton(), dialog.OkButton(), dialog.ApplyButton(),
                           dialog.CancelButton()})
            EXPECT_GE(b->Width(), b->StyleSizeHint().X) << b->Caption();
        EXPECT_LE(dialog.AllDefaultsButton()->Left() + dialog.AllDefaultsButton()->Width(),
                  dialog.OkButton()->Parent()->Left())
            << "the two rows of buttons keep apart";
        dialog.SetBounds(0, 0, 600, 460);
        uitest::SavePictureIfAsked(&dialog, "settings-dialog-german");
        // A message with its values where the German sentence puts them.
        TINIEntryInteger width;
        width.SetDisplayLabel("Breite");
        width.SetIMinValue(1);
        width.SetIMaxValue(5);
        std::string why;
        EXPECT_FALSE(width.AcceptsText("x", why));
        EXPECT_EQ(why, "„x“ ist keine ganze Zahl. Breite nimmt ganze Zahlen von 1 bis 5.");
        // Qt's own catalogue came along: its standard buttons' texts, and the key names a
        // shortcut field shows (its value is the keys pressed, whatever the language).
        EXPECT_EQ(Tr("QPlatformTheme", "&Yes"), "&Ja");
        TForm form;
        TINIEntryShortCut entry;
        auto* field = new TCfgShortCutEdit(&form);
        field->SetParent(&form);
        field->SetEntry(&entry);
        uitest::PressKey(field, VK_DELETE, TShiftState{ssCtrl});
        EXPECT_EQ(field->Text(), "Strg+Entf");
        EXPECT_EQ(entry.AsInteger(), scCtrl + VK_DELETE);
        entry.SetAsInteger(scShift + VK_NEXT);
        field->SetEntry(&entry);
        EXPECT_EQ(field->Text(), "Umschalt+Bild abwärts");
        // A text no catalogue holds shows in English, never empty.
        EXPECT_EQ(Tr("Norvane::Entries", "A text nobody translated"), "A text nobody translated");
    }
    TSettingsDialog dialog;
    EXPECT_EQ(dialog.Caption(), "Settings") << "English again once the catalogues are removed";
    EXPECT_EQ(ShortCutToDisplayText(scCtrl + VK_DELETE), "Ctrl+Del");
    EXPECT_EQ(ShortCutToDisplayText(VK_BACK), "BkSp");
    EXPECT_FALSE(InstallTranslations("xx_XX")) << "no catalogue for a language nobody wrote";
    EXPECT_EQ(Tr("Norvane::SettingsDialog", "Settings"), "Settings");
    RemoveTranslations();
}

namespace {
// A German catalogue of one form's texts, as Qt would give it.
std::string FakeGerman(const char* context, const char* source) {
    static const std::map<std::pair<std::string, std::string>, std::string> german = {
        {{"TForm", "Modem settings"}, "Modemeinstellungen"},
        {{"TForm", "Apply now"}, "Jetzt übernehmen"},
        {{"TForm", "Modem"}, "Modem (de)"},
        {{"TForm", "Connection"}, "Verbindung"},
        {{"TForm", "Speed"}, "Geschwindigkeit"},
        {{"TForm", "Bits a second & more"}, "Bits pro Sekunde und mehr"},
        {{"TForm", "Parity bit"}, "Paritätsbit"},
        {{"TForm", "None"}, "Keine"},
        {{"TForm", "Even"}, "Gerade"},
        {{"TForm", "N"}, "wrong: a stored value"},
    };
    auto it = german.find({context, source});
    return it == german.end() ? std::string(source) : it->second;
}

}  // namespace

// What a form declares for a person to read — captions, hints, labels, items'
// descriptions, group titles, and the key or section name shown where no caption is given —
// is looked up in the form's context; keys, items and values stay as they are stored.
TEST(Translations, AFormsDeclaredTextsReadInTheCataloguesLanguage) {
    SetTranslateFunction(&FakeGerman);
    struct Restore {
        ~Restore() { UseQtTranslations(); }
    } restore;
    RegisterNorvaneClasses();
    RegisterControlClasses();
    std::unique_ptr<TForm, void (*)(TComponent*)> form(new TForm, [](TComponent* c) { TComponent::Free(c); });
    ReadComponentText(kModemForm, form.get());
    TForm* window = form.get();
    EXPECT_EQ(window->Caption(), "Modemeinstellungen");
    EXPECT_EQ(dynamic_cast<TButton*>(form->FindComponent("btnApply"))->Caption(), "Jetzt übernehmen");
    auto* section = dynamic_cast<TINISection*>(form->FindComponent("secModem"));
    EXPECT_EQ(section->Caption(), "Modem (de)");
    EXPECT_EQ(section->SectionName(), "Modem");
    EXPECT_EQ(section->GroupTitle(0), "Verbindung");
    auto* speed = dynamic_cast<TINIEntry*>(form->FindComponent("entSpeed"));
    EXPECT_EQ(speed->DisplayLabel(), "Geschwindigkeit");
    EXPECT_EQ(speed->FieldName(), "Speed");
    EXPECT_EQ(speed->Hint(), "Bits pro Sekunde und mehr");
    auto* parity = dynamic_cast<TINIEntryOneOfStrings*>(form->FindComponent("entParity"));
    EXPECT_EQ(parity->DisplayLabel(), "Paritätsbit");
    EXPECT_EQ(parity->Descriptions()->Get(0), "Keine");
    EXPECT_EQ(parity->Items()->Get(0), "N");
    EXPECT_EQ(parity->AsString(), "N");
}

// The way a new application gets its dialog in German: its form's texts written out by
// `norvane-tree translations`, translated, made into a catalogue with Qt's lrelease and
// installed beside the library's with one call.
TEST(Translations, AFormGoesFromTextToGermanWithQtsTools) {
    norvane::test::TempDir dir;
    norvane::test::WriteFile(dir.File("modem.dfm"), kModemForm);
    auto extracted =
        norvane::test::RunCommand(std::string(NORVANE_TREE_EXE) + " translations " + dir.File("modem.dfm"));
    ASSERT_EQ(extracted.status, 0) << extracted.out;
    std::string ts = extracted.out;
    for (auto [english, german] : {std::pair{"Speed", "Geschwindigkeit"}, {"Modem settings", "Modemeinstellungen"}}) {
        const std::string unfinished =
            std::string("<source>") + english + "</source>\n        <translation type=\"unfinished\"></translation>";
        const size_t at = ts.find(unfinished);
        ASSERT_NE(at, std::string::npos) << english << " not in\n" << ts;
        ts.replace(at, unfinished.size(),
                   std::string("<source>") + english + "</source>\n        <translation>" + german + "</translation>");
    }
    norvane::test::WriteFile(dir.File("modem_de.ts"), ts);
    auto released = norvane::test::RunCommand(std::string(LRELEASE_EXE) + " -silent " + dir.File("modem_de.ts"));
    ASSERT_EQ(released.status, 0) << released.out;

    ::setenv("NORVANE_TRANSLATIONS", dir.Path().c_str(), 1);
    struct Restore {
        ~Restore() {
            RemoveTranslations();
            ::unsetenv("NORVANE_TRANSLATIONS");
        }
    } restore;
    // The library's catalogue is not in this folder: it comes from beside the program.
    EXPECT_TRUE(InstallTranslations("de_DE", {"modem"}));
    RegisterNorvaneClasses();
    RegisterControlClasses();
    std::unique_ptr<TForm, void (*)(TComponent*)> form(new TForm, [](TComponent* c) { TComponent::Free(c); });
    ReadComponentText(kModemForm, form.get());
    EXPECT_EQ(form->Caption(), "Modemeinstellungen");
    EXPECT_EQ(dynamic_cast<TINIEntry*>(form->FindComponent("entSpeed"))->DisplayLabel(), "Geschwindigkeit");
    EXPECT_EQ(dynamic_cast<TINIEntry*>(form->FindComponent("entParity"))->DisplayLabel(), "Parity bit")
        << "a text nobody translated stays English";
}
