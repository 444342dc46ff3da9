/*
 * Defines two ready-made sections whose fields are created in their constructors: the window
 * placement that TINIFormSaver fills, and a font with a live preview. Other methods find the
 * fields by name and cast them, so names and entry types must agree with the constructors. In the
 * font section, UpdateDefaults carries the default font into the fields and AssignToFont carries
 * the fields into a font. A changed field leads through ValueChanged to PaintPreview.
 */
#include "norvane/persistence/INISecEx.h"

#include "norvane/persistence/INISaver.h"
#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/Translate.h"
#include "norvane/platform/ui/Dialogs.h"
#include "norvane/platform/ui/ExtCtrls.h"
#include "norvane/platform/ui/Forms.h"

namespace norvane {

namespace {
// An entry owned by its section, in the section's first group.
template <class E>
E* OwnEntry(TINICustomSection* section, const std::string& key, const std::string& label, int32_t width) {
    // The section is the owner, so callers must not delete the entry they get. Both constructors
    // rename group 0 before their first call, because its name is copied into the entry here.
    auto* e = new E(section);
    e->SetFieldName(key);
    e->SetDisplayLabel(label);
    e->SetDisplayWidth(width);
    e->SetTable(section);
    e->SetGroupName(section->GetGroupName(0));
    return e;
}
}  // namespace

// --- window placements ---------------------------------------------------------------------

TINIMultiSectionFormSaver::TINIMultiSectionFormSaver(TComponent* owner) : TINICustomMultiSection(owner) {
    RenameGroup(0, "Form");
    // The keys stay English; the captions are read in the user's language.
    static const char* const captions[] = {"X", "Y", NORVANE_TRANSLATE_NOOP("Norvane::Placement", "Width"),
                                           NORVANE_TRANSLATE_NOOP("Norvane::Placement", "Height")};
    // Steps through the captions alongside the keys, so both lists must keep the same order and
    // length.
    int index = 0;
    for (auto [key, def] : {std::pair{"X", 0}, {"Y", 0}, {"Width", 360}, {"Height", 360}}) {
        auto* e = OwnEntry<TINIEntryInteger>(this, key, Tr("Norvane::Placement", captions[index++]), 6);
        e->SetIMaxValue(2048);
        // The default is set first because SetToDefault then makes it the current value.
        e->SetDefaultAsInteger(def);
        e->SetToDefault();
    }
    auto* state = OwnEntry<TINIEntryOneOfStrings>(this, "State", Tr("Norvane::Placement", "State"), 12);
    // TINIFormSaver stores the window state here as an integer, so the item codes have to follow
    // the order of TWindowState.
    state->AddItem("0", Tr("Norvane::Placement", "Normal"));
    state->AddItem("1", Tr("Norvane::Placement", "Minimized"));
    state->AddItem("2", Tr("Norvane::Placement", "Maximized"));
    state->SetToDefault();
}

const TClassInfo& TINIMultiSectionFormSaver::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIMultiSectionFormSaver>(
        "TINIMultiSectionFormSaver", &TINICustomMultiSection::ClassInfo(), [](auto& p) {
            using M = TINIMultiSectionFormSaver;
            p.template Event<TButtonClickEvent>("OnButtonClick", &M::OnButtonClick, &M::SetOnButtonClick);
            p.Enumeration("CompressKey", {"ciYes", "ciNo", "ciExcludeBlanks"}, &M::CompressKey, &M::SetCompressKey, ciNo);
            p.Boolean("Static", &M::Static, &M::SetStatic, false);
            p.Integer("DropDownCount", &M::DropDownCount, &M::SetDropDownCount, 8);
            p.Set("Buttons", {"isSave", "isClear", "isDelete", "isChange", "isExchange"}, &M::Buttons, &M::SetButtons,
                  AllMultiSectionButtons.Bits());
        });
    return info;
}

// --- the font section ----------------------------------------------------------------------

TINISectionFont::TINISectionFont(TComponent* owner)
    : TINICustomSection(owner), defaultFont_(std::make_unique<TFont>()) {
    // Any other owner, or none, leaves the font as TFont creates it.
    if (auto* form = dynamic_cast<TForm*>(owner)) defaultFont_->Assign(&form->Font());
    RenameGroup(0, "Font");
    SetGroupType(gtCascade);
    // Shared by the fields that show in the preview: name, color, size, style and sample text.
    auto changed = [this](TINIField* sender) { ValueChanged(sender); };

    auto* name = OwnEntry<TINIEntryFontName>(this, "FontName", Tr("Norvane::FontSection", "Name"), 16);
    name->SetOnChange(changed);
    auto* color = OwnEntry<TINIEntryColor>(this, "Color", Tr("Norvane::FontSection", "Color"), 16);
    color->SetDefaultAsInteger(clBlack);
    color->SetToDefault();
    // Attached after SetToDefault, so that setting the first value cannot lead to PaintPreview
    // while the Preview field does not exist yet.
    color->SetOnChange(changed);
    auto* size = OwnEntry<TINIEntryInteger>(this, "Size", Tr("Norvane::FontSection", "Size"), 4);
    size->SetIMinValue(4);
    size->SetIMaxValue(78);
    // The size, color and style defaults given here hold until UpdateDefaults replaces them from
    // the default font.
    size->SetDefaultAsInteger(8);
    size->SetToDefault();
    size->SetOnChange(changed);
    auto* style = OwnEntry<TINIEntryManyOfStrings>(this, "Style", Tr("Norvane::FontSection", "Style"), 0);
    style->SetCaptionStyle(csUp);
    style->SetBorderStyle(bsSingle);
    style->AddItem("0", Tr("Norvane::FontSection", "Bold"));
    style->AddItem("1", Tr("Norvane::FontSection", "Italic"));
    style->AddItem("2", Tr("Norvane::FontSection", "Underline"));
    style->AddItem("3", Tr("Norvane::FontSection", "StrikeOut"));
    // One character for each item in the order added above, 1 for checked: 1000 would be bold
    // alone.
    style->SetDefaultAsString("0000");
    style->SetToDefault();
    style->SetOnChange(changed);
    auto* preview = OwnEntry<TINIEntryPaintBox>(this, "Preview", Tr("Norvane::FontSection", "Preview"), 8);
    preview->SetWidth(0);
    preview->SetHeight(previewHeight_);
    preview->SetCaptionStyle(csUp);
    preview->SetOnPaint([this](TObject* sender) { PaintPreview(sender); });
    auto* sample = OwnEntry<TINIEntryString>(this, "SampleText", Tr("Norvane::FontSection", "Sample text"), 0);
    sample->SetCaptionStyle(csUp);
    sample->SetDefaultAsString("Quendra d.o.o.");
    sample->SetToDefault();
    sample->SetOnChange(changed);
    auto* button = OwnEntry<TINIEntryButton>(this, "FontButton", Tr("Norvane::FontSection", "Font dialog"), 8);
    button->SetWidth(72);
    button->SetHeight(24);
    button->SetVisible(false);
    button->SetShowCaption(true);
    button->SetCaptionStyle(csWithout);
    button->SetOnClick([this](TObject* sender) { FontButtonClick(sender); });
}

TINISectionFont::~TINISectionFont() = default;

const TClassInfo& TINISectionFont::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TINISectionFont>("TINISectionFont", &TINICustomSection::ClassInfo(), [](auto& p) {
            using S = TINISectionFont;
            // Hands out the font object itself, so a change made through this property does not
            // pass through SetDefaultFont; Loaded makes up for that.
            p.Persistent("DefaultFont", [](S& s) { return &s.DefaultFont(); });
            p.Integer("PreviewHeight", &S::PreviewHeight, &S::SetPreviewHeight, 64);
            p.Boolean("PreviewVisible", &S::PreviewVisible, &S::SetPreviewVisible, true);
            p.Boolean("FontButtonVisible", &S::FontButtonVisible, &S::SetFontButtonVisible, false);
        });
    return info;
}

void TINISectionFont::SetDefaultFont(const TFont* font) {
    defaultFont_->Assign(font);
    UpdateDefaults();
}

void TINISectionFont::SetPreviewHeight(int32_t height) {
    // A negative height is ignored and the old one kept; zero is accepted.
    if (height < 0) return;
    previewHeight_ = height;
    static_cast<TINIEntryPaintBox*>(FieldByName("Preview"))->SetHeight(height);
}

void TINISectionFont::SetPreviewVisible(bool value) {
    previewVisible_ = value;
    FieldByName("Preview")->SetVisible(value);
    // The sample text is shown only by the preview, so the two appear and disappear together.
    FieldByName("SampleText")->SetVisible(value);
}

void TINISectionFont::SetFontButtonVisible(bool value) {
    fontButtonVisible_ = value;
    FieldByName("FontButton")->SetVisible(value);
}

void TINISectionFont::AssignToFont(TFont& font) {
    font.SetName(FieldByName("FontName")->AsString());
    font.SetSize(FieldByName("Size")->AsInteger());
    font.SetColor(static_cast<TINIEntryColor*>(FieldByName("Color"))->GetColor());
    auto* style = static_cast<TINIEntryManyOfStrings*>(FieldByName("Style"));
    // Starts empty and replaces the font's whole style, so an unchecked item also removes a style
    // the font had. The indexes are the order in which the constructor added the items.
    TFontStyles styles;
    if (style->GetChecked(0)) styles.Include(fsBold);
    if (style->GetChecked(1)) styles.Include(fsItalic);
    if (style->GetChecked(2)) styles.Include(fsUnderline);
    if (style->GetChecked(3)) styles.Include(fsStrikeOut);
    font.SetStyle(styles);
}

// Ends by setting the fields to the new defaults, so values entered or read before the call are
// lost; change the default font before reading stored values.
void TINISectionFont::UpdateDefaults() {
    FieldByName("FontName")->SetDefaultAsString(defaultFont_->Name());
    FieldByName("Size")->SetDefaultAsInteger(defaultFont_->Size());
    FieldByName("Color")->SetDefaultAsInteger(defaultFont_->Color());
    std::string style;
    // Must follow the item order of the Style field: a bold, underlined font gives 1010.
    for (TFontStyle s : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) style += defaultFont_->Style().Contains(s) ? '1' : '0';
    FieldByName("Style")->SetDefaultAsString(style);
    SetToDefaults();
}

// Serves two callers. From the box's paint event there is a painter and the sample is drawn; from
// ValueChanged there is normally none, so it only requests a repaint, which comes back here with
// one. Without a paint box there is nothing to do.
void TINISectionFont::PaintPreview(TObject* /*sender*/) {
    TPaintBox* box = static_cast<TINIEntryPaintBox*>(FieldByName("Preview"))->GetPaintBox();
    if (!box || !box->Canvas().Painter()) {
        // Outside its paint event the box is asked to paint itself again.
        if (box) box->Refresh();
        return;
    }
    TCanvas& canvas = box->Canvas();
    // The canvas font is set from the current field values at every paint, so the preview needs no
    // font of its own.
    AssignToFont(canvas.Font());
    canvas.SetBrushColor(clWhite);
    // Leaves a one-pixel rim for the frame: in a box of 200 by 64 the fill runs from 1,1 to
    // 199,63.
    canvas.FillRect(Rect(1, 1, box->Width() - 1, box->Height() - 1));
    canvas.SetBrushColor(clWhite);
    canvas.TextOut(5, 5, FieldByName("SampleText")->AsString());
    // FrameRect draws with the brush and not the pen, so the brush has to turn black first.
    canvas.SetBrushColor(clBlack);
    canvas.FrameRect(Rect(0, 0, box->Width(), box->Height()));
}

void TINISectionFont::ValueChanged(TINIField* /*sender*/) { PaintPreview(); }

void TINISectionFont::FontButtonClick(TObject* /*sender*/) {
    TFontDialog dialog;
    // The dialog opens with the section's current values; cancelling it leaves every field as it
    // was.
    AssignToFont(dialog.Font());
    if (!dialog.Execute()) return;
    const TFont& chosen = dialog.Font();
    FieldByName("FontName")->SetAsString(chosen.Name());
    FieldByName("Size")->SetAsInteger(chosen.Size());
    static_cast<TINIEntryColor*>(FieldByName("Color"))->SetColor(chosen.Color());
    auto* style = static_cast<TINIEntryManyOfStrings*>(FieldByName("Style"));
    style->SetChecked(0, chosen.Style().Contains(fsBold));
    style->SetChecked(1, chosen.Style().Contains(fsItalic));
    style->SetChecked(2, chosen.Style().Contains(fsUnderline));
    style->SetChecked(3, chosen.Style().Contains(fsStrikeOut));
    // Called once, after all the fields have been set from the chosen font.
    ShowValues();
}

void TINISectionFont::Loaded() {
    TINICustomSection::Loaded();
    // Only now has the default font been read from the form data, so the field defaults are taken
    // from it again.
    UpdateDefaults();
}

// Registers the two form savers along with the sections defined above, so one call covers them
// all.
void RegisterPersistenceClasses() {
    RegisterComponentClass<TFormSaver>();
    RegisterComponentClass<TINIMultiSectionFormSaver>();
    RegisterComponentClass<TINISectionFont>();
    RegisterComponentClass<TINIFormSaver>();
}

}  // namespace norvane
