// What changed since the store was last read or written, putting it back, and the
// listeners an application subscribes to entries, sections and the root.
#include <gtest/gtest.h>

#include "TestTree.h"
#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INILink.h"
#include "norvane/model/INIMultiSection.h"

using namespace norvane;

namespace {

// General (Name, Count, Ratio, Theme) with a linked Mail section (Notify) stored below it.
struct MailTree : norvane::test::TestTree {
    // Members are built in the order declared, so both sections exist before the entries that are
    // added to them.
    TINISection* general = AddSection("General");
    TINISection* mail = AddSection("Mail", false);
    TINIEntryString* name = Add<TINIEntryString>(general, "Name");
    TINIEntryInteger* count = Add<TINIEntryInteger>(general, "Count");
    TINIEntryFloat* ratio = Add<TINIEntryFloat>(general, "Ratio");
    TINIEntryOneOfStrings* theme = Add<TINIEntryOneOfStrings>(general, "Theme");
    TINIEntrySubSection* link = Add<TINIEntrySubSection>(general, "lnkMail");
    TINIEntryBoolean* notify = Add<TINIEntryBoolean>(mail, "Notify");

    // Defaults are given first and then taken as the values, so a test starts from Ann, 3, 1.5,
    // light and true. Mail gets its own SetToDefaults call.
    MailTree() {
        link->SetSection(mail);
        name->SetDefaultAsString("Ann");
        count->SetDefaultAsInteger(3);
        ratio->SetDefaultAsFloat(1.5);
        theme->AddItem("light", "Light");
        theme->AddItem("dark", "Dark");
        theme->SetDefaultAsString("light");
        notify->SetDefaultAsBoolean(true);
        general->SetToDefaults();
        mail->SetToDefaults();
    }
};

}  // namespace

// HasUnsavedChanges compares the values with a baseline that a read or a successful write sets.
// The test moves that baseline by both and checks where RevertToSaved lands each time.
TEST(Changes, TheRootKnowsWhatDiffersFromTheStoreAndPutsItBack) {
    MailTree t;
    // Count is left out on purpose: it reads as its default 3, which is the value the integer case
    // below goes back to.
    norvane::test::WriteFile(t.File(), "[General]\nName=Bo\nRatio=2.5\nTheme=dark\n[General\\Mail]\nNotify=0\n");
    t.name->SetAsString("Set before any read");
    EXPECT_FALSE(t.root->HasUnsavedChanges()) << "nothing is known before the first read";
    t.root->Read();
    EXPECT_FALSE(t.root->HasUnsavedChanges());

    int nameChanges = 0, countChanges = 0;
    t.name->SetOnChange([&](TINIField*) { ++nameChanges; });
    t.count->SetOnChange([&](TINIField*) { ++countChanges; });

    // Each kind of value, the linked section's too; typing a value back is no change.
    struct Case {
        const char* what;
        // The second function must restore exactly what the file gave, because the next case
        // starts from the state this one leaves.
        std::function<void()> change, back;
    } cases[] = {
        {"string", [&] { t.name->SetAsString("Cy"); }, [&] { t.name->SetAsString("Bo"); }},
        {"integer", [&] { t.count->SetAsInteger(4); }, [&] { t.count->SetAsInteger(3); }},
        {"float", [&] { t.ratio->SetAsFloat(2.25); }, [&] { t.ratio->SetAsFloat(2.5); }},
        {"one of", [&] { t.theme->SetAsString("light"); }, [&] { t.theme->SetAsString("dark"); }},
        {"linked boolean", [&] { t.notify->SetAsBoolean(true); }, [&] { t.notify->SetAsBoolean(false); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(t.root->HasUnsavedChanges()) << c.what;
        // General answers for the linked Mail section too, so the boolean case makes it report a
        // change although none of its own values moved.
        EXPECT_TRUE(t.general->HasUnsavedChanges()) << c.what;
        c.back();
        EXPECT_FALSE(t.root->HasUnsavedChanges()) << c.what;
    }

    // Put back: the values as read, one OnChange for each value that really changes.
    t.name->SetAsString("Cy");
    // Two edits take Name from Bo over Cy to Di, yet the revert goes straight back to Bo and so
    // fires OnChange once.
    t.name->SetAsString("Di");
    t.theme->SetAsString("light");
    t.notify->SetAsBoolean(true);
    // The cases and edits above have already run these handlers; from here the counters see the
    // revert alone. Count is not edited in between, so its handler must stay silent.
    nameChanges = countChanges = 0;
    t.root->RevertToSaved();
    EXPECT_EQ(t.name->AsString(), "Bo");
    EXPECT_EQ(t.theme->AsString(), "dark");
    EXPECT_FALSE(t.notify->AsBoolean());
    EXPECT_EQ(nameChanges, 1);
    EXPECT_EQ(countChanges, 0);
    EXPECT_FALSE(t.root->HasUnsavedChanges());

    // What a write stored is what the store holds now; nothing is left to save.
    t.count->SetAsInteger(7);
    t.notify->SetAsBoolean(true);
    t.root->Write();
    EXPECT_FALSE(t.root->HasUnsavedChanges());
    const std::string text = norvane::test::ReadFile(t.File());
    EXPECT_NE(text.find("Count=7"), std::string::npos) << text;
    // The write moved the baseline from 3 to 7, so the revert from 8 has to stop at 7.
    t.count->SetAsInteger(8);
    t.root->RevertToSaved();
    EXPECT_EQ(t.count->AsInteger(), 7) << "put back to what was written, not to what was read";
}

TEST(Changes, AFailedWriteLeavesTheChangesUnsaved) {
    MailTree t;
    // There is no file yet, but the read is still needed: before a first read HasUnsavedChanges
    // stays false whatever is edited.
    t.root->Read();
    t.name->SetAsString("Cy");
    // A folder in the file's place: the commit cannot replace it.
    std::filesystem::create_directory(t.File());
    EXPECT_THROW(t.root->Write(), Exception);
    // The baseline may move only after the commit has succeeded. If it moved earlier, the lost
    // edit would pass for saved and nothing would prompt another try.
    EXPECT_TRUE(t.root->HasUnsavedChanges());
}

TEST(Changes, ListenersOfEntriesSectionsAndTheRootEachWithAHandle) {
    MailTree t;
    norvane::test::WriteFile(t.File(), "[General]\nName=Bo\nCount=5\n");
    std::vector<std::string> heard;
    // Writes one line per call, such as "a:Name". A null entry becomes "-", which is how the root
    // reports a whole read or write instead of a single value.
    auto say = [&](const char* who) {
        return [&heard, who](TINIField* e) { heard.push_back(std::string(who) + ":" + (e ? e->FieldName() : "-")); };
    };
    int onChange = 0;
    t.name->SetOnChange([&](TINIField*) { ++onChange; });
    const TListenerId first = t.name->AddChangeListener(say("a"));
    const TListenerId second = t.name->AddChangeListener(say("b"));
    t.general->AddChangeListener(say("section"));
    const TListenerId whole = t.root->AddChangeListener(say("root"));
    // A listener that unsubscribes itself hears the first change only.
    TListenerId once = 0;
    // The handle is known only after AddChangeListener returns, so the lambda captures the
    // variable by reference and reads it when the change comes. It removes itself while the
    // listeners are being called, which the notifying code has to bear.
    once = t.notify->AddChangeListener([&](TINIField*) {
        heard.push_back("once");
        t.notify->RemoveChangeListener(once);
    });

    t.name->SetAsString("Cy");
    EXPECT_EQ(onChange, 1) << "OnChange stays the application's own handler";
    // The order is part of the check: the entry's own listeners as they subscribed, then its
    // section, then the root.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:Name", "b:Name", "section:Name", "root:Name"}));

    heard.clear();
    EXPECT_TRUE(t.name->RemoveChangeListener(first));
    EXPECT_FALSE(t.name->RemoveChangeListener(first)) << "a handle unsubscribes once";
    EXPECT_FALSE(t.general->RemoveChangeListener(second)) << "another object's handle does nothing";
    // Notify starts as true, so these are two real changes. The self-removing listener appears for
    // the first one alone.
    t.notify->SetAsBoolean(false);
    t.notify->SetAsBoolean(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "section:Notify", "root:Notify", "section:Notify",
                                               "root:Notify"}))
        << "a linked section's entries are their holder's too";

    // A read tells entries and sections of each value it sets, and the root once.
    heard.clear();
    // Cy was never written, so the read brings Bo back, and Count goes from 3 to 5. The section
    // hears of such values one by one.
    t.root->Read();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "root:-"), 1);
    // Counts whatever starts with "root:". Together with the line above it proves that the root
    // got no call naming an entry during the read.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& h) { return h.rfind("root:", 0) == 0; }), 1);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "section:Count"), heard.end());
    heard.clear();
    t.name->SetAsString("Di");
    t.root->Write();
    // The edit just before the write gave "root:Name"; the null call for the write itself must
    // come last, after anything the write reports.
    EXPECT_EQ(heard.back(), "root:-");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "root:-"), 1) << "one word for a whole write";

    EXPECT_TRUE(t.root->RemoveChangeListener(whole));
    heard.clear();
    t.root->Read();
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const std::string& h) { return h.rfind("root:", 0) == 0; }), 0);
}

TEST(Changes, ARootListenerThatReadsIsToldOncePerOperation) {
    norvane::test::TestTree t;
    auto* accounts = new TINIMultiSection(&t.module);
    accounts->SetSectionName("Accounts");
    accounts->SetDatabase(t.root);
    auto* address = t.Add<TINIEntryString>(accounts, "Address");
    norvane::test::WriteFile(t.File(), "[Accounts]\n0=Work\n1=Home\nLast=2\n[Accounts\\Work]\nAddress=w@x\n"
                                       "[Accounts\\Home]\nAddress=h@x\n");
    // Reading every key on each word, as a window listing the accounts does: each key read
    // is a pass of its own, which must not call the listener back.
    int told = 0;
    std::vector<std::string> listed;
    t.root->AddChangeListener([&](TINIField* entry) {
        ++told;
        // A change of one entry is counted but not followed by a new listing; the keys are walked
        // again only when a whole operation has ended.
        if (entry) return;
        listed.clear();
        accounts->BeginIterate();
        // All keys share the one address entry: moving to a key loads that key's values into it,
        // so the text must be copied inside the loop.
        for (accounts->First(); !accounts->Eof(); accounts->Next()) listed.push_back(address->AsString());
        accounts->EndIterate();
    });
    t.root->Read();
    // The walk inside the listener reads keys itself. If those reads were reported, the listener
    // would call itself again and the count would pass 1.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(listed, (std::vector<std::string>{"w@x", "h@x"}));
    EXPECT_EQ(accounts->CurrentKey(), "Work") << "the walk puts the current key back";

    told = 0;
    address->SetAsString("work@x");
    EXPECT_EQ(told, 1);
    // The edit above gave the first call, with the entry; the save gives the second, with null,
    // and the new listing then shows work@x.
    accounts->SaveCurrentKey();
    EXPECT_EQ(told, 2) << "a save of a key is one word, however many passes it takes";
    EXPECT_EQ(listed, (std::vector<std::string>{"work@x", "h@x"}));
    EXPECT_EQ(address->AsString(), "work@x");
}

// Hand-edited texts an entry makes nothing of read as the default and stay in the file,
// byte for byte, through saves without an edit; a value set takes their place.
TEST(Changes, TextsAnEntryCannotReadStayInTheStoreUntilAValueIsSet) {
    MailTree t;
    t.count->SetIMaxValue(1000);
    auto* flag = t.Add<TINIEntryBoolean>(t.general, "Flag");
    auto* since = t.Add<TINIEntryDate>(t.general, "Since");
    auto* colour = t.Add<TINIEntryColor>(t.general, "Colour");
    flag->SetDefaultAsBoolean(true);
    colour->SetDefaultAsInteger(clRed);
    // These three entries were added after the tree's constructor had set the values to defaults,
    // so it has to be done again.
    t.general->SetToDefaults();
    const std::string unread = "Ratio=one and a half\nTheme=Turbo\nFlag=maybe\nSince=someday\nColour=greenish\n";
    struct Case {
        const char* count;
        // The value 3 is Count's default and means that the text was not understood. Nothing is
        // read in part: "12abc" does not give 12, and "5 ; five" does not give 5.
        int32_t read;
    } cases[] = {{"abc", 3}, {"5 ; five", 3}, {"12abc", 3}, {"0x10", 16}, {"$10", 16}};
    for (const Case& c : cases) {
        const std::string file = "[General]\nCount=" + std::string(c.count) + "\n" + unread;
        norvane::test::WriteFile(t.File(), file);
        t.root->Read();
        EXPECT_EQ(t.count->AsInteger(), c.read) << c.count;
        EXPECT_EQ(t.ratio->AsFloat(), 1.5);
        EXPECT_EQ(t.theme->AsString(), "light");
        EXPECT_TRUE(flag->AsBoolean());
        EXPECT_EQ(since->AsString(), "");
        EXPECT_EQ(colour->AsInteger(), clRed);
        EXPECT_FALSE(t.root->HasUnsavedChanges()) << c.count;
        t.root->Write();
        const std::string after = norvane::test::ReadFile(t.File());
        // A Count text that was understood may be saved in another form, so its line is left out
        // of the comparison. "[General]" and its line end take up positions 0 to 9; searching from
        // 10 finds the end of the Count line, and the rest must match.
        if (c.read == 3) EXPECT_EQ(after, file) << "a save without an edit rewrote " << c.count;
        else EXPECT_EQ(after.substr(after.find('\n', 10)), file.substr(file.find('\n', 10))) << c.count;
        t.root->Read();
        EXPECT_EQ(t.count->AsInteger(), c.read) << "read again after the save: " << c.count;
    }
    // Values set replace the texts.
    t.count->SetAsInteger(9);
    t.ratio->SetAsFloat(2.5);
    t.theme->SetAsString("dark");
    flag->SetAsBoolean(false);
    since->SetAsDate(EncodeDate(2024, 3, 7));
    colour->SetAsInteger(clBlue);
    t.root->Write();
    // Keys keep their places in the file. Name and Notify still have their default values and so
    // get no line.
    EXPECT_EQ(norvane::test::ReadFile(t.File()),
              "[General]\nCount=9\nRatio=2.5\nTheme=dark\nFlag=No\nSince=\"2024-03-07\"\nColour=clBlue\n");
}
