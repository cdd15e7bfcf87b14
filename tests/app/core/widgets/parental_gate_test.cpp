#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/parental_gate.h"
#include "overlay_fixture.h"
#include "platform/app/random.h"

#include <gtest/gtest.h>

using namespace zirvel;
using kit_test::capture;

namespace {
// Restores the process-wide generator after a test that scripts it.
struct ScriptedDraws {
    explicit ScriptedDraws(std::vector<double> reals)
    {
        platform::app::setUnseededRandom(
            std::make_shared<platform::app::ScriptedRandom>(std::move(reals)));
    }
    ~ScriptedDraws() { platform::app::setUnseededRandom(nullptr); }
};

ParentalGateDialog* openGate(kit_test::Window& window, std::optional<bool>* out)
{
    capture(showParentalGate(window.page), out);
    window.settle();
    return qobject_cast<ParentalGateDialog*>(window.find("parental-gate"));
}
}  // namespace

TEST(ParentalGate, FactorsStayWithinFourToNine)
{
    // The lowest and highest draws give 4 and 9.
    ScriptedDraws draws({0.0, 0.999, 0.5, 0.2});
    ParentalGateDialog dialog;
    EXPECT_EQ(dialog.a(), 4);
    EXPECT_EQ(dialog.b(), 9);
    dialog.newQuestion();
    EXPECT_EQ(dialog.a(), 7);
    EXPECT_EQ(dialog.b(), 5);
    for (int i = 0; i < 200; ++i) {
        dialog.newQuestion();
        EXPECT_TRUE(dialog.a() >= 4 && dialog.a() <= 9 && dialog.b() >= 4 && dialog.b() <= 9);
    }
}

TEST(ParentalGate, RightAnswerWithSpacesPasses)
{
    kit_test::Window window;
    std::optional<bool> passed;
    auto* gate = openGate(window, &passed);
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->field()->isFocused());
    gate->field()->setText(QStringLiteral(" %1 ").arg(gate->a() * gate->b()));
    window.tap("parental-gate-check");
    ASSERT_TRUE(passed);
    EXPECT_TRUE(*passed);
}

TEST(ParentalGate, ThreeMissesFailAndEachMissChangesTheQuestion)
{
    // Each question is drawn anew: 4×4, then 5×5, then 6×6.
    ScriptedDraws draws({0.0, 0.0, 0.2, 0.2, 0.4, 0.4});
    kit_test::Window window;
    std::optional<bool> passed;
    auto* gate = openGate(window, &passed);
    ASSERT_TRUE(gate);
    EXPECT_FALSE(gate->isWrong());

    window.tap("parental-gate-check");  // empty counts as a miss
    EXPECT_EQ(gate->misses(), 1);
    EXPECT_EQ(gate->a(), 5);
    EXPECT_TRUE(gate->message(false).contains(QStringLiteral("(2 ")));
    auto* message = qobject_cast<FitText*>(window.find("parental-gate-question"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QString::fromUtf8("5 × 5 = ?"));

    gate->field()->setText("16");  // the old product
    Q_EMIT gate->field()->submitted("16");
    EXPECT_EQ(gate->misses(), 2);
    EXPECT_TRUE(gate->field()->text().isEmpty());
    EXPECT_TRUE(gate->message(false).contains(QStringLiteral("(1 ")));
    EXPECT_FALSE(passed);

    gate->field()->setText("35");
    window.tap("parental-gate-check");
    ASSERT_TRUE(passed);
    EXPECT_FALSE(*passed);
}

TEST(ParentalGate, CloseAndBarrierGiveFalse)
{
    kit_test::Window window;
    std::optional<bool> closed;
    ASSERT_TRUE(openGate(window, &closed));
    window.tap("parental-gate-close");
    ASSERT_TRUE(closed);
    EXPECT_FALSE(*closed);
    window.settle();

    std::optional<bool> beside;
    ASSERT_TRUE(openGate(window, &beside));
    window.click(QPointF(3, 300));
    ASSERT_TRUE(beside);
    EXPECT_FALSE(*beside);
}
