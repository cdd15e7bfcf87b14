// The card battle's area: what the hint says, when a card may be picked, and what the banner,
// arena and timer show through a round, read from the recorded drawing.
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/duel/areas/cards_area.h"
#include "app/features/duel/areas/duel_number_texts.h"
#include "app/state/duel_ext/cards_ext.h"

#include "platform/ui/paint/recording_device.h"
#include "support/run_task.h"
#include "tests/support/ui/pointer_scene_fixture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace zirvel {
namespace {

using namespace std::chrono_literals;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

DuelCard card(int number, const char* symbol)
{
    DuelCard c;
    c.number = number;
    c.symbol = QString::fromLatin1(symbol);
    c.stats = {number * 2.0, 1.5, 100.0, 200.0};
    return c;
}

CardsExt dealt()
{
    CardsExt e;
    e.hand = {card(3, "Li"), card(11, "Na"), card(26, "Fe"), card(29, "Cu"), card(80, "Hg")};
    return e;
}

DuelState cardsState(const CardsExt& e)
{
    DuelState s;
    s.duelId = QStringLiteral("d1");
    s.mode = DuelMode::cards;
    s.phase = DuelPhase::playing;
    s.remaining = 60s;
    s.ext = std::make_shared<CardsExt>(e);
    return s;
}

TEST(CardsRules, TheHintFollowsThePickThroughTheRound)
{
    CardsExt e = dealt();
    EXPECT_EQ(cardsHint(e), QStringLiteral("Хүчтэй картаа тохирох раундад хадгал"));
    EXPECT_FALSE(cardsCanPick(e));  // before the first round
    e.round = 0;
    e.stat = QStringLiteral("mass");
    EXPECT_TRUE(cardsCanPick(e));
    EXPECT_EQ(cardsHint(e), QStringLiteral("Нэг картаа сонго"));
    e.selected = 11;
    EXPECT_EQ(cardsHint(e), QStringLiteral("Дахин дар — гаргана"));
    e.awaiting = true;
    EXPECT_FALSE(cardsCanPick(e));
    EXPECT_EQ(cardsHint(e), QStringLiteral("Гаргаж байна…"));
    e.awaiting = false;
    e.myPick = 11;
    EXPECT_FALSE(cardsCanPick(e));
    EXPECT_EQ(cardsHint(e), QStringLiteral("Картаа гаргалаа"));
    e.reveal = CardsReveal{0, QStringLiteral("mass"), card(11, "Na"), card(26, "Fe"), QStringLiteral("opp"), true};
    EXPECT_EQ(cardsHint(e), QStringLiteral("Цаг дууслаа — санамсаргүй карт гарлаа"));
    e.reveal->autoYou = false;
    EXPECT_EQ(cardsHint(e), QStringLiteral("Хүчтэй картаа тохирох раундад хадгал"));
}

// A round the other side won because this side's connection was gone, or this side won because
// the other's was, says so instead of reading as a round won by the cards.
TEST(CardsRules, ARoundDecidedByAnAbsenceSaysSo)
{
    struct Case {
        bool autoYou;
        bool youAway;
        bool oppAway;
        const char* winner;
        const char* hint;
    };
    const Case cases[] = {
        {false, false, true, "you", "Өрсөлдөгч холбогдоогүй тул раунд таных"},
        {true, true, false, "opp", "Та холбогдоогүй тул раунд өрсөлдөгчид"},
        {true, true, true, "tie", "Цаг дууслаа — санамсаргүй карт гарлаа"},
        {true, false, false, "opp", "Цаг дууслаа — санамсаргүй карт гарлаа"},
        {false, false, false, "you", "Хүчтэй картаа тохирох раундад хадгал"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        CardsExt e = dealt();
        e.round = 0;
        e.myPick = 11;
        e.reveal = CardsReveal{0, QStringLiteral("mass"), card(11, "Na"), card(26, "Fe"),
                               QString::fromLatin1(c.winner), c.autoYou, c.youAway, c.oppAway};
        EXPECT_EQ(cardsHint(e), QString::fromUtf8(c.hint));
    }
}

const char* const kLanguages[] = {"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"};

// The four property labels share one size of 9.5 px or more in every language: beside their
// values where all four fit there, else each over its value on at most two lines, every word
// whole on its line.
TEST(CardsRules, ThePropertyLabelsReadAtOneReadableSizeInEveryLanguage)
{
    struct Card {
        double width, height;  // the face, and the height its four rows get
    };
    const Card cards[] = {{96, 100}, {104, 110}, {128, 150}, {300, 200}};
    for (const char* language : kLanguages) {
        zirvel::test::runTask(L10n::current().load(QString::fromLatin1(language)));
        for (const Card& c : cards) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(int(c.width)));
            const CardStatRows rows = cardStatRows(c.width, c.height);
            EXPECT_GE(rows.labelSize, kCardTextMin);
            EXPECT_GE(rows.valueSize, kCardTextMin);
            const QFontMetricsF fm(AppText::display(rows.labelSize, {.weight = 800}).fontAt(rows.labelSize));
            for (size_t i = 0; i < 4; ++i) {
                const QString label = cardStatLabel(QString::fromLatin1(DuelCard::kStats[i]));
                if (!rows.stacked) {
                    EXPECT_LE(fm.horizontalAdvance(label), (c.width - 8) * 0.45 + 0.01) << label.toStdString();
                    continue;
                }
                EXPECT_LE(rows.labelLines[i], 2);
                const QRectF need = fm.boundingRect(QRectF(0, 0, c.width - 12, 1e6), Qt::TextWordWrap, label);
                EXPECT_LE(need.height(), rows.labelLines[i] * fm.lineSpacing() + 0.5) << label.toStdString();
                for (const QString& word : label.split(u' '))
                    EXPECT_LE(fm.horizontalAdvance(word), c.width - 12 + 0.01) << word.toStdString();
            }
        }
        // A wide card has them beside the values, a small one in Russian over them.
        EXPECT_FALSE(cardStatRows(300, 200).stacked) << language;
    }
    zirvel::test::runTask(L10n::current().load(QStringLiteral("ru")));
    EXPECT_TRUE(cardStatRows(104, 110).stacked);
    zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
}

class CardsAreaTest : public test_support::ui::PointerSceneTest {
protected:
    void show(const CardsExt& e)
    {
        view.resize(1000, 600);
        scene.setSceneRect(0, 0, 1000, 600);
        area = makeCardsArea(cardsState(e), [this](int n) { taps.push_back(n); });
        scene.addItem(area);
        area->resize(1000, 420);
    }
    std::unique_ptr<RecordingDevice> drawn()
    {
        auto device = std::make_unique<RecordingDevice>(QSize(1000, 420));
        QPainter p(device.get());
        area->paint(&p, nullptr, nullptr);
        return device;
    }
    const PaintRecord* text(const RecordingDevice& d, const QString& t)
    {
        for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Text))
            if (r->text == t)
                return r;
        return nullptr;
    }
    // The centre of the first hand card (the hand starts after the arena's two slots).
    void clickHandCard(int index)
    {
        // Card sizes as the area works them out for 1000 × 420 (roomy).
        const double W = 1000, H = 420, B = std::clamp(std::min(0.14 * H, W / 16.5), 30.0, 50.0);
        const double V = (H - B - 14 - 20 - 2 - 8 - 26) / 1.09;
        const double cw = std::clamp(std::min((W - 30 - 40 - 12 - 48) / 7, V / 1.4), 40.0, 128.0);
        const double ch = std::max(60.0, std::min(V, 1.75 * cw));
        const double lift = std::clamp(0.09 * ch, 9.0, 18.0);
        const double rowW = 7 * cw + 40 + 12 + 30 + 48;
        const double top = std::max(0.0, (H - (B + 14 + 20 + 2 + ch + lift + 8 + 26)) / 2);
        const double x = (W - rowW) / 2 + 2 * cw + 12 + 40 + 30 + index * (cw + 12) + cw / 2;
        click(area->mapToScene(QPointF(x, top + B + 14 + 20 + 2 + lift + ch / 2)));
    }
    DuelLiveView* area = nullptr;
    std::vector<int> taps;
};

TEST_F(CardsAreaTest, BeforeTheFirstRoundTheCardsAreBeingDealtAndNoCardReacts)
{
    show(dealt());
    const auto d = drawn();
    EXPECT_TRUE(text(*d, QStringLiteral("Карт тарааж байна…")));
    EXPECT_TRUE(text(*d, QStringLiteral("Раунд 1/5")));
    EXPECT_TRUE(text(*d, QStringLiteral("VS")));
    EXPECT_TRUE(text(*d, QStringLiteral("Энд гарна")));
    clickHandCard(1);
    EXPECT_TRUE(taps.empty());
}

TEST_F(CardsAreaTest, TheTimerTurnsRedAtThreeSecondsAndShowsZeroPastTheDeadline)
{
    CardsExt e = dealt();
    e.round = 1;
    e.stat = QStringLiteral("density");
    e.dir = QStringLiteral("low");
    e.roundEndsLocal = platform::time::nowMs() + 4000;
    show(e);
    const QColor red = QColor::fromRgba(0xFFD94B3D);
    struct Step {
        qint64 advance;
        const char* shown;
        bool urgent;
    };
    for (const Step s : {Step{0, "⏱ 4", false}, Step{1000, "⏱ 3", true}, Step{5000, "⏱ 0", true}}) {
        time.advanceMs(s.advance);
        area->setState(cardsState(e));
        const auto d = drawn();
        // The timer sign and its seconds are drawn as two runs.
        const PaintRecord* t = nullptr;
        const auto runs = d->ofKind(PaintRecord::Kind::Text);
        for (size_t i = 0; i + 1 < runs.size(); ++i)
            if (runs[i]->text == QStringLiteral("⏱"))
                t = runs[i + 1];
        ASSERT_TRUE(t) << s.shown;
        EXPECT_EQ(t->text.trimmed(), QString::fromUtf8(s.shown).mid(2)) << s.shown;
        EXPECT_EQ(t->fillColor() == red, s.urgent) << s.shown;
    }
    EXPECT_TRUE(text(*drawn(), QStringLiteral(" Бага нь хожно")));
    clickHandCard(1);
    EXPECT_EQ(taps, std::vector<int>{11});
}

TEST_F(CardsAreaTest, TheRevealComparesBothCardsAndNamesTheWinner)
{
    CardsExt e = dealt();
    e.round = 0;
    e.stat = QStringLiteral("mass");
    e.myPick = 11;
    e.oppPicked = true;
    show(e);
    EXPECT_TRUE(text(*drawn(), QStringLiteral("Өрсөлдөгч картаа гаргалаа")));
    e.reveal = CardsReveal{0, QStringLiteral("mass"), card(11, "Na"), card(26, "Fe"), QStringLiteral("opp"), false};
    area->setState(cardsState(e));
    const auto d = drawn();
    EXPECT_TRUE(text(*d, QStringLiteral("<")));  // 22 against 52
    EXPECT_TRUE(text(*d, QStringLiteral("Өрсөлдөгч хожлоо")));
    EXPECT_FALSE(text(*d, QStringLiteral("VS")));
}

// The area as a small window gives it (854 × 480), mid-round with a card chosen, drawn in every
// language: every word it paints is 9.5 px or more, and each property label is there whole.
TEST_F(CardsAreaTest, EveryWordOfASmallAreaReadsInEveryLanguage)
{
    CardsExt e = dealt();
    e.round = 2;
    e.stat = QStringLiteral("melting");
    e.dir = QStringLiteral("high");
    e.selected = 26;
    e.roundEndsLocal = platform::time::nowMs() + 8000;
    show(e);
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        zirvel::test::runTask(L10n::current().load(QString::fromLatin1(language)));
        area->setState(cardsState(e));
        area->resize(780, 300);
        RecordingDevice device(QSize(780, 300));
        {
            QPainter p(&device);
            area->paint(&p, nullptr, nullptr);
        }
        static const double dpi = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
        QString drawnWords;
        for (const PaintRecord* run : device.ofKind(PaintRecord::Kind::Text)) {
            const double px = run->font.pixelSize() > 0 ? run->font.pixelSize() : run->font.pointSizeF() * dpi / 72;
            if (!run->text.trimmed().isEmpty())
                EXPECT_GE(px, kCardTextMin - 0.01) << run->text.toStdString();
            drawnWords += run->text + u' ';
        }
        const QStringList shown = drawnWords.split(u' ', Qt::SkipEmptyParts);
        for (const char* key : DuelCard::kStats)
            for (const QString& word : cardStatLabel(QString::fromLatin1(key)).split(u' '))
                EXPECT_TRUE(shown.contains(word)) << word.toStdString() << " of " << key;
    }
    zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
}

}  // namespace
}  // namespace zirvel
