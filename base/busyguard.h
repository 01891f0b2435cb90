#pragma once

#include <functional>
#include <utility>

namespace orvanel {

// Shows the busy cursor for as long as the guard lives and restores it on every way out, through
// show (true: busy, false: normal); a guard without one shows nothing.
class BusyGuard {
public:
    using Show = std::function<void(bool busy)>;
    explicit BusyGuard(Show show) : show_(std::move(show)) { Set(true); }
    ~BusyGuard() { Restore(); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    void Restore() {
        if (active_)
            Set(false);
        active_ = false;
    }

private:
    void Set(bool busy) {
        if (show_)
            show_(busy);
    }

    Show show_;
    bool active_ = true;
};

} // namespace orvanel
