// Methane built on the bench, as a learner builds it from the entry: drawn as the tetrahedron the
// molecule shapes screen draws (its four bonds where that screen puts them, one in front as a
// wedge, one behind dashed), and its headline read whole, angle included, in every language at
// the small and the large window.
#include "../entry_rules.h"
#include "../shipped_language.h"

#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

void buildMethane(EntryScreen& x)
{
    for (const char* atom : {"bam-atom-C", "bam-atom-H", "bam-atom-H", "bam-atom-H", "bam-atom-H"}) {
        x.tap(QString::fromLatin1(atom));
        x.frames(50);
    }
}

}  // namespace

TEST(BamShape, MethaneIsDrawnAsTheTetrahedronOfTheShapesScreen)
{
    ShippedLanguage shown("en");
    EntryScreen x;
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    x.openRecord(shippedChemistrySimulator("build-a-molecule"), QSizeF(1280, 720));
    x.frames(100);
    buildMethane(x);
    auto* drawing = qobject_cast<platform::ui::PainterView*>(x.find(QStringLiteral("bam-molecule")));
    ASSERT_TRUE(drawing && drawing->painter());
    platform::ui::RecordingDevice device(drawing->size().toSize());
    {
        QPainter painter(&device);
        drawing->painter()->paint(painter, drawing->size());
    }
    // The balls are the ellipses filled with a shading; the largest is the carbon.
    struct Ball {
        QPointF c;
        double r;
    };
    std::vector<Ball> balls;
    int wedges = 0, dashed = 0;
    for (const platform::ui::PaintRecord& r : device.records()) {
        if (r.kind == platform::ui::PaintRecord::Kind::Ellipse && !r.gradientStops().isEmpty())
            balls.push_back({r.deviceBounds().center(), r.deviceBounds().width() / 2});
        if (r.kind == platform::ui::PaintRecord::Kind::Path && r.filled() && !r.stroked()
            && r.path.elementCount() == 5)
            ++wedges;
        if (r.kind == platform::ui::PaintRecord::Kind::Line && r.pen.style() != Qt::SolidLine)
            ++dashed;
    }
    ASSERT_EQ(balls.size(), 5u);
    const auto carbon = std::max_element(balls.begin(), balls.end(),
                                         [](const Ball& a, const Ball& b) { return a.r < b.r; });
    std::vector<double> angles, reaches;
    for (const Ball& b : balls) {
        if (&b == &*carbon)
            continue;
        const QPointF d = b.c - carbon->c;
        angles.push_back(std::atan2(d.y(), d.x()) * 180 / M_PI);
        reaches.push_back(std::hypot(d.x(), d.y()));
    }
    const std::vector<double> want = ms::domainAngles(4, 0);
    const std::vector<double> depths = ms::domainDepths(4, 0);
    const double longest = *std::max_element(reaches.begin(), reaches.end());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        // The bond drawn nearest the shapes screen's i-th bond.
        size_t best = 0;
        for (size_t k = 1; k < angles.size(); ++k)
            if (std::abs(ms::shortestTurn(angles[k], want[i])) < std::abs(ms::shortestTurn(angles[best], want[i])))
                best = k;
        EXPECT_LT(std::abs(ms::shortestTurn(angles[best], want[i])), 2.0) << angles[best];
        double wantReach = std::sqrt(1 - depths[i] * depths[i]);
        double longestWant = 0;
        for (double z : depths)
            longestWant = std::max(longestWant, std::sqrt(1 - z * z));
        EXPECT_NEAR(reaches[best] / longest, wantReach / longestWant, 0.05);
    }
    EXPECT_GE(wedges, 1) << "a bond towards the viewer is a wedge";
    EXPECT_GE(dashed, 1) << "a bond behind is dashed";
}

// The headline names the shape and its angle whole: no ellipsis, nothing hidden, 9 px or more.
TEST(BamShape, MethanesHeadlineReadsWholeInEveryLanguage)
{
    for (const char* language : kShippedLanguageCodes) {
        for (const SmallWindow& window : {SmallWindow{{1280, 720}, 1.0}, kSmallWindows[0]}) {
            SCOPED_TRACE(std::string(language) + " at " + window.name());
            const QStringList faults = entryFaultsAt("build-a-molecule", language, window, {}, buildMethane);
            QStringList headline;
            for (const QString& f : faults)
                if (f.contains(QStringLiteral("«✓")))
                    headline << f;
            EXPECT_TRUE(headline.isEmpty()) << headline.join(QLatin1Char('\n')).toStdString();
        }
    }
}
