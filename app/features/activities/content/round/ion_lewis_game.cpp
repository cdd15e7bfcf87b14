#include "app/features/activities/content/round/ion_lewis_game.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/round/lewis_dots.h"
#include "app/features/simulators/sims/formula_builder/model/fb_ions.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

namespace {

constexpr double kAtomSide = 110;


}  // namespace

std::optional<IonRound> IonRound::fromMap(const boost::json::object& m)
{
    IonRound r;
    r.symbol = roundText(content::at(m, "symbol"));
    r.name = roundText(content::at(m, "name"));
    r.shellsBefore = roundText(content::at(m, "shellsBefore"));
    r.shellsAfter = roundText(content::at(m, "shellsAfter"));
    const std::optional<int> valence = roundInt(content::at(m, "valence"));
    const std::optional<int> target = roundInt(content::at(m, "targetCharge"));
    if (r.symbol.isEmpty() || r.name.isEmpty() || !valence || *valence < 1 || *valence > 8
        || !target || *target == 0)
        return std::nullopt;
    // The electrons stay within 0..8, so only these charges can ever be reached.
    if (*target > *valence || *target < *valence - 8)
        return std::nullopt;
    r.valence = *valence;
    r.targetCharge = *target;
    return r;
}

IonLewisGame::IonLewisGame(QString title, QString successLabel, std::vector<IonRound> rounds,
                           ActivityGameInputs inputs, QGraphicsWidget* backButton,
                           QGraphicsItem* parent)
    : RoundGame(std::move(title), std::move(successLabel), int(rounds.size()),
                {QSizeF(1000, 460), 1200, false}, std::move(inputs), backButton, parent)
    , m_rounds(std::move(rounds))
{
    setObjectName(QStringLiteral("ion-lewis"));
    m_electrons = current().valence;
    m_atom = new RoundStageCard(this);
    m_atom->setObjectName(QStringLiteral("ion-atom"));
    m_atom->setDecor([this](QPainter& p, const QRectF& r) { paintAtom(p, r); });
    m_middle = new RoundPanel(this);
    m_middle->setBorder(Qt::transparent, 0);
    m_middle->setFill(Qt::transparent);
    m_middle->setDecor([this](QPainter& p, const QRectF& r) {
        // A large forward arrow over the two buttons.
        const double y = r.height() / 2 - 72;
        const double cx = r.width() / 2;
        QPainterPath arrow;
        arrow.moveTo(cx - 34, y - 7);
        arrow.lineTo(cx + 8, y - 7);
        arrow.lineTo(cx + 8, y - 18);
        arrow.lineTo(cx + 34, y);
        arrow.lineTo(cx + 8, y + 18);
        arrow.lineTo(cx + 8, y + 7);
        arrow.lineTo(cx - 34, y + 7);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(currentSolved() ? roundcolors::green : AppColors::ink));
        p.drawPath(arrow);
    });
    auto button = [this](const QString& name, const QString& label, quint32 color, int d) {
        return new RoundTapBox(
            name,
            [this, label, color](QPainter& p, const QRectF& r) {
                const bool off = currentSolved();
                if (!off) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(roundAlpha(AppColors::ink, 0.9));
                    p.drawRoundedRect(r.adjusted(1, 4, -1, 0), (r.height() - 4) / 2,
                                      (r.height() - 4) / 2);
                }
                const QRectF body = r.adjusted(1, 1, -1, off ? -1 : -4);
                p.setPen(QPen(off ? roundAlpha(AppColors::ink, 0.15) : QColor::fromRgba(AppColors::ink),
                              1.8));
                p.setBrush(off ? QColor::fromRgba(roundcolors::cream) : roundTint(color, 0.18));
                p.drawRoundedRect(body, body.height() / 2, body.height() / 2);
                drawFittedText(p, body.adjusted(10, 0, -10, 0), zirvel::tr(label),
                               roundFont(16, 900),
                               off ? roundAlpha(AppColors::ink, 0.35) : QColor::fromRgba(AppColors::ink));
            },
            [this, d] { adjust(d); }, m_middle);
    };
    m_less = button(QStringLiteral("ion-less"), QStringLiteral("− электрон"), roundcolors::red, -1);
    m_more = button(QStringLiteral("ion-more"), QStringLiteral("+ электрон"), roundcolors::blue, +1);
    m_goal = new RoundPanel(this);
    m_goal->setDecor([this](QPainter& p, const QRectF& r) { paintGoal(p, r); });
    m_afterShown.onChanged([this] { m_atom->update(); });
    refresh();
}

IonLewisGame::~IonLewisGame() = default;

const IonRound& IonLewisGame::current() const
{
    return m_rounds[size_t(std::clamp(roundIndex(), 0, int(m_rounds.size()) - 1))];
}

void IonLewisGame::adjust(int d)
{
    if (currentSolved())
        return;
    const int next = std::clamp(m_electrons + d, 0, 8);
    if (next == m_electrons)
        return;
    m_electrons = next;
    learnerChanged();
    if (!inExam() && charge() == current().targetCharge)
        markSolved();
    refresh();
}

int IonLewisGame::examElectronsOf(int round) const
{
    if (round == roundIndex())
        return m_electrons;
    const auto it = m_examStore.find(round);
    if (it != m_examStore.end())
        return it->second;
    return m_rounds[size_t(std::clamp(round, 0, int(m_rounds.size()) - 1))].valence;
}

bool IonLewisGame::examTouched(int round) const
{
    return examElectronsOf(round) != m_rounds[size_t(round)].valence;
}

bool IonLewisGame::examCorrect(int round) const
{
    const IonRound& r = m_rounds[size_t(round)];
    return r.valence - examElectronsOf(round) == r.targetCharge;
}

void IonLewisGame::storeWorking()
{
    m_examStore[roundIndex()] = m_electrons;
}

void IonLewisGame::loadWorking()
{
    const auto it = m_examStore.find(roundIndex());
    m_electrons = it == m_examStore.end() ? current().valence : it->second;
}

void IonLewisGame::resetWorking()
{
    m_electrons = current().valence;
}

void IonLewisGame::refresh()
{
    const bool solved = currentSolved();
    m_atom->setLook(solved, false);
    m_afterShown.animateTo(solved ? 1.0 : 0.0);
    m_less->setLive(!solved);
    m_more->setLive(!solved);
    m_atom->update();
    m_middle->update();
    m_less->update();
    m_more->update();
    m_goal->update();
}

void IonLewisGame::arrangeMain(const QRectF& area)
{
    const std::vector<double> widths = roundRowWidths(area.width(), {5, -150, 4}, {10, 10});
    double x = area.left();
    m_atom->setGeometry(QRectF(x, area.top(), widths[0], area.height()));
    x += widths[0] + 10;
    m_middle->setGeometry(QRectF(x, area.top(), widths[1], area.height()));
    const double mid = area.height() / 2;
    m_less->setGeometry(QRectF(4, mid - 20, widths[1] - 8, 48));
    m_more->setGeometry(QRectF(4, mid + 40, widths[1] - 8, 48));
    x += widths[1] + 10;
    m_goal->setGeometry(QRectF(x, area.top(), widths[2], area.height()));
}

void IonLewisGame::paintAtom(QPainter& p, const QRectF& r) const
{
    const IonRound& round = current();
    const bool solved = currentSolved();
    QFont caption = roundFont(12, 900);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(caption);
    p.setPen(roundAlpha(AppColors::ink, 0.55));
    p.drawText(QRectF(16, 14, r.width() - 32, 18), Qt::AlignCenter, zirvel::tr(QStringLiteral("АТОМ")));
    drawFittedText(p, QRectF(16, 34, r.width() - 32, 20), zirvel::tr(round.name),
                   roundFont(14, 700), QColor::fromRgba(roundcolors::grey));

    // The bracketed atom, scaled down to the free height.
    const double shellsHeight = 64;
    const QRectF free(16, 58, r.width() - 32, std::max(0.0, r.height() - 58 - shellsHeight - 8));
    const double naturalW = 50 + kAtomSide + 50 + 30;
    const double naturalH = kAtomSide + 20;
    const double scale = std::min({1.4, free.width() / naturalW, free.height() / naturalH});
    if (scale > 0) {
        p.save();
        p.translate(free.center());
        p.scale(scale, scale);
        const QRectF square(-kAtomSide / 2, -kAtomSide / 2, kAtomSide, kAtomSide);
        QFont bracket = roundFont(84, 400);
        p.setFont(bracket);
        p.setPen(roundAlpha(AppColors::ink, 0.65));
        p.drawText(QRectF(square.left() - 50, square.top() - 20, 46, kAtomSide + 40),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("["));
        p.drawText(QRectF(square.right() + 4, square.top() - 20, 46, kAtomSide + 40),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("]"));
        // Dots 8 in from the square's edge, pairs 12 apart.
        LewisDotLook look{roundFont(44, 900), QColor::fromRgba(AppColors::ink),
                          QColor::fromRgba(AppColors::ink), 5, 6, kAtomSide / 2 - 8 - 5};
        paintLewisDots(p, square, zirvel::tr(round.symbol), m_electrons, look);
        if (!inExam()) {
            const QString text = zirvel::tr(fbChargeText(charge()));
            QFont font = roundFont(15, 900);
            const double w = std::max(30.0, QFontMetricsF(font).horizontalAdvance(text) + 16);
            const QRectF badge(square.right() + 50 + 14 - w, square.top() - 6 - 12, w, 26);
            p.setPen(QPen(QColor::fromRgba(AppColors::ink), 1.6));
            p.setBrush(solved ? QColor::fromRgba(roundcolors::green) : QColor(Qt::white));
            p.drawRoundedRect(badge, 13, 13);
            drawFittedText(p, badge.adjusted(4, 0, -4, 0), text, font,
                           solved ? QColor(Qt::white) : QColor::fromRgba(AppColors::ink));
        }
        p.restore();
    }
    const QRectF before(16, r.height() - shellsHeight - 4, r.width() - 32, 28);
    drawFittedText(p, before, zirvel::tr(round.shellsBefore), roundFont(17, 800),
                   QColor::fromRgba(AppColors::ink));
    if (m_afterShown.value() > 0) {
        p.setOpacity(m_afterShown.value());
        drawFittedText(p, before.translated(0, 28),
                       QStringLiteral("→  ") + zirvel::tr(round.shellsAfter), roundFont(17, 800),
                       QColor::fromRgba(roundcolors::green));
        p.setOpacity(1);
    }
}

void IonLewisGame::paintGoal(QPainter& p, const QRectF& r) const
{
    const IonRound& round = current();
    const QColor color = QColor::fromRgba(round.targetCharge > 0 ? roundcolors::red : roundcolors::blue);
    const double top = r.height() / 2 - 70;
    QFont caption = roundFont(12, 900);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(caption);
    p.setPen(roundAlpha(AppColors::ink, 0.55));
    p.drawText(QRectF(12, top, r.width() - 24, 18), Qt::AlignCenter, zirvel::tr(QStringLiteral("ЗОРИЛГО")));
    const QFont symbolFont = roundFont(44, 900);
    const QFont chargeFont = roundFont(20, 900);
    const QString symbol = zirvel::tr(round.symbol);
    const QString chargeText = zirvel::tr(fbChargeText(round.targetCharge));
    const double sw = QFontMetricsF(symbolFont).horizontalAdvance(symbol);
    const double cw = QFontMetricsF(chargeFont).horizontalAdvance(chargeText);
    const double left = r.width() / 2 - (sw + cw) / 2;
    p.setFont(symbolFont);
    p.setPen(QColor::fromRgba(AppColors::ink));
    p.drawText(QRectF(left, top + 24, sw + 2, 60), Qt::AlignLeft | Qt::AlignVCenter, symbol);
    p.setFont(chargeFont);
    p.setPen(color);
    p.drawText(QRectF(left + sw + 2, top + 22, cw + 4, 30), Qt::AlignLeft | Qt::AlignVCenter,
               chargeText);
    if (inExam())
        return;
    const QString size = QString::number(std::abs(round.targetCharge));
    const QString hint = round.targetCharge > 0
                             ? trCount(QStringLiteral("{0} электрон алдана"), std::abs(round.targetCharge), {size})
                             : trCount(QStringLiteral("{0} электрон авна"), std::abs(round.targetCharge), {size});
    p.setFont(roundFont(15, 800));
    p.setPen(color);
    p.drawText(QRectF(12, top + 92, r.width() - 24, 48), Qt::AlignHCenter | Qt::AlignTop
                                                             | Qt::TextWordWrap,
               zirvel::tr(hint));
}

void registerIonLewisKind()
{
    registerActivityKind(QStringLiteral("ion_lewis"), [](const ActivityBuildContext& c) -> ActivityGame* {
        std::vector<IonRound> rounds = readRounds<IonRound>(*c.data, QStringLiteral("ion_lewis"));
        if (rounds.empty())
            return nullptr;
        return new IonLewisGame(c.title, c.successLabel, std::move(rounds), c.inputs,
                      c.backButton ? c.backButton() : nullptr);
    });
}

}  // namespace zirvel
