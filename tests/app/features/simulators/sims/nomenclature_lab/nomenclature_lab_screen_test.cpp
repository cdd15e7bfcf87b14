#include "app/features/simulators/sims/nomenclature_lab/view/nomenclature_lab_simulator.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/nomenclature_lab/view/nomen_quiz_view.h"
#include "app/features/simulators/sims/nomenclature_lab/view/nomen_study_view.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/text/text_scale.h"
#include "support/ui/item_identity.h"

#include "../shipped_language.h"
#include "../sim_screen_host.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace zirvel;
using namespace zirvel::nomen;

namespace {

Simulator record(const QString& slug, const QString& subject = QStringLiteral("Хими"))
{
    Simulator s;
    s.title = QStringLiteral("Органик бус нэгдлийн нэршил");
    s.slug = slug;
    s.subjectLabel = subject;
    s.kind = QStringLiteral("nomenclature_lab");
    s.accentHex = QStringLiteral("#7A4EC8");
    return s;
}

int indexOfFormula(const QString& formula)
{
    for (int i = 0; i < nomenCompoundCount(); ++i)
        if (nomenCompound(i).formula == formula)
            return i;
    return -1;
}

struct LabHost : SimScreenOf<NomenclatureLabSimulator> {
    void openSlug(const QString& slug, QSizeF size = {1280, 720})
    {
        open(size, [slug] {
            return new NomenclatureLabSimulator(record(slug),
                                                std::make_unique<platform::app::SeededRandom>(17));
        });
    }
    NomenLab& lab() { return screen->lab(); }
    int rows() const
    {
        int n = 0;
        for (QGraphicsItem* item : scene.items())
            if (auto* w = dynamic_cast<QGraphicsWidget*>(item);
                w && w->objectName().startsWith(QLatin1String("nomen-row-")))
                ++n;
        return n;
    }
    QString optionText(int i) const { return textOf(QStringLiteral("nomen-option-%1").arg(i)); }
};

}  // namespace

TEST(NomenLabScreen, TheSlugOpensItsGroupWithItsFirstCompound)
{
    struct Case {
        const char* slug;
        const char* chip;
        const char* chipText;
        const char* formula;
        int rows;
    };
    const Case cases[] = {
        {"inorganic-names", "nomen-tab-all", "Бүгд 71", "Na₂O", 71},
        {"davs-ner", "nomen-tab-salt", "Давс 28", "NaCl", 28},
        {"Huchil-Ba-Suuri", "nomen-tab-acid", "Хүчил 11", "HF", 11},
    };
    for (const Case& c : cases) {
        LabHost host;
        host.openSlug(QString::fromUtf8(c.slug));
        SCOPED_TRACE(c.slug);
        EXPECT_EQ(host.textOf(QString::fromUtf8(c.chip)), QString::fromUtf8(c.chipText));
        EXPECT_EQ(host.textOf("nomen-card-formula"), QString::fromUtf8(c.formula));
        EXPECT_EQ(host.rows(), c.rows);
        EXPECT_FALSE(host.lab().quizMode());
    }
}

TEST(NomenLabScreen, ChipsListAndResetWorkFromTaps)
{
    LabHost host;
    host.openSlug("inorganic-names");
    const int permanganate = indexOfFormula(QStringLiteral("KMnO₄"));
    host.screen->lab().select(permanganate);
    EXPECT_EQ(host.textOf("nomen-card-formula"), QStringLiteral("KMnO₄"));
    host.tap("nomen-tab-salt");
    EXPECT_EQ(host.textOf("nomen-card-formula"), QStringLiteral("KMnO₄"));
    host.tap("nomen-tab-acid");
    EXPECT_EQ(host.textOf("nomen-card-formula"), QStringLiteral("HF"));

    // A tap on a row moves the card and keeps the list.
    auto* list = host.find<platform::ui::ScrollView>("nomen-list");
    const auto listMark = test_support::markItem(list);
    host.tap(QStringLiteral("nomen-row-%1").arg(indexOfFormula(QStringLiteral("H₂SO₄"))));
    EXPECT_EQ(host.textOf("nomen-card-formula"), QStringLiteral("H₂SO₄"));
    ASSERT_TRUE(test_support::isMarked(host.find<platform::ui::ScrollView>("nomen-list"), listMark));

    // The active mode chip does nothing; reset keeps the chip and shows the pool's first.
    host.tap("nomen-mode-study");
    EXPECT_FALSE(host.lab().quizMode());
    EXPECT_FALSE(host.lab().question());
    host.tap("nomen-reset");
    EXPECT_EQ(host.lab().tab(), QStringLiteral("хүчил"));
    EXPECT_EQ(host.textOf("nomen-card-formula"), QStringLiteral("HF"));
}

TEST(NomenLabScreen, TheCardShowsANoteOnlyWhenThereIsOneAndGrowsWithItsBox)
{
    LabHost host;
    host.openSlug("inorganic-names");
    EXPECT_FALSE(host.shown("nomen-card-note"));  // Na₂O has none
    host.screen->lab().select(indexOfFormula(QStringLiteral("CaO")));
    EXPECT_EQ(host.textOf("nomen-card-note"), QStringLiteral("💡 Шатаасан шохой"));
    EXPECT_EQ(host.textOf("nomen-card-name"), QStringLiteral("Кальцийн оксид"));
    EXPECT_EQ(firstTextIn(host.find("nomen-card-reading")), QStringLiteral("🗣"));

    EXPECT_DOUBLE_EQ(NomenCard::scaleFor({940, 560}), 1.5);
    EXPECT_DOUBLE_EQ(NomenCard::scaleFor({470, 900}), 1.0);
    EXPECT_DOUBLE_EQ(NomenCard::scaleFor({705, 600}), 1.5);
    EXPECT_DOUBLE_EQ(NomenCard::scaleFor({564, 600}), 1.2);
    // The card of the wide window is larger than 470 × 280 inside, so its texts grow.
    auto* card = host.find<NomenCard>("nomen-card");
    ASSERT_TRUE(card);
    EXPECT_GT(card->scale(), 1.0);
    EXPECT_DOUBLE_EQ(platform::ui::TextScale::at(host.find("nomen-card-formula")), card->scale());
}

// The card quotes the reading in the learner's language's own marks, not the Mongolian «».
TEST(NomenLabScreen, TheReadingIsQuotedAsTheLanguageQuotes)
{
    const int cao = indexOfFormula(QStringLiteral("CaO"));
    for (const auto& [code, open, close] : {std::tuple{"mn", "«", "»"}, {"en", "“", "”"},
                                            {"de", "„", "“"}, {"ru", "«", "»"}}) {
        ShippedLanguage language(code);
        LabHost host;
        host.openSlug("inorganic-names");
        host.screen->lab().select(cao);
        QStringList texts;
        std::function<void(const QGraphicsItem*)> collect = [&](const QGraphicsItem* item) {
            if (auto* t = dynamic_cast<const FitText*>(item))
                texts << t->text();
            for (const QGraphicsItem* child : item->childItems())
                collect(child);
        };
        collect(host.find("nomen-card-reading"));
        const QString reading =
            QString::fromUtf8(open) + tr(nomenCompound(cao).reading) + QString::fromUtf8(close);
        EXPECT_TRUE(texts.contains(reading)) << code << ": " << texts.join(" | ").toStdString();
    }
}

TEST(NomenLabScreen, QuizShowsKindScoreStreakAndTheAnswerColours)
{
    LabHost host;
    host.openSlug("huchil");
    host.tap("nomen-mode-quiz");
    ASSERT_TRUE(host.lab().question());
    EXPECT_EQ(host.textOf("nomen-kind-label"), QStringLiteral("Аль нь зөв НЭР вэ?"));
    // Nothing answered yet: the score stands alone, not out of a count of none.
    EXPECT_EQ(host.textOf("nomen-score"), QStringLiteral("Оноо: 0"));
    auto answerRight = [&] {
        host.tap(QStringLiteral("nomen-option-%1").arg(host.lab().question()->correct));
        host.run(NomenLab::kRightPauseMs);
    };
    answerRight();
    // The second question names the compound and asks for its formula, in the smaller size.
    const NomenQuestion q = *host.lab().question();
    EXPECT_EQ(q.kind, kPickTheFormula);
    auto* prompt = host.find<FitText>("nomen-prompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(), nomenCompound(q.compound).name);
    EXPECT_DOUBLE_EQ(prompt->style().size, 26);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(host.optionText(i), nomenCompound(q.options[size_t(i)]).formula);
    answerRight();
    EXPECT_FALSE(host.shown("nomen-streak"));
    answerRight();
    EXPECT_EQ(host.textOf("nomen-streak"), QStringLiteral("🔥 3"));
    EXPECT_EQ(host.textOf("nomen-score"), QStringLiteral("Оноо: 3 / нийт 3"));

    // A wrong pick: red on the pick, green on the right one, which pulses; the rest stay white.
    const int right = host.lab().question()->correct;
    const int wrong = (right + 1) % 4;
    host.tap(QStringLiteral("nomen-option-%1").arg(wrong));
    host.run(2 * kNomenFadeMs);  // the fade counts from the first frame after the tap
    EXPECT_FALSE(host.shown("nomen-streak"));
    EXPECT_EQ(host.textOf("nomen-score"), QStringLiteral("Оноо: 3 / нийт 4"));
    auto* picked = host.find<NomenOption>(QStringLiteral("nomen-option-%1").arg(wrong));
    auto* target = host.find<NomenOption>(QStringLiteral("nomen-option-%1").arg(right));
    ASSERT_TRUE(picked && target);
    EXPECT_DOUBLE_EQ(picked->fade(), 1.0);
    EXPECT_EQ(picked->look().fill, nomenOptionLook(true, true, false).fill);
    EXPECT_EQ(target->look().border, QColor::fromRgba(kNomenRight));
    EXPECT_EQ(target->pulseKey(), QStringLiteral("pulse-4-%1").arg(right));
    EXPECT_TRUE(target->pulsing());
    EXPECT_TRUE(picked->pulseKey().isEmpty());
    host.run(kNomenPulseMs);
    EXPECT_DOUBLE_EQ(target->scale(), 1.0);
}

TEST(NomenLabScreen, OptionLooksFollowTheColourTable)
{
    const QColor white(Qt::white);
    const QColor green = QColor::fromRgba(kNomenRight);
    const QColor red = QColor::fromRgba(kNomenWrong);
    struct Case {
        bool revealed, picked, right;
        QColor fill, border;
        double width;
    };
    const Case cases[] = {
        {false, true, true, white, QColor::fromRgba(kNomenInk), 1.6},
        {true, true, true, platform::ui::overWhite(green, 0.28), green, 3},
        {true, true, false, platform::ui::overWhite(red, 0.28), red, 3},
        {true, false, true, platform::ui::overWhite(green, 0.22), green, 3},
        {true, false, false, white, QColor::fromRgba(kNomenInk), 1.6},
    };
    for (const Case& c : cases) {
        const auto look = nomenOptionLook(c.revealed, c.picked, c.right);
        EXPECT_EQ(look.fill, c.fill) << c.revealed << c.picked << c.right;
        EXPECT_EQ(look.border.rgb(), c.border.rgb());
        EXPECT_DOUBLE_EQ(look.borderWidth, c.width);
    }
    EXPECT_DOUBLE_EQ(nomenPulseScale(0), 1.0);
    EXPECT_NEAR(nomenPulseScale(1.0 / 6), 1.05, 1e-12);
    EXPECT_NEAR(nomenPulseScale(0.5), 0.95, 1e-12);
}

TEST(NomenLabScreen, AnEmptySubjectReadsChemistry)
{
    LabHost host;
    host.open({1280, 720}, [] {
        return new NomenclatureLabSimulator(record("oksid", QString()),
                                            std::make_unique<platform::app::SeededRandom>(1));
    });
    bool chemistry = false;
    for (QGraphicsItem* item : host.scene.items())
        if (auto* t = dynamic_cast<FitText*>(item); t && t->text() == QStringLiteral("ХИМИ"))
            chemistry = true;
    EXPECT_TRUE(chemistry);
    EXPECT_EQ(host.textOf("nomen-tab-oxide"), QStringLiteral("Оксид 21"));
}
