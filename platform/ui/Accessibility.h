#pragma once
// Inside the user-interface layer only: what screen readers are told beyond Qt's own.

class QWidget;

namespace norvane {

// Makes Qt ask this runtime first for the accessible interfaces of its own widgets.
void InstallAccessibility();
// A painted tab list's chosen tab changed (by the user): screen readers hear of it.
void TellTabChosen(QWidget* list, int index);

}  // namespace norvane
