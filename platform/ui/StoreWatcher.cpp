#include "norvane/platform/ui/StoreWatcher.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <map>

#include "norvane/platform/core/StoreFile.h"
#include "norvane/platform/ui/Forms.h"
#include "norvane/platform/ui/QtBridge.h"

namespace norvane {

struct TStoreWatcher::Impl {
    QFileSystemWatcher watcher;
    QTimer settle;
    QElapsedTimer pendingSince;
    std::vector<std::string> files;
    std::map<std::string, FileIdentity> seen;
    int32_t latency = 100;
    TStoresChangedEvent onChange;

    // The system forgets a watched file when it is replaced or removed: it is watched
    // again whenever it is there. Its folder is watched, or, while that does not exist yet
    // (a hive before its first write), the nearest folder above it that does.
    void WatchWhatExists() {
        const QStringList watched = watcher.files() + watcher.directories();
        QStringList add;
        auto want = [&](const std::filesystem::path& path) {
            QString p = QString::fromStdString(path.string());
            if (!watched.contains(p) && !add.contains(p)) add << p;
        };
        std::error_code ec;
        for (const std::string& file : files) {
            if (std::filesystem::exists(file, ec)) want(file);
            std::filesystem::path folder = std::filesystem::path(file).parent_path();
            while (!folder.empty() && !std::filesystem::is_directory(folder, ec) && folder != folder.parent_path())
                folder = folder.parent_path();
            if (!folder.empty()) want(folder);
        }
        if (!add.isEmpty()) watcher.addPaths(add);
    }
};

TStoreWatcher::TStoreWatcher(TComponent* owner) : TComponent(owner), impl_(std::make_unique<Impl>()) {
    EnsureApplication();
    impl_->settle.setSingleShot(true);
    auto changed = [this] {
        // Each sign of change starts the quiet period again, up to a second after the first.
        if (!impl_->settle.isActive()) impl_->pendingSince.start();
        if (impl_->pendingSince.elapsed() < 1000) impl_->settle.start(impl_->latency);
    };
    QObject::connect(&impl_->watcher, &QFileSystemWatcher::fileChanged, &impl_->settle, changed);
    QObject::connect(&impl_->watcher, &QFileSystemWatcher::directoryChanged, &impl_->settle, changed);
    QObject::connect(&impl_->settle, &QTimer::timeout, &impl_->settle, [this] {
        SignalScope scope;
        Check();
    });
}

TStoreWatcher::~TStoreWatcher() = default;

void TStoreWatcher::SetFiles(const std::vector<std::string>& files) {
    // The same files again (a program reading its tree once more) keep their watches: only
    // what is seen of them starts afresh.
    const bool same = files == impl_->files;
    if (!same) {
        const QStringList watched = impl_->watcher.files() + impl_->watcher.directories();
        if (!watched.isEmpty()) impl_->watcher.removePaths(watched);
        impl_->files = files;
    }
    impl_->seen.clear();
    for (const std::string& file : files) impl_->seen[file] = CurrentFileIdentity(file);
    // The same files keep what is watched as the last check left it: a file or folder that
    // came or went since was a change in a watched folder, and that check watched it.
    if (!same) impl_->WatchWhatExists();
}

const std::vector<std::string>& TStoreWatcher::Files() const { return impl_->files; }
int32_t TStoreWatcher::Latency() const { return impl_->latency; }
void TStoreWatcher::SetLatency(int32_t milliseconds) { impl_->latency = std::max(0, milliseconds); }
const TStoreWatcher::TStoresChangedEvent& TStoreWatcher::OnChange() const { return impl_->onChange; }
void TStoreWatcher::SetOnChange(TStoresChangedEvent handler) { impl_->onChange = std::move(handler); }

void TStoreWatcher::Check() {
    impl_->settle.stop();
    std::vector<std::string> changed;
    for (const std::string& file : impl_->files) {
        FileIdentity now = CurrentFileIdentity(file);
        FileIdentity& last = impl_->seen[file];
        if (now == last) continue;
        last = now;
        if (!LastWrittenHere(file, now)) changed.push_back(file);
    }
    impl_->WatchWhatExists();
    if (!changed.empty() && impl_->onChange) impl_->onChange(this, changed);
}

}  // namespace norvane
