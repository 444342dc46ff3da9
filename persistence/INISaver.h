#pragma once
// A form's window placement kept as a key of a multi-section form saver.

#include "norvane/persistence/FSaver.h"
#include "norvane/persistence/INISecEx.h"

namespace norvane {

// Restores its owner form's placement from Section when the form has been loaded, and
// stores it whenever the form is asked to close (the form's own close question is asked
// afterwards). The key is the form's class name (its name for a plain TForm, so that two
// plain windows keep a record each) unless OnGetSectionName says otherwise.
class TINIFormSaver : public TComponent {
public:
    // Made in code (its form not being loaded), it restores the placement just before the
    // form is first shown, as Loaded does for one read from form data.
    explicit TINIFormSaver(TComponent* owner = nullptr);

    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TINIMultiSectionFormSaver* Section() const { return section_; }
    void SetSection(TINIMultiSectionFormSaver* section);
    const TOnGetSectionName& OnGetSectionName() const { return onGetSectionName_; }
    void SetOnGetSectionName(TOnGetSectionName handler) { onGetSectionName_ = std::move(handler); }

    virtual void GetSectionName(const std::string& className, std::string& name);
    void FormCloseQuery(TObject* sender, bool& canClose);
    // The form's placement from the section's stored key, as at load (nothing when the
    // key is not stored): for a program whose user, and so whose record, is known later.
    void RestorePlacement();

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    // A saver that goes before its form gives the form its own close question back.
    void BeforeDestruction() override;

private:
    void Restore();
    void Store();

    TOnGetSectionName onGetSectionName_;
    TINIMultiSectionFormSaver* section_ = nullptr;
    TCloseQueryEvent keptCloseQuery_;
    TForm* form_ = nullptr;
};

}  // namespace norvane
