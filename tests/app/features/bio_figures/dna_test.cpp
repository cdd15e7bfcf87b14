#include "app/features/bio_figures/bio_fig_dna.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

std::vector<PaintRecord> recordPaint(const BioFigureBase& f, QSizeF size,
                                     const std::optional<QString>& variant)
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        f.paint(p, size, variant);
    }
    return device.records();
}

TEST(DnaFigures, BasesAreReadFromCyrillicOrLatinCapitals)
{
    using B = DnaBase;
    EXPECT_EQ(
        dnaSeq(u("ЦТАГААТТЦГЦА")),  // l10n: source only
        (std::vector<B>{B::c, B::t, B::a, B::g, B::a, B::a, B::t, B::t, B::c, B::g, B::c, B::a}));
    EXPECT_EQ(dnaSeq(QStringLiteral("ATGC")), (std::vector<B>{B::a, B::t, B::g, B::c}));
    EXPECT_TRUE(dnaSeq(QString()).empty());
    for (const B b : {B::a, B::t, B::g, B::c})
        EXPECT_EQ(dnaBaseInfo(dnaBaseInfo(b).partner).partner, b);
    for (const char* bad : {"a", "AT", "", "U", "х"}) {
        try {
            dnaBase(u(bad));
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("not a base: ") + bad);
        }
    }
    EXPECT_THROW(dnaSeq(QStringLiteral("ATxG")), std::invalid_argument);
}

TEST(DnaFigures, HelixBreaksAndRungs)
{
    const DnaHelix h = DoubleHelixFigure::helix();
    EXPECT_EQ(h.rungCount(), 20);
    EXPECT_NEAR(h.spacing(), 45.9, 1e-12);
    const auto expectBreaks = [](const std::vector<double>& got, std::vector<double> want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << i;
    };
    expectBreaks(h.breaks(), {44, 158.75, 388.25, 617.75, 847.25, 962});
    // Breaks outside, at the ends or on a turning point add nothing; one inside adds itself.
    expectBreaks(h.breaks({0, 44, 158.75, 962, 2000, 300}),
                 {44, 158.75, 300, 388.25, 617.75, 847.25, 962});

    const auto rungs = h.rungs();
    ASSERT_EQ(rungs.size(), 20u);
    EXPECT_NEAR(rungs[0].y, 66.95, 1e-9);
    EXPECT_EQ(rungs[0].baseA, DnaBase::a);
    EXPECT_EQ(rungs[0].baseB, DnaBase::t);
    EXPECT_NEAR(rungs[0].xA, 137.28, 0.005);
    EXPECT_NEAR(rungs[0].xB, 220.72, 0.005);
    EXPECT_NEAR(rungs[1].y, 112.85, 1e-9);
    EXPECT_EQ(rungs[1].baseA, DnaBase::g);
    EXPECT_EQ(rungs[10].baseA, DnaBase::a);  // the sequence repeats every ten
}

TEST(DnaFigures, HalfRungsAndLettersNearACrossing)
{
    // Ten rungs 17 apart over one turn; the phase moves rungs 0 and 5 onto the crossings or
    // just beside them.
    struct Case {
        const char* name;
        double phase;
        int halves;
        int letters;
    };
    const Case cases[] = {
        {"between crossings", 0, 20, 20},
        {"on the crossings: both halves left out", -M_PI / 10, 16, 16},
        {"beside them: halves no wider than the ribbon's half get no letter", -M_PI / 10 + 0.1, 20,
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DnaHelix h(100, 0, 170, 100, c.phase);
        ASSERT_EQ(h.rungCount(), 10);
        RecordingDevice device(QSize(400, 400));
        {
            QPainter p(&device);
            paintDnaHelix(p, h, 1, {.colourOf = {}, .colourBreaks = {}, .letters = true});
        }
        EXPECT_EQ(int(device.ofKind(PaintRecord::Kind::Rect).size()), c.halves);
        EXPECT_EQ(device.texts().size(), c.letters);
    }
}

TEST(DnaFigures, TheTwoTokensDifferInColourAndLabel)
{
    const DoubleHelixFigure dna(QStringLiteral("bio-double-helix"), false);
    const DoubleHelixFigure gene(QStringLiteral("bio-gene"), true);
    EXPECT_EQ(dna.variants(), (QStringList{"plain", "letters"}));
    const auto region = dna.regions({358, 1006}, std::nullopt);
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].label, u("ДНХ"));                                   // l10n: source only
    EXPECT_EQ(gene.regions({358, 1006}, std::nullopt)[0].label, u("Ген"));  // l10n: source only
    const QRectF r = region[0].shape->bounds({358, 1006});
    EXPECT_NEAR(r.left(), 24, 1e-9);
    EXPECT_NEAR(r.bottom(), 982, 1e-9);

    const auto colours = [](const std::vector<PaintRecord>& rs) {
        QSet<QRgb> out;
        for (const PaintRecord& rec : rs)
            if (rec.filled())
                out << rec.fillColor().rgba();
        return out;
    };
    EXPECT_TRUE(colours(recordPaint(dna, {358, 1006}, std::nullopt)).contains(kDnaStrand));
    EXPECT_FALSE(colours(recordPaint(gene, {358, 1006}, std::nullopt)).contains(kDnaStrand));

    const auto letterCount = [&](const std::optional<QString>& variant) {
        RecordingDevice device(QSize(358, 1006));
        {
            QPainter p(&device);
            dna.paint(p, {358, 1006}, variant);
        }
        return device.texts().size();
    };
    EXPECT_GT(letterCount(QStringLiteral("letters")), 0);
    EXPECT_EQ(letterCount(QStringLiteral("other")), 0);
    EXPECT_EQ(letterCount(std::nullopt), 0);
}

}  // namespace
