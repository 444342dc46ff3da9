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
    if (!QCoreApplication::instance()) return source;
    return QCoreApplication::translate(context, source).toStdString();
}

std::unique_ptr<QTranslator>& Own() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& Qt() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QStringList CatalogueFolders() {
    QStringList folders;
    if (const char* env = std::getenv("NORVANE_TRANSLATIONS"); env && *env) folders << QString::fromLocal8Bit(env);
    const QString program = QCoreApplication::applicationDirPath();
    folders << program + QStringLiteral("/../share/norvane/translations");
    folders << program + QStringLiteral("/../../share/norvane/translations");
#ifdef NORVANE_INSTALLED_TRANSLATIONS
    folders << QStringLiteral(NORVANE_INSTALLED_TRANSLATIONS);
#endif
    return folders;
}

void Drop(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

void UseQtTranslations() { SetTranslateFunction(&QtTranslate); }

bool InstallTranslations(const std::string& language) {
    UseQtTranslations();
    RemoveTranslations();
    if (!QCoreApplication::instance()) return false;
    const QLocale locale = language.empty() ? QLocale::system() : QLocale(QString::fromStdString(language));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Qt() = std::move(qt);
    }
    for (const QString& folder : CatalogueFolders()) {
        auto own = std::make_unique<QTranslator>();
        if (!own->load(locale, QStringLiteral("norvane"), QStringLiteral("_"), QDir::cleanPath(folder))) continue;
        QCoreApplication::installTranslator(own.get());
        Own() = std::move(own);
        return true;
    }
    return false;
}

void RemoveTranslations() {
    Drop(Own());
    Drop(Qt());
}

}  // namespace norvane
