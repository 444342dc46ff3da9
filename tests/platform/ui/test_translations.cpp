// The library's texts in the user's language through Qt's translation system: the German
// catalogue the build made and Qt's own, installed with one call.
#include <gtest/gtest.h>

#include "norvane/dialogs/SettingsDialog.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/StdCtrls.h"
#include "norvane/platform/ui/Translations.h"

using namespace norvane;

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
        // A message with its values where the German sentence puts them.
        TINIEntryInteger width;
        width.SetDisplayLabel("Breite");
        width.SetIMinValue(1);
        width.SetIMaxValue(5);
        std::string why;
        EXPECT_FALSE(width.AcceptsText("x", why));
        EXPECT_EQ(why, "„x“ ist keine ganze Zahl. Breite nimmt ganze Zahlen von 1 bis 5.");
        // Qt's own catalogue came along: its standard buttons' texts.
        EXPECT_EQ(Tr("QPlatformTheme", "&Yes"), "&Ja");
        // A text no catalogue holds shows in English, never empty.
        EXPECT_EQ(Tr("Norvane::Entries", "A text nobody translated"), "A text nobody translated");
    }
    TSettingsDialog dialog;
    EXPECT_EQ(dialog.Caption(), "Settings") << "English again once the catalogues are removed";
    EXPECT_FALSE(InstallTranslations("xx_XX")) << "no catalogue for a language nobody wrote";
    EXPECT_EQ(Tr("Norvane::SettingsDialog", "Settings"), "Settings");
    RemoveTranslations();
}
