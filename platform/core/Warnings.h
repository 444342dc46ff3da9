#pragma once
// Mistakes in how an application declares or uses its settings that do not stop it, but
// would lose values or hide them without a word: one place tells of them all.

#include <functional>
#include <string>

namespace norvane {

using TWarningHandler = std::function<void(const std::string& message)>;

// Where warnings go; without a handler (the start, or an empty one given) they are
// printed to standard error as "norvane: warning: <message>".
void SetWarningHandler(TWarningHandler handler);
// Tells of a mistake: what it is, the thing it concerns by name, and what to do.
void Warn(const std::string& message);

}  // namespace norvane
