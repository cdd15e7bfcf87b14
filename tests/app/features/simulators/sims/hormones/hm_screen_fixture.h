#pragma once
// The hormones screen in a shown view of its size, opened by a catalogue slug, with the taps and
// runs its tests use.
#include "../sim_screen_host.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/hormones/view/hm_screen.h"

namespace zirvel::hormones::test {

inline QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct HmScreen : SimScreenOf<BioHormonesSimulator> {
    HmController& c() { return screen->controller(); }
    void openAt(QSizeF size, const char* slug = "") { openSlug(slug, size); }
    // The thyroid loop, with its task shown or with the tasks closed.
    void openLoop(QSizeF size, bool tasks = true)
    {
        openAt(size, tasks ? "bio-daavar-ergeh" : "");
        if (!tasks)
            tap(QStringLiteral("hm-mode-%1").arg(int(HmMode::loop)));
    }
    // Runs the loop to its end (100 steps in 5 s), in frames of 100 ms.
    void runLoop()
    {
        tap(QStringLiteral("hm-loop-run"));
        for (int i = 0; i < 80 && c().loopRunning(); ++i)
            time.advanceMs(100);
        QCoreApplication::processEvents();
    }
    bool enabled(const char* key) const
    {
        auto* button = dynamic_cast<BioButton*>(find(s(key)));
        return button && button->isEnabled();
    }
    bool visible(const char* key) const { return find(s(key)) != nullptr; }
    // The source text of a fitted text of that key.
    QString value(const char* key) const
    {
        auto* text = find<FitText>(s(key));
        return text ? text->text() : QStringLiteral("<none>");
    }
};

}  // namespace zirvel::hormones::test
