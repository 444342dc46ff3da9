#pragma once
// Texts a person reads, in the language of the catalogues the program installed.

#include <string>
#include <vector>

namespace norvane {

// source in the current language: its translation in context when the user-interface layer
// has a catalogue that holds one, else source itself (never an empty text). The contexts
// are the library's own ("Norvane::SettingsDialog", ...); the English text is the key.
std::string Tr(const char* context, const char* source);

// Each %1 to %9 of a (translated) text replaced by the argument of that number, as Qt's
// QString::arg does, so that a translation may put them in another order: FillArgs(Tr(
// "Norvane::Store", "Unable to write to %1"), {file}). A placeholder without an argument
// stays as it is; an argument's own "%" is never read as one.
std::string FillArgs(const std::string& pattern, const std::vector<std::string>& args);

class TComponent;

// Where an application's declared texts are looked up: the class of the form that declared
// the component (its owner's form class, else its own), as Qt's tools name the context of a
// form's texts.
std::string DeclarationContext(const TComponent* component);
// A text declared with a component (a caption, a hint, an item's description, or a key name
// shown where no caption was given) in the user's language, looked up in the component's
// declaration context. Stored keys and values are never passed through it.
std::string TrDeclared(const TComponent* component, const std::string& text);

// Marks a text of a table for the translation tools and leaves it as it is: the table keeps
// the English text, and whoever shows it passes it through Tr with the same context.
#define NORVANE_TRANSLATE_NOOP(context, source) source

// What Tr asks; the user-interface layer sets it to Qt's translation system when the
// application starts. Without one, Tr gives the source text.
using TTranslateFunction = std::string (*)(const char* context, const char* source);
void SetTranslateFunction(TTranslateFunction function);
TTranslateFunction TranslateFunction();

}  // namespace norvane
