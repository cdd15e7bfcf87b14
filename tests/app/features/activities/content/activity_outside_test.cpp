// Outside checks of the activity games: grapheme counts of the matching game's pill rule against
// ICU (Debian's python3-icu), and the luminance behind the symbol colour on an atom ball and the
// air pie's labels against the npm package `color`.
#include "app/features/activities/content/match_board.h"
#include "app/features/activities/content/molecule_layout.h"

#include "support/outside_peer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

const QString kExternal =
    QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/activities/content/external");

// Runs a peer with `input` on stdin and gives its output lines.
QStringList runPeer(const QString& program, const QStringList& args, const QByteArray& input)
{
    QProcess peer;
    peer.setWorkingDirectory(kExternal);
    peer.start(program, args);
    if (!peer.waitForStarted(10000))
        return {};
    peer.write(input);
    peer.closeWriteChannel();
    if (!peer.waitForFinished(60000))
        return {};
    return QString::fromUtf8(peer.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(ActivityOutside, GraphemeCountsAndThePillRuleAgreeWithIcu)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(
        QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import icu")}) == 0,
        "/usr/bin/python3 with python3-icu");
    // Left items a content author may write: symbols and formulas, and the clusters where a count
    // of code units or code points goes wrong (joined emoji, flags, keycaps, skin tones, combining
    // marks, conjuncts, Hangul syllables from jamo, a line break pair).
    const QStringList texts{
        QStringLiteral("Fe"),
        QStringLiteral("H₂O"),
        QStringLiteral("NaCl"),
        QStringLiteral("CaCO₃"),
        QStringLiteral("🧪"),
        QStringLiteral("👨‍👩‍👧‍👦"),
        QStringLiteral("👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍"
                       "👦"),
        QStringLiteral("👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍"
                       "👦"),
        QStringLiteral("🇲🇳🇩🇪🇫🇷🇯🇵"),
        QStringLiteral("🇲🇳🇩🇪🇫🇷🇯🇵🇸🇪"),
        QStringLiteral("1️⃣2️⃣3️⃣4️⃣"),
        QStringLiteral("👍🏽👍🏿H₂"),
        QString::fromUtf8("e\xCC\x81"
                          "e\xCC\x81"
                          "e\xCC\x81"
                          "e\xCC\x81"
                          "e\xCC\x81"),
        QString::fromUtf8("a\xCC\x88\xCC\x81"
                          "bcd"),
        QStringLiteral("नमस्ते"),
        QStringLiteral("क्षत्रिय"),
        QString::fromUtf8("\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8"
                          "\xE1\x84\x82\xE1\x85\xA1"),
        QStringLiteral("ᠮᠣᠩᠭᠣᠯ"),
        QStringLiteral("A\r\nB"),
        QStringLiteral("Fe³⁺·OH⁻"),
    };
    QJsonArray list;
    for (const QString& t : texts)
        list.append(t);
    const QStringList counts = runPeer(python, {kExternal + QStringLiteral("/graphemes.py")},
                                       QJsonDocument(list).toJson(QJsonDocument::Compact));
    ASSERT_EQ(counts.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        const int icu = counts[i].toInt();
        EXPECT_EQ(graphemeCount(texts[i]), icu) << texts[i].toStdString();
        MatchPair pair;
        pair.id = QStringLiteral("a");
        pair.left = texts[i];
        // None of these has a Cyrillic letter, so only the count decides.
        EXPECT_EQ(matchNeedsPill(pair), icu > 4) << texts[i].toStdString() << " has " << icu;
    }
}

TEST(ActivityOutside, BallAndPieTextColoursAgreeWithTheColorPackage)
{
    ZIRVEL_REQUIRE_PEER(!QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()
                            && QFileInfo::exists(kExternal + QStringLiteral("/node_modules/color")),
                        "node with color (in " << kExternal.toStdString() << ")");
    // The colours of the built-in sets and the legend's greys, then random ones.
    std::vector<quint32> colours{0xFF81C7F5, 0xFFFFD66B, 0xFF90A4AE, 0xFFF4F7FB, 0xFFFF8A80,
                                 0xFFB0BEC5, 0xFFFFB074, 0xFFE0E4E8, 0xFFFFD966, 0xFFB8BAC8,
                                 0xFF0A0A0A, 0xFF0B0B0B, 0xFFBABABA, 0xFFBCBCBC, 0xFFC3C3C3};
    QRandomGenerator random(20261218);
    for (int i = 0; i < 600; ++i)
        colours.push_back(0xFF000000u | (random.generate() & 0xFFFFFFu));
    QStringList input;
    for (quint32 c : colours)
        input << QStringLiteral("%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    const QStringList out = runPeer(QStringLiteral("node"), {QStringLiteral("luminance.mjs")},
                                    (input.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    ASSERT_EQ(out.size(), int(colours.size()));

    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    const QColor white = Qt::white;
    for (size_t i = 0; i < colours.size(); ++i) {
        SCOPED_TRACE(input[int(i)].toStdString());
        const QColor colour = QColor::fromRgba(colours[i]);
        const double want = out[int(i)].toDouble();
        EXPECT_NEAR(relativeLuminance(colour), want, 1e-12);
        EXPECT_EQ(atomTextOn(colour), want > 0.5 ? ink : white);
        // A pie of one kind is one labelled slice in that kind's colour.
        const PieLayout pie = airPieLayout({{QStringLiteral("N"), 1, colour}}, 200, 200);
        ASSERT_EQ(pie.labels.size(), 1u);
        EXPECT_EQ(pie.labels[0].color, want > 0.55 ? ink : white);
    }
}

}  // namespace
}  // namespace zirvel
