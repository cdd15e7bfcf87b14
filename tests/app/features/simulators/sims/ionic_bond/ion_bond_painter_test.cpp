#include "app/features/simulators/sims/ionic_bond/view/ion_bond_painter.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"
#include "support/ui/image_difference.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ib;
namespace ui = platform::ui;

namespace {

const IonPair& pairOf(const QString& formula)
{
    const IonPair* pair = ionPairOf(formula);
    EXPECT_TRUE(pair) << formula.toStdString();
    return pair ? *pair : ionPairs().front();
}

constexpr QSize kSize(600, 400);

struct Drawn {
    std::vector<ui::PaintRecord> records;
    std::vector<const ui::PaintRecord*> of(ui::PaintRecord::Kind kind) const
    {
        std::vector<const ui::PaintRecord*> out;
        for (const auto& r : records)
            if (r.kind == kind)
                out.push_back(&r);
        return out;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto* r : of(ui::PaintRecord::Kind::Text))
            out << r->text;
        return out;
    }
    // The discs filled in `colour` (any alpha).
    std::vector<const ui::PaintRecord*> discs(quint32 colour) const
    {
        std::vector<const ui::PaintRecord*> out;
        for (const auto* r : of(ui::PaintRecord::Kind::Ellipse))
            if (r->fillColor().rgb() == QColor::fromRgba(colour).rgb())
                out.push_back(r);
        return out;
    }
};

Drawn draw(const IonPair& pair, double v)
{
    ui::RecordingDevice device(kSize);
    {
        QPainter p(&device);
        IonBondPainter(pair, v).paint(p, QSizeF(kSize));
    }
    return {device.records()};
}

}  // namespace

TEST(IonBondPainter, LabelsTurnIntoIonsAsTheElectronsLand)
{
    test_support::TestEnv env;
    const struct {
        const char* formula;
        double v;
        QStringList labels;
    } rows[] = {
        {"NaCl", 0, {"Na", "Cl"}},
        {"NaCl", 0.75, {"Na⁺", "Cl⁻"}},
        {"MgO", 0.74, {"Mg", "O"}},
        {"MgO", 1, {"Mg²⁺", "O²⁻"}},
        {"MgCl₂", 0.85 * 0.75, {"Mg", "Cl⁻", "Cl"}},
        {"AlF₃", 1, {"Al³⁺", "F⁻", "F⁻", "F⁻"}},
        {"Na₂O", 1, {"Na⁺", "Na⁺", "O²⁻"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.formula) + " at " + std::to_string(row.v));
        // A charge in another font's glyphs is a run of its own, so the runs are read joined.
        EXPECT_EQ(draw(pairOf(QString::fromUtf8(row.formula)), row.v).texts().join(QString()),
                  row.labels.join(QString()));
    }
}

TEST(IonBondPainter, AtomsThenEachNonMetalsOwnElectronsThenTheFlyingOnesOnTop)
{
    test_support::TestEnv env;
    for (const IonPair& pair : ionPairs()) {
        SCOPED_TRACE(pair.formula.toStdString());
        for (const double v : {0.0, 1.0}) {
            const Drawn d = draw(pair, v);
            const IonFrame f = ionFrame(pair, QSizeF(kSize), v);
            EXPECT_EQ(d.discs(kCationViolet).size(), size_t(pair.metalCount));
            EXPECT_EQ(d.discs(kAnionGreen).size(), size_t(pair.nonMetalCount));
            for (const auto* atom : d.discs(kCationViolet)) {
                EXPECT_EQ(atom->fillColor().alpha(), 153);
                EXPECT_EQ(atom->pen.widthF(), 3);
                EXPECT_DOUBLE_EQ(atom->rect.width(), 2 * f.atomRadius);
            }
            const auto electrons = d.discs(kElectronBlue);
            const size_t flying = pair.plan().size();
            ASSERT_EQ(electrons.size(), size_t(pair.nonMetalCount * pair.nonMetalOuter) + flying);
            // The last discs drawn are the flying electrons, where the frame puts them.
            const auto& ellipses = d.of(ui::PaintRecord::Kind::Ellipse);
            for (size_t k = 0; k < flying; ++k) {
                const auto* e = ellipses[ellipses.size() - flying + k];
                EXPECT_EQ(e->fillColor().rgb(), QColor::fromRgba(kElectronBlue).rgb());
                EXPECT_NEAR(e->rect.center().x(), f.flights[k].at.x(), 1e-9);
                EXPECT_NEAR(e->rect.center().y(), f.flights[k].at.y(), 1e-9);
                EXPECT_DOUBLE_EQ(e->rect.width(), 2 * f.electronRadius);
                EXPECT_EQ(e->pen.widthF(), 1.5);
            }
        }
    }
}

TEST(IonBondPainter, PullLinesJoinEachBondedPairEdgeToEdgeOnlyWhileTheIonsDrawTogether)
{
    test_support::TestEnv env;
    EXPECT_TRUE(draw(pairOf(QStringLiteral("MgO")), 0.75).of(ui::PaintRecord::Kind::Line).empty());
    const struct {
        const char* formula;
        size_t lines;
    } rows[] = {{"NaCl", 1}, {"MgO", 1}, {"Na₂O", 2}, {"MgCl₂", 2}, {"AlF₃", 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.formula);
        const IonPair& pair = pairOf(QString::fromUtf8(row.formula));
        const Drawn d = draw(pair, 1);
        const auto lines = d.of(ui::PaintRecord::Kind::Line);
        ASSERT_EQ(lines.size(), row.lines);
        const IonFrame f = ionFrame(pair, QSizeF(kSize), 1);
        for (const auto* line : lines) {
            EXPECT_EQ(line->pen.widthF(), 3.5);
            EXPECT_EQ(line->pen.capStyle(), Qt::RoundCap);
            EXPECT_NEAR(line->strokeColor().alphaF(), 0.35, 0.01);
            // From a metal's edge to a non-metal's edge, along the line between their centres.
            bool joins = false;
            for (const QPointF& m : f.metals)
                for (const QPointF& n : f.nonMetals) {
                    const QLineF centres(m, n);
                    const QPointF unit = (n - m) / centres.length();
                    joins = joins || (QLineF(line->line.p1(), m + unit * f.atomRadius).length() < 1e-9 &&
                                      QLineF(line->line.p2(), n - unit * f.atomRadius).length() < 1e-9);
                }
            EXPECT_TRUE(joins) << line->describe().toStdString();
        }
    }
}

// Atoms are kept as images between frames. An atom whose label changes where an atom was kept (a
// charge showing up as its electron lands, another pair's symbol at the same size and place) must
// look as the same frame drawn from nothing does.
TEST(IonBondPainter, KeptAtomsFollowTheirLabels)
{
    test_support::TestEnv env;
    // As the app's view paints: a premultiplied image, at half a pixel.
    const auto shown = [](const IonPair& pair, double v) {
        QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.translate(0.5, 0.5);
        IonBondPainter(pair, v).paint(p, QSizeF(kSize) - QSizeF(1, 1));
        return image;
    };
    const struct {
        const char* what;
        const char* before;
        double from;
        const char* after;
        double to;
    } cases[] = {
        {"the first fluoride lands", "AlF₃", 0.40, "AlF₃", 0.49},
        {"all have landed", "AlF₃", 0.40, "AlF₃", 0.74},
        {"another pair's symbols", "NaCl", 0, "MgO", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const IonPair& before = pairOf(QString::fromUtf8(c.before));
        const IonPair& after = pairOf(QString::fromUtf8(c.after));
        ui::CacheRegistry::clearAll();
        QImage first;
        for (int i = 0; i < 3; ++i)  // seen, kept, then drawn from what was kept
            first = shown(before, c.from);
        const unsigned blits = ui::partsFromImages();
        shown(after, c.to);
        const QImage kept = shown(after, c.to);
        EXPECT_GT(ui::partsFromImages(), blits) << "the atoms came from kept images";
        ui::CacheRegistry::clearAll();
        const QImage fresh = shown(after, c.to);
        EXPECT_GT(test_support::imageDifference(first, fresh, 8).over, 20) << "the case changes the picture";
        const test_support::ImageDifference d = test_support::imageDifference(kept, fresh, 2);
        EXPECT_EQ(d.over, 0) << "worst " << d.worst;
    }
}
