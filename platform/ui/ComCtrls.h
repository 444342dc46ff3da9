#pragma once
// Tab controls, page controls with tab sheets, and list views.

#include <memory>
#include <unordered_map>
#include <vector>

#include "norvane/platform/ui/StdCtrls.h"

class QTabBar;
class QTreeWidget;

namespace norvane {

class TPopupMenu;
enum TTabPosition { tpTop, tpBottom };

// Tabs over a display area; the children lie in the area below (or above) the tabs.
class TTabControl : public TCustomControl {
public:
    explicit TTabControl(TComponent* owner = nullptr);
    ~TTabControl() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TStrings* Tabs() const { return tabs_.get(); }
    int32_t TabIndex() const;
    void SetTabIndex(int32_t index);
    bool MultiLine() const { return multiLine_; }
    // With several rows the tabs wrap at the control's width; the row of the chosen tab
    // lies next to the display area, as on the platform.
    void SetMultiLine(bool v);
    // Where each tab lies (several rows only).
    std::vector<TRect> TabRects();
    int32_t TabRows();
    void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);
    // The image of one tab (-1: none); shown when the image list has it.
    void SetTabImage(int32_t tab, int32_t imageIndex);
    // Whether the tab shows an image.
    bool TabHasImage(int32_t tab) const;
    TTabPosition TabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition p);
    const TNotifyEvent& OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent h) { onChange_ = std::move(h); }
    // Fired when the user picks another tab.
    virtual void Change();
    // The next or previous tab, round the end, as the user picks it (Ctrl+Tab and the like).
    bool SelectNextPage(bool forward) override;
    // A tab chosen as the user chooses it: the pages follow, OnChange fires, screen readers
    // are told.
    void UserPicksTab(int32_t index);
    // Whether the tab being picked now was picked with the arrow keys on the tab list,
    // where the focus then stays (a click or Ctrl+Tab takes it to the page).
    bool PickingOnTheList() const { return pickingOnList_; }
    // With several rows the control itself is the tab list: a tab stop whose arrow keys
    // (and Home, End) pick the tabs.
    void KeyDown(uint16_t& key, TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;
    // The area the tabs leave, where the pages go.
    TRect DisplayRect() const;
    void AdjustClientRect(TRect& rect) const override;
    void AlignControls(TRect& rect) override;
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;
    bool ClicksOnRelease() const override { return false; }
    QTabBar* TabBar() const { return bar_; }
    // With one row the tab bar takes the focus.
    QWidget* TabStopWidget() const override;

protected:
    void PlaceTabBar();
    int32_t TabHeight();

private:
    int32_t TabTextWidth(const std::string& text);
    QTabBar* bar_;
    std::unique_ptr<TStrings> tabs_;
    // The layout asks for the rows at every control placed on a page, and measuring the
    // tabs' texts was most of that: widths are kept per text until the font changes.
    std::unordered_map<std::string, int32_t> textWidths_;
    TFont widthsFont_;
    bool multiLine_ = false;
    TImageList* images_ = nullptr;
    TTabPosition tabPosition_ = tpTop;
    TNotifyEvent onChange_;
    bool settingIndex_ = false;
    bool pickingOnList_ = false;
};

class TPageControl;

// One page of a page control, with its tab's caption.
class TTabSheet : public TCustomControl {
public:
    explicit TTabSheet(TComponent* owner = nullptr);
    ~TTabSheet() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    TPageControl* PageControl() const;
    void SetPageControl(TPageControl* control);
    int32_t PageIndex() const;
    void Paint() override;
    // A sheet placed in a page control is one of its pages.
    void SetParent(TWinControl* parent) override;

protected:
    void TextChanged() override;
    void BeforeDestruction() override;
};

// Pages with a tab each (TTabSheet); one is shown at a time.
class TPageControl : public TTabControl {
public:
    explicit TPageControl(TComponent* owner = nullptr);
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }
    int32_t PageCount() const { return static_cast<int32_t>(pages_.size()); }
    TTabSheet* Pages(int32_t index) const;
    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int32_t ActivePageIndex() const { return TabIndex(); }
    void SetActivePageIndex(int32_t index);
    void Change() override;
    void AlignControls(TRect& rect) override;

protected:
    // A sheet that leaves, however it leaves, is no page any more.
    void RemovingControl(TControl* control) override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void ShowActive();
    std::vector<TTabSheet*> pages_;
};

class TListView;

// One row of a list view: its caption and the texts of its other columns.
class TListItem : public TObject {
public:
    explicit TListItem(TListView* owner) : owner_(owner) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    TStrings* SubItems() { return &subItems_; }
    void* Data() const { return data_; }
    void SetData(void* d) { data_ = d; }
    int32_t Index() const;
    bool Selected() const;
    void SetSelected(bool v);
    bool Focused() const;
    void SetFocused(bool v);
    void Update();

private:
    TListView* owner_;
    std::string caption_;
    TStringList subItems_;
    void* data_ = nullptr;
};

// A column's width that follows its contents (set again whenever the rows change).
inline constexpr int32_t ColumnWidthToContents = -1;

// One column of a list view: its caption and width (or a width that follows its texts).
struct TListColumn {
    std::string caption;
    int32_t width = 50;
    bool autoSize = false;
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

// A list of items with sub-items in columns (report style).
class TListView : public TWinControl {
public:
    explicit TListView(TComponent* owner = nullptr);
    ~TListView() override;
    static const TClassInfo& ClassInfo();
    const TClassInfo* GetClassInfo() const override { return &ClassInfo(); }

    TViewStyle ViewStyle() const { return viewStyle_; }
    void SetViewStyle(TViewStyle s) { viewStyle_ = s; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    // How many items the list makes room for at a time (a hint; below 1 ignored).
    int32_t AllocBy() const { return allocBy_; }
    void SetAllocBy(int32_t n);
    int32_t ColumnCount() const { return static_cast<int32_t>(columns_.size()); }
    // A width of ColumnWidthToContents sizes the column to its caption and cells.
    TListColumn& AddColumn(const std::string& caption, int32_t width, bool autoSize = false);
    void ClearColumns();
    // A column's width as shown (an auto-sized one shares the width the others leave).
    int32_t ColumnWidth(int32_t index) const;
    void UpdateColumns();

    int32_t ItemCount() const { return static_cast<int32_t>(items_.size()); }
    TListItem* Items(int32_t index) const;
    TListItem* AddItem();
    void DeleteItem(int32_t index);
    void ClearItems();
    // Many changes of the items at once: the list is drawn and its columns sized once, at
    // the end.
    void BeginUpdate();
    void EndUpdate();
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    TListItem* ItemFocused() const;
    void SetItemFocused(TListItem* item);

    // Only the rows with the text in any column are shown, letters compared without case in
    // every script ("š" finds "Š"); the empty text shows all. When the row that had the
    // focus goes, the first row shown takes it.
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& text);
    bool ItemShown(const TListItem* item) const;
    int32_t ShownCount() const;
    // Characters typed in the list go to the filter (Backspace takes the last one back,
    // Escape clears it) instead of jumping to a row.
    bool TypeToFilter() const { return typeToFilter_; }
    void SetTypeToFilter(bool v) { typeToFilter_ = v; }
    const TNotifyEvent& OnFilterChange() const { return onFilterChange_; }
    void SetOnFilterChange(TNotifyEvent h) { onFilterChange_ = std::move(h); }
    // A click on a column's header sorts the rows by it, again the other way round; numbers
    // inside the texts sort by value ("Key 9" before "Key 10").
    bool SortOnColumnClick() const { return sortOnColumnClick_; }
    void SetSortOnColumnClick(bool v);
    void SortByColumn(int32_t column, bool ascending);
    // The column sorted by last (-1 when none) and its direction.
    int32_t SortColumn() const { return sortColumn_; }
    bool SortAscending() const { return sortAscending_; }

    using TLVChangeEvent = std::function<void(TObject* sender, TListItem* item)>;
    const TLVChangeEvent& OnChange() const { return onChange_; }
    void SetOnChange(TLVChangeEvent h) { onChange_ = std::move(h); }
    bool ClicksOnRelease() const override { return false; }
    QTreeWidget* Tree() const;
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    bool HandleEvent(void* qtEvent) override;

private:
    friend class TListItem;
    void SyncItem(TListItem* item);
    void ApplyFilter(int32_t row);
    void FilterChanged();
    void SizeColumnsToContents();
    std::vector<TListColumn> columns_;
    std::vector<std::unique_ptr<TListItem>> items_;
    TViewStyle viewStyle_ = vsReport;
    bool readOnly_ = false;
    int32_t allocBy_ = 0;
    int32_t updating_ = 0;
    std::string filter_;
    bool typeToFilter_ = false;
    bool sortOnColumnClick_ = false;
    int32_t sortColumn_ = -1;
    bool sortAscending_ = true;
    TLVChangeEvent onChange_;
    TNotifyEvent onFilterChange_;
};

void RegisterComCtrlClasses();

}  // namespace norvane
