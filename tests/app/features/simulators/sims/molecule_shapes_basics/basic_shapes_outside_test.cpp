#include "../organic/org_outside_tools.h"
#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"
#include "app/features/simulators/sims/molecule_shapes_basics/model/basic_shapes.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

using namespace zirvel;

namespace {

double firstAngleIn(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)°"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

}  // namespace

// The five example molecules optimised with RDKit's UFF force field: the angle a learner reads
// on either shape card lies within 1.5° of the optimised one, and each example's bonds and lone
// pairs are RDKit's neighbours of the central atom and its unshared valence electron pairs.
TEST(BasicShapesOutside, TheExamplesMatchRdkitGeometry)
{
    ZIRVEL_REQUIRE_PEER(org::outside::haveRdkit(), "python3-rdkit");
    const std::map<QString, QString> smiles = {
        {QStringLiteral("CO₂"), QStringLiteral("C(=O)=O")},
        {QStringLiteral("BF₃"), QStringLiteral("B(F)(F)F")},
        {QStringLiteral("CH₄"), QStringLiteral("C")},
        {QStringLiteral("NH₃"), QStringLiteral("N")},
        {QStringLiteral("H₂O"), QStringLiteral("O")},
    };
    QStringList input;
    for (const msb::MsbPreset& p : msb::msbPresets())
        input << QStringLiteral("%1 %2").arg(p.label, smiles.at(p.label));
    const QStringList lines = org::outside::runLines(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(ZIRVEL_SOURCE_DIR
                        "/tests/app/features/simulators/sims/molecule_shapes_basics/external/"
                        "central_angles.py")},
        input, QDir::tempPath());
    ASSERT_EQ(lines.size(), qsizetype(msb::msbPresets().size())) << lines.join('\n').toStdString();
    for (std::size_t i = 0; i < msb::msbPresets().size(); ++i) {
        const msb::MsbPreset& p = msb::msbPresets()[i];
        SCOPED_TRACE(p.label.toStdString());
        const QStringList f = lines[qsizetype(i)].split(QLatin1Char(' '));
        ASSERT_EQ(f.size(), 4);
        ASSERT_EQ(f[0], p.label);
        const double angle = f[1].toDouble();
        EXPECT_NEAR(firstAngleIn(msb::shapeFor(p.bonds, p.lonePairs).angle), angle, 1.5);
        EXPECT_NEAR(firstAngleIn(ms::vsepr(p.bonds, p.lonePairs).bondAngle), angle, 1.5);
        EXPECT_EQ(f[2].toInt(), p.bonds);
        EXPECT_EQ(f[3].toDouble(), double(p.lonePairs));
    }
}
