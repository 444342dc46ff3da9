#include "Translate.h"

#include <atomic>

namespace norvane {

namespace {
std::atomic<TTranslateFunction> translate{nullptr};
}  // namespace

std::string Tr(const char* context, const char* source) {
    const TTranslateFunction f = translate.load(std::memory_order_acquire);
    return f ? f(context, source) : std::string(source);
}

std::string FillArgs(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
            static_cast<size_t>(pattern[i + 1] - '1') < args.size()) {
            out += args[static_cast<size_t>(pattern[i + 1] - '1')];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

void SetTranslateFunction(TTranslateFunction function) { translate.store(function, std::memory_order_release); }

}  // namespace norvane
