// The guess-who area: lives, the ring's fixed scale, which chips are dimmed and live, and the
// sheet's fixed warning.
#include "app/features/duel/areas/guess_who_area.h"
#include "older_area_fixture.h"

#include "platform/ui/input/progress.h"

#include <QImage>
#include <QPainter>

namespace zirvel::test {
namespace {

class GuessWhoAreaTest : public DuelAreaSceneTest {
protected:
    static DuelState game(int maxWrong, int turnMs)
    {
        auto data = std::make_shared<GuessWhoData>();
        data->maxWrong = maxWrong;
        data->turnMs = turnMs;
        data->opponentSecret = PoolElement{11, QStringLiteral("Na"), QStringLiteral("Натри")};
        data->pool = {PoolElement{11, QStringLiteral("Na"), QStringLiteral("Натри")},
                      PoolElement{2, QStringLiteral("He"), QStringLiteral("Гели")}};
        data->questions = {GuessWhoQuestion{QStringLiteral("metal"), QStringLiteral("Металл уу?")},
                           GuessWhoQuestion{QStringLiteral("gas"), QStringLiteral("Хий юү?")},
                           GuessWhoQuestion{QStringLiteral("big"), QStringLiteral("20-оос их үү?")}};
        DuelState s;
        s.phase = DuelPhase::playing;
        s.mode = DuelMode::guessWho;
        s.guessWho = data;
        s.turnUserId = QStringLiteral("me");
        s.turnEndsLocal = platform::time::nowMs() + 30'000;
        s.wrongMine = 1;
        s.askedByMe = {QStringLiteral("metal")};
        s.qaLog = {QaEntry{QStringLiteral("me"), QStringLiteral("metal"), true},
                   QaEntry{QStringLiteral("u2"), QStringLiteral("gas"), false},
                   QaEntry{QStringLiteral("u2"), QStringLiteral("unknown-q"), true}};
        return s;
    }
    void open(const DuelState& s)
    {
        GuessWhoActions a;
        a.ask = [this](QString id) { asked.append(id); };
        a.guess = [this](int n) { guessed.append(n); };
        a.myId = [] { return std::optional<QString>(QStringLiteral("me")); };
        show(makeGuessWhoArea(s, std::move(a)), {860, 460});
    }
    QStringList asked;
    QList<int> guessed;
};

TEST_F(GuessWhoAreaTest, LivesRingAndChips)
{
    DuelState s = game(3, 40'000);
    open(s);
    EXPECT_EQ(shownTexts(part(QStringLiteral("guess-hearts"))), (QStringList{"♥", "♥", "♡"}));
    auto* ring = dynamic_cast<platform::ui::ProgressRing*>(part(QStringLiteral("guess-ring")));
    ASSERT_TRUE(ring);
    EXPECT_DOUBLE_EQ(ring->value(), 1.0) << "12 of 12 whatever the turn length";
    EXPECT_TRUE(shows(QStringLiteral("12")));

    EXPECT_DOUBLE_EQ(part(QStringLiteral("guess-chip-metal"))->opacity(), 0.4);
    EXPECT_DOUBLE_EQ(part(QStringLiteral("guess-chip-gas"))->opacity(), 1.0)
        << "asked by the opponent only";
    tap(QStringLiteral("guess-chip-metal"));
    tap(QStringLiteral("guess-chip-gas"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("gas")});
    EXPECT_TRUE(shows(QStringLiteral("unknown-q"))) << "an unknown question shows its id";

    s.turnEndsLocal = platform::time::nowMs() - 1'000;
    s.turnUserId = QStringLiteral("u2");
    update(s);
    ring = dynamic_cast<platform::ui::ProgressRing*>(part(QStringLiteral("guess-ring")));
    ASSERT_TRUE(ring);
    EXPECT_DOUBLE_EQ(ring->value(), 0.0);
    EXPECT_TRUE(shows(QStringLiteral("Ээлжээ хүлээгээрэй…")));
    tap(QStringLiteral("guess-chip-big"));
    EXPECT_EQ(asked.size(), 1) << "their turn";
    EXPECT_DOUBLE_EQ(part(QStringLiteral("guess-chip-big"))->opacity(), 0.6);
}

// The 5 Hz clock moves the turn's seconds in place: the same ring and chips, a new number.
TEST_F(GuessWhoAreaTest, TheTurnSecondsTickInPlace)
{
    DuelState s = game(3, 12'000);
    s.turnEndsLocal = platform::time::nowMs() + 5'500;
    open(s);
    QGraphicsObject* const ring = part(QStringLiteral("guess-ring"));
    QGraphicsObject* const chip = part(QStringLiteral("guess-chip-gas"));
    ASSERT_TRUE(ring && chip);
    EXPECT_TRUE(shows(QStringLiteral("5")));
    time.advanceMs(1000);
    update(s);
    EXPECT_EQ(part(QStringLiteral("guess-ring")), ring);
    EXPECT_EQ(part(QStringLiteral("guess-chip-gas")), chip);
    EXPECT_TRUE(shows(QStringLiteral("4")));
    EXPECT_DOUBLE_EQ(dynamic_cast<platform::ui::ProgressRing*>(ring)->value(), 4.0 / 12);
}

// The first label under `root` that shows `text`.
FitText* labelOf(QGraphicsItem* root, const QString& text)
{
    QList<QGraphicsItem*> items{root};
    while (!items.isEmpty()) {
        QGraphicsItem* item = items.takeFirst();
        items.append(item->childItems());
        auto* label = dynamic_cast<FitText*>(item->toGraphicsObject());
        if (label && label->text() == text)
            return label;
    }
    return nullptr;
}

// How far the label's ink lies from its left and from its right edge (-1, -1 when nothing is
// drawn).
std::pair<int, int> inkMargins(FitText* label)
{
    QImage image(label->size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        label->paint(&painter, nullptr, nullptr);
    }
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? std::pair{-1, -1} : std::pair{left, image.width() - 1 - right};
}

// An element's name is stretched across its card or tile, so its own alignment decides where it
// is drawn: centred under the symbol, on the opponent's secret card and on the sheet's tiles.
TEST_F(GuessWhoAreaTest, ElementNamesAreCentredUnderTheirSymbols)
{
    struct Case {
        bool sheet;
        const char* key;
        QString name;
    };
    for (const Case& c : {Case{false, "guess-theirs", QStringLiteral("Натри")},
                          Case{true, "guess-pool-2", QStringLiteral("Гели")}}) {
        if (c.sheet)
            show(makeGuessSheet(*game(3, 40'000).guessWho, false, {}), {600, 300});
        else
            open(game(3, 40'000));
        QGraphicsWidget* root = part(QLatin1String(c.key));
        ASSERT_TRUE(root) << c.key;
        FitText* label = labelOf(root, c.name);
        ASSERT_TRUE(label) << c.key;
        const auto [left, right] = inkMargins(label);
        ASSERT_GE(left, 0) << c.key << ": the name is drawn";
        EXPECT_GT(left + right, 8) << c.key << ": room to either side";
        EXPECT_NEAR(left, right, 3) << c.key;
    }
}

TEST(GuessSheet, TheWarningSaysThreeWhateverTheLimit)
{
    GuessWhoData data;
    data.maxWrong = 5;
    data.pool = {PoolElement{8, QStringLiteral("O"), QStringLiteral("Хүчилтөрөгч")}};
    QGraphicsWidget* sheet = makeGuessSheet(data, false, {});
    EXPECT_TRUE(shownTexts(sheet).contains(QStringLiteral("Буруу таавал ээлж алдана. 3 буруу = хожигдоно!")));
    EXPECT_TRUE(findNamed(sheet, QStringLiteral("guess-pool-8")));
    delete sheet;

    GuessWhoData bio;
    bio.pool = {PoolElement{1, QStringLiteral("?"), QStringLiteral("Улаан эс"), std::nullopt, std::nullopt}};
    QGraphicsWidget* bioSheet = makeGuessSheet(bio, true, {});
    const QStringList texts = shownTexts(bioSheet);
    EXPECT_TRUE(texts.contains(QStringLiteral("🧬"))) << "no picture";
    EXPECT_TRUE(texts.contains(QStringLiteral("Улаан\nэс"))) << "the name without a short label";
    delete bioSheet;
}

}  // namespace
}  // namespace zirvel::test
