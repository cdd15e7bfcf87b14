// The element table and the configurations against outside sources: a filling by the n + l rule
// written here, Debian's python3-periodictable, and the Blue Obelisk data (bodr).
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/electron_config/model/electron_config.h"
#include "support/outside_peer.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;

namespace {

struct Orbital {
    int n, l, electrons;
};

// Sublevels filled in order of n + l, the lower n first on ties, each holding 2(2l + 1).
std::vector<Orbital> fillByNPlusL(int z)
{
    std::vector<Orbital> order;
    for (int n = 1; n <= 7; ++n)
        for (int l = 0; l < n; ++l)
            order.push_back({n, l, 0});
    std::stable_sort(order.begin(), order.end(), [](const Orbital& a, const Orbital& b) {
        return a.n + a.l != b.n + b.l ? a.n + a.l < b.n + b.l : a.n < b.n;
    });
    for (Orbital& o : order) {
        o.electrons = std::min(z, 2 * (2 * o.l + 1));
        z -= o.electrons;
    }
    std::erase_if(order, [](const Orbital& o) { return o.electrons == 0; });
    return order;
}

QString sup(int v)
{
    return QString(QChar(u"⁰¹²³⁴⁵⁶⁷⁸⁹"[v]));
}

QString name(const Orbital& o)
{
    return QString::number(o.n) + QChar("spdf"[o.l]);
}

// "Ne 3s2 3p1" → "[Ne]3s²3p¹"; "1s2" → "1s²".
QString fromBodr(const QString& text)
{
    QString out;
    for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
        if (part.front().isUpper()) {
            out += '[' + part + ']';
            continue;
        }
        out += part.left(2) + sup(part.mid(2).toInt());
    }
    return out;
}

struct BodrElement {
    int period = 0, group = 0;
    QString configuration;
};

std::map<int, BodrElement> readBodr(bool* ok)
{
    std::map<int, BodrElement> out;
    QFile file(QStringLiteral("/usr/share/bodr/elements.xml"));
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return out;
    QXmlStreamReader xml(&file);
    int z = 0;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        const QString ref = xml.attributes().value("dictRef").toString();
        if (xml.name() == u"atom")
            z = 0;
        else if (ref == "bo:atomicNumber")
            z = xml.readElementText().toInt();
        else if (ref == "bo:period" && z > 0)
            out[z].period = xml.readElementText().toInt();
        else if (ref == "bo:group" && z > 0)
            out[z].group = xml.readElementText().toInt();
        else if (ref == "bo:electronicConfiguration" && z > 0)
            out[z].configuration = xml.readElementText();
    }
    return out;
}

}  // namespace

TEST(ElectronConfigOutside, TheNPlusLRuleGivesTheSameFillingTextsAndShells)
{
    for (int z = 1; z <= 20; ++z) {
        const std::vector<Orbital> filled = fillByNPlusL(z);
        const auto ours = ec::fills(z);
        QStringList full;
        std::vector<int> shells(4, 0);
        for (const Orbital& o : filled) {
            full << name(o) + sup(o.electrons);
            shells[size_t(o.n - 1)] += o.electrons;
            const auto it = std::find_if(ec::kSublevels.begin(), ec::kSublevels.end(),
                                         [&](const ec::Sublevel& s) { return name(o) == s.label; });
            ASSERT_NE(it, ec::kSublevels.end()) << z << " fills " << name(o).toStdString();
            EXPECT_EQ(ours[size_t(it - ec::kSublevels.begin())], o.electrons) << z;
        }
        EXPECT_EQ(ec::longConfig(z), full.join(' ')) << z;
        while (shells.size() > 1 && shells.back() == 0)
            shells.pop_back();
        EXPECT_EQ(shellCounts(z), shells) << z;

        // The short form: the noble gas below, never the element itself, then what lies past it.
        const int core = z > 18 ? 18 : z > 10 ? 10 : z > 2 ? 2 : 0;
        QString brief = core == 18 ? "[Ar]" : core == 10 ? "[Ne]" : core == 2 ? "[He]" : "";
        int inCore = 0;
        for (const Orbital& o : filled) {
            if (inCore + o.electrons <= core) {
                inCore += o.electrons;
                continue;
            }
            brief += name(o) + sup(o.electrons);
        }
        EXPECT_EQ(ec::shortConfig(z), brief) << z;
    }
}

TEST(ElectronConfigOutside, SymbolsMatchPeriodictable)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c", "import periodictable as p\n"
                        "print(' '.join(p.elements[z].symbol for z in range(1, 21)))\n"});
    const bool ran = python.waitForStarted(5000) && python.waitForFinished(30000) &&
                     python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    ZIRVEL_REQUIRE_PEER(ran, "python3-periodictable");
    const QStringList theirs =
        QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(' ');
    ASSERT_EQ(theirs.size(), 20);
    for (int z = 1; z <= 20; ++z)
        EXPECT_EQ(QString::fromUtf8(boaElement(z)->symbol), theirs[z - 1]) << z;
}

TEST(ElectronConfigOutside, PeriodGroupAndConfigurationMatchBodr)
{
    bool ok = false;
    const auto bodr = readBodr(&ok);
    ZIRVEL_REQUIRE_PEER(ok, "bodr");
    for (int z = 1; z <= 20; ++z) {
        ASSERT_TRUE(bodr.count(z)) << z;
        const BodrElement& e = bodr.at(z);
        // Its groups 3 … 8 are the main groups 13 … 18.
        const int group = e.group >= 3 && e.group <= 8 ? e.group + 10 : e.group;
        EXPECT_EQ(boaElement(z)->period, e.period) << z;
        EXPECT_EQ(boaElement(z)->group, group) << z;
        EXPECT_EQ(ec::shortConfig(z), fromBodr(e.configuration))
            << z << " " << e.configuration.toStdString();
    }
}
