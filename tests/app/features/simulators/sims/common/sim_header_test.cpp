#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

Simulator record(std::optional<QString> subject)
{
    boost::json::object map{{"_id", "sim-x"}, {"title", "Атом угсрах"}, {"accent", "#8E5CD4"}};
    if (subject)
        map["subject"] = subject->toStdString();
    return Simulator::fromJson(map, QStringLiteral("chem"));
}

class SimWidgets : public test_support::ui::PointerSceneTest {
protected:
    template <class W>
    W* show(W* widget, QSizeF size = {400, 80})
    {
        scene.addItem(widget);
        widget->resize(size);
        QCoreApplication::processEvents();
        return widget;
    }
    QPointF centreOf(QGraphicsItem* item)
    {
        return item->mapToScene(item->boundingRect().center());
    }
    test_support::TestEnv env;
};

}  // namespace

TEST(SimHeaderSubject, TheCaptionIsTheSimulatorsSubject)
{
    using S = SimHeaderOptions::Subject;
    const struct {
        const char* name;
        std::optional<QString> subject;
        S mode;
        std::optional<QString> shown;
    } rows[] = {
        // One rule whatever the record writes in its subject field: the simulator's subject.
        {"given", QStringLiteral("ФИЗИК"), S::chemistryWhenEmpty, QStringLiteral("ХИМИ")},
        {"empty", QString(), S::chemistryWhenEmpty, QStringLiteral("ХИМИ")},
        {"absent", std::nullopt, S::chemistryWhenEmpty, QStringLiteral("ХИМИ")},
        {"empty, record", QString(), S::record, QStringLiteral("ХИМИ")},
        {"absent, record", std::nullopt, S::record, QStringLiteral("ХИМИ")},
        {"hidden", QStringLiteral("ФИЗИК"), S::none, std::nullopt},
    };
    for (const auto& row : rows) {
        test_support::TestEnv env;
        EXPECT_EQ(SimHeader::subjectText(record(row.subject), {.subject = row.mode}), row.shown)
            << row.name;
    }
    // A biology simulator, with or without a subject field, reads «БИОЛОГИ».
    for (const std::optional<QString> field : {std::optional<QString>{}, std::optional<QString>{QString()}}) {
        boost::json::object map{{"_id", "bio-sim"}, {"title", "Эс"}};
        if (field)
            map["subject"] = "";
        const Simulator bio = Simulator::fromJson(map, QStringLiteral("bio"));
        for (const S mode : {S::record, S::chemistryWhenEmpty})
            EXPECT_EQ(SimHeader::subjectText(bio, {.subject = mode}), QStringLiteral("БИОЛОГИ"));
    }
}

TEST_F(SimWidgets, TheHeaderResetsAndItsVariantsDropTheirParts)
{
    int resets = 0;
    auto* header = show(new SimHeader(record(QString()), [&] { ++resets; },
                                      {.subject = SimHeaderOptions::Subject::chemistryWhenEmpty}));
    auto* subject = dynamic_cast<FitText*>(platform::ui::findByKey(header, "sim-header-subject"));
    ASSERT_TRUE(subject);
    EXPECT_EQ(subject->text(), QStringLiteral("ХИМИ"));
    ASSERT_TRUE(header->resetButton());
    click(centreOf(header->resetButton()));
    EXPECT_EQ(resets, 1);
    // The title takes the room left; the reset button stays at the right end.
    EXPECT_NEAR(header->resetButton()->geometry().right(), 400, 1);

    auto* bare = show(new SimHeader(record(QStringLiteral("ФИЗИК")), {},
                                    {.subject = SimHeaderOptions::Subject::none,
                                     .reset = false,
                                     .endSpace = 64}));
    EXPECT_FALSE(bare->resetButton());
    EXPECT_FALSE(platform::ui::findByKey(bare, "sim-header-subject"));
    EXPECT_TRUE(platform::ui::findByKey(bare, "sim-header-title"));
}

TEST_F(SimWidgets, CounterButtonsAreDisabledAtTheLimitsInEveryLook)
{
    for (const SimCounterLook look :
         {SimCounterLook::square, SimCounterLook::round, SimCounterLook::sticker}) {
        std::vector<int> steps;
        const auto at = [&](int value) {
            return simCounterButtons({.key = QStringLiteral("n"), .look = look, .value = value,
                                      .min = 0, .max = 3,
                                      .onStep = [&](int d) { steps.push_back(d); }});
        };
        const SimCounterButtons low = at(0), mid = at(1), high = at(3);
        EXPECT_FALSE(low.minus->isEnabled());
        EXPECT_TRUE(low.plus->isEnabled());
        EXPECT_TRUE(mid.minus->isEnabled());
        EXPECT_FALSE(high.plus->isEnabled());
        EXPECT_EQ(high.plus->objectName(), QStringLiteral("n-plus"));
        // A tap on a disabled button changes nothing; on an enabled one it steps by one.
        auto* row = new platform::ui::Row;
        row->add(low.minus);
        row->add(low.plus);
        show(row, {200, 60});
        click(centreOf(low.minus));
        click(centreOf(low.plus));
        EXPECT_EQ(steps, std::vector<int>{1}) << int(look);
        delete row;
        for (QGraphicsWidget* w : {mid.minus, mid.plus, high.minus, high.plus})
            delete w;
    }
}

TEST_F(SimWidgets, TheSegmentedFillSlidesToTheTappedOption)
{
    std::vector<int> chosen;
    auto* control = show(new SimSegmented({QStringLiteral("A"), QStringLiteral("B"),
                                           QStringLiteral("C")},
                                          0, QColor(0xF0, 0x66, 0x2B),
                                          [&](int i) { chosen.push_back(i); }),
                         {300, 40});
    click(centreOf(control->option(2)));
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(control->selected(), 2);
    time.advanceMs(70);
    EXPECT_GT(control->fillPosition(), 0.0);
    EXPECT_LT(control->fillPosition(), 2.0);
    time.advanceMs(100);
    EXPECT_DOUBLE_EQ(control->fillPosition(), 2.0);
    // Tapping the chosen option again calls nothing.
    click(centreOf(control->option(2)));
    EXPECT_EQ(chosen.size(), 1u);
}
