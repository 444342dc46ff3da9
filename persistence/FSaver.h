#pragma once
// A form's window placement kept between runs in an INI file of its own, without a root
// or sections.

#include <functional>
#include <string>

#include "norvane/model/INIDecl.h"
#include "norvane/platform/ui/Forms.h"

namespace norvane {

// Lets the application name a form's record itself.
using TOnGetSectionName = std::function<void(TObject* sender, std::string& sectionName)>;

// Whether every form saver writes the position (Left, Top) and the size (Width, Height).
bool& SaveFormPosition();
bool& SaveFormSize();

// Whether a form keeps its designed size: a dialog or a fixed single-border window.
bool KeepsDesignedSize(const TForm* form);

// A stored position as far as the screens allow: the window goes whole onto the screen it
// lies on most (the one it is on when it lies on none: its screen has gone), at that
// screen's left or top edge when it is larger than the screen. Screens may lie left of or
// above the primary one.
void LimitToScreens(const TForm* form, int32_t& left, int32_t& top, int32_t width, int32_t height);

// A stored placement onto its form: the state (one that is none of the three leaves the
// form's own), then, unless maximized, the bounds when they differ from the form's. The
// position is limited to the screens; width and height are the stored ones, or the form's
// own for a form that keeps its designed size; minimum enlarges them to 96 x 36.
void ApplyPlacement(TForm* form, int32_t state, int32_t left, int32_t top, int32_t width, int32_t height,
                    bool minimum);

// Restores its owner form's state, position and size when the form has been loaded, and
// writes them back when the form goes. The record is "Form\" + SectionName in the file
// INIFileName, placed by PrivateMode in the default directories.
// A saver made in code (its form not being read from form data, which calls Loaded) runs
// restore just before its owner form is first shown; ForgetFirstShow undoes it.
void RestoreAtFirstShow(TComponent* saver, std::function<void()> restore);
void ForgetFirstShow(TComponent* saver);

// Keeps a form's place, size and state between runs in a file of its own (INIFileName):
// restored when the form is first shown, saved when it closes.
class TFormSaver : public TComponent {
public:
    explicit TFormSaver(TComponent* owner = nullptr);

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    const std::string& INIFileName() const { return iniFileName_; }
    void SetINIFileName(const std::string& name) { iniFileName_ = name; }
    const std::string& SectionName() const { return sectionName_; }
    void SetSectionName(const std::string& name) { sectionName_ = name; }
    TPrivateMode PrivateMode() const { return privateMode_; }
    void SetPrivateMode(TPrivateMode mode) { privateMode_ = mode; }
    const TOnGetSectionName& OnGetSectionName() const { return onGetSectionName_; }
    void SetOnGetSectionName(TOnGetSectionName handler) { onGetSectionName_ = std::move(handler); }

    // "Form\" + name, then whatever OnGetSectionName makes of it.
    void GetSectionName(const std::string& name, std::string& result);
    // The name placed in the directory of the private mode (an absolute name stays).
    void GetIniFileName(const std::string& name, std::string& result) const;

    TForm* Form() const { return form_; }
    void Loaded() override;
    // The stored placement onto the owner form, and the form's placement into the file
    // (raising when the file cannot be written): for a form that keeps its place at other
    // moments than its load and its end, as a dialog closed and shown again does.
    void Restore();
    void Save();

protected:
    void BeforeDestruction() override;

private:

    TOnGetSectionName onGetSectionName_;
    TPrivateMode privateMode_ = pmPublic;
    std::string iniFileName_;
    std::string sectionName_ = "FormData";
    TForm* form_ = nullptr;
};

}  // namespace norvane
