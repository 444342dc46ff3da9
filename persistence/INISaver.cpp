/*
 * Keeps a form's placement as a key of a multi-section and stores it each time the form is asked
 * to close. Restore remembers the form, puts the saver's close question in front of the form's own
 * and applies the stored values. FormCloseQuery later calls Store and then passes the question on
 * to the one that was kept. A null form_ or section_ turns storing and restoring off.
 */
#include "norvane/persistence/INISaver.h"

#include "norvane/platform/core/FormData.h"

namespace norvane {

namespace {
// The close question the saver puts in front of the form's own; recognisable, so that the
// saver knows whether it is still the one installed.
struct SaverCloseQuery {
    // std::function finds its target only by exact type, hence a named struct; the pointer then
    // tells this saver's question from another saver's.
    TINIFormSaver* saver;
    void operator()(TObject* sender, bool& canClose) const { saver->FormCloseQuery(sender, canClose); }
};
}  // namespace

const TClassInfo& TINIFormSaver::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TINIFormSaver>("TINIFormSaver", &TComponent::ClassInfo(), [](auto& p) {
        using S = TINIFormSaver;
        p.template Component<TINIMultiSectionFormSaver>("Section", &S::Section, &S::SetSection);
        p.template Event<TOnGetSectionName>("OnGetSectionName", &S::OnGetSectionName, &S::SetOnGetSectionName);
    });
    return info;
}

// The free notification follows the pointer, so that Notification can clear section_ when the
// section is destroyed first.
void TINIFormSaver::SetSection(TINIMultiSectionFormSaver* section) {
    if (section == section_) return;
    if (section_) RemoveFreeNotification(section_);
    section_ = section;
    if (section) FreeNotification(section);
}

void TINIFormSaver::GetSectionName(const std::string& className, std::string& name) {
    name = className;
    if (onGetSectionName_) onGetSectionName_(this, name);
}

namespace {
// What names a window's record: its class, unless that is the generic one many windows share.
std::string RecordName(const TForm* form) {
    // A TForm named Main gives Main, an unnamed one gives TForm, and any other class gives its
    // class name.
    return form->ClassName() == "TForm" && !form->Name().empty() ? form->Name() : form->ClassName();
}
}  // namespace

TINIFormSaver::TINIFormSaver(TComponent* owner) : TComponent(owner) {
    RestoreAtFirstShow(this, [this] {
        // Restore must not run twice for a form: the second run would keep the saver's own
        // question as the form's, and FormCloseQuery would then call itself without end.
        if (!form_) Restore();
    });
}

void TINIFormSaver::Loaded() {
    TComponent::Loaded();
    Restore();
}

void TINIFormSaver::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == section_) section_ = nullptr;
}

void TINIFormSaver::BeforeDestruction() {
    ForgetFirstShow(this);
    if (form_) {
        const SaverCloseQuery* installed = form_->OnCloseQuery().target<SaverCloseQuery>();
        // If something else has replaced the question since, that handler stays in place.
        if (installed && installed->saver == this) form_->SetOnCloseQuery(keptCloseQuery_);
    }
    TComponent::BeforeDestruction();
}

void TINIFormSaver::Restore() {
    form_ = nullptr;
    if (ComponentState().Contains(csDesigning) || !section_) return;
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form) return;
    form_ = form;
    keptCloseQuery_ = form->OnCloseQuery();
    form->SetOnCloseQuery(SaverCloseQuery{this});
    RestorePlacement();
}

void TINIFormSaver::RestorePlacement() {
    TForm* form = form_;
    if (!form || !section_) return;
    std::string name;
    GetSectionName(RecordName(form), name);
    // Defaults are set before reading, and the form is touched only if the key exists. A handler
    // of OnGetSectionName has to give the same name here as in Store, or the record is not found.
    section_->SetToDefaults();
    section_->Read();
    if (!section_->SelectExistingKey(name)) return;
    const bool designed = KeepsDesignedSize(form);
    ApplyPlacement(form, section_->FieldByName("State")->AsInteger(), section_->FieldByName("X")->AsInteger(),
                   section_->FieldByName("Y")->AsInteger(),
                   designed ? form->Width() : section_->FieldByName("Width")->AsInteger(),
                   designed ? form->Height() : section_->FieldByName("Height")->AsInteger(), false);
}

void TINIFormSaver::Store() {
    if (ComponentState().Contains(csDesigning) || !section_ || !form_) return;
    std::string name;
    GetSectionName(RecordName(form_), name);
    // The form's key is added before the fields are filled, and Write comes last, once they all
    // hold the new placement.
    section_->AddKey(name);
    section_->FieldByName("X")->SetAsInteger(form_->Left());
    section_->FieldByName("Y")->SetAsInteger(form_->Top());
    if (!KeepsDesignedSize(form_)) {
        section_->FieldByName("Width")->SetAsInteger(form_->Width());
        section_->FieldByName("Height")->SetAsInteger(form_->Height());
    }
    section_->FieldByName("State")->SetAsInteger(form_->WindowState());
    section_->Write();
}

// Storing comes before the question, so the placement is kept even when the answer is then not to
// close.
void TINIFormSaver::FormCloseQuery(TObject* sender, bool& canClose) {
    // The application's own question is asked whatever happened to the placement.
    try {
        Store();
    } catch (...) {
        if (keptCloseQuery_) keptCloseQuery_(sender, canClose);
        // The error goes on to the caller only after the kept question has been asked.
        throw;
    }
    if (keptCloseQuery_) keptCloseQuery_(sender, canClose);
}

}  // namespace norvane
