#pragma once
// A running duel of one of the newer modes against the npm Socket.IO peer, on the fake clock.
#include "app/state/duel/duel_fixture.h"
#include "app/state/duel_ext/bubbles_ext.h"
#include "app/state/duel_ext/cards_ext.h"
#include "app/state/duel_ext/hotcold_ext.h"
#include "app/state/duel_ext/measure_ext.h"
#include "app/state/duel_ext/numbers_ext.h"
#include "app/state/duel_ext/xo_ext.h"

namespace zirvel::test {

class DuelExtTest : public DuelTest {
protected:
    void SetUp() override
    {
        DuelTest::SetUp();
        if (IsSkipped())
            return;
        connectNow();
    }
    static std::string wire(DuelMode mode) { return mode.wire().toStdString(); }
    // A duel of `mode` that started a second ago, its start message carrying `extra`.
    void start(DuelMode mode, std::string_view extra = "{}")
    {
        answerWith("duel:queue_join", R"([{"ok":true}])");
        runTask(duel()->joinQueue(mode, QStringLiteral("chem"), false));
        say("duel:start", startMessage(wire(mode), "d1", -1'000, 60'000, extra));
        ASSERT_EQ(state().phase, DuelPhase::playing);
    }
    void resume(DuelMode mode, std::string_view extra)
    {
        say("duel:resume", startMessage(wire(mode), "d1", -1'000, 60'000, extra));
    }
    // The server sends a mode event of the running duel.
    void event(std::string_view name, std::string_view payload)
    {
        json::object data = obj(payload);
        if (!data.contains("duelId"))
            data["duelId"] = "d1";
        say(name, data);
    }
    template <typename E> const E& ext()
    {
        const E* e = extAs<E>(state());
        if (!e)
            throw std::runtime_error("the duel has no state of this mode");
        return *e;
    }
    static json::value payload(std::string_view text)
    {
        return json::parse(json::string_view(text.data(), text.size()));
    }
};

}  // namespace zirvel::test
