#include "app/features/duel/duel_play_area.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/duel/areas/bubbles_area.h"
#include "app/features/duel/areas/cards_area.h"
#include "app/features/duel/areas/hotcold_area.h"
#include "app/features/duel/areas/measure_area.h"
#include "app/features/duel/areas/numbers_area.h"
#include "app/features/duel/areas/periodic_area.h"
#include "app/features/duel/areas/xo_area.h"
#include "app/features/duel/areas/eesh_duel_area.h"
#include "app/features/duel/areas/guess_who_area.h"
#include "app/features/duel/areas/pairs_area.h"
#include "app/features/duel/areas/puzzle_area.h"
#include "app/features/duel/areas/rps_area.h"
#include "app/features/duel/areas/sort_area.h"
#include "app/features/duel/areas/tug_area.h"
#include "app/features/duel/duel_frame_views.h"
#include "app/state/duel/duel_controller.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QHash>

namespace zirvel {

namespace {

QGraphicsWidget* mcqArea(const DuelState& state, const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    return makeDuelMcqView(state, [weak](int choice) {
        platform::ui::launch([weak, choice]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return c->answer(choice);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    });
}

QHash<int, DuelPlayAreaFactory>& registry()
{
    static QHash<int, DuelPlayAreaFactory> areas = [] {
        QHash<int, DuelPlayAreaFactory> built;
        for (DuelMode m : {DuelMode::elementName, DuelMode::quizBlitz, DuelMode::compare,
                           DuelMode::riddle})
            built.insert(int(m), mcqArea);
        built.insert(int(DuelMode::measure),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeMeasureArea(s, c);
                     });
        built.insert(int(DuelMode::numbers),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeNumbersArea(s, c);
                     });
        built.insert(int(DuelMode::periodic),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makePeriodicArea(s, c);
                     });
        built.insert(int(DuelMode::hotcold),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeHotColdArea(s, c);
                     });
        built.insert(int(DuelMode::xo),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeXoArea(s, c);
                     });
        built.insert(int(DuelMode::bubbles),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeBubblesArea(s, c);
                     });
        built.insert(int(DuelMode::cards),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeCardsArea(s, c);
                     });
        built.insert(int(DuelMode::rps),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeRpsArea(s, c);
                     });
        built.insert(int(DuelMode::tug),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeTugArea(s, c);
                     });
        built.insert(int(DuelMode::puzzle),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makePuzzleArea(s, c);
                     });
        built.insert(int(DuelMode::memory),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makePairsArea(s, c);
                     });
        built.insert(int(DuelMode::sort),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeSortArea(s, c);
                     });
        built.insert(int(DuelMode::eesh),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeEeshDuelArea(s, c);
                     });
        built.insert(int(DuelMode::guessWho),
                     [](const DuelState& s, const std::shared_ptr<DuelController>& c) {
                         return makeGuessWhoArea(s, c);
                     });
        return built;
    }();
    return areas;
}

QGraphicsWidget* notBuilt(DuelMode mode)
{
    auto* column = new platform::ui::Column;
    column->setSpacing(6);
    column->setCrossAlign(platform::ui::CrossAlign::Center);
    column->add(kitText(mode.title(), AppText::display(22, {.weight = 900})));
    column->add(kitText(QStringLiteral("not built yet"),
                        AppText::body(14, {.color = AppColors::muted})));
    auto* box = new platform::ui::Align(Qt::AlignCenter, column);
    box->setObjectName(QStringLiteral("duel-area-not-built-") + mode.wire());
    return box;
}

}  // namespace

void registerDuelPlayArea(DuelMode mode, DuelPlayAreaFactory factory)
{
    registry().insert(int(mode), std::move(factory));
}

bool duelPlayAreaRegistered(DuelMode mode)
{
    return registry().contains(int(mode));
}

QList<DuelMode> duelModesWithoutPlayArea()
{
    QList<DuelMode> out;
    for (DuelMode m : DuelMode::all())
        if (!duelPlayAreaRegistered(m))
            out.append(m);
    return out;
}

QGraphicsWidget* makeDuelPlayArea(const DuelState& state,
                                  const std::shared_ptr<DuelController>& controller)
{
    if (!state.mode)
        return mcqArea(state, controller);
    const auto it = registry().constFind(int(*state.mode));
    if (it == registry().constEnd())
        return notBuilt(*state.mode);
    return (*it)(state, controller);
}

}  // namespace zirvel
