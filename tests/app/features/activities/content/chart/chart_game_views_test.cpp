// The curve reading and the solubility exploration on screen.
#include "app/features/activities/content/chart/curve_read_game.h"
#include "app/features/activities/content/chart/solubility_chart.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"
#include "app/features/activities/content/chart/solubility_curve_game.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "platform/ui/input/slider.h"

#include "../answer_game_fixture.h"

#include <QPainterPathStroker>
#include <gtest/gtest.h>

#include <functional>

namespace zirvel {
namespace {

using namespace solubility;

// The name at the end of the chosen curve reads whole: inside the plot, and never crossed by its
// own curve, which for KNO₃ climbs steeply into the top corner where the name would stand.
TEST(SolubilityChartPainter, TheChosenCurvesNameStandsClearOfItsCurve)
{
    for (const QSizeF size : {QSizeF(420, 300), QSizeF(560, 420), QSizeF(600, 560)}) {
        for (int i = 0; i < int(substances().size()); ++i) {
            const Substance& substance = substances()[size_t(i)];
            SCOPED_TRACE(testing::Message() << substance.name.toStdString() << " at "
                                            << size.width() << "x" << size.height());
            platform::ui::RecordingDevice device(size.toSize());
            {
                QPainter painter(&device);
                SolubilityChartPainter(SolubilityChartPainter::Mode::reading, i, 70)
                    .paint(painter, size);
            }
            const platform::ui::PaintRecord* name = nullptr;
            const platform::ui::PaintRecord* line = nullptr;
            for (const platform::ui::PaintRecord& r : device.records()) {
                if (r.kind == platform::ui::PaintRecord::Kind::Text && r.text == tr(substance.name))
                    name = &r;
                if (r.kind != platform::ui::PaintRecord::Kind::Text && r.stroked()
                    && r.pen.widthF() == 4)
                    line = &r;
            }
            ASSERT_TRUE(name);
            ASSERT_TRUE(line);
            const QRectF text(name->position.x(), name->position.y() - name->ascent,
                              name->textWidth, name->ascent + name->descent);
            const ChartFrame f = chartFrame(size);
            EXPECT_GE(text.left(), f.left);
            EXPECT_LE(text.right(), f.right + 0.5);
            EXPECT_GE(text.top(), 0);
            QPainterPath path;
            path.addPolygon(line->points.isEmpty() ? line->path.toFillPolygon() : line->points);
            QPainterPathStroker stroker;
            stroker.setWidth(4);
            EXPECT_FALSE(stroker.createStroke(path).intersects(text.adjusted(1, 1, -1, -1)))
                << "the curve runs through «" << name->text.toStdString() << "» at "
                << text.left() << "," << text.top();
        }
    }
}

class CurveReadGameTest : public test::AnswerGameTest {
protected:
    CurveReadGame* openGame(bool inExam = false, QSizeF size = {1280, 720})
    {
        game = open<CurveReadGame>(
            [](ActivityGameInputs in) {
                return new CurveReadGame(QStringLiteral("Уусах чанарын муруй"),
                                         QStringLiteral("Баяр хүргэе! ✨"), std::move(in), nullptr);
            },
            size, inExam);
        return game;
    }
    void option(int i) { tap(QStringLiteral("curve-option-%1").arg(i)); }
    void done() { tap(QStringLiteral("curve-done")); }
    void answerRight()
    {
        option(game->reading().current().correct);
        done();
    }

    CurveReadGame* game = nullptr;
};

TEST_F(CurveReadGameTest, ARightAnswerLocksForThePauseThenMovesOn)
{
    openGame();
    done();  // nothing chosen
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    option(0);  // a pick hides the red banner at once
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    option(1);
    done();
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    EXPECT_EQ(game->banner()->shownText(), QString::fromUtf8("Зөв! Муруй уншиж чадлаа 📈"));
    option(3);  // locked
    done();
    EXPECT_EQ(game->reading().selected(), 1);
    settle(3000);
    EXPECT_EQ(game->reading().problem(), 1);
    EXPECT_FALSE(game->reading().selected());
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

// A chosen option tells nothing of its answer until the check: blue while chosen, red once a
// check finds it wrong (until another is chosen), green only after a right check.
TEST_F(CurveReadGameTest, TheChosenOptionIsColouredOnlyByTheCheck)
{
    openGame();
    const int right = game->reading().current().correct;
    const int wrong = (right + 1) % 4;
    auto look = [&](int i) {
        auto* pill = dynamic_cast<ChoicePill*>(item(QStringLiteral("curve-option-%1").arg(i)));
        EXPECT_TRUE(pill);
        return pill ? pill->look() : ChoicePill::Look{};
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        int option;
        quint32 border;
        bool markedWrong;
    };
    const Step steps[] = {
        {"chosen, unchecked", [&] { option(wrong); }, wrong, AppColors::blue, false},
        {"checked wrong", [&] { done(); }, wrong, 0xFFD94B3D, true},
        {"the pill goes, the mark stays", [&] { settle(2400); }, wrong, 0xFFD94B3D, true},
        {"the right one chosen", [&] { option(right); }, right, AppColors::blue, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(look(s.option).border, QColor::fromRgba(s.border));
        EXPECT_NE(look(s.option).fill, QColor::fromRgba(AppColors::green));
        EXPECT_EQ(game->markedWrong().has_value(), s.markedWrong);
    }
    done();
    EXPECT_EQ(look(right).fill, QColor::fromRgba(AppColors::green));
}

TEST_F(CurveReadGameTest, TheLastProblemShowsTheSuccessLabelAndFinishes)
{
    openGame();
    for (int p = 0; p < kProblems - 1; ++p) {
        answerRight();
        settle(3100);
    }
    ASSERT_TRUE(game->reading().isLast());
    answerRight();
    EXPECT_EQ(game->banner()->shownText(), QStringLiteral("Баяр хүргэе! ✨"));
    EXPECT_EQ(doneCalls, 0);
    settle(3100);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(game->reading().problem(), kProblems - 1);
}

TEST_F(CurveReadGameTest, InAnExamDoneRecordsAndMovesOnOrReports)
{
    openGame(true);
    answerRight();
    EXPECT_EQ(game->banner()->shownText(), QString());  // never a verdict in an exam
    option(0);  // problem 2, wrong
    done();
    EXPECT_EQ(game->reading().problem(), 2);
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_TRUE(reports.empty());
    done();  // nothing chosen: reports at once
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 6}}));
    const auto& dots = game->dots()->dots();
    EXPECT_EQ(dots[0].fill, QColor::fromRgba(0xFFFFD166));
}

class SolubilityCurveGameTest : public test::AnswerGameTest {
protected:
    SolubilityCurveGame* openGame(bool inExam = false)
    {
        game = open<SolubilityCurveGame>(
            [](ActivityGameInputs in) {
                return new SolubilityCurveGame(QStringLiteral("Уусах чанар"),
                                               QStringLiteral("Баяр хүргэе! ✨"), std::move(in),
                                               nullptr);
            },
            {1280, 720}, inExam);
        return game;
    }
    QPointF sliderAt(double celsius) const
    {
        platform::ui::Slider* s = game->slider();
        const QRectF track = s->trackRect();
        return s->mapToScene(
            QPointF(track.left() + track.width() * celsius / 100, track.center().y()));
    }

    SolubilityCurveGame* game = nullptr;
};

TEST_F(SolubilityCurveGameTest, AtTheStartDoneShowsTheNoteAndAnExamGetsTwoOfFive)
{
    openGame();
    tap(QStringLiteral("solubility-done"));
    EXPECT_EQ(game->feedback(), FeedbackState::info);
    settle(2300);
    EXPECT_EQ(game->feedback(), FeedbackState::none);

    openGame(true);
    tap(QStringLiteral("solubility-done"));
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{2, 5}}));
}

TEST_F(SolubilityCurveGameTest, OneDragFromTwentyToThirtyCountsTwoTemperatures)
{
    openGame();
    press(sliderAt(20));
    moveTo(sliderAt(20), sliderAt(30), 10);
    release(sliderAt(30));
    settle(100);
    EXPECT_EQ(game->exploration().temperaturesTried(), (std::set<int>{20, 25, 30}));
    // The note asks for what the rule needs: two substances are enough, as the next tap shows.
    EXPECT_EQ(game->hint(), QStringLiteral("Дор хаяж 2 бодис, 3 өөр температур туршаад ✓ товчийг дараарай."));
    tap(QStringLiteral("solubility-substance-2"));
    EXPECT_EQ(game->hint(), QStringLiteral("Судалгаа хийгдлээ — ✓ товчийг дараарай!"));
    tap(QStringLiteral("solubility-done"));
    EXPECT_EQ(game->feedback(), FeedbackState::correct);
    settle(3100);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(SolubilityCurveGameTest, TheCardReadsTheCurve)
{
    openGame();
    EXPECT_EQ(game->cardLines()[1], QString::fromUtf8("KNO₃: 32 г уусна"));
    game->pickSubstance(4);
    EXPECT_EQ(game->cardLines()[1], QString::fromUtf8("KClO₃: 7.4 г уусна"));
    game->pickSubstance(1);
    game->setTemperature(45);
    EXPECT_EQ(game->cardLines()[0], QString::fromUtf8("45°C-т 100г усанд"));
    EXPECT_EQ(game->cardLines()[1], QString::fromUtf8("NaNO₃: 110 г уусна"));
}

}  // namespace
}  // namespace zirvel
