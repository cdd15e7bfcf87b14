// What the learner sees on the leaf-colours strips against a published account of paper
// chromatography of leaf pigments:
//  - the order of the bands, from the solvent front down: carotene (orange-yellow), xanthophyll
//    (yellow), chlorophyll a (blue-green), chlorophyll b (yellow-green) — Nuffield Foundation and
//    Royal Society of Biology, Practical Biology, "Separating photosynthetic pigments"; the same
//    order in Campbell Biology (Urry et al., 11th ed., Pearson 2017, ch. 10, "Inquiry: paper
//    chromatography of leaf pigments");
//  - an autumn leaf keeps only the carotenoids (carotene and xanthophylls) once its chlorophyll
//    has broken down — USDA Forest Service, "Why Leaves Change Color".
// The strips are read from the painted stage: each band's colour and height along the middle of
// each strip. python3 with numpy (Debian) turns the heights into retention factors and checks
// them against the published order.
#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_painters.h"
#include "support/outside_peer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::labs::leaf;

namespace {

// The bands met going down the middle of strip i, as "<pigment> <centre y>" lines.
QStringList bandsDown(const QImage& image, const LeafGeo& geo, int i)
{
    const int x = int(geo.strip(i, 1).center().x());
    QStringList out;
    int runStart = -1;
    int runPigment = -1;
    const auto close = [&](int y) {
        if (runPigment >= 0 && y - runStart >= 4)
            out << QStringLiteral("%1 %2")
                       .arg(QString::fromLatin1(leafPigmentInfo(kLeafPigments[runPigment]).key))
                       .arg((runStart + y - 1) / 2.0);
        runPigment = -1;
    };
    for (int y = int(geo.frontTopY(i, 1)) - 4; y <= int(geo.spotY(i, 1)); ++y) {
        const QColor c = image.pixelColor(x, y);
        int best = -1;
        double bestD = 30;
        for (int k = 0; k < 4; ++k) {
            const QColor p = QColor::fromRgba(leafPigmentInfo(kLeafPigments[k]).colour);
            const double d = std::abs(c.red() - p.red()) + std::abs(c.green() - p.green()) + std::abs(c.blue() - p.blue());
            if (d < bestD) {
                bestD = d;
                best = k;
            }
        }
        if (best != runPigment) {
            close(y);
            if (best >= 0) {
                runPigment = best;
                runStart = y;
            }
        }
    }
    close(int(geo.spotY(i, 1)) + 1);
    return out;
}

}  // namespace

TEST(LeafColorsOutside, TheBandsStandInThePublishedOrderAndAnAutumnLeafKeepsTheCarotenoids)
{
    const LeafGeo geo(QSizeF(880, 612));
    LeafColorsLab lab;
    for (int k = 0; k < 10; ++k)
        lab.rubOnce();
    lab.step = LeafStep::dip;
    lab.dip(0);
    lab.step = LeafStep::compare;
    lab.startCompare(10);
    const double end = 30;  // both runs long finished
    QImage image(geo.size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        LeafStagePainter(geo, lab, end, std::nullopt).paint(p, geo.size);
    }
    QByteArray input;
    for (int i = 0; i < 2; ++i) {
        input += (i == 0 ? "summer" : "autumn");
        input += QByteArray(" ") + QByteArray::number(geo.spotY(i, 1)) + " " + QByteArray::number(geo.frontTopY(i, 1)) +
                 "\n";
        for (const QString& band : bandsDown(image, geo, i))
            input += band.toUtf8() + "\n";
    }
    const QString script = QStringLiteral(R"(
import sys
import numpy as np
# Published: from the solvent front down; and the pigments an autumn leaf keeps.
ORDER = ["carotene", "xanthophyll", "chlorophyllA", "chlorophyllB"]
AUTUMN = ["carotene", "xanthophyll"]
strips = {}
for line in sys.stdin.read().splitlines():
    parts = line.split()
    if parts[0] in ("summer", "autumn"):
        name = parts[0]
        strips[name] = {"spot": float(parts[1]), "top": float(parts[2]), "bands": []}
    else:
        strips[name]["bands"].append((parts[0], float(parts[1])))
for season, expected in (("summer", ORDER), ("autumn", AUTUMN)):
    s = strips[season]
    names = [b[0] for b in s["bands"]]
    y = np.array([b[1] for b in s["bands"]])
    rf = (s["spot"] - y) / (s["spot"] - s["top"])
    ok = names == expected and bool(np.all(np.diff(rf) < 0)) and bool(np.all((rf > 0) & (rf < 1)))
    print(season, "ok" if ok else "wrong", " ".join(names), " ".join("%.3f" % r for r in rf))
)");
    bool ok = false;
    const QStringList lines =
        test_support::runPeerLines(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script}, input, {}, &ok);
    ZIRVEL_REQUIRE_PEER(ok && lines.size() == 2, "python3-numpy");
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("summer ok"))) << lines[0].toStdString() << "\n" << input.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("autumn ok"))) << lines[1].toStdString() << "\n" << input.toStdString();
}
