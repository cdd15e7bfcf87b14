#pragma once
// Which pointer holds the pour button. The first finger down starts one pour and only that
// finger's lift (or cancel) stops it; others are ignored. When the button goes away while held,
// the pour must be stopped too.
#include <optional>

namespace zirvel {

class PourHold {
public:
    // True when this press starts a pour.
    bool press(int pointer, bool enabled);
    // True when this lift or cancel stops the pour.
    bool release(int pointer);
    // True when the button was held: the caller stops the pour right after the removal.
    bool removed();
    bool held() const { return m_pointer.has_value(); }

private:
    std::optional<int> m_pointer;
};

}  // namespace zirvel
