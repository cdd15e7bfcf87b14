#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "platform/ui/text/paragraph.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

QStringList textsUnder(const QGraphicsItem* root)
{
    QStringList out;
    if (!root)
        return out;
    if (auto* t = dynamic_cast<const platform::ui::Paragraph*>(root); t && root->isVisible())
        out << t->paragraphText();
    for (const QGraphicsItem* child : root->childItems())
        out << textsUnder(child);
    return out;
}

// A learner fills the burette with the bench's hydrochloric acid (1.00 mol/L), lets it drip
// until the burette has given 1.00 mL, closes the tap and reads the beaker's content: the
// 1.00 mmol a teacher works out as c·V = 1.00 mol/L × 1.00 mL.
TEST(JourneyTitration, DripsAKnownVolumeAndReadsTheAmountATeacherComputes)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(
        app.openSimulator(QStringLiteral("sim-titration-lab"), QStringLiteral("titration-lab")))
        << app.visibleTexts().join(" | ").toStdString();
    app.run(300);
    ASSERT_TRUE(app.click(QString::fromUtf8("tl-group-Хүчил")));
    ASSERT_TRUE(app.waitFor("tl-sub-HCl"));
    ASSERT_TRUE(app.click("tl-sub-HCl"));
    ASSERT_TRUE(app.runUntil(
        [&] {
            return textsUnder(app.find("tl-burette"))
                .join(" ")
                .contains(QString::fromUtf8("1,00 моль/л"));
        },
        3000))
        << textsUnder(app.find("tl-burette")).join(" | ").toStdString();
    ASSERT_TRUE(app.click("tl-valve-1"));
    const QString delivered = QString::fromUtf8("1,00 мл");
    ASSERT_TRUE(app.runUntil(
        [&] { return textsUnder(app.find("tl-left")).contains(delivered); }, 30000))
        << textsUnder(app.find("tl-left")).join(" | ").toStdString();
    ASSERT_TRUE(app.click("tl-valve-0"));
    app.run(1500);  // anything still in the air lands
    EXPECT_TRUE(textsUnder(app.find("tl-left")).contains(delivered));
    const QStringList row = textsUnder(app.find("tl-content-HCl"));
    EXPECT_TRUE(row.contains(QStringLiteral("1,00"))) << row.join(" | ").toStdString();
    EXPECT_TRUE(textsUnder(app.find("tl-footer"))
                    .join("")
                    .startsWith(QString::fromUtf8("Эзлэхүүн: 1,0 мл")))
        << textsUnder(app.find("tl-footer")).join(" | ").toStdString();
}

// The texts under the item that end cut short (a line limit reached, or too long to fit).
QStringList cutTextsUnder(const QGraphicsItem* root)
{
    QStringList out;
    if (!root)
        return out;
    if (auto* t = dynamic_cast<const platform::ui::Paragraph*>(root);
        t && root->isVisible() && t->paragraphExceeded())
        out << t->paragraphText();
    for (const QGraphicsItem* child : root->childItems())
        out << cutTextsUnder(child);
    return out;
}

// The burette's chip names what it holds and the form it is poured in, whole, in the longest
// languages at the smallest window and a common laptop one: a gas with its conditions, a
// solution with its strength and a liquid with its density; the side cards and the picker's
// names are whole too.
class JourneyTitrationChip : public ::testing::TestWithParam<const char*> {};

TEST_P(JourneyTitrationChip, TheBurettesChipIsReadWholeInLongLanguages)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QString::fromLatin1(GetParam())));
    ASSERT_TRUE(
        app.openSimulator(QStringLiteral("sim-titration-lab"), QStringLiteral("titration-lab")))
        << app.visibleTexts().join(" | ").toStdString();
    const struct {
        const char* group;
        const char* formula;
    } loads[] = {{"Металл бус", "Cl2"}, {"Хүчил", "HCl"}, {"Металл бус", "Br2"}};
    for (const QSize size : {QSize(854, 480), QSize(1280, 720)}) {
        app.resizeView(size);
        for (const auto& load : loads) {
            ASSERT_TRUE(app.click(QStringLiteral("tl-group-") + QString::fromUtf8(load.group)));
            const QString key = QStringLiteral("tl-sub-") + QString::fromLatin1(load.formula);
            ASSERT_TRUE(app.waitFor(key));
            ASSERT_TRUE(app.find("tl-picker"));
            EXPECT_EQ(cutTextsUnder(app.find("tl-picker")), QStringList())
                << load.group << " · " << layoutPlace(app).toStdString();
            ASSERT_TRUE(app.click(key));
            ASSERT_TRUE(app.runUntil(
                [&] {
                    return textsUnder(app.find("tl-burette"))
                        .join(" ")
                        .contains(QString::fromLatin1(load.formula).left(2));
                },
                3000));
            app.run(300);
            const QString step = QStringLiteral("burette holds ") + QString::fromLatin1(load.formula);
            expectReadable(app, step);
            for (const char* part : {"tl-burette", "tl-left"})
                EXPECT_EQ(cutTextsUnder(app.find(part)), QStringList())
                    << part << " · " << step.toStdString() << " · "
                    << layoutPlace(app).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, JourneyTitrationChip, ::testing::Values("ru", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zirvel::journey
