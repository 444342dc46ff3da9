#pragma once
// Real locales, made with localedef, and the process put under one as a program started
// under it is: the environment, the C library's locale (which QApplication sets from the
// environment at its start) and the library's format settings.
//
// The locales are made once per user in a folder of the temporary folder and kept there
// for the next test program: making one takes seconds.

#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "norvane/platform/core/Conversions.h"

namespace norvane::test {

class RealLocales {
public:
    // Comma decimals (de, fr, tr, ru), a decimal mark of more than one byte (fa, ar), and
    // the dot ones.
    static inline const std::vector<std::string> kAll = {"C",           "en_US.UTF-8", "en_GB.UTF-8",
                                                         "de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8",
                                                         "ru_RU.UTF-8", "fa_IR.UTF-8", "ar_EG.UTF-8"};

    // Empty when every locale is there; else what localedef said.
    static const std::string& Missing() { return Made().missing; }

    // The process under the locale until the object goes.
    class Scope {
    public:
        explicit Scope(const std::string& locale) {
            Save("LOCPATH", locpath_);
            Save("LC_ALL", lcAll_);
            ::setenv("LOCPATH", Made().folder.c_str(), 1);
            ::setenv("LC_ALL", locale.c_str(), 1);
            ::setlocale(LC_ALL, "");
            FormatSettings() = TFormatSettings::FromSystemLocale();
        }
        ~Scope() {
            Restore("LOCPATH", locpath_);
            Restore("LC_ALL", lcAll_);
            ::setlocale(LC_ALL, "");
            FormatSettings() = TFormatSettings::FromSystemLocale();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        static void Save(const char* name, std::optional<std::string>& to) {
            if (const char* v = std::getenv(name)) to = v;
        }
        static void Restore(const char* name, const std::optional<std::string>& from) {
            if (from) ::setenv(name, from->c_str(), 1);
            else ::unsetenv(name);
        }
        std::optional<std::string> locpath_, lcAll_;
    };

private:
    struct Folder {
        std::string folder, missing;
    };
    static const Folder& Made() {
        static const Folder made = [] {
            namespace fs = std::filesystem;
            Folder f;
            f.folder = (fs::temp_directory_path() / ("norvane-test-locales-" + std::to_string(::getuid()))).string();
            fs::create_directories(f.folder);
            for (const std::string& name : kAll) {
                if (name == "C" || fs::exists(f.folder + "/" + name + "/LC_NUMERIC")) continue;
                // Made beside and renamed into place: a test program running at the same
                // time never sees half a locale.
                TempDir scratch;
                const std::string source = name.substr(0, name.find('.'));
                const auto r = RunCommand("localedef -i " + source + " -f UTF-8 '" + scratch.File(name) + "'");
                std::error_code ec;
                if (fs::exists(scratch.File(name) + "/LC_NUMERIC")) fs::rename(scratch.File(name), f.folder + "/" + name, ec);
                // localedef warns about some sources and still makes the locale.
                if (!fs::exists(f.folder + "/" + name + "/LC_NUMERIC")) f.missing += name + ": " + r.out + "\n";
            }
            return f;
        }();
        return made;
    }
};

}  // namespace norvane::test
