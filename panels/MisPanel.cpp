/*
 * Lays a panel's children out in rows of equal cells and publishes the grid settings as named
 * properties. The setters defined here store their values and call Resize, which runs the base
 * handling and then Layout; Layout also runs after loading and when a child is inserted. It counts
 * the children that take part, then places them one by one, with cursor_ remembering the last one
 * used.
 */
#include "norvane/panels/MisPanel.h"

#include "norvane/platform/core/FormData.h"

namespace norvane {

const TClassInfo& TPanelForSBExt::ClassInfo() {
    static const TClassInfo info = TClassInfo::Define<TPanelForSBExt>("TPanelForSBExt", &TPanel::ClassInfo(), [](auto& p) {
        using P = TPanelForSBExt;
        p.Integer("BorderX", &P::BorderX, &P::SetBorderX, 0);
        p.Integer("BorderY", &P::BorderY, &P::SetBorderY, 0);
        p.Integer("DistanceHor", &P::DistanceHor, &P::SetDistanceHor, 0);
        p.Integer("DistanceVer", &P::DistanceVer, &P::SetDistanceVer, 0);
        p.Integer("Rows", &P::Rows, &P::SetRows, 1);
        p.Boolean("OnlyVisible", &P::OnlyVisible, &P::SetOnlyVisible, true);
    });
    return info;
}

const TClassInfo& TAutoAlignPanel::ClassInfo() {
    static const TClassInfo info =
        TClassInfo::Define<TAutoAlignPanel>("TAutoAlignPanel", &TPanelForSBExt::ClassInfo(), [](auto&) {});
    return info;
}

// A write that changes the grid moves the children as a resize does, and tells whoever
// follows the panel's resizes (a page fitting its scroll box, say) in the same way.
void TPanelForSBExt::SetMetric(int index, int32_t value) {
    metrics_[index] = value;
    Resize();
}

void TPanelForSBExt::SetRows(int32_t rows) {
    if (rows > 0) rows_ = rows;
    Resize();
}

void TPanelForSBExt::SetBorders(int32_t x, int32_t y) {
    // Both values are stored before the one Resize, so no layout sees a half-changed pair.
    metrics_[0] = x;
    metrics_[1] = y;
    Resize();
}

void TPanelForSBExt::SetDistances(int32_t hor, int32_t ver) {
    metrics_[2] = hor;
    metrics_[3] = ver;
    Resize();
}

void TPanelForSBExt::Resize() {
    // An OnResize handler runs before the children move.
    TPanel::Resize();
    Layout();
}

void TPanelForSBExt::Notification(TComponent* component, TOperation operation) {
    TPanel::Notification(component, operation);
    if (operation != opInsert) return;
    if (auto* control = dynamic_cast<TControl*>(component); control && control->Parent() == this) Layout();
}

void TPanelForSBExt::Loaded() {
    TPanel::Loaded();
    Layout();
}

// Moves on by at least one child, then skips those that do not count. When none is left the result
// is not below ControlCount, which the caller must test.
int32_t TPanelForSBExt::NextCounted() {
    do {
        ++cursor_;
    } while (cursor_ < ControlCount() && !Counts(Controls(cursor_)));
    return cursor_;
}

void TPanelForSBExt::Layout() {
    int32_t count = 0;
    for (int32_t i = 0; i < ControlCount(); ++i)
        if (Counts(Controls(i))) ++count;
    // Without this return, rows_ would become 0 below and the height would be divided by it.
    if (count == 0) return;
    int32_t perRow = count / rows_;
    if (perRow == 0) {
        rows_ = count;  // fewer children than rows: as many rows as children, for good
        perRow = 1;
    }
    // 7 children in 3 rows give perRow 2 and extra 1, so the rows hold 3, 2 and 2.
    int32_t extra = count - perRow * rows_;
    const int32_t border = BorderWidth();
    const int32_t height = ClientHeight() - 2 * border - 2 * BorderY() - DistanceVer() * (rows_ - 1);
    int32_t rowHeight = height / rows_;
    int32_t y = BorderY() + border;
    cursor_ = -1;
    for (int32_t r = 1; r <= rows_; ++r) {
        int32_t cells = perRow + (extra > 0 ? 1 : 0);
        // A height of 100 over 3 rows gives 33, 33 and 34; the right side still reads the common
        // 33.
        if (r == rows_) rowHeight = height - (rows_ - 1) * rowHeight;
        const int32_t width = ClientWidth() - 2 * border - 2 * BorderX() - DistanceHor() * (cells - 1);
        int32_t colWidth = width / cells;
        int32_t x = BorderX() + border;
        for (int32_t c = 1; c <= cells; ++c) {
            int32_t index = NextCounted();
            if (c == cells) colWidth = width - (cells - 1) * colWidth;
            // The cells add up to count, so this test matters only if the counted children change
            // while they are being placed.
            if (index < ControlCount()) Controls(index)->SetBounds(x, y, colWidth, rowHeight);
            x += colWidth + DistanceHor();
        }
        y += rowHeight + DistanceVer();
        // This may fall below zero; only a positive extra adds a cell to a row.
        --extra;
    }
}

void RegisterPanelClasses() {
    RegisterComponentClass<TPanelForSBExt>();
    RegisterComponentClass<TAutoAlignPanel>();
}

}  // namespace norvane
