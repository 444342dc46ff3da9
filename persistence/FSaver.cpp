/*
 * Carries a form's window state and bounds between runs through an INI file, and holds the
 * placement helpers that TINIFormSaver shares. Restore runs from Loaded, or just before the first
 * show for a saver made in code, and passes the stored numbers to ApplyPlacement, which keeps them
 * on a screen. Restore also sets form_, and Save does nothing until that has happened.
 * BeforeDestruction does the final save.
 */
#include "norvane/persistence/FSaver.h"

#include <algorithm>

#include "norvane/platform/core/FormData.h"
#include "norvane/platform/core/IniFiles.h"
#include "norvane/storage/INIDirs.h"

namespace norvane {

// Returns a reference to one process-wide switch, so callers change it by assignment. It affects
// Save only: with it off, Restore still applies a position stored earlier.
bool& SaveFormPosition() {
    static bool value = true;
    return value;
}

bool& SaveFormSize() {
    static bool value = true;
    return value;
}

bool KeepsDesignedSize(const TForm* form) {
    return form->BorderStyle() == bsSingle || form->BorderStyle() == bsDialog;
}

void LimitToScreens(const TForm* form, int32_t& left, int32_t& top, int32_t width, int32_t height) {
    // The screen the window lies on most; on none (its screen has gone), the one it is on.
    auto overlap = [&](const TRect& r) {
        // Each side is held at zero on its own. Without that, a screen missed by 100 across and 50
        // down would give -100 * -50 = 5000 and look like a large overlap.
        const int64_t w = std::max(0, std::min(left + width, r.Right) - std::max(left, r.Left));
        const int64_t h = std::max(0, std::min(top + height, r.Bottom) - std::max(top, r.Top));
        return w * h;
    };
    // Stays the choice when no screen overlaps; on a tie the strict comparison keeps the screen
    // found first.
    TRect screen = Screen().MonitorRectOf(form);
    int64_t best = 0;
    for (const TRect& r : Screen().MonitorRects())
        if (overlap(r) > best) {
            best = overlap(r);
            screen = r;
        }
    // Whole on that screen where it fits; a window larger than the screen starts at its
    // left or top edge.
    left = std::max(screen.Left, std::min(left, screen.Right - width));
    // On a screen from 0 to 1080, a window 300 high stored at 900 moves up to 780. One 1200 high
    // would get -120 from the inner min, and the outer max brings it back to 0.
    top = std::max(screen.Top, std::min(top, screen.Bottom - height));
}

void ApplyPlacement(TForm* form, int32_t state, int32_t left, int32_t top, int32_t width, int32_t height,
                    bool minimum) {
    if (state >= wsNormal && state <= wsMaximized) form->SetWindowState(static_cast<TWindowState>(state));
    // Asks the form, not the argument, so a form that was already maximized keeps its bounds even
    // when the stored state was not usable.
    if (form->WindowState() == wsMaximized) return;
    if (minimum) {
        // Enlarged before the screen limit, which needs the final size to find the position.
        width = std::max(width, 96);
        height = std::max(height, 36);
    }
    LimitToScreens(form, left, top, width, height);
    if (width == form->Width() && height == form->Height() && left == form->Left() && top == form->Top()) return;
    form->SetBounds(left, top, width, height);
}

void RestoreAtFirstShow(TComponent* saver, std::function<void()> restore) {
    auto* form = dynamic_cast<TForm*>(saver->Owner());
    if (form && !form->ComponentState().Contains(csLoading) && !form->ComponentState().Contains(csReading))
        form->BeforeFirstShow(saver, std::move(restore));
}

void ForgetFirstShow(TComponent* saver) {
    if (auto* form = dynamic_cast<TForm*>(saver->Owner())) form->ForgetFirstShow(saver);
}

TFormSaver::TFormSaver(TComponent* owner) : TComponent(owner) {
    // The test skips the callback when Restore has already taken the form, so a placement applied
    // earlier is not overwritten at the first show.
    RestoreAtFirstShow(this, [this] {
        if (!form_) Restore();
    });
}

const TClassInfo& TFormSaver::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TFormSaver>("TFormSaver", &TComponent::ClassInfo(), [](auto& p) {
        using S = TFormSaver;
        p.String("INIFileName", &S::INIFileName, &S::SetINIFileName);
        p.String("SectionName", &S::SectionName, &S::SetSectionName, std::string("FormData"));
        p.Enumeration("PrivateMode", {"pmPublic", "pmGroupPrivate", "pmUserPrivate"}, &S::PrivateMode, &S::SetPrivateMode,
                      pmPublic);
        p.template Event<TOnGetSectionName>("OnGetSectionName", &S::OnGetSectionName, &S::SetOnGetSectionName);
    });
    return info;
}

void TFormSaver::GetSectionName(const std::string& name, std::string& result) {
    result = "Form\\" + name;
    if (onGetSectionName_) onGetSectionName_(this, result);
}

void TFormSaver::GetIniFileName(const std::string& name, std::string& result) const {
    result = ExpandPrivateFileName(privateMode_, DefaultPublicDir(), DefaultGroupDir(), DefaultUserDir(), name);
}

void TFormSaver::Loaded() {
    TComponent::Loaded();
    if (ComponentState().Contains(csDesigning)) return;
    Restore();
}

void TFormSaver::BeforeDestruction() {
    // The registered callback captures this saver, so it has to be withdrawn before the saver is
    // gone.
    ForgetFirstShow(this);
    if (!ComponentState().Contains(csDesigning)) {
        try {
            Save();
        } catch (...) {
            // A placement that cannot be written is not worth failing the window's end.
        }
    }
    TComponent::BeforeDestruction();
}

void TFormSaver::Restore() {
    form_ = dynamic_cast<TForm*>(Owner());
    if (!form_) return;
    std::string fileName, section;
    GetIniFileName(iniFileName_, fileName);
    TIniFile ini(fileName);
    GetSectionName(sectionName_, section);
    // The form's current values serve as defaults, so an entry missing from the file leaves that
    // part of the placement as it is.
    const int32_t state = ini.ReadInteger(section, "State", form_->WindowState());
    const int32_t left = ini.ReadInteger(section, "Left", form_->Left());
    const int32_t top = ini.ReadInteger(section, "Top", form_->Top());
    int32_t width = form_->Width(), height = form_->Height();
    if (!KeepsDesignedSize(form_)) {
        width = ini.ReadInteger(section, "Width", width);
        height = ini.ReadInteger(section, "Height", height);
    }
    ApplyPlacement(form_, state, left, top, width, height, true);
}

void TFormSaver::Save() {
    if (!form_) return;
    std::string fileName, section;
    GetIniFileName(iniFileName_, fileName);
    TIniFile ini(fileName);
    GetSectionName(sectionName_, section);
    // A switched-off part is not written, which leaves its earlier entries in the file. The state
    // is written in every case.
    if (SaveFormPosition()) {
        ini.WriteInteger(section, "Left", form_->Left());
        ini.WriteInteger(section, "Top", form_->Top());
    }
    if (SaveFormSize() && !KeepsDesignedSize(form_)) {
        ini.WriteInteger(section, "Width", form_->Width());
        ini.WriteInteger(section, "Height", form_->Height());
    }
    ini.WriteInteger(section, "State", form_->WindowState());
    ini.UpdateFile();
}

}  // namespace norvane
