/*
 * Loads translation catalogues for a language, installs them in the running application and takes
 * them away again. InstallTranslations first points the library's texts at QtTranslate and drops
 * the earlier set, then loads Qt's catalogue, the library's and the caller's through Install. The
 * translators live in one shared list, which Install fills and RemoveTranslations empties.
 */
#include "norvane/platform/ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <memory>

#include "norvane/platform/core/Translate.h"

namespace norvane {

namespace {

std::string QtTranslate(const char* context, const char* source) {
    // With no application object there are no translators to ask, so the source text comes back as
    // it is.
    if (!QCoreApplication::instance()) return source;
    return QCoreApplication::translate(context, source).toStdString();
}

// Owns the installed translators: installTranslator merely borrows the pointer, so the object has
// to live here until it is removed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// The order is the order of preference, since Install stops at the first folder with a match.
QStringList CatalogueFolders() {
    QStringList folders;
    if (const char* env = std::getenv("NORVANE_TRANSLATIONS"); env && *env) folders << QString::fromLocal8Bit(env);
    const QString program = QCoreApplication::applicationDirPath();
    folders << program + QStringLiteral("/../share/norvane/translations");
    folders << program + QStringLiteral("/../../share/norvane/translations");
#ifdef NORVANE_INSTALLED_TRANSLATIONS
    folders << QStringLiteral(NORVANE_INSTALLED_TRANSLATIONS);
#endif
    folders << program << program + QStringLiteral("/translations");
    return folders;
}

// Loads and installs the catalogue base_<language>.qm from the first folder that has it.
bool Install(const QLocale& locale, const QString& base, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        // A de_DE locale also accepts norvane_de.qm when norvane_de_DE.qm is not there.
        if (!translator->load(locale, base, QStringLiteral("_"), QDir::cleanPath(folder))) continue;
        QCoreApplication::installTranslator(translator.get());
        Installed().push_back(std::move(translator));
        return true;
    }
    return false;
}

}  // namespace

void UseQtTranslations() { SetTranslateFunction(&QtTranslate); }

bool InstallTranslations(const std::string& language, const std::vector<std::string>& catalogues) {
    UseQtTranslations();
    RemoveTranslations();
    if (!QCoreApplication::instance()) return false;
    const QLocale locale = language.empty() ? QLocale::system() : QLocale(QString::fromStdString(language));
    Install(locale, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    const QStringList folders = CatalogueFolders();
    const bool found = Install(locale, QStringLiteral("norvane"), folders);
    // Qt asks the translator installed last first, so these win over the library's catalogue; one
    // that is not found does not alter the result.
    for (const std::string& catalogue : catalogues) Install(locale, QString::fromStdString(catalogue), folders);
    return found;
}

void RemoveTranslations() {
    for (auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
}

}  // namespace norvane
