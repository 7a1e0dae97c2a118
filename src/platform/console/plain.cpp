// Plain backend: no terminal. Placeholder: shows nothing, keys are the bytes of standard input.
#include <cstdio>

#include "platform/console/console.h"

namespace console {
namespace {
class Plain : public Console {
public:
    int TerminalRows() const override { return 25; }
    bool HasColour() const override { return true; }
    void Show(const screen::Screen&) override {}
    Event Next(int) override {
        int ch = std::getchar();
        if (ch == EOF) return Event{Event::kEnd};
        return Event{Event::kKey, std::string(1, static_cast<char>(ch))};
    }
    void Bell() override {}
    void Suspend() override {}
    void Resume() override {}
    void Shutdown(const std::vector<std::string>&) override {}
};
}  // namespace
std::unique_ptr<Console> MakePlain() { return std::make_unique<Plain>(); }
}  // namespace console
