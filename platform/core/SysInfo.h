#pragma once
// Facts about the system the program runs on.

#include <string>

namespace norvane {

// The directory of the running program, ending with "/".
std::string ProgramDirectory();
// The user's configuration directory ($XDG_CONFIG_HOME, else ~/.config), without a
// trailing "/": what a Windows program would take the Windows directory for.
std::string ConfigDirectory();
// The application's name: what SetApplicationName gave, else the running program's file
// name. It names the application's folder in the user's configuration directory.
std::string ApplicationName();
// Names the application (a name with "/" or that is "." or ".." is refused: it would lead
// out of the configuration directory); an empty name goes back to the program's file name.
void SetApplicationName(const std::string& name);
// The application's own configuration folder, ending with "/":
// $XDG_CONFIG_HOME/<application>/, else ~/.config/<application>/.
std::string ApplicationConfigDirectory();
// Where a store file named without a folder goes by default: the program's folder where
// the user can write there (a portable program, a build tree), else the application's
// configuration folder (an installed program in /usr/bin). Ends with "/".
std::string DefaultStoreDirectory();
// Whether the user may create and replace files in the folder: it has write bits (none is
// read-only, also for root) and the system lets the user write there.
bool DirectoryWritable(const std::string& dir);
// The local computer's name (the host name).
std::string ComputerName();
// The logged-on user's name, from the system's user database.
std::string LoggedOnUserName();

}  // namespace norvane
