#include "platform/ui/Dialogs.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPrinterInfo>

#include "platform/ui/Forms.h"
#include "platform/ui/QtBridge.h"

namespace norvane {

bool TFontDialog::Execute() {
    EnsureApplication();
    QString platform = QGuiApplication::platformName();
    if (platform == "offscreen" || platform == "minimal") return false;
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, ToQFont(font_));
    if (!ok) return false;
    font_.SetName(chosen.family().toStdString());
    font_.SetHeight(-QFontInfo(chosen).pixelSize());
    TFontStyles style;
    if (chosen.bold()) style.Include(fsBold);
    if (chosen.italic()) style.Include(fsItalic);
    if (chosen.underline()) style.Include(fsUnderline);
    if (chosen.strikeOut()) style.Include(fsStrikeOut);
    font_.SetStyle(style);
    return true;
}

const TStringList& PrinterNames() {
    static TStringList names;
    EnsureApplicationWithoutWindows();
    names.Clear();
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.Add(name.toStdString());
    names.Sort();
    return names;
}

std::string DefaultPrinterName() {
    EnsureApplicationWithoutWindows();
    return QPrinterInfo::defaultPrinterName().toStdString();
}

}  // namespace norvane
