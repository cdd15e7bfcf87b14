#include "journeys/journey_app.h"
#include "platform/ui/layout/text_block.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

QStringList textsUnder(const QGraphicsItem* root)
{
    QStringList out;
    if (!root)
        return out;
    if (auto* t = dynamic_cast<const platform::ui::TextBlock*>(root); t && t->isVisible())
        out << t->text();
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

}  // namespace
}  // namespace zirvel::journey
