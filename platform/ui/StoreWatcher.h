#pragma once
// Watching store files for changes made by other processes, without polling: the files'
// folders and the files themselves are watched by the system. A burst of changes (a
// writer's temporary copy, its rename over the file) is reported once, when it has been
// quiet for a moment; a file replaced by a rename is followed to its new self; a change
// a commit of this process made is not reported.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "norvane/platform/core/Classes.h"

namespace norvane {

// Watches store files for changes made by other processes and tells of them once each
// burst is over (see above).
class TStoreWatcher : public TComponent {
public:
    using TStoresChangedEvent = std::function<void(TObject* sender, const std::vector<std::string>& files)>;

    explicit TStoreWatcher(TComponent* owner = nullptr);
    ~TStoreWatcher() override;

    // The files to watch (absolute names). Changes from now on are reported.
    void SetFiles(const std::vector<std::string>& files);
    const std::vector<std::string>& Files() const;
    // How long a burst of changes must be quiet before it is reported, in milliseconds
    // (100 by default); a burst that goes on is reported at least once a second.
    int32_t Latency() const;
    void SetLatency(int32_t milliseconds);
    const TStoresChangedEvent& OnChange() const;
    void SetOnChange(TStoresChangedEvent handler);
    // Compares the files with what was seen last and reports those another process
    // changed (what the watcher does when a burst settles).
    void Check();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace norvane
