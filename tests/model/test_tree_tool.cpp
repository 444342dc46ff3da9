// norvane-tree seen from outside.
#include <gtest/gtest.h>

#include <filesystem>

#include "ModemForm.h"
#include "TestSupport.h"

using norvane::test::WriteFile;

namespace {

using Output = norvane::test::CommandOutput;

// The command goes through a shell, so arguments are passed as written: a name with blanks must
// bring its own quotes. The result holds the exit status and the printed text, error messages
// included.
Output RunTree(const std::string& args) { return norvane::test::RunCommand(std::string(NORVANE_TREE_EXE) + " " + args); }

}  // namespace

// Runs two commands over one form: describe loads the store the form names and prints the values
// found, while check reads the form and prints it again.
TEST(TreeTool, DescribeAndCheck) {
    norvane::test::TempDir dir;
    WriteFile(dir.File("demo.ini"),
              "[Modem]\nPort=\"COM2\"\nSpeed=9600\n"
              "[Ports]\n0=COM1\n1=COM3\nLast=2\nSelected=1\n[Ports\\COM1]\nSpeed=1200\n[Ports\\COM3]\nSpeed=4800\n");
    // The text has to be exactly as the tool writes it, down to indentation and the order of
    // properties, because check is compared with it character by character. The Dirs lines point
    // at the temporary folder, so demo.ini is found there.
    const std::string form =
        "object Settings: TDataModule\n"
        "  object Norvane: TNorvane\n"
        "    FileName = 'demo.ini'\n"
        "    Dirs.Public = '" + dir.Path().string() + "'\n"
        "    Dirs.Group = '" + dir.Path().string() + "'\n"
        "    Dirs.User = '" + dir.Path().string() + "'\n"
        "    Dirs.UseRunDirInstead = False\n"
        "    object secModem: TINISection\n"
        "      SectionName = 'Modem'\n"
        "      SectionGroups = (1, 'Port')\n"
        "      object entPort: TINIEntryString\n"
        "        FieldName = 'Port'\n"
        "        GroupName = 'Port'\n"
        "      end\n"
        "      object entSpeed: TINIEntryInteger\n"
        "        FieldName = 'Speed'\n"
        "        GroupName = 'Port'\n"
        "        IMinValue = 300\n"
        "        IMaxValue = 115200\n"
        "        DefaultValue = 2400\n"
        "      end\n"
        "    end\n"
        "    object secPorts: TINIMultiSection\n"
        "      SectionName = 'Ports'\n"
        "      SectionGroups = (1, 'Untitled')\n"
        "      object entPortSpeed: TINIEntryInteger\n"
        "        FieldName = 'Speed'\n"
        "        GroupName = 'Untitled'\n"
        "        DefaultValue = 9600\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n";
    WriteFile(dir.File("settings.txt"), form);
    Output describe = RunTree("describe " + dir.File("settings.txt"));
    EXPECT_EQ(describe.status, 0);
    // The output uses CR LF with no line end after the last brace. Port loses the quotes it has in
    // the file, and the multi-section is written out key by key, so COM1 and COM3 both appear and
    // not just the selected one.
    EXPECT_EQ(describe.out,
              "Database \"Norvane\"={\r\n\tSection \"Modem\"={\r\n\t\tField \"Port\"=\"COM2\"\r\n"
              "\t\tField \"Speed\"=\"9600\"\r\n\t}\r\n"
              "\tMultiSection \"Ports\"={\r\n"
              "\t\tItem \"COM1\"={\r\n\t\t\tField \"Speed\"=\"1200\"\r\n\t\t}\r\n"
              "\t\tItem \"COM3\"={\r\n\t\t\tField \"Speed\"=\"4800\"\r\n\t\t}\r\n"
              "\t}\r\n}");
    Output check = RunTree("check " + dir.File("settings.txt"));
    EXPECT_EQ(check.status, 0);
    // The form must come back unchanged, which shows that reading and writing lose or reorder
    // nothing in it.
    EXPECT_EQ(check.out, form);

    WriteFile(dir.File("broken.txt"), "object Settings: TDataModule\n  object X: TNoSuchThing\n  end\nend\n");
    Output broken = RunTree("describe " + dir.File("broken.txt"));
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "Error reading " + dir.File("broken.txt") + " line 2: Class TNoSuchThing not found (component X)\n");
    // Status 2 stands for a command line the tool can't use, and 1 for a command that is
    // understood but fails, as with the missing file below.
    EXPECT_EQ(RunTree("frobnicate x").status, 2);
    EXPECT_EQ(RunTree("check " + dir.File("missing.txt")).status, 1);
}

// A settings tree's pages seen without writing a program: a picture of them.
TEST(TreeTool, ShowTakesAPictureOfThePages) {
    norvane::test::TempDir dir;
    const std::string sample = std::string(NORVANE_SAMPLE_FORM);
    // Each group type gets a picture file of its own, so the second run can't pass on what the
    // first one left.
    for (const char* type : {"tile", "cascade"}) {
        std::string picture = dir.File(std::string("sample-") + type + ".png");
        Output shown = RunTree("show " + sample + " --group-type " + type + " --width 700 --screenshot " + picture);
        EXPECT_EQ(shown.status, 0) << shown.out;
        // The first eight bytes of a PNG file are a fixed signature, so this proves that a picture
        // was written without comparing pixels, which would vary with fonts.
        EXPECT_EQ(norvane::test::ReadFile(picture).substr(0, 8), "\x89PNG\r\n\x1a\n") << type;
    }
    // The single quotes are for the shell; without them the section's name would split into three
    // arguments.
    Output named = RunTree("show " + sample + " --section 'Every scalar entry' --screenshot " + dir.File("one.png"));
    EXPECT_EQ(named.status, 0) << named.out;
    // An unknown section has to fail with its name in the message, rather than give a picture of
    // some other page.
    Output unknown = RunTree("show " + sample + " --section Nowhere --screenshot " + dir.File("none.png"));
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.out.find("no shown section named \"Nowhere\""), std::string::npos) << unknown.out;

    WriteFile(dir.File("broken.txt"), "object Settings: TDataModule\n  object X: TINISection\n    Rows = x\n  end\nend\n");
    Output broken = RunTree("show " + dir.File("broken.txt") + " --screenshot " + dir.File("b.png"));
    EXPECT_NE(broken.status, 0);
    EXPECT_NE(broken.out.find("line 3"), std::string::npos) << broken.out;
    EXPECT_EQ(RunTree("show " + sample + " --width 3").status, 2);
}

TEST(TreeTool, DescribeAndTheStoreToolNameWhereEachValueComesFrom) {
    norvane::test::TempDir dir, system;
    std::filesystem::create_directories(system.Path() / "acme");
    // The path is built from the application name and the form's FileName: acme, then demo.ini.
    // Both tools below must be given acme to look there.
    const std::string systemFile = (system.Path() / "acme" / "demo.ini").string();
    WriteFile(systemFile, "[Modem]\nPort[$i]=COM7\nSpeed=19200\n");
    WriteFile(dir.File("demo.ini"), "[Modem]\nPort=COM2\nName=mine\n");
    WriteFile(dir.File("settings.txt"),
              "object Settings: TDataModule\n"
              "  object Norvane: TNorvane\n"
              "    FileName = 'demo.ini'\n"
              "    Features = [nfSystemLayers]\n"
              "    Dirs.Public = '" + dir.Path().string() + "'\n"
              "    Dirs.UseRunDirInstead = False\n"
              "    object secModem: TINISection\n"
              "      SectionName = 'Modem'\n"
              "      object entPort: TINIEntryString\n        FieldName = 'Port'\n      end\n"
              "      object entSpeed: TINIEntryInteger\n        FieldName = 'Speed'\n        DefaultValue = 2400\n      end\n"
              "      object entName: TINIEntryString\n        FieldName = 'Name'\n      end\n"
              "      object entOther: TINIEntryString\n        FieldName = 'Other'\n      end\n"
              "    end\n"
              "  end\n"
              "end\n");
    // A variable set in front of a command holds for that one command, so the test's own
    // environment stays as it is. The blank at the end separates it from the program's path.
    const std::string env = "XDG_CONFIG_DIRS=" + system.Path().string() + " ";
    Output describe = norvane::test::RunCommand(env + NORVANE_TREE_EXE + " describe " + dir.File("settings.txt") + " --app acme");
    EXPECT_EQ(describe.status, 0) << describe.out;
    // A value from a file is followed by a tab and its origin, with different words for a lock.
    // Port shows COM7 although the user's file says COM2. Other has neither a stored value nor a
    // default, so it gets no line at all.
    EXPECT_EQ(describe.out, "Database \"Norvane\"={\r\n\tSection \"Modem\"={\r\n"
                            "\t\tField \"Port\"=\"COM7\"\t; locked by " + systemFile + "\r\n"
                            "\t\tField \"Speed\"=\"19200\"\t; from " + systemFile + "\r\n"
                            "\t\tField \"Name\"=\"mine\"\t; from " + dir.File("demo.ini") + "\r\n"
                            "\t}\r\n}");

    struct Case {
        const char* args;
        std::string out;
    };
    // The arguments are a section, a key and, if wanted, a fallback. The fallback 2400 loses to
    // the system's 19200, while Other has no value anywhere and returns its fallback, marked as a
    // default. The third case shows that letter case doesn't matter.
    for (const Case& c : {Case{"Modem Port", "COM7\nlocked by " + systemFile + "\n"},
                          Case{"Modem Speed 2400", "19200\nfrom " + systemFile + "\n"},
                          Case{"modem name", "mine\nfrom " + dir.File("demo.ini") + "\n"},
                          Case{"Modem Other fallback", "fallback\ndefault\n"}}) {
        Output effective = norvane::test::RunCommand(env + NORVANE_STORE_EXE + " --app acme " + dir.File("demo.ini") +
                                                     " effective " + c.args);
        EXPECT_EQ(effective.status, 0);
        EXPECT_EQ(effective.out, c.out) << c.args;
    }
    // Both tools are there to look: after all these runs the user's file must be as it was
    // written.
    EXPECT_EQ(norvane::test::ReadFile(dir.File("demo.ini")), "[Modem]\nPort=COM2\nName=mine\n");
}

// The texts a form shows a person, ready for Qt Linguist: captions, hints, labels, items'
// descriptions, group titles, and the key shown where no label is given; never the items'
// stored values, file names or a separator.
TEST(TreeTool, TranslationsListTheTextsAPersonReads) {
    norvane::test::TempDir dir;
    WriteFile(dir.File("modem.txt"), norvane::test::kModemForm);
    Output ts = RunTree("translations " + dir.File("modem.txt"));
    ASSERT_EQ(ts.status, 0) << ts.out;
    // The translations are grouped under the class of the form, here TForm, which is the context
    // Qt looks texts up by.
    EXPECT_NE(ts.out.find("<context>\n    <name>TForm</name>"), std::string::npos) << ts.out;
    // The search takes in the whole source element, so Modem isn't satisfied by Modem settings.
    // The ampersand is expected in its XML form, since the output is an XML file.
    for (const char* text : {"Modem settings", "Modem", "Connection", "Speed", "Bits a second &amp; more", "Parity bit",
                             "None", "Even", "Apply now"})
        EXPECT_NE(ts.out.find(std::string("<source>") + text + "</source>"), std::string::npos) << text;
    // N and E are stored values whose descriptions, None and Even, are in the list above. Parity
    // is absent because its label, Parity bit, is shown in place of the key.
    for (const char* text : {"N", "E", "modem.ini", "-", "Parity", "Line"})
        EXPECT_EQ(ts.out.find(std::string("<source>") + text + "</source>"), std::string::npos) << text;
}
