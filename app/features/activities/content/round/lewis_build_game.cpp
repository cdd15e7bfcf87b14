#include "app/features/activities/content/round/lewis_build_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/round/lewis_dots.h"

#include <QPainter>
#include <QPainterPath>
#include <numeric>

namespace zirvel {

namespace {

// The card at its own size: zones around the symbol box, 20 of margin.
constexpr double kWide = 112;
constexpr double kThin = 44;
constexpr double kSymbolW = 104;
constexpr double kSymbolH = 108;
constexpr double kMargin = 20;
constexpr double kCardW = kThin + kSymbolW + kThin + 2 * kMargin;
constexpr double kCardH = kThin + kSymbolH + kThin + 2 * kMargin;

QRectF zoneRect(int zone)
{
    const double midX = kCardW / 2;
    switch (zone) {
    case 0:
        return {midX - kWide / 2, kMargin, kWide, kThin};
    case 1:
        return {kMargin + kThin + kSymbolW, kMargin + kThin, kThin, kSymbolH};
    case 2:
        return {midX - kWide / 2, kMargin + kThin + kSymbolH, kWide, kThin};
    default:
        return {kMargin, kMargin + kThin, kThin, kSymbolH};
    }
}

}  // namespace

std::optional<LewisRound> LewisRound::fromMap(const boost::json::object& m)
{
    LewisRound r;
    r.symbol = roundText(content::at(m, "symbol"));
    r.name = roundText(content::at(m, "name"));
    r.group = roundText(content::at(m, "group"));
    r.period = roundInt(content::at(m, "period")).value_or(0);
    const std::optional<int> valence = roundInt(content::at(m, "valence"));
    if (r.symbol.isEmpty() || r.name.isEmpty() || !valence || *valence < 1 || *valence > 8)
        return std::nullopt;
    r.valence = *valence;
    return r;
}

LewisBuildGame::LewisBuildGame(QString title, QString successLabel, std::vector<LewisRound> rounds,
                               ActivityGameInputs inputs, QGraphicsWidget* backButton,
                               QGraphicsItem* parent)
    : RoundGame(std::move(title), std::move(successLabel), int(rounds.size()),
                {QSizeF(880, 460), 1100, false}, std::move(inputs), backButton, parent)
    , m_rounds(std::move(rounds))
{
    setObjectName(QStringLiteral("lewis-build"));
    m_info = new RoundPanel(this);
    m_info->setDecor([this](QPainter& p, const QRectF& r) { paintInfo(p, r); });
    m_clear = new RoundTapBox(QStringLiteral("lewis-clear"), {}, [this] { clearDots(); }, m_info);
    m_card = new RoundStageCard(this);
    m_card->setObjectName(QStringLiteral("lewis-card"));
    m_card->resize(kCardW, kCardH);
    m_card->setDecor([this](QPainter& p, const QRectF&) {
        const QRectF box(kMargin + kThin, kMargin + kThin, kSymbolW, kSymbolH);
        drawFittedText(p, box, zirvel::tr(current().symbol), roundFont(64, 900),
                       QColor::fromRgba(currentSolved() ? roundcolors::green : AppColors::ink));
    });
    for (int z = 0; z < 4; ++z) {
        m_zoneBoxes[size_t(z)] = new RoundTapBox(QStringLiteral("lewis-zone/%1").arg(z), {},
                                                 [this, z] { tapZone(z); }, m_card);
        m_zoneBoxes[size_t(z)]->setGeometry(zoneRect(z));
    }
    refresh();
}

LewisBuildGame::~LewisBuildGame()
{
    m_wrongTimer.cancel();
}

const LewisRound& LewisBuildGame::current() const
{
    return m_rounds[size_t(std::clamp(roundIndex(), 0, int(m_rounds.size()) - 1))];
}

void LewisBuildGame::tapZone(int zone)
{
    if (currentSolved() || zone < 0 || zone > 3)
        return;
    int& count = m_zones[size_t(zone)];
    count = (count + 1) % 3;
    m_wrong = false;
    m_reason.clear();
    m_wrongTimer.cancel();
    learnerChanged();
    if (!inExam() && std::accumulate(m_zones.begin(), m_zones.end(), 0) == current().valence) {
        const bool helium = current().symbol == u"He";
        if (lewisIsCanonical(current().valence, m_zones, helium)) {
            markSolved();
        } else {
            m_wrong = true;
            m_reason = lewisWrongReason(current().valence, m_zones, helium);
            m_wrongTimer = platform::time::after(std::chrono::milliseconds(kWrongMs), [this] {
                m_wrong = false;
                refresh();
            });
        }
    }
    refresh();
}

void LewisBuildGame::clearDots()
{
    if (currentSolved())
        return;
    m_zones = {};
    m_wrong = false;
    m_reason.clear();
    m_wrongTimer.cancel();
    learnerChanged();
    refresh();
}

std::optional<LewisBuildGame::Zones> LewisBuildGame::examDotsOf(int round) const
{
    if (round == roundIndex())
        return m_zones;
    const auto it = m_examStore.find(round);
    return it == m_examStore.end() ? std::nullopt : std::optional<Zones>(it->second);
}

bool LewisBuildGame::examTouched(int round) const
{
    const std::optional<Zones> zones = examDotsOf(round);
    return zones && std::any_of(zones->begin(), zones->end(), [](int c) { return c > 0; });
}

bool LewisBuildGame::examCorrect(int round) const
{
    const std::optional<Zones> zones = examDotsOf(round);
    return zones && round < int(m_rounds.size())
           && lewisIsCanonical(m_rounds[size_t(round)].valence, *zones,
                               m_rounds[size_t(round)].symbol == u"He");
}

void LewisBuildGame::storeWorking()
{
    m_examStore[roundIndex()] = m_zones;
}

void LewisBuildGame::loadWorking()
{
    const auto it = m_examStore.find(roundIndex());
    m_zones = it == m_examStore.end() ? Zones{} : it->second;
    m_wrong = false;
    m_reason.clear();
}

void LewisBuildGame::resetWorking()
{
    m_zones = {};
    m_wrong = false;
    m_reason.clear();
    m_wrongTimer.cancel();
}

void LewisBuildGame::refresh()
{
    const bool solved = currentSolved();
    m_card->setLook(solved, m_wrong);
    m_card->update();
    for (int z = 0; z < 4; ++z) {
        const int count = m_zones[size_t(z)];
        const bool wide = z == 0 || z == 2;
        m_zoneBoxes[size_t(z)]->setLive(!solved);
        m_zoneBoxes[size_t(z)]->setPaint([count, wide](QPainter& p, const QRectF& r) {
            p.setPen(QPen(roundAlpha(AppColors::ink, 0.14), 1.2));
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 12, 12);
            const QPointF c = r.center();
            if (count == 0) {
                p.setPen(QPen(roundAlpha(AppColors::ink, 0.25), 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(c, 5, 5);
                return;
            }
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(AppColors::ink));
            if (count == 1) {
                p.drawEllipse(c, 5, 5);
                return;
            }
            const QPointF step = wide ? QPointF(9, 0) : QPointF(0, 9);
            p.drawEllipse(c - step, 5, 5);
            p.drawEllipse(c + step, 5, 5);
        });
    }
    m_clear->setLive(!solved);
    m_clear->setPaint([solved](QPainter& p, const QRectF& r) {
        p.setPen(QPen(roundAlpha(AppColors::ink, solved ? 0.2 : 0.8), 1.6));
        p.setBrush(solved ? QColor::fromRgba(roundcolors::cream) : QColor(Qt::white));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() / 2, r.height() / 2);
        // A refresh arrow, then the word.
        const QRectF icon(r.left() + 12, r.center().y() - 8, 16, 16);
        p.setPen(QPen(roundAlpha(AppColors::ink, solved ? 0.3 : 0.9), 2, Qt::SolidLine,
                      Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(icon, 60 * 16, 280 * 16);
        drawFittedText(p, r.adjusted(34, 0, -12, 0), zirvel::tr(QStringLiteral("Цэвэрлэх")),
                       roundFont(15, 800), roundAlpha(AppColors::ink, solved ? 0.35 : 1.0));
    });
    m_info->update();
}

void LewisBuildGame::arrangeMain(const QRectF& area)
{
    const std::vector<double> widths = roundRowWidths(area.width(), {4, 7}, {14});
    m_info->setGeometry(QRectF(area.left(), area.top(), widths[0], area.height()));
    m_clear->setGeometry(QRectF(16, area.height() - 16 - 38, std::min(150.0, widths[0] - 32), 38));
    const QRectF stage(area.left() + widths[0] + 14, area.top(), widths[1], area.height());
    double scale = 1;
    if (stage.height() >= 400) {
        const double side = std::min({stage.width(), stage.height(), 360.0});
        scale = std::min(side / kCardW, side / kCardH);
    } else {
        scale = std::min({1.0, stage.width() / kCardW, stage.height() / kCardH});
    }
    m_card->setScale(scale);
    m_card->setPos(stage.center() - QPointF(kCardW * scale / 2, kCardH * scale / 2));
}

void LewisBuildGame::paintInfo(QPainter& p, const QRectF& r) const
{
    const LewisRound& round = current();
    QFont caption = roundFont(12, 900);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(caption);
    p.setPen(roundAlpha(AppColors::ink, 0.55));
    p.drawText(QRectF(16, 16, r.width() - 32, 18), Qt::AlignLeft | Qt::AlignVCenter,
               zirvel::tr(QStringLiteral("ЭЛЕМЕНТ")));
    drawFittedText(p, QRectF(16, 38, r.width() - 32, 40), zirvel::tr(round.name), roundFont(30, 900),
                   QColor::fromRgba(AppColors::ink), Qt::AlignLeft | Qt::AlignVCenter);
    drawFittedText(p, QRectF(16, 84, r.width() - 32, 24),
                   trArgs(QStringLiteral("Бүлэг {0} · Үе {1}"),
                          {zirvel::tr(round.group), QString::number(round.period)}),
                   roundFont(16, 700), QColor::fromRgba(roundcolors::brown),
                   Qt::AlignLeft | Qt::AlignVCenter);
    drawFittedText(p, QRectF(16, 110, r.width() - 32, 24),
                   trArgs(QStringLiteral("Даалгавар {0}/{1}"),
                          {QString::number(roundIndex() + 1), QString::number(roundCount())}),
                   roundFont(16, 700), QColor::fromRgba(roundcolors::brown),
                   Qt::AlignLeft | Qt::AlignVCenter);
    // A bulb and the rule of thumb, above the clear button.
    const double hintTop = r.height() - 16 - 38 - 12 - 44;
    // Under the task's line, what the last placing did wrong.
    if (!m_reason.isEmpty() && !currentSolved()) {
        drawWrappedFittedText(p, QRectF(16, 144, r.width() - 32, std::max(0.0, hintTop - 152)),
                              m_reason, roundFont(15, 800), QColor::fromRgba(AppColors::red));
    }
    const QPointF bulb(28, hintTop + 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFFFFC53D));
    p.drawEllipse(bulb, 9, 9);
    p.setBrush(roundAlpha(AppColors::ink, 0.6));
    p.drawRoundedRect(QRectF(bulb.x() - 4, bulb.y() + 8, 8, 5), 1.5, 1.5);
    drawWrappedFittedText(p, QRectF(44, hintTop, r.width() - 60, 44),
                          zirvel::tr(QStringLiteral("Валентын электрон = бүлгийн дугаар")),
                          roundFont(14, 700), QColor::fromRgba(roundcolors::brown),
                          Qt::AlignLeft | Qt::AlignVCenter);
}

QString lewisWrongReason(int valence, const LewisBuildGame::Zones& sides, bool helium)
{
    if (lewisIsCanonical(valence, sides, helium))
        return {};
    if (helium)
        return tr(QStringLiteral("Гелийн хоёр электрон нэг талд нэг хос болно."));
    return tr(QStringLiteral("Хос болгохоос өмнө дөрвөн тал бүрт нэг цэг тавина."));
}

void registerLewisBuildKind()
{
    registerActivityKind(QStringLiteral("lewis_build"), [](const ActivityBuildContext& c) -> ActivityGame* {
        std::vector<LewisRound> rounds = readRounds<LewisRound>(*c.data, QStringLiteral("lewis_build"));
        if (rounds.empty())
            return nullptr;
        return new LewisBuildGame(c.title, c.successLabel, std::move(rounds), c.inputs,
                      c.backButton ? c.backButton() : nullptr);
    });
}

}  // namespace zirvel
