#pragma once
// Storage streams: INI-style access (section, key, value) to one store for one pass.
// Store section names are paths joined with a backslash.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "norvane/platform/core/Classes.h"
#include "norvane/platform/core/Sets.h"

namespace norvane {

class TIniFile;
class TRegistry;

// Where a section keeps its values: common to all, per user group, or per user.
enum TPrivateMode { pmPublic, pmGroupPrivate, pmUserPrivate };
using TPrivateModes = TSet<TPrivateMode>;

class TINIStream;

// A class reference to a stream class: its name and its virtual constructor. The
// abstract stream class has no constructor.
struct TINIStreamClass {
    std::string className;
    std::function<std::unique_ptr<TINIStream>(const std::string& computer, const std::string& fileName)> create;
};

// The abstract stream: every operation raises the abstract-method error.
class TINIStream : public TObject {
public:
    TINIStream(std::string computer, std::string fileName)
        : computer_(std::move(computer)), fileName_(std::move(fileName)) {}

    static const TINIStreamClass& ClassType();

    const std::string& FileName() const { return fileName_; }
    const std::string& Computer() const { return computer_; }

    virtual std::string GetDestination() const;
    virtual void WriteText(const std::string& section, const std::string& ident, const std::string& value);
    virtual std::string ReadText(const std::string& section, const std::string& ident, const std::string& def);
    virtual void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    virtual std::string ReadString(const std::string& section, const std::string& ident, const std::string& def);
    virtual void WriteInteger(const std::string& section, const std::string& ident, int32_t value);
    virtual int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t def);
    // Appends the stored list's items; gives the index of the last item (-1 when empty).
    virtual int32_t ReadList(const std::string& section, TStrings* strings, int32_t& selected);
    // Replaces the section by the list; gives the number of items written.
    virtual int32_t WriteList(const std::string& section, const TStrings* strings, int32_t selected);
    virtual void DeleteKey(const std::string& section, const std::string& ident);
    virtual void EraseSection(const std::string& section);
    // Adds the names of the direct children of section (an empty name for the section
    // itself when it holds keys).
    virtual void ReadSubSections(const std::string& section, TStrings* strings);
    // Clears strings and fills it with the key names of the section.
    virtual void ReadSection(const std::string& section, TStrings* strings);
    virtual void CopySection(const std::string& source, const std::string& dest);

    // Ends the pass: makes this pass's writes durable and visible to other processes.
    // Raises when that fails. Sections call it at the end of every pass; a stream
    // destroyed without it still tries, silently.
    virtual void Commit();
    // Runs change as one pass that no other writer of the store interleaves with: what
    // change reads is the store as it is now, and what it writes is committed before any
    // other writer commits. For a value computed from what is stored (a merged list).
    virtual void Exclusive(const std::function<void()>& change);
    // The file the stream's store lives in (its absolute, link-free name), for watching it;
    // empty for a stream kept elsewhere.
    virtual std::string StorePath() const { return {}; }

protected:
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
    // The stored list reading shared by the back-ends.
    int32_t ReadStoredList(const std::string& section, TStrings* strings, int32_t& selected);
    // The stored count, limited to the number of values the section holds.
    int32_t ClampedListCount(const std::string& section, int32_t last);

private:
    std::string computer_;
    std::string fileName_;
};

// The INI-file back-end: sections are INI sections named by their full path.
class TINIStreamFile : public TINIStream {
public:
    TINIStreamFile(const std::string& computer, const std::string& fileName);
    ~TINIStreamFile() override;

    static const TINIStreamClass& ClassType();

    std::string GetDestination() const override { return "File"; }
    void WriteText(const std::string& section, const std::string& ident, const std::string& value) override;
    std::string ReadText(const std::string& section, const std::string& ident, const std::string& def) override;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;
    std::string ReadString(const std::string& section, const std::string& ident, const std::string& def) override;
    void WriteInteger(const std::string& section, const std::string& ident, int32_t value) override;
    int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t def) override;
    int32_t ReadList(const std::string& section, TStrings* strings, int32_t& selected) override;
    int32_t WriteList(const std::string& section, const TStrings* strings, int32_t selected) override;
    void DeleteKey(const std::string& section, const std::string& ident) override;
    void EraseSection(const std::string& section) override;
    void ReadSubSections(const std::string& section, TStrings* strings) override;
    void ReadSection(const std::string& section, TStrings* strings) override;
    void CopySection(const std::string& source, const std::string& dest) override;
    void Commit() override;
    void Exclusive(const std::function<void()>& change) override;
    std::string StorePath() const override;

    TIniFile* IniFile() const { return ini_.get(); }

private:
    std::unique_ptr<TIniFile> ini_;
};

// The registry back-end: the file name is a key path, optionally starting with the
// name of a root (HKEY_CURRENT_USER when there is none); sections are sub-keys of it,
// keys are string values. A computer other than the local one means that computer's
// registry; creating the stream fails when it cannot be reached.
class TINIStreamRegistry : public TINIStream {
public:
    TINIStreamRegistry(const std::string& computer, const std::string& fileName);
    ~TINIStreamRegistry() override;

    static const TINIStreamClass& ClassType();

    std::string GetDestination() const override { return "Registry"; }
    void WriteText(const std::string& section, const std::string& ident, const std::string& value) override;
    std::string ReadText(const std::string& section, const std::string& ident, const std::string& def) override;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;
    std::string ReadString(const std::string& section, const std::string& ident, const std::string& def) override;
    void WriteInteger(const std::string& section, const std::string& ident, int32_t value) override;
    int32_t ReadInteger(const std::string& section, const std::string& ident, int32_t def) override;
    int32_t ReadList(const std::string& section, TStrings* strings, int32_t& selected) override;
    int32_t WriteList(const std::string& section, const TStrings* strings, int32_t selected) override;
    void DeleteKey(const std::string& section, const std::string& ident) override;
    void EraseSection(const std::string& section) override;
    void ReadSubSections(const std::string& section, TStrings* strings) override;
    void ReadSection(const std::string& section, TStrings* strings) override;
    void CopySection(const std::string& source, const std::string& dest) override;
    void Commit() override;
    void Exclusive(const std::function<void()>& change) override;
    std::string StorePath() const override;

    TRegistry* Registry() const { return registry_.get(); }
    // The root in use, as its number (HKEY_CURRENT_USER unless the path named another).
    uint32_t RootKey() const;

private:
    // The absolute key of a section below the base key ("\base\section").
    std::string KeyOf(const std::string& section) const;
    std::unique_ptr<TRegistry> registry_;
};

}  // namespace norvane
