#pragma once
// Panels that arrange their children in a grid of rows and equal cells.

#include "norvane/platform/ui/StdCtrls.h"

namespace norvane {

// A panel that spreads its children over Rows rows, in child order, each row cut into
// cells of equal width, every child stretched to its cell. The first rows take one child
// more when the children do not divide evenly; the last cell of a row and the last row
// take the rounding remainders.
class TPanelForSBExt : public TPanel {
public:
    // It lays out when a control already placed in it is inserted into its owner.
    explicit TPanelForSBExt(TComponent* owner = nullptr) : TPanel(owner) { ListenToInsertions(); }
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    int32_t BorderX() const { return metrics_[0]; }
    void SetBorderX(int32_t v) { SetMetric(0, v); }
    int32_t BorderY() const { return metrics_[1]; }
    void SetBorderY(int32_t v) { SetMetric(1, v); }
    int32_t DistanceHor() const { return metrics_[2]; }
    void SetDistanceHor(int32_t v) { SetMetric(2, v); }
    int32_t DistanceVer() const { return metrics_[3]; }
    void SetDistanceVer(int32_t v) { SetMetric(3, v); }
    int32_t Rows() const { return rows_; }
    // A value below 1 is ignored; the layout runs either way.
    void SetRows(int32_t rows);
    bool OnlyVisible() const { return onlyVisible_; }
    void SetOnlyVisible(bool v) { onlyVisible_ = v; }

    virtual void SetBorders(int32_t x, int32_t y);
    virtual void SetDistances(int32_t hor, int32_t ver);
    // The panel's own resize handling (OnResize), then the layout.
    void Resize() override;
    void Notification(TComponent* component, TOperation operation) override;
    // Read from form data, its children get their parent after their owner: they are laid
    // out once all are in.
    void Loaded() override;

private:
    void SetMetric(int index, int32_t value);
    void Layout();
    bool Counts(const TControl* child) const { return !onlyVisible_ || child->Visible(); }
    int32_t NextCounted();

    int32_t metrics_[4] = {0, 0, 0, 0};  // BorderX, BorderY, DistanceHor, DistanceVer
    int32_t rows_ = 1;
    bool onlyVisible_ = true;
    int32_t cursor_ = -1;
};

// The panel the page builder makes.
class TAutoAlignPanel : public TPanelForSBExt {
public:
    explicit TAutoAlignPanel(TComponent* owner = nullptr) : TPanelForSBExt(owner) {}
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
};

void RegisterPanelClasses();

}  // namespace norvane
