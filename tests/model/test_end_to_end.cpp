// A whole tree in form data: read from an INI file and a registry hive, changed, written
// back, described.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/platform/core/DataModule.h"
#include "norvane/platform/core/Registry.h"
#include "norvane/platform/core/SysInfo.h"

using namespace norvane;
using norvane::test::FreeComponent;
using norvane::test::Owned;
using norvane::test::ReadFile;
using norvane::test::WriteFile;

namespace {

// Points the registry and the format settings, both global, at known states for one test and puts
// them back afterwards. The classes must be registered before any form text is loaded, since the
// text names them as strings.
class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() {
        RegisterNorvaneClasses();
        // The registry section then works on files below the temporary folder, not on the user's
        // own settings. Members are built before the constructor's body runs, so dir is ready here
        // although it is declared last.
        SetRegistryBase(dir.File("registry"));
        FormatSettings() = TFormatSettings{};
    }
    ~EndToEnd() override {
        SetRegistryBase("");
        FormatSettings() = TFormatSettings::FromSystemLocale();
    }

    // The text is put together at run time because the folders are temporary. Its three sections
    // go to three stores: Display to the public file, Modem to the private part for user ana, and
    // Window, which does not follow its parent's destination, to the registry.
    std::string Form() const {
        return "object Settings: TDataModule\n"
               "  object Norvane: TNorvane\n"
               "    FileName = 'demo.ini'\n"
               "    Dirs.Public = '" + dir.Path().string() + "'\n"
               "    Dirs.Group = '" + dir.Path().string() + "'\n"
               "    Dirs.User = '" + dir.File("users") + "'\n"
               "    Dirs.UseRunDirInstead = False\n"
               "    Names.User = 'ana'\n"
               "    object secDisplay: TINISection\n"
               "      SectionName = 'Display'\n"
               "      SectionGroups = (2, 'Screen', 132, 'Colours')\n"
               "      object entWidth: TINIEntryInteger\n"
               "        FieldName = 'Width'\n"
               "        IMinValue = 1\n"
               "        IMaxValue = 4096\n"
               "        DefaultValue = 640\n"
               "      end\n"
               "      object entBack: TINIEntryColor\n"
               "        FieldName = 'Background'\n"
               "        GroupName = 'Colours'\n"
               "        DefaultValue = clBlack\n"
               "      end\n"
               "      object entRatio: TINIEntryFloat\n"
               "        FieldName = 'Ratio'\n"
               "        DefaultValue = 1.5\n"
               "        DisplayFormat = '0.00'\n"
               "      end\n"
               "      object entTitle: TINIEntryString\n"
               "        FieldName = 'Title'\n"
               "        DefaultValue = 'Untitled'\n"
               "      end\n"
               "      object entSince: TINIEntryDate\n"
               "        FieldName = 'Since'\n"
               "      end\n"
               "      object entFull: TINIEntryBoolean\n"
               "        FieldName = 'FullScreen'\n"
               "      end\n"
               "    end\n"
               "    object secPrivate: TINISection\n"
               "      PrivateMode = pmUserPrivate\n"
               "      SectionName = 'Modem'\n"
               "      object entPort: TINIEntryString\n"
               "        FieldName = 'Port'\n"
               "        DefaultValue = 'COM1'\n"
               "      end\n"
               "    end\n"
               "    object secReg: TINISection\n"
               "      ParentDestination = False\n"
               "      FileName = 'HKEY_CURRENT_USER\\Software\\Acme'\n"
               "      Destination = 'Registry'\n"
               "      SectionName = 'Window'\n"
               "      object entTop: TINIEntryInteger\n"
               "        FieldName = 'Top'\n"
               "      end\n"
               "    end\n"
               "  end\n"
               "end\n";
    }

    norvane::test::TempDir dir;
};


}  // namespace

TEST_F(EndToEnd, ReadChangeWriteDescribe) {
    std::filesystem::create_directories(dir.File("users"));
    // Ratio and FullScreen are missing, so they must read as defaults. No entry claims Unknown,
    // which must survive the write just as the comment line does.
    WriteFile(dir.File("demo.ini"),
              "; display settings\r\n"
              "[Display]\r\n"
              "Width=5000\r\n"
              "Background=clRed\r\n"
              "Title=\"  Main  \"\r\n"
              "Since=3/5/2024\r\n"
              "Unknown=kept\r\n");
    WriteFile(dir.File("users/demo.ini"), "[Group\\DefaultGroup\\User\\ana\\Modem]\nPort=\"COM3\"\n");
    // The hive file lies in a folder named after the computer, so the path is built with
    // ComputerName() and the test runs on any host.
    std::filesystem::create_directories(dir.File("registry/" + ComputerName()));
    WriteFile(dir.File("registry/" + ComputerName() + "/HKEY_CURRENT_USER.reg"),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Acme\\Window]\n\"Top\"=\"42\"\n");

    // The pointers taken from the module below are valid only while this holder lives; it frees
    // the component through FreeComponent, not a plain delete.
    std::unique_ptr<TComponent, FreeComponent> module(CreateComponentFromText(Form(), nullptr, "settings.dfm"));
    auto* root = dynamic_cast<TNorvane*>(module->FindComponent("Norvane"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->SectionCount(), 3);
    root->Read();

    // Looks up by component name, such as entBack, not by the field name Background. A wrong name
    // or type gives null, which the calls below would dereference.
    auto entry = [&](const char* name) { return dynamic_cast<TINIEntry*>(module->FindComponent(name)); };
    EXPECT_EQ(entry("entWidth")->AsInteger(), 4096) << "the stored 5000 is limited by the bounds";
    EXPECT_EQ(entry("entBack")->AsString(), "clRed");
    // The file has no Ratio, so this is the default 1.5 shown through the format "0.00".
    EXPECT_EQ(entry("entRatio")->AsString(), "1.50");
    // The quotes in the file keep the blanks at both ends, and they must be there again after the
    // write.
    EXPECT_EQ(entry("entTitle")->AsString(), "  Main  ");
    EXPECT_EQ(dynamic_cast<TINIEntryDate*>(entry("entSince"))->GetAsDate(), EncodeDate(2024, 3, 5));
    EXPECT_FALSE(entry("entFull")->AsBoolean());
    EXPECT_EQ(entry("entPort")->AsString(), "COM3");
    EXPECT_EQ(entry("entTop")->AsInteger(), 42);

    entry("entWidth")->SetAsInteger(640);  // back to the default: its key goes
    entry("entRatio")->SetAsString("2.25");
    entry("entFull")->SetAsBoolean(true);
    entry("entPort")->SetAsString("COM4");
    entry("entTop")->SetAsInteger(7);
    root->Write();

    // Keys already in the file keep their order, while the new ones, Ratio and FullScreen, follow
    // at the end of the section. Width is gone because 640 is its default.
    EXPECT_EQ(ReadFile(dir.File("demo.ini")),
              "; display settings\r\n"
              "[Display]\r\n"
              "Background=clRed\r\n"
              "Title=\"  Main  \"\r\n"
              "Since=\"2024-03-05\"\r\n"  // a date in the locale's form comes back in the stored form
              "Unknown=kept\r\n"
              "Ratio=2.25\r\n"
              "FullScreen=Yes\r\n");
    // This file came with bare line feeds and keeps them, while demo.ini above keeps its carriage
    // returns.
    EXPECT_EQ(ReadFile(dir.File("users/demo.ini")), "[Group\\DefaultGroup\\User\\ana\\Modem]\nPort=\"COM4\"\n");
    EXPECT_EQ(ReadFile(dir.File("registry/" + ComputerName() + "/HKEY_CURRENT_USER.reg")),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Acme\\Window]\n\"Top\"=\"7\"\n");

    TMemoryStream description;
    // The description follows the order of declaration, not that of the file, so Ratio stands
    // before Title. Width is at its default and is left out. Dates appear in the display form,
    // 3/5/2024, although the file now holds 2024-03-05.
    root->Describe(description, 1);
    EXPECT_EQ(description.View(),
              "Database \"Norvane\"={\r\n"
              "\tSection \"Display\"={\r\n"
              "\t\tField \"Background\"=\"clRed\"\r\n"
              "\t\tField \"Ratio\"=\"2.25\"\r\n"
              "\t\tField \"Title\"=\"  Main  \"\r\n"
              "\t\tField \"Since\"=\"3/5/2024\"\r\n"
              "\t\tField \"FullScreen\"=\"Yes\"\r\n"
              "\t}\r\n"
              "\tSection \"Modem\"={\r\n"
              "\t\tField \"Port\"=\"COM4\"\r\n"
              "\t}\r\n"
              "\tSection \"Window\"={\r\n"
              "\t\tField \"Top\"=\"7\"\r\n"
              "\t}\r\n"
              "}");

    // The form data written back reads the same again.
    std::string text = WriteComponentText(module.get());
    std::unique_ptr<TComponent, FreeComponent> again(CreateComponentFromText(text));
    // Compares the writer's output with itself after another load, not with Form(). A property
    // lost or altered on the way through would show up as a difference.
    EXPECT_EQ(WriteComponentText(again.get()), text);
    // A list that mixes numbers and strings must keep both kinds and their order.
    EXPECT_NE(text.find("SectionGroups = (2, 'Screen', 132, 'Colours')"), std::string::npos);
}
