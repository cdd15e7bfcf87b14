// The shipped element files against Debian's python3-periodictable and bodr.
#include "app/data/elements/element_data.h"
#include "app/data/elements/element_tables.h"
#include "support/outside_peer.h"

#include <QFile>
#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include "zirvel_source_dir.h"

using namespace zirvel;

namespace {

QString shipped(const char* file)
{
    QFile f(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/") + QString::fromLatin1(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    return QString::fromUtf8(f.readAll());
}

// Runs a python program; each output line is "number rest".
std::map<int, QString> askPython(const char* program, bool* ran)
{
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", QString::fromUtf8(program)});
    *ran = python.waitForStarted(5000) && python.waitForFinished(30000)
           && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    std::map<int, QString> out;
    for (const QString& line :
         QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0)
            out[line.left(space).toInt()] = line.mid(space + 1);
    }
    return out;
}

int decimalsOf(double v)
{
    for (int d = 0; d < 6; ++d)
        if (std::fabs(v * std::pow(10, d) - std::round(v * std::pow(10, d))) < 1e-6)
            return d;
    return 6;
}

double roundHalfUp(double v, int decimals)
{
    const double scale = std::pow(10, decimals);
    return std::floor(v * scale + 0.5 + 1e-7) / scale;
}

}  // namespace

TEST(ElementFilesOutside, NumbersSymbolsAndMassesAgreeWithPeriodictable)
{
    bool ran = false;
    const auto theirs = askPython("import periodictable as p\n"
                                  "for z in range(1, 119):\n"
                                  "    e = p.elements[z]\n"
                                  "    print(z, e.symbol, repr(float(e.mass)))\n",
                                  &ran);
    ZIRVEL_REQUIRE_PEER(ran, "python3-periodictable");
    const PeriodicTable table = readPeriodicTableText(shipped("periodic_table.json"),
                                                      ElementReading::strict);
    ASSERT_EQ(table.elements.size(), 118u);
    for (const TableElement& e : table.elements)
        EXPECT_EQ(e.symbol, theirs.at(e.number).section(' ', 0, 0)) << e.number;

    // Where our masses differ, they are newer standard weights (Si, S, Zn, Ge, Se, Mo, Yb) or the
    // mass number of another isotope of a superheavy element; ours are kept.
    const std::set<int> differ = {14, 16, 30, 32, 34, 42, 70, 103, 104, 105, 106, 107, 109, 111, 115};
    std::set<int> found;
    for (int z = 1; z <= 118; ++z) {
        const double ours = *elementMass(z);
        const double theirMass = theirs.at(z).section(' ', 1, 1).toDouble();
        if (roundHalfUp(theirMass, decimalsOf(ours)) != ours)
            found.insert(z);
    }
    EXPECT_EQ(found, differ);
}

TEST(ElementFilesOutside, ShellsSumToTheAtomicNumberAndMatchBodr)
{
    const auto bohr = readElementBohrs(shipped("element_bohr.json"));
    ASSERT_EQ(bohr.size(), 118u);
    for (const auto& [z, b] : bohr) {
        int sum = 0;
        for (int c : b.shellCounts)
            sum += c;
        EXPECT_EQ(sum, z);
        EXPECT_EQ(b.proton, z);
        EXPECT_GE(b.neutron, 0) << z;
    }
    EXPECT_EQ(bohr.at(26).shellCounts, (std::vector<int>{2, 8, 14, 2}));
    EXPECT_EQ(bohr.at(26).neutron, 30);
    EXPECT_EQ(bohr.at(43).neutron, 55);
    EXPECT_EQ(bohr.at(118).shellCounts, (std::vector<int>{2, 8, 18, 32, 32, 18, 8}));

    bool ran = false;
    // bodr writes "Ar 3d6 4s2"; print the electrons per shell of every configuration it has.
    const auto theirs = askPython(
        "import xml.etree.ElementTree as ET\n"
        "cfg, sym = {}, {}\n"
        "for atom in ET.parse('/usr/share/bodr/elements.xml').getroot():\n"
        "    rec = {c.get('dictRef'): (c.text or c.get('value')) for c in atom}\n"
        "    if not rec.get('bo:atomicNumber'): continue\n"
        "    z = int(rec['bo:atomicNumber'])\n"
        "    sym[rec.get('bo:symbol')] = z\n"
        "    if rec.get('bo:electronicConfiguration'): cfg[z] = rec['bo:electronicConfiguration']\n"
        "def shells(c):\n"
        "    n = {}\n"
        "    for part in c.split():\n"
        "        got = shells(cfg[sym[part]]) if part[0].isalpha() else None\n"
        "        if got:\n"
        "            for i, k in enumerate(got, 1): n[i] = n.get(i, 0) + k\n"
        "        else:\n"
        "            n[int(part[0])] = n.get(int(part[0]), 0) + int(part[2:])\n"
        "    return [n.get(i, 0) for i in range(1, max(n) + 1)]\n"
        "for z in sorted(cfg): print(z, ','.join(map(str, shells(cfg[z]))))\n",
        &ran);
    ZIRVEL_REQUIRE_PEER(ran, "bodr");
    ASSERT_GT(theirs.size(), 100u);
    std::set<int> differ;
    for (const auto& [z, text] : theirs) {
        std::vector<int> counts;
        int sum = 0;
        for (const QString& c : text.split(',')) {
            counts.push_back(c.toInt());
            sum += counts.back();
        }
        if (sum != z)
            continue;  // bodr's niobium ("Kr 4d4") lacks its 5s electron
        if (counts != bohr.at(z).shellCounts)
            differ.insert(z);
    }
    // bodr has technetium as 4d6 5s1; the ground state is 4d5 5s2.
    EXPECT_EQ(differ, std::set<int>{43});
}

TEST(ElementFilesOutside, CellsFillTheLongFormWithTheFBlockBelow)
{
    for (const char* file : {"periodic_table.json", "en/periodic_table.json"}) {
        const PeriodicTable table = readPeriodicTableText(shipped(file), ElementReading::strict);
        EXPECT_EQ(table.columns, 18);
        EXPECT_EQ(table.rows, 9);
        ASSERT_EQ(table.elements.size(), 118u) << file;
        std::set<std::pair<int, int>> cells;
        for (const TableElement& e : table.elements) {
            cells.insert({e.row, e.col});
            const bool fBlock = (e.number >= 57 && e.number <= 71) || (e.number >= 89 && e.number <= 103);
            if (fBlock) {
                EXPECT_EQ(e.row, e.number <= 71 ? 8 : 9) << e.number;
                EXPECT_EQ(e.col, 3 + (e.number <= 71 ? e.number - 57 : e.number - 89)) << e.number;
            }
            if (e.row <= 3) {
                EXPECT_TRUE(e.col < 3 || e.col > 12) << e.number;
            }
            EXPECT_NE(e.category, "unknown") << e.number;
            EXPECT_FALSE(e.name.isEmpty()) << e.number;
        }
        EXPECT_EQ(cells.size(), 118u) << file;
        EXPECT_EQ(table.elements[102].category, "actinide");  // Lr
    }
    const auto details = readElementDetails(shipped("element_details.json"));
    ASSERT_EQ(details.size(), 118u);
    for (const auto& [z, d] : details)
        EXPECT_EQ(d.mass, *elementMass(z)) << z;
}
