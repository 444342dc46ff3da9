/*
 * Builds and runs a modal font dialog out of Qt widgets, and lists the printers Qt reports. One
 * helper writes a font into the dialog's controls and another reads the controls back over a font;
 * the live sample, a prepared answer and the final result all go through these two. The prepared
 * answer waits in a static slot that the next run empties, so it has to be set before that run.
 * Pretended printer names stay in force for later listings instead.
 */
#include "norvane/platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QGuiApplication>
#include <QPrinterInfo>

#include <memory>
#include <optional>

#include "norvane/platform/core/Conversions.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/QtBridge.h"

namespace norvane {

namespace {
// What a test chose in the next font dialog (the offscreen platform has nobody to ask).
std::unique_ptr<TFont>& PendingAnswer() {
    // Null means that no answer is waiting. The slot is returned by reference so that callers can
    // both fill it and take the font out.
    static std::unique_ptr<TFont> answer;
    return answer;
}

// The sixteen colours a font may take in the dialog, by their names.
const TColor kFontColors[16] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                                clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite};
}  // namespace

// A second call before the dialog runs replaces the first answer; answers do not queue up.
void AnswerNextFontDialog(const TFont& font) {
    PendingAnswer() = std::make_unique<TFont>();
    PendingAnswer()->Assign(&font);
}

namespace {
// The font dialog's controls, so that an answer can be given through them.
struct FontDialogControls {
    QListWidget* families;
    QSpinBox* size;
    QCheckBox* bold;
    QCheckBox* italic;
    QCheckBox* underline;
    QCheckBox* strikeOut;
    QComboBox* colors;
};

// MatchFixedString compares the whole name without regard to case, so "arial" selects "Arial" but
// not "Arial Black". When nothing matches, the current row stays as it was.
void SelectFamily(QListWidget* families, const std::string& name) {
    const QList<QListWidgetItem*> found = families->findItems(QString::fromStdString(name), Qt::MatchFixedString);
    if (!found.isEmpty()) families->setCurrentItem(found.first());
}

// Puts a font into the dialog's controls.
void ShowFont(const FontDialogControls& c, const TFont& font) {
    SelectFamily(c.families, font.Name());
    c.size->setValue(font.Size());
    c.bold->setChecked(font.Style().Contains(fsBold));
    c.italic->setChecked(font.Style().Contains(fsItalic));
    c.underline->setChecked(font.Style().Contains(fsUnderline));
    c.strikeOut->setChecked(font.Style().Contains(fsStrikeOut));
    // Looks the colour up by the number stored with each entry, not by its name. A colour outside
    // the sixteen gives -1, and the box keeps its present entry.
    const int index = c.colors->findData(QVariant::fromValue<int>(font.Color()));
    if (index >= 0) c.colors->setCurrentIndex(index);
}

// What the dialog's controls hold, over the font it started with (a family that is not
// listed stays).
void ReadFont(const FontDialogControls& c, TFont& font) {
    if (QListWidgetItem* item = c.families->currentItem()) font.SetName(item->text().toStdString());
    font.SetSize(c.size->value());
    // The set is built from empty, so a cleared box takes its style off the font.
    TFontStyles style;
    if (c.bold->isChecked()) style.Include(fsBold);
    if (c.italic->isChecked()) style.Include(fsItalic);
    if (c.underline->isChecked()) style.Include(fsUnderline);
    if (c.strikeOut->isChecked()) style.Include(fsStrikeOut);
    font.SetStyle(style);
    font.SetColor(static_cast<TColor>(c.colors->currentData().toInt()));
}
}  // namespace

// Returns true, with font_ changed, only when the dialog is accepted; Cancel leaves font_ as it
// was. On a platform without a screen it returns false at once unless an answer is waiting,
// because nobody could close the modal dialog.
bool TFontDialog::Execute() {
    EnsureApplication();
    QString platform = QGuiApplication::platformName();
    const bool answered = PendingAnswer() != nullptr;
    if (!answered && (platform == "offscreen" || platform == "minimal")) return false;

    // The installed families as the rest of the library lists them (the design's fonts
    // shown through a look-alike included), the size in points, the four styles, the
    // colour and a sample.
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Font"));
    FontDialogControls c{};
    c.families = new QListWidget(&dialog);
    const TStringList& fonts = Screen().Fonts();
    for (int32_t i = 0; i < fonts.Count(); ++i) c.families->addItem(QString::fromStdString(fonts.Strings(i)));
    c.size = new QSpinBox(&dialog);
    // The range also limits what ShowFont puts in: a size of 0 would read back as 1.
    c.size->setRange(1, 999);
    auto* sizes = new QListWidget(&dialog);
    for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        sizes->addItem(QString::number(points));
    // The list is only a shortcut to the spin box, which ReadFont reads. The text is empty when
    // the list has no current item, and converting it would give 0.
    QObject::connect(sizes, &QListWidget::currentTextChanged, c.size, [size = c.size](const QString& text) {
        if (!text.isEmpty()) size->setValue(text.toInt());
    });
    // The other direction: typing 12 marks the row "12", typing 13 clears the selection. The exact
    // match keeps 8 from finding 18 or 28, and the blocker keeps the list from reporting the
    // change back to the spin box.
    QObject::connect(c.size, &QSpinBox::valueChanged, sizes, [sizes](int points) {
        const QList<QListWidgetItem*> found = sizes->findItems(QString::number(points), Qt::MatchExactly);
        const QSignalBlocker quiet(sizes);
        if (found.isEmpty()) sizes->clearSelection();
        else sizes->setCurrentItem(found.first());
    });
    c.bold = new QCheckBox(QStringLiteral("&Bold"), &dialog);
    c.italic = new QCheckBox(QStringLiteral("&Italic"), &dialog);
    c.underline = new QCheckBox(QStringLiteral("&Underline"), &dialog);
    c.strikeOut = new QCheckBox(QStringLiteral("Stri&keout"), &dialog);
    c.colors = new QComboBox(&dialog);
    for (TColor color : kFontColors) {
        QPixmap swatch(16, 12);
        swatch.fill(ToQColor(color));
        // Each of the sixteen has a name ("clRed"); the list shows it without "cl".
        const std::string name = ColorToString(color).substr(2);
        // The colour travels as the entry's data, as an int; ShowFont searches for that and
        // ReadFont casts it back.
        c.colors->addItem(QIcon(swatch), QString::fromStdString(name), QVariant::fromValue<int>(color));
    }
    auto* sample = new QLabel(QStringLiteral("AaBbYyZz"), &dialog);
    sample->setFrameShape(QFrame::StyledPanel);
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumSize(200, 60);
    sample->setAutoFillBackground(true);
    auto start = std::make_shared<TFont>();
    start->Assign(&font_);
    // Reads the controls over a fresh copy of the starting font, so font_ is untouched while the
    // person tries things out. It holds c by reference, so the dialog must not outlive this call.
    auto showSample = [&c, sample, start] {
        TFont shown;
        shown.Assign(start.get());
        ReadFont(c, shown);
        sample->setFont(ToQFont(shown));
        QPalette palette = sample->palette();
        palette.setColor(QPalette::WindowText, ToQColor(shown.Color()));
        palette.setColor(QPalette::Window, Qt::white);
        sample->setPalette(palette);
    };
    QObject::connect(c.families, &QListWidget::currentRowChanged, &dialog, showSample);
    QObject::connect(c.size, &QSpinBox::valueChanged, &dialog, showSample);
    for (QCheckBox* box : {c.bold, c.italic, c.underline, c.strikeOut})
        QObject::connect(box, &QCheckBox::toggled, &dialog, showSample);
    QObject::connect(c.colors, &QComboBox::currentIndexChanged, &dialog, showSample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // The buddy gets the focus when the caption's marked letter is pressed with Alt: Alt+S goes to
    // the size box.
    auto labelled = [&dialog](const char* caption, QWidget* buddy) {
        auto* label = new QLabel(QString::fromUtf8(caption), &dialog);
        label->setBuddy(buddy);
        return label;
    };
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(labelled("&Font:", c.families), 0, 0);
    grid->addWidget(labelled("&Size:", c.size), 0, 1);
    // Spans two rows, beside the spin box and the list of sizes; row 2 takes the extra height.
    grid->addWidget(c.families, 1, 0, 2, 1);
    grid->addWidget(c.size, 1, 1);
    grid->addWidget(sizes, 2, 1);
    auto* styles = new QGroupBox(QStringLiteral("Style"), &dialog);
    auto* styleRow = new QHBoxLayout(styles);
    for (QCheckBox* box : {c.bold, c.italic, c.underline, c.strikeOut}) styleRow->addWidget(box);
    grid->addWidget(styles, 3, 0, 1, 2);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(labelled("&Color:", c.colors));
    colorRow->addWidget(c.colors, 1);
    grid->addLayout(colorRow, 4, 0, 1, 2);
    grid->addWidget(sample, 5, 0, 1, 2);
    grid->addWidget(buttons, 6, 0, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    dialog.resize(420, 440);

    ShowFont(c, font_);
    // Needed although ShowFont sets off the signals above: they fire only on a change, so a font
    // equal to the controls' first state would leave the sample undrawn.
    showSample();
    // Releasing the font empties the slot, so the following dialog is not answered too. The timer
    // fires once exec() runs its event loop, where accept() can end it.
    if (answered) {
        // Chosen as a person would: in the dialog's own controls, then OK.
        std::shared_ptr<TFont> answer(PendingAnswer().release());
        QTimer::singleShot(0, &dialog, [&dialog, &c, answer] {
            ShowFont(c, *answer);
            dialog.accept();
        });
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    ReadFont(c, font_);
    return true;
}

namespace {
// Unset means ask Qt. An empty vector is still a value, so pretending no printers gives an empty
// list.
std::optional<std::vector<std::string>> g_pretendedPrinters;
int g_printerListsMade = 0;
}  // namespace

void PretendPrinters(const std::vector<std::string>& names) { g_pretendedPrinters = names; }
int PrinterListsMade() { return g_printerListsMade; }

// Each call refills the same static list, so a reference kept from an earlier call shows the new
// contents. The counter goes up on every call, pretended or not.
const TStringList& PrinterNames() {
    static TStringList names;
    ++g_printerListsMade;
    names.Clear();
    if (g_pretendedPrinters) {
        for (const std::string& name : *g_pretendedPrinters) names.Add(name);
    } else {
        EnsureApplicationWithoutWindows();
        for (const QString& name : QPrinterInfo::availablePrinterNames()) names.Add(name.toStdString());
    }
    names.Sort();
    return names;
}

// Asks Qt directly; the pretended names play no part here.
std::string DefaultPrinterName() {
    EnsureApplicationWithoutWindows();
    return QPrinterInfo::defaultPrinterName().toStdString();
}

}  // namespace norvane
