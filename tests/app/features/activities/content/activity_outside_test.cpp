// Outside checks of the activity games: grapheme counts of the matching game's pill rule against
// ICU (Debian's python3-icu), the luminance behind the symbol colour on an atom ball and the
// air pie's labels against the npm package `color`, and typed answers normalised as Python's
// str.split() and str.lower() do.
#include "app/features/activities/content/fill/fill_slots_def.h"
#include "app/features/activities/content/drag/match_board.h"
#include "app/features/activities/content/chem_build/molecule_layout.h"

#include "platform/ui/text/unicode.h"
#include "support/outside_peer.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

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
        const double inkLuminance = relativeLuminance(ink);
        EXPECT_EQ(atomTextOn(colour),
                  (want + 0.05) / (inkLuminance + 0.05) > 1.05 / (want + 0.05) ? ink : white);
        // A pie of one kind is one labelled slice in that kind's colour.
        const PieLayout pie = airPieLayout({{QStringLiteral("N"), 1, colour}}, 200, 200);
        ASSERT_EQ(pie.labels.size(), 1u);
        EXPECT_EQ(pie.labels[0].color, want > 0.55 ? ink : white);
    }
}

TEST(ActivityOutside, AnswersNormaliseAsPythonSplitAndLowerDo)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(QFileInfo(python).isExecutable(), "/usr/bin/python3");
    const QString script = kExternal + QStringLiteral("/normalise.py");

    // Blanks: ours are Unicode's White_Space set. Python's isspace() adds the four information
    // separators U+001C..U+001F (bidi classes B and S), control codes no keyboard types.
    QSet<uint> pythonSpaces;
    for (const QString& line : runPeer(python, {script, QStringLiteral("spaces")}, {}))
        pythonSpaces.insert(line.toUInt());
    ASSERT_FALSE(pythonSpaces.isEmpty());
    for (uint c = 0; c < 0x110000; ++c) {
        const bool separator = c >= 0x1C && c <= 0x1F;
        EXPECT_EQ(platform::ui::isUnicodeSpace(char32_t(c)), pythonSpaces.contains(c) && !separator)
            << "U+" << QString::number(c, 16).toStdString();
    }

    // Answers as a learner or an author writes them: Mongolian with Ө/ө, Ү/ү and Ё/ё, other
    // Cyrillic and Latin, numbers with a comma, and every kind of blank a text may carry.
    const QString letters = QStringLiteral("АаБбВвГгДдЕеЁёЖжЗзИиЙйКкЛлМмНнОоӨөПпРрСсТтУуҮүФфХхЦцЧчШшЩщ"
                                           "ЪъЫыЬьЭэЮюЯяҚқҢңӘәIiQqWwZz0123456789,.-+()²₂");
    const QString blanks = QStringLiteral(" \t\n\r\u00A0\u202F\u2009\u3000\u1680\u2028\u0085");
    QStringList texts{
        QStringLiteral("  Хүчилтөрөгч  "),
        QStringLiteral("ҮЙЛ\u00A0ЯВЦ"),
        QStringLiteral("Өвс\u202F\u202Fногоон\tнавч"),
        QStringLiteral("\u3000нүүрс\nхүчлийн   хий\u3000"),
        QStringLiteral("12,5 °C"),
        QStringLiteral("ЁС"),
        QString(),
        QStringLiteral("\u00A0"),
    };
    QRandomGenerator random(20261218);
    for (int i = 0; i < 1500; ++i) {
        QString t;
        const int length = int(random.bounded(14));
        for (int k = 0; k < length; ++k) {
            const QString& from = random.bounded(4) == 0 ? blanks : letters;
            t += from[int(random.bounded(from.size()))];
        }
        texts << t;
    }
    QJsonArray list;
    for (const QString& t : texts)
        list.append(t);
    const QStringList out =
        runPeer(python, {script}, QJsonDocument(list).toJson(QJsonDocument::Compact));
    ASSERT_EQ(out.size(), texts.size());
    QStringList lowered;
    for (int i = 0; i < texts.size(); ++i) {
        const QJsonArray pair = QJsonDocument::fromJson(out[i].toUtf8()).array();
        SCOPED_TRACE(texts[i].toStdString());
        EXPECT_EQ(platform::ui::normalizeAnswer(texts[i], true), pair[0].toString());
        EXPECT_EQ(platform::ui::normalizeAnswer(texts[i]), pair[1].toString());
        lowered << pair[1].toString();
    }

    // A text slot judges as the reference: right exactly when both normalise alike. Each text
    // is tried against its neighbour and against itself recased and respaced.
    for (int i = 0; i + 1 < texts.size(); ++i) {
        biokit::FillSlot slot;
        slot.answer = texts[i].trimmed();
        if (slot.answer->isEmpty())
            continue;
        QString variant = texts[i].toUpper();
        variant.replace(QLatin1Char(' '), QStringLiteral("\u00A0 \t"));
        SCOPED_TRACE(texts[i].toStdString());
        EXPECT_TRUE(slot.isCorrect(variant));
        EXPECT_EQ(slot.isCorrect(texts[i + 1]), lowered[i] == lowered[i + 1])
            << texts[i + 1].toStdString();
    }
}

}  // namespace
}  // namespace zirvel
