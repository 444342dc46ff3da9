#pragma once
// The library's texts and Qt's in the user's language.

#include <string>
#include <vector>

namespace norvane {

// Loads the library's catalogue (norvane_<language>.qm) and Qt's own (qtbase_<language>.qm:
// standard buttons, key names) for a language and installs both; what was installed by an
// earlier call goes. language is as QLocale names it ("de", "de_DE"); empty means the
// user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The library's catalogue is looked
// for in the folder NORVANE_TRANSLATIONS names, then in share/norvane/translations beside
// the program's folder (the build tree and a relocated install), then where the library
// was installed. An application's own catalogues (the .qm files of its forms' texts, made
// with `norvane-tree translations` and Qt Linguist) come along by their base names:
// catalogues {"myapp"} loads myapp_<language>.qm from the same folders, the program's own
// folder and its translations folder. Whether the library's catalogue was found; a text a
// catalogue lacks shows in English.
bool InstallTranslations(const std::string& language = "", const std::vector<std::string>& catalogues = {});
// Takes the catalogues InstallTranslations installed away again: English everywhere.
void RemoveTranslations();
// Routes the library's texts (Tr) through Qt's translation system, so that catalogues an
// application installs itself with QCoreApplication::installTranslator work too. Done when
// the first window or the application is made; call it yourself before showing a text of
// the library some other way.
void UseQtTranslations();

}  // namespace norvane
