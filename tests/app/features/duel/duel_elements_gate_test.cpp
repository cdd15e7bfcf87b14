// The element table under the board duels' areas: a failed or empty load offers a retry that
// reads again, and the area is built once the elements are there.
#include "app/features/duel/areas/duel_elements_gate.h"

#include "tests/support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>

namespace zirvel {
namespace {

using Future = platform::state::SharedFuture<QuizElements>;

class Probe : public DuelLiveView {
public:
    explicit Probe(int elements) : elements(elements) { setObjectName(QStringLiteral("probe")); }
    void setState(const DuelState& s) override { lastId = s.duelId.value_or(QString()); }
    int elements;
    QString lastId;
};

QGraphicsWidget* named(QGraphicsItem* root, const QString& name)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* w = child->isWidget() ? static_cast<QGraphicsWidget*>(child) : nullptr;
            w && w->objectName() == name)
            return w;
        if (QGraphicsWidget* found = named(child, name))
            return found;
    }
    return nullptr;
}

class DuelElementsGateTest : public test_support::ui::PointerSceneTest {
protected:
    DuelElementsGate* make()
    {
        DuelState s;
        s.duelId = QStringLiteral("d1");
        auto* gate = new DuelElementsGate(
            s,
            [this] {
                loads.emplace_back();
                return loads.back();
            },
            [](const QuizElements& e, const DuelState&) { return new Probe(int(e.size())); });
        scene.addItem(gate);
        gate->resize(400, 300);
        return gate;
    }
    static QuizElements two()
    {
        QuizElement h;
        h.number = 1;
        QuizElement he;
        he.number = 2;
        return {h, he};
    }
    std::vector<Future> loads;
};

TEST_F(DuelElementsGateTest, AFailedOrEmptyLoadOffersARetryThatReadsAgain)
{
    struct Case {
        const char* what;
        std::function<void(Future&)> end;
    };
    for (const Case& c : {Case{"failed", [](Future& f) {
                                   f.fail(std::make_exception_ptr(std::runtime_error("no file")));
                               }},
                          Case{"empty", [](Future& f) { f.complete(QuizElements{}); }}}) {
        loads.clear();
        DuelElementsGate* gate = make();
        EXPECT_EQ(gate->phase(), DuelElementsGate::Phase::loading) << c.what;
        c.end(loads.back());
        EXPECT_EQ(gate->phase(), DuelElementsGate::Phase::failed) << c.what;
        ASSERT_TRUE(named(gate, QStringLiteral("duel-elements-error"))) << c.what;
        QGraphicsWidget* retry = named(gate, QStringLiteral("duel-elements-retry"));
        ASSERT_TRUE(retry) << c.what;
        QCoreApplication::processEvents();
        click(retry->sceneBoundingRect().center());
        QCoreApplication::processEvents();
        ASSERT_EQ(loads.size(), 2u) << c.what;
        EXPECT_EQ(gate->phase(), DuelElementsGate::Phase::loading) << c.what;
        loads.back().complete(two());
        EXPECT_EQ(gate->phase(), DuelElementsGate::Phase::ready) << c.what;
        auto* probe = static_cast<Probe*>(named(gate, QStringLiteral("probe")));
        ASSERT_TRUE(probe) << c.what;
        EXPECT_EQ(probe->elements, 2);
        DuelState next;
        next.duelId = QStringLiteral("d2");
        gate->setState(next);
        EXPECT_EQ(probe->lastId, QStringLiteral("d2"));
        delete gate;
    }
}

TEST_F(DuelElementsGateTest, ALoadEndingAfterTheAreaWentAwayIsIgnored)
{
    DuelElementsGate* gate = make();
    delete gate;
    loads.back().complete(two());  // under ASan: no use of the deleted gate
    SUCCEED();
}

}  // namespace
}  // namespace zirvel
