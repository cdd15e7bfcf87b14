#include "app/features/duel/areas/cards_area.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/data/elements/periodic_quiz.h"
#include "app/features/duel/areas/duel_area_look.h"
#include "app/features/duel/areas/duel_area_rules.h"
#include "app/features/duel/areas/duel_number_texts.h"
#include "app/features/periodic/periodic_paint.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_mode_hooks.h"
#include "app/state/duel_ext/cards_ext.h"
#include "platform/time/animation_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/guarded_task.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace zirvel {

bool cardsCanPick(const CardsExt& e)
{
    return e.open() && !e.myPick && !e.awaiting;
}

QString cardsHint(const CardsExt& e)
{
    if (e.round < 0)
        return QStringLiteral("Хүчтэй картаа тохирох раундад хадгал");
    if (e.revealed()) {
        if (e.reveal->youAway && !e.reveal->oppAway)
            return QStringLiteral("Та холбогдоогүй тул раунд өрсөлдөгчид");
        if (e.reveal->oppAway && !e.reveal->youAway)
            return QStringLiteral("Өрсөлдөгч холбогдоогүй тул раунд таных");
        return e.reveal->autoYou ? QStringLiteral("Цаг дууслаа — санамсаргүй карт гарлаа")
                                 : QStringLiteral("Хүчтэй картаа тохирох раундад хадгал");
    }
    if (e.awaiting)
        return QStringLiteral("Гаргаж байна…");
    if (e.myPick)
        return QStringLiteral("Картаа гаргалаа");
    return e.selected ? QStringLiteral("Дахин дар — гаргана") : QStringLiteral("Нэг картаа сонго");
}

namespace {

using namespace duel_look;

constexpr quint32 kPink = 0xFFE95A8F;
constexpr quint32 kYellow = 0xFFFFD166;

TextStyle ts(double size, quint32 colour, int weight = 800)
{
    TextStyle s = AppText::display(size, {.weight = weight});
    s.color = colour;
    return s;
}

enum class Look { hand, selected, played, winner, loser, tie };

void paintCardFace(QPainter& p, const QRectF& r, const DuelCard& card, const QString& name, Look look,
                   const std::optional<QString>& highlight)
{
    QColor border = c(kInk), fill = Qt::white, mark = periodic::tintOverWhite(kYellow, 0.6);
    double width = 2.5;
    if (look == Look::selected) {
        border = c(kMine);
        width = 3.5;
    } else if (look == Look::winner) {
        border = c(kGreen);
        width = 3.5;
        mark = periodic::tintOverWhite(kGreen, 0.28);
    } else if (look == Look::loser) {
        border.setAlphaF(0.55);
        fill = c(0xFFFDF8F1);
        mark = periodic::tintOverWhite(kRed, 0.2);
    }
    const double radius = std::min(12.0, r.width() * 0.12);
    periodic::drawStickerBox(p, r, fill, border, width, radius, 3);
    const double rowsBottom = r.bottom() - width - 3;
    // The symbol band gives up room to rows that need it, down to a fifth of the card.
    double bandH = 0.36 * r.height() - width;
    CardStatRows rows = cardStatRows(r.width(), rowsBottom - (r.top() + width + bandH + 4));
    if (const double over = rows.height() - (rowsBottom - (r.top() + width + bandH + 4)); over > 0.01) {
        bandH = std::max(0.22 * r.height() - width, bandH - over);
        rows = cardStatRows(r.width(), rowsBottom - (r.top() + width + bandH + 4));
    }
    const QRectF band(r.left() + width, r.top() + width, r.width() - 2 * width, bandH);
    p.setPen(Qt::NoPen);
    p.setBrush(periodic::tintOverWhite(kPink, 0.13));
    p.drawRoundedRect(band, radius * 0.7, radius * 0.7);
    const double numberSize = std::max(kCardTextMin, band.height() * 0.2);
    periodic::drawFitTextDownTo(p, QRectF(band.left() + 4, band.top() + 2, band.width() / 2, numberSize * 1.25),
                                QString::number(card.number), ts(numberSize, kGrey, 800), kCardTextMin,
                                Qt::AlignLeft | Qt::AlignVCenter);
    const double nameSize = std::max(kCardTextMin, band.height() * 0.18);
    const double nameH = std::max(band.height() * 0.28, nameSize * 1.3);
    const double symbolTop = band.top() + std::max(band.height() * 0.16, numberSize * 1.1);
    periodic::drawFitText(p, QRectF(band.left(), symbolTop, band.width(), band.bottom() - nameH - symbolTop + 2),
                          zirvel::tr(card.symbol), ts(std::min(band.height() * 0.5, band.bottom() - nameH - symbolTop), kInk, 900));
    periodic::drawFitTextDownTo(p, QRectF(band.left() + 2, band.bottom() - nameH, band.width() - 4, nameH), name,
                                ts(nameSize, kBrown, 800), kCardTextMin, Qt::AlignCenter, true);
    double rowTop = band.bottom() + 4;
    for (int i = 0; i < 4; ++i) {
        const QString key = QString::fromLatin1(DuelCard::kStats[size_t(i)]);
        const QRectF row(r.left() + 4, rowTop, r.width() - 8, rows.heights[size_t(i)] - 1);
        rowTop += rows.heights[size_t(i)];
        const bool lit = highlight == key;
        if (lit) {
            p.setPen(QPen(c(kInk), 1.2));
            p.setBrush(mark);
            p.drawRoundedRect(row, 4, 4);
        }
        const QString value = cardStatText(key, card.stats[size_t(i)]);
        const TextStyle valueStyle = ts(rows.valueSize, kInk, lit ? 900 : 700);
        const TextStyle labelStyle = ts(rows.labelSize, kGrey, 800);
        if (rows.stacked) {
            // The label on its lines at the top of the row, the value under it at the right.
            const double labelLine = QFontMetricsF(labelStyle.fontAt(rows.labelSize)).lineSpacing();
            const double valueLine = QFontMetricsF(valueStyle.fontAt(rows.valueSize)).lineSpacing();
            p.setFont(labelStyle.fontAt(rows.labelSize));
            p.setPen(QColor::fromRgba(kGrey));
            p.drawText(QRectF(row.left() + 2, row.top() + 1, row.width() - 4, labelLine * rows.labelLines[size_t(i)]),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cardStatLabel(key));
            periodic::drawFitTextDownTo(p, QRectF(row.left() + 2, row.bottom() - valueLine, row.width() - 5, valueLine),
                                        value, valueStyle, kCardTextMin, Qt::AlignRight | Qt::AlignVCenter);
            continue;
        }
        // The label keeps the left part of the row and the value the right, so neither runs into
        // the other.
        const double labelW = row.width() * 0.45;
        periodic::drawFitTextDownTo(p, QRectF(row.left() + labelW + 4, row.top(), row.width() - labelW - 7, row.height()),
                                    value, valueStyle, kCardTextMin, Qt::AlignRight | Qt::AlignVCenter);
        periodic::drawFitTextDownTo(p, QRectF(row.left() + 2, row.top(), labelW, row.height()), cardStatLabel(key),
                                    labelStyle, kCardTextMin, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void paintBack(QPainter& p, const QRectF& r, quint32 colour, bool active)
{
    const QColor fill = active ? c(colour) : periodic::tintOverWhite(colour, 0.3);
    periodic::drawStickerBox(p, r, fill, c(kInk), 2.5, std::min(12.0, r.width() * 0.12), 3);
    periodic::drawFitText(p, r, QStringLiteral("?"), ts(r.width() * 0.45, 0xFFFFFFFF, 900));
    if (active) {
        const QRectF badge(r.right() - 16, r.top() - 8, 24, 24);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(c(kGreen));
        p.drawEllipse(badge);
        periodic::drawFitText(p, badge, QStringLiteral("✓"), ts(13, 0xFFFFFFFF, 900));
    }
}

// What one arena slot shows; a change of it flips the slot.
struct SlotShows {
    int kind = 0;  // 0 empty, 1 face, 2 back
    int number = 0;
    bool active = false;
    bool operator==(const SlotShows&) const = default;
};

class CardsBody : public DuelLiveView {
public:
    CardsBody(const DuelState& state, std::function<void(int)> onTap, QHash<int, QString> names)
        : m_onTap(std::move(onTap)), m_names(std::move(names))
        , m_flipMine(std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(280), 1))
        , m_flipTheirs(std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(280), 1))
    {
        setObjectName(QStringLiteral("duel-cards-area"));
        m_flipMine->addListener([this] { update(); });
        m_flipTheirs->addListener([this] { update(); });
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        m_state = s;
        const auto* e = extAs<CardsExt>(s);
        m_ext = e ? std::make_shared<CardsExt>(*e) : std::make_shared<CardsExt>();
        const SlotShows mine = mineShows(), theirs = theirsShows();
        // A played card that turns into the same revealed card does not flip; nor does what
        // the area first shows.
        if (m_shown && !(mine == m_mine))
            m_flipMine->forward(0.0);
        if (m_shown && !(theirs == m_theirs))
            m_flipTheirs->forward(0.0);
        m_shown = true;
        m_mine = mine;
        m_theirs = theirs;
        update();
    }
    void setNames(QHash<int, QString> names)
    {
        m_names = std::move(names);
        update();
    }
    double flipMine() const { return m_flipMine->value(); }
    // Taps the hand card under a point; true when it reached the pick action.
    bool tapAt(QPointF point)
    {
        if (!cardsCanPick(*m_ext))
            return false;
        for (const auto& [number, rect] : m_handRects)
            if (rect.contains(point)) {
                if (m_onTap)
                    m_onTap(number);
                return true;
            }
        return false;
    }
    std::optional<QRectF> handRect(int number) const
    {
        for (const auto& [n, rect] : m_handRects)
            if (n == number)
                return rect;
        return std::nullopt;
    }
    QList<int> handShown() const
    {
        QList<int> out;
        for (const auto& [number, rect] : m_handRects)
            out << number;
        return out;
    }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const CardsExt& e = *m_ext;
        const double W = size().width(), H = size().height();
        const bool roomy = H > 400 && W > 900;
        const double gapBanner = roomy ? 14 : 8, legendH = roomy ? 20 : 14, gapHint = roomy ? 8 : 4,
                     hintH = roomy ? 26 : 18, handGap = roomy ? 12 : 6, signW = roomy ? 40 : 26,
                     slotGap = roomy ? 6 : 3, arenaGap = roomy ? 30 : 14;
        const double B = std::clamp(std::min(0.14 * H, W / 16.5), 30.0, 50.0);
        const double V = (H - B - gapBanner - legendH - 2 - gapHint - hintH) / 1.09;
        const double cw = std::clamp(std::min((W - arenaGap - signW - 2 * slotGap - 4 * handGap) / 7, V / 1.4), 40.0, 128.0);
        double ch = std::max(60.0, std::min(V, 1.75 * cw));
        // A card whose property rows need more than its face gives them at its smallest symbol
        // band (labels over values in a long language) grows into the height the area has.
        const auto rowsRoom = [](double cardH) { return 0.78 * cardH - 10.5; };
        if (const CardStatRows rows = cardStatRows(cw, rowsRoom(ch)); rows.height() > rowsRoom(ch) + 0.01)
            ch = std::max(ch, std::min(V, (rows.height() + 10.5) / 0.78));
        const double lift = std::clamp(0.09 * ch, 9.0, 18.0);
        const double rowW = 2 * cw + signW + 2 * slotGap + arenaGap + 5 * cw + 4 * handGap;
        const double left = (W - rowW) / 2;
        const double contentH = B + gapBanner + legendH + 2 + ch + lift + gapHint + hintH;
        const double top = std::max(0.0, (H - contentH) / 2);
        paintBanner(*p, QRectF(left, top, rowW, B), e, B);

        const bool hasStat = e.round >= 0 && e.stat;
        const std::optional<QString> highlight = hasStat ? e.stat : std::nullopt;
        const double rowTop = top + B + gapBanner + legendH + 2 + lift;
        // Arena.
        const QString me = zirvel::tr(QStringLiteral("Би")).toUpper();
        const QString opp = (m_state.opponent && !m_state.opponent->name.isEmpty() ? m_state.opponent->name
                                                                                     : zirvel::tr(QStringLiteral("Өрсөлдөгч"))).toUpper();
        const QRectF mineSlot(left, rowTop, cw, ch), theirSlot(left + cw + 2 * slotGap + signW, rowTop, cw, ch);
        periodic::drawFitText(*p, QRectF(mineSlot.left(), rowTop - lift - legendH, cw, legendH), me, ts(legendH * 0.7, kMine, 900));
        periodic::drawFitText(*p, QRectF(theirSlot.left(), rowTop - lift - legendH, cw, legendH), opp, ts(legendH * 0.7, kTheirs, 900));
        flipped(*p, mineSlot, m_flipMine->value(), [&](const QRectF& r) { paintMine(*p, r, e, highlight); });
        flipped(*p, theirSlot, m_flipTheirs->value(), [&](const QRectF& r) { paintTheirs(*p, r, e); });
        QString sign = QStringLiteral("VS");
        quint32 signColour = kGrey;
        double signSize = 0.17 * cw;
        if (e.revealed()) {
            const auto a = e.reveal->you.stat(e.reveal->stat), b = e.reveal->opp.stat(e.reveal->stat);
            sign = !a || !b || *a == *b ? QStringLiteral("=") : *a > *b ? QStringLiteral(">") : QStringLiteral("<");
            signColour = e.reveal->winner == QLatin1String("you") ? kGreen : e.reveal->winner == QLatin1String("opp") ? kRed : kBrown;
            signSize = 0.36 * cw;
        }
        periodic::drawFitText(*p, QRectF(mineSlot.right() + slotGap, rowTop, signW, ch), sign, ts(signSize, signColour, 900));
        QString result;
        quint32 resultColour = kGrey;
        if (e.revealed()) {
            const QString& w = e.reveal->winner;
            result = w == QLatin1String("you") ? QStringLiteral("Та хожлоо! +1") : w == QLatin1String("opp") ? QStringLiteral("Өрсөлдөгч хожлоо") : QStringLiteral("Тэнцлээ");
            resultColour = w == QLatin1String("you") ? kGreen : w == QLatin1String("opp") ? kRed : kBrown;
        } else if (e.round >= 0 && e.oppPicked) {
            result = QStringLiteral("Өрсөлдөгч картаа гаргалаа");
            resultColour = kTheirs;
        } else if (e.round >= 0 && e.myPick) {
            result = QStringLiteral("Өрсөлдөгчийг хүлээж байна…");
        }
        m_resultText = result;
        if (!result.isEmpty())
            periodic::drawFitText(*p, QRectF(left, rowTop + ch + gapHint, theirSlot.right() - left, hintH), zirvel::tr(result),
                                  ts(hintH * 0.7, resultColour, 900));
        // Hand.
        const double handLeft = theirSlot.right() + arenaGap;
        const double handW = 5 * cw + 4 * handGap;
        double lx = handLeft;
        for (const char* key : DuelCard::kStats) {
            const QString k = QString::fromLatin1(key);
            const bool lit = e.open() && highlight == k;
            const QRectF cell(lx, rowTop - lift - legendH, handW / 4 - 4, legendH);
            if (lit) {
                p->setPen(Qt::NoPen);
                p->setBrush(c(kYellow));
                p->drawRoundedRect(cell, legendH / 2, legendH / 2);
            }
            periodic::drawFitTextDownTo(*p, cell, cardStatLabel(k), ts(std::max(kCardTextMin, legendH * 0.6), lit ? kInk : kGrey, 800),
                                        kCardTextMin, Qt::AlignCenter, true);
            lx += handW / 4;
        }
        m_handRects.clear();
        const bool canPick = cardsCanPick(e);
        double x = handLeft;
        p->save();
        if (e.round >= 0 && !canPick)
            p->setOpacity(0.8);
        for (const DuelCard& card : e.hand) {
            if (e.open() && e.myPick == card.number)
                continue;  // it lies in the arena until the reveal
            const bool selected = canPick && e.selected == card.number;
            const QRectF r(x, rowTop - (selected ? lift : 0), cw, ch);
            paintCardFace(*p, r, card, m_names.value(card.number), selected ? Look::selected : Look::hand,
                          e.open() ? highlight : std::nullopt);
            if (selected) {
                const QRectF pill(r.center().x() - cw * 0.4, r.bottom() - 10, cw * 0.8, 20);
                p->setPen(QPen(c(kInk), 1.5));
                p->setBrush(c(kMine));
                p->drawRoundedRect(pill, 10, 10);
                periodic::drawFitText(*p, pill, zirvel::tr(QStringLiteral("ГАРГАХ")), ts(11, 0xFFFFFFFF, 900));
            }
            m_handRects.push_back({card.number, r});
            x += cw + handGap;
        }
        p->restore();
        const QString hint = cardsHint(e);
        const quint32 hintColour = hint == QLatin1String("Гаргаж байна…") || hint == QLatin1String("Картаа гаргалаа") ? kGreen
                                   : hint == QLatin1String("Нэг картаа сонго") ? kBrown
                                   : hint == QLatin1String("Дахин дар — гаргана") ? 0xFFE05A24
                                   : hint == QLatin1String("Цаг дууслаа — санамсаргүй карт гарлаа")
                                         || hint == QLatin1String("Та холбогдоогүй тул раунд өрсөлдөгчид")
                                       ? kRed
                                       : kGrey;
        periodic::drawFitText(*p, QRectF(handLeft, rowTop + ch + gapHint, handW, hintH), zirvel::tr(hint),
                              ts(hintH * 0.6, hintColour, hintColour == kGrey ? 600 : 900));
    }

    QString bannerText() const { return m_bannerText; }
    QString resultText() const { return m_resultText; }
    bool timerUrgent() const { return m_timerUrgent; }
    int timerSeconds() const { return m_timerSeconds; }

protected:
    QSizeF measureContent(QSizeF cst) const override
    {
        return QSizeF(cst.width() < 0 ? 800 : cst.width(), cst.height() < 0 ? 300 : cst.height());
    }
    void arrange(const QRectF&) override { update(); }
    void mousePressEvent(QGraphicsSceneMouseEvent* ev) override { ev->setAccepted(ev->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* ev) override { tapAt(ev->pos()); }

private:
    SlotShows mineShows() const
    {
        const CardsExt& e = *m_ext;
        if (e.revealed())
            return {1, e.reveal->you.number, true};
        if (e.myPick)
            return {1, *e.myPick, true};
        return {};
    }
    SlotShows theirsShows() const
    {
        const CardsExt& e = *m_ext;
        if (e.revealed())
            return {1, e.reveal->opp.number, true};
        return {2, 0, e.oppPicked};
    }

    template <typename F> void flipped(QPainter& p, const QRectF& r, double t, F draw)
    {
        p.save();
        // Turning in about the vertical axis from edge-on.
        const double sx = std::max(0.02, std::sin(t * M_PI / 2));
        p.translate(r.center());
        p.scale(sx, 1);
        p.translate(-r.center());
        draw(r);
        p.restore();
    }

    void paintMine(QPainter& p, const QRectF& r, const CardsExt& e, const std::optional<QString>& highlight)
    {
        if (e.revealed()) {
            const QString& w = e.reveal->winner;
            paintCardFace(p, r, e.reveal->you, m_names.value(e.reveal->you.number),
                          w == QLatin1String("you") ? Look::winner : w == QLatin1String("opp") ? Look::loser : Look::tie,
                          e.reveal->stat);
            return;
        }
        if (e.myPick) {
            for (const DuelCard& card : e.hand)
                if (card.number == *e.myPick) {
                    paintCardFace(p, r, card, m_names.value(card.number), Look::played, highlight);
                    return;
                }
            paintBack(p, r, kMine, true);
            return;
        }
        QColor faint = periodic::tintOverWhite(kMine, 0.08);
        QPen pen(c(kMine), 2, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(faint);
        p.drawRoundedRect(r, 12, 12);
        periodic::drawFitText(p, r, zirvel::tr(QStringLiteral("Энд гарна")), ts(r.width() * 0.14, kMine, 800));
    }
    void paintTheirs(QPainter& p, const QRectF& r, const CardsExt& e)
    {
        if (e.revealed()) {
            const QString& w = e.reveal->winner;
            paintCardFace(p, r, e.reveal->opp, m_names.value(e.reveal->opp.number),
                          w == QLatin1String("opp") ? Look::winner : w == QLatin1String("you") ? Look::loser : Look::tie,
                          e.reveal->stat);
            return;
        }
        paintBack(p, r, kPink, e.oppPicked);
    }

    void paintBanner(QPainter& p, const QRectF& r, const CardsExt& e, double B)
    {
        p.setPen(QPen(c(kInk), 2));
        p.setBrush(periodic::tintOverWhite(kYellow, 0.25));
        p.drawRoundedRect(r, B / 2, B / 2);
        const bool hasStat = e.round >= 0 && e.stat;
        const QString round = trArgs(QStringLiteral("Раунд {0}/{1}"),
                                     {QString::number(hasStat ? qint64(e.round) + 1 : 1), QString::number(e.rounds)});
        double x = r.left() + B * 0.4;
        periodic::drawFitText(p, QRectF(x, r.top(), B * 2.6, B), round, ts(0.36 * B, kInk, 900), Qt::AlignLeft | Qt::AlignVCenter);
        x += B * 2.8;
        if (hasStat) {
            m_bannerText = cardStatLabel(*e.stat);
            periodic::drawFitText(p, QRectF(x, r.top(), B * 5, B), cardStatLabel(*e.stat),
                                  ts(0.44 * B, kInk, 900), Qt::AlignLeft | Qt::AlignVCenter);
            x += B * 5.2;
            const bool low = e.dir == QLatin1String("low");
            const QRectF pill(x, r.top() + B * 0.18, B * 3.4, B * 0.64);
            p.setPen(Qt::NoPen);
            p.setBrush(c(low ? kTheirs : kMine));
            p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            periodic::drawFitText(p, pill.adjusted(6, 0, -6, 0),
                                  (low ? QStringLiteral("↓ ") : QStringLiteral("↑ "))
                                      + zirvel::tr(low ? QStringLiteral("Бага нь хожно") : QStringLiteral("Их нь хожно")),
                                  ts(0.3 * B, 0xFFFFFFFF, 900));
        } else {
            m_bannerText = QStringLiteral("Карт тарааж байна…");
            periodic::drawFitText(p, QRectF(x, r.top(), B * 8, B), zirvel::tr(m_bannerText), ts(0.36 * B, kBrown, 800),
                                  Qt::AlignLeft | Qt::AlignVCenter);
        }
        m_timerSeconds = -1;
        m_timerUrgent = false;
        if (hasStat && !e.revealed() && e.roundEndsLocal) {
            m_timerSeconds = duelSecondsLeft(e.roundEndsLocal, platform::time::nowMs());
            m_timerUrgent = cardsTimerUrgent(m_timerSeconds);
            periodic::drawFitText(p, QRectF(r.right() - B * 2.2, r.top(), B * 1.9, B),
                                  QStringLiteral("⏱ ") + QString::number(m_timerSeconds),
                                  ts(0.4 * B, m_timerUrgent ? kRed : kInk, 900), Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    std::function<void(int)> m_onTap;
    QHash<int, QString> m_names;
    DuelState m_state;
    std::shared_ptr<const CardsExt> m_ext;
    std::unique_ptr<platform::time::AnimationController> m_flipMine, m_flipTheirs;
    SlotShows m_mine, m_theirs;
    bool m_shown = false;
    std::vector<std::pair<int, QRectF>> m_handRects;
    QString m_bannerText, m_resultText;
    bool m_timerUrgent = false;
    int m_timerSeconds = -1;
};

}  // namespace

namespace {

double lineSpacingAt(double size)
{
    return QFontMetricsF(ts(size, kGrey, 800).fontAt(size)).lineSpacing();
}

}  // namespace

CardStatRows cardStatRows(double width, double height)
{
    CardStatRows out;
    const double inner = width - 8;
    const double rowH = height / 4;
    // Beside: each label in the left 45 % of its row, on one line.
    const double besideW = inner * 0.45;
    for (const double size : {10.0, kCardTextMin}) {
        const QFontMetricsF fm(ts(size, kGrey, 800).fontAt(size));
        bool fits = fm.lineSpacing() <= rowH;
        for (const char* key : DuelCard::kStats)
            fits = fits && fm.horizontalAdvance(cardStatLabel(QString::fromLatin1(key))) <= besideW;
        if (fits) {
            out.labelSize = size;
            out.valueSize = std::clamp(rowH * 0.55, kCardTextMin, 14.0);
            out.heights.fill(rowH);
            return out;
        }
    }
    // Over: the label wraps over the row's width, at most two lines; the sizes step down until
    // the four rows fit the height (or stop at the smallest, and the face makes room).
    out.stacked = true;
    const std::pair<double, double> sizes[] = {{10.0, 12.0}, {kCardTextMin, 11.0}, {kCardTextMin, 10.0},
                                               {kCardTextMin, kCardTextMin}};
    for (const auto& [label, value] : sizes) {
        out.labelSize = label;
        out.valueSize = value;
        const QFontMetricsF fm(ts(label, kGrey, 800).fontAt(label));
        for (size_t i = 0; i < 4; ++i) {
            const QString text = cardStatLabel(QString::fromLatin1(DuelCard::kStats[i]));
            const QRectF need = fm.boundingRect(QRectF(0, 0, inner - 4, 1e6), Qt::TextWordWrap, text);
            out.labelLines[i] = std::clamp(int(std::lround(need.height() / fm.lineSpacing())), 1, 2);
            out.heights[i] = out.labelLines[i] * fm.lineSpacing() + lineSpacingAt(value) + 3;
        }
        if (out.height() <= height)
            break;
    }
    if (const double spare = height - out.height(); spare > 0)
        for (double& h : out.heights)
            h += spare / 4;
    return out;
}

DuelLiveView* makeCardsArea(const DuelState& state, std::function<void(int)> onTap, QHash<int, QString> names)
{
    return new CardsBody(state, std::move(onTap), std::move(names));
}

QGraphicsWidget* makeCardsArea(const DuelState& state, const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    auto* area = static_cast<CardsBody*>(makeCardsArea(state, [weak](int number) {
        platform::ui::launch([weak, number]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return cardsTapImpl(*c, number);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    }));
    // Names come when the element list arrives; cards show without them until then (or for good
    // when it cannot be read).
    QPointer<CardsBody> self(area);
    const platform::state::SharedFuture<QuizElements> future = loadQuizElements();
    future.then([self, future] {
        if (!self || !future.hasValue())
            return;
        QHash<int, QString> names;
        for (const QuizElement& e : future.value())
            names.insert(e.number, e.name);
        self->setNames(std::move(names));
    });
    return area;
}

std::optional<QRectF> cardsHandCardRect(const QGraphicsWidget* area, int number)
{
    const auto* body = dynamic_cast<const CardsBody*>(area);
    return body ? body->handRect(number) : std::nullopt;
}

}  // namespace zirvel
