#pragma once
// Ready-made sections: window placements as keys of a multi-section, and one font.

#include "norvane/entries/INIEntEx.h"
#include "norvane/entries/INIEnt.h"
#include "norvane/model/INIMultiSection.h"
#include "norvane/platform/ui/UIGraphics.h"

namespace norvane {

// A multi-section whose keys are form names and whose entries are a form's X, Y, Width,
// Height (0..2048) and State ("0" normal, "1" minimized, "2" maximized), in the group
// "Form". Values at their defaults are not written.
class TINIMultiSectionFormSaver : public TINICustomMultiSection {
public:
    explicit TINIMultiSectionFormSaver(TComponent* owner = nullptr);

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    const TButtonClickEvent& OnButtonClick() const { return onButtonClick_; }
    void SetOnButtonClick(TButtonClickEvent h) { onButtonClick_ = std::move(h); }

private:
    TButtonClickEvent onButtonClick_;
};

// One font: its name, colour, size and style, with a sample text; on its page a live
// preview and, when asked for, the font dialog. Its defaults come from DefaultFont, a copy
// of the owner form's font.
class TINISectionFont : public TINICustomSection {
public:
    explicit TINISectionFont(TComponent* owner = nullptr);
    ~TINISectionFont() override;

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TFont& DefaultFont() { return *defaultFont_; }
    // Copies the font, then takes the defaults from it.
    void SetDefaultFont(const TFont* font);
    int32_t PreviewHeight() const { return previewHeight_; }
    void SetPreviewHeight(int32_t height);
    bool PreviewVisible() const { return previewVisible_; }
    void SetPreviewVisible(bool value);
    bool FontButtonVisible() const { return fontButtonVisible_; }
    void SetFontButtonVisible(bool value);

    // The stored font into a font (a form's, a control's).
    void AssignToFont(TFont& font);
    // The entries' defaults from DefaultFont; every entry takes its default.
    void UpdateDefaults();
    void PaintPreview(TObject* sender = nullptr);
    void ValueChanged(TINIField* sender);
    void FontButtonClick(TObject* sender);

    void Loaded() override;

private:
    std::unique_ptr<TFont> defaultFont_;
    int32_t previewHeight_ = 64;
    bool previewVisible_ = true;
    bool fontButtonVisible_ = false;
};

void RegisterPersistenceClasses();

}  // namespace norvane
