#pragma once
// Facts about the system the program runs on.

#include <string>

namespace norvane {

// The directory of the running program, ending with "/".
std::string ProgramDirectory();
// The user's configuration directory ($XDG_CONFIG_HOME, else ~/.config), without a
// trailing "/": what a Windows program would take the Windows directory for.
std::string ConfigDirectory();
// The local computer's name (the host name).
std::string ComputerName();
// The logged-on user's name, from the system's user database.
std::string LoggedOnUserName();

}  // namespace norvane
