#pragma once
// The INI-file profile service.
//
// Reading: blanks around names and values are stripped, then one pair of enclosing
// quotes (double or single); names compare without regard to case; a missing file,
// section or key gives the default. Writing keeps every line it does not change.
// A TIniFile is one storage pass: it starts from the file's current content, shares
// it with the other TIniFile objects of this process on the same file, and commits
// its writes once, in UpdateFile (or, as a last resort, when the last object on the
// file is destroyed).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Classes.h"

namespace norvane {

class IniDocument;

// One pass over an INI file: values read and written by section and key, kept byte for
// byte where unchanged, committed with UpdateFile (storage.md says what it promises).
class TIniFile : public TObject {
public:
    // A file name without a folder lies in the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config); FileName is then that full path.
    explicit TIniFile(const std::string& fileName);
    // Commits what UpdateFile did not, swallowing a failure: a destructor never throws.
    ~TIniFile() override;

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) const;
    // Raises EIniFileException when a name or the value would change the file's structure
    // (a line break anywhere, "=" in a key, "]" in a section, a key starting with "[" or
    // ";"); nothing is written then.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    // Raises what WriteString would raise for these names and this value, writing nothing:
    // a write of several values checks them all before it changes anything.
    void CheckWrite(std::string_view section, std::string_view ident, std::string_view value) const;
    // Decimal, or hexadecimal after "$", "0x" or "0X"; anything else gives the default.
    int32_t ReadInteger(std::string_view section, std::string_view ident, int32_t def) const;
    void WriteInteger(std::string_view section, std::string_view ident, int32_t value);
    bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
    void WriteBool(std::string_view section, std::string_view ident, bool value);

    // Clears strings and fills it with every section name, in file order.
    void ReadSections(TStrings* strings) const;
    // Clears strings and fills it with the key names of the section, in file order.
    void ReadSection(std::string_view section, TStrings* strings) const;
    // Clears strings and fills it with the "name=value" lines of the section.
    void ReadSectionValues(std::string_view section, TStrings* strings) const;
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;

    // Removes the section (every section of that name) with all its lines.
    void EraseSection(std::string_view section);
    // Removes the key; a missing key is no error.
    void DeleteKey(std::string_view section, std::string_view ident);

    // Commits this pass's writes. Raises EIniFileException "Unable to write to <file>"
    // when the file cannot be replaced; the writes then stay pending.
    void UpdateFile();
    // Runs change as one pass that no other writer (of any process) can interleave with:
    // the file is re-read first and change's writes are committed before anyone else may
    // commit. For a value computed from what is read, such as a counter; other writes
    // merge by key without it. Raises EIniFileException "Unable to write to <file>" when
    // the commit fails; what change raises passes through, its writes left pending.
    void Exclusive(const std::function<void()>& change);

private:
    [[noreturn]] void WriteError(const std::string& reason = {}) const;
    std::string fileName_;
    std::shared_ptr<IniDocument> doc_;
    bool inConfigDirectory_;
    void CreateConfigFolder() const;
};

// The platform's integer parsing of profile values: optional sign, decimal digits or
// "$"/"0x"/"0X" and hexadecimal digits (up to 32 bits, taken as signed), nothing else.
bool ParseProfileInteger(std::string_view text, int32_t& value);
// A key line's value as every reader of INI text reads it (the store, the administrator's
// files): from the raw text after "=", blanks and returns at the end and blanks at the
// start taken off, then one pair of quotes.
std::string_view IniValueText(std::string_view raw);

}  // namespace norvane
