/*
 * Looks texts up through one shared atomic function pointer and fills numbered placeholders.
 * TrDeclared takes a component's form class as context and goes through Tr, which loads the
 * pointer anew at each call. FillArgs is independent of that state.
 */
#include "Translate.h"

#include <atomic>

#include "Classes.h"

namespace norvane {

namespace {
std::atomic<TTranslateFunction> translate{nullptr};
}  // namespace

std::string Tr(const char* context, const char* source) {
    // One load serves both the test and the call, so a concurrent reset to null cannot come
    // between them.
    const TTranslateFunction f = translate.load(std::memory_order_acquire);
    return f ? f(context, source) : std::string(source);
}

std::string FillArgs(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // With one argument, "%2" fails the size test (1 < 1) and stays, while "%12" gives the
        // argument followed by 2.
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

std::string DeclarationContext(const TComponent* component) {
    if (!component) return {};
    const TComponent* form = component->Owner() ? component->Owner() : component;
    return form->FormClassName();
}

std::string TrDeclared(const TComponent* component, const std::string& text) {
    if (text.empty() || !translate.load(std::memory_order_acquire)) return text;
    return Tr(DeclarationContext(component).c_str(), text.c_str());
}

void SetTranslateFunction(TTranslateFunction function) { translate.store(function, std::memory_order_release); }

TTranslateFunction TranslateFunction() { return translate.load(std::memory_order_acquire); }

}  // namespace norvane
