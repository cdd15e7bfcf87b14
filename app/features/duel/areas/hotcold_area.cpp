#include "app/features/duel/areas/hotcold_area.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/duel/areas/duel_area_look.h"
#include "app/features/duel/areas/duel_area_rules.h"
#include "app/features/duel/areas/duel_element_board.h"
#include "app/features/duel/areas/duel_elements_gate.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_mode_hooks.h"
#include "app/state/duel_ext/hotcold_ext.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace zirvel {

namespace ui = platform::ui;
using namespace std::chrono_literals;

bool hotColdCanTap(const DuelState& s)
{
    const auto* hc = extAs<HotColdExt>(s);
    return hc && s.phase == DuelPhase::playing && hc->round >= 0 && !hc->decided() && !hc->awaiting
           && !hc->locked() && s.remaining > 0ms;
}

namespace {

using namespace duel_look;

constexpr quint32 kOffWhite = 0xFFFDF8F1;
constexpr quint32 kTimer = 0xFFE05A24;

int heatIndex(int heat)
{
    return heat >= 0 && heat <= 4 ? heat : 1;
}

// Every look a hot/cold cell can have, made once.
struct HotColdLooks {
    DuelCellLook star;
    DuelCellLook lockedDim;
    DuelCellLook idleDim;
    DuelCellLook open;
    DuelCellLook openBlocked;
    // [heat][decided][badge: none, cross, check]
    std::array<std::array<std::array<DuelCellLook, 3>, 2>, 5> tapped;

    HotColdLooks()
    {
        const QColor ink = QColor::fromRgba(kInk);
        star = {.fill = QColor::fromRgba(kGreen), .border = ink, .borderWidth = 3.5,
                .ink = Qt::white, .raised = true, .badge = QStringLiteral("★"),
                .badgeFill = QColor::fromRgba(kGreen)};
        const DuelCellLook plain{.fill = QColor::fromRgba(kOffWhite), .border = ink, .ink = ink};
        lockedDim = plain;
        lockedDim.opacity = 0.35;
        idleDim = plain;
        idleDim.opacity = 0.5;
        open = plain;
        open.raised = true;
        open.tappable = true;
        openBlocked = plain;
        openBlocked.raised = true;
        for (int h = 0; h < 5; ++h) {
            const HeatLook heat = hotColdHeat(h);
            for (int d = 0; d < 2; ++d) {
                for (int b = 0; b < 3; ++b) {
                    DuelCellLook& l = tapped[size_t(h)][size_t(d)][size_t(b)];
                    l = {.fill = heat.fill, .border = ink, .ink = heat.text,
                         .opacity = d ? 0.55 : 1.0};
                    if (b == 1) {
                        l.badge = QStringLiteral("✗");
                        l.badgeFill = QColor::fromRgba(kRed);
                    } else if (b == 2) {
                        l.badge = QStringLiteral("✓");
                        l.badgeFill = QColor::fromRgba(kGreen);
                    }
                }
            }
        }
    }
};

const HotColdLooks& looks()
{
    static const HotColdLooks all;
    return all;
}

}  // namespace

const DuelCellLook& hotColdCellLook(const HotColdExt& hc, bool canTap, int number)
{
    const HotColdLooks& l = looks();
    const bool decided = hc.decided();
    if (decided && hc.result->target == number)
        return l.star;
    if (const HcTap* tap = hc.tapOn(number)) {
        const int h = heatIndex(tap->heat);
        const int badge = tap->offClue ? 1 : h == 0 ? 2 : 0;
        return l.tapped[size_t(h)][decided ? 1 : 0][size_t(badge)];
    }
    if (hc.locked())
        return l.lockedDim;
    if (decided || hc.round < 0)
        return l.idleDim;
    return canTap ? l.open : l.openBlocked;
}

namespace {

// A rounded box behind one row of content: fill, outline and an optional hard shadow.
class Box : public ui::LayoutBox {
public:
    Box(QGraphicsWidget* content, QColor fill, QColor outline, double outlineWidth, double shadow,
        double radius = -1)
        : m_fill(fill), m_outline(outline), m_width(outlineWidth), m_shadow(shadow), m_radius(radius)
    {
        m_content = content;
        adopt(content);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(m_width / 2, m_width / 2, -m_width / 2,
                                         -m_width / 2 - m_shadow);
        const double radius = m_radius < 0 ? r.height() / 2 : m_radius;
        if (m_shadow > 0) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor::fromRgba(kInk));
            p->drawRoundedRect(r.translated(0, m_shadow), radius, radius);
        }
        p->setPen(m_width > 0 ? QPen(m_outline, m_width) : Qt::NoPen);
        p->setBrush(m_fill);
        p->drawRoundedRect(r, radius, radius);
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const QSizeF in = measure(m_content, QSizeF(c.width() < 0 ? -1 : c.width() - pad() * 2, -1));
        return QSizeF(in.width() + pad() * 2, in.height() + 8 + m_shadow);
    }
    void arrange(const QRectF& r) override
    {
        place(m_content, r.adjusted(pad(), 4, -pad(), -4 - m_shadow));
    }

private:
    double pad() const { return m_radius < 0 ? 14 : 12; }
    QGraphicsWidget* m_content = nullptr;
    QColor m_fill, m_outline;
    double m_width, m_shadow, m_radius;
};

Box* heatChip(int heat, double size)
{
    const HeatLook h = hotColdHeat(heat);
    auto* word = label(h.word, textStyle(size, h.text.rgba(), 900), 7);
    word->setTextAlign(Qt::AlignHCenter);
    auto* chip = new Box(word, h.fill, QColor::fromRgba(kInk), 2, 0);
    chip->setObjectName(QStringLiteral("hc-heat-chip"));
    return chip;
}

// A small square in a heat's fill with its word, as the legend shows them.
class LegendDot : public QGraphicsWidget {
public:
    explicit LegendDot(QColor fill) : m_fill(fill) { setMinimumSize(26, 26); setMaximumSize(26, 26); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor::fromRgba(kInk), 2));
        p->setBrush(m_fill);
        p->drawRoundedRect(QRectF(1, 1, 24, 24), 6, 6);
    }

private:
    QColor m_fill;
};

// The clue card, the heat legend and the caption over the top of the table, in board units.
class InfoPanel : public QGraphicsWidget {
public:
    InfoPanel()
    {
        setObjectName(QStringLiteral("hc-info"));
        setAcceptedMouseButtons(Qt::NoButton);
        setFlag(ItemHasNoContents);
        m_card = new Box(new QGraphicsWidget, Qt::white, QColor::fromRgba(kInk), 3, 0, 18);
        m_card->setParentItem(this);
        m_head = label(QStringLiteral("Сэжүүр"), textStyle(20, kGrey, 900), 10);
        m_head->setParentItem(this);
        m_round = new ui::Row;
        m_round->setSpacing(8);
        m_round->setParentItem(this);
        m_clue = label(QString(), textStyle(54, kInk, 900), 20, 2);
        m_clue->setObjectName(QStringLiteral("hc-clue"));
        m_clue->setTextAlign(Qt::AlignCenter);
        m_clue->setParentItem(this);
        auto* legend = new ui::Row;
        legend->setSpacing(22);
        legend->setMainAlign(ui::MainAlign::Center);
        legend->setCrossAlign(ui::CrossAlign::Center);
        for (int heat : {4, 3, 2, 1}) {
            auto* pair = new ui::Row;
            pair->setSpacing(6);
            pair->setCrossAlign(ui::CrossAlign::Center);
            pair->add(new LegendDot(hotColdHeat(heat).fill));
            pair->add(label(hotColdHeat(heat).word, textStyle(23, kInk, 800), 10));
            legend->add(pair);
        }
        legend->setParentItem(this);
        m_legend = legend;
        m_caption = label(QStringLiteral("Нууц элемент рүү ойртох тусам халуун"), textStyle(22, kGrey, 800), 12);
        m_caption->setTextAlign(Qt::AlignHCenter);
        m_caption->setParentItem(this);
    }

    void set(const HotColdExt& hc, qint64 now)
    {
        const bool started = hc.round >= 0 && hc.clue;
        QString key;
        if (started) {
            key = QString::number(hc.round);
            if (!hc.decided()) {
                const int seconds = duelSecondsLeft(hc.roundEndsLocal, now);
                key += QLatin1Char('/') + QString::number(seconds);
            }
        }
        if (key != m_roundKey) {
            m_roundKey = key;
            m_round->clear();
            if (started) {
                auto* round = new Box(label(trArgs(QStringLiteral("{0}-р раунд"), {QString::number(qint64(hc.round) + 1)}),
                                            textStyle(20, 0xFFFFFFFF, 900), 10),
                                      QColor::fromRgba(kInk), QColor::fromRgba(kInk), 0, 0);
                m_round->add(round);
                if (!hc.decided()) {
                    const int seconds = duelSecondsLeft(hc.roundEndsLocal, now);
                    const quint32 fill = hotColdTimerUrgent(seconds) ? kRed : kTimer;
                    auto* timer = new Box(label(QStringLiteral("⏱ ") + QString::number(seconds),
                                                textStyle(20, 0xFFFFFFFF, 900), 10),
                                          QColor::fromRgba(fill), QColor::fromRgba(fill), 0, 0);
                    timer->setObjectName(QStringLiteral("hc-round-timer"));
                    m_timerFill = fill;
                    m_round->add(timer);
                }
            }
            layoutParts();
        }
        if (started) {
            m_clue->setStyle(textStyle(54, kInk, 900));
            m_clue->setMinFontSize(20);
            m_clue->setText(duelRuleLabel(*hc.clue));
        } else {
            m_clue->setStyle(textStyle(30, kBrown, 800));
            m_clue->setMinFontSize(14);
            m_clue->setText(QStringLiteral("Нууц элемент сонгогдож байна…"));
        }
    }
    quint32 timerFill() const { return m_timerFill; }
    QString clueText() const { return m_clue->text(); }

    void setGeometry(const QRectF& r) override
    {
        QGraphicsWidget::setGeometry(r);
        layoutParts();
    }

private:
    void layoutParts()
    {
        const double w = size().width();
        const QRectF card((w - 470) / 2, 0, 470, 142);
        ui::LayoutBox::place(m_card, card);
        ui::LayoutBox::place(m_head, QRectF(card.left() + 16, card.top() + 6, 150, 28));
        const QSizeF pills = ui::LayoutBox::measure(m_round);
        ui::LayoutBox::place(m_round, QRectF(card.right() - 12 - pills.width(), card.top() + 5,
                                             pills.width(), std::min(30.0, pills.height())));
        ui::LayoutBox::place(m_clue, QRectF(card.left() + 16, card.top() + 38, card.width() - 32,
                                            card.height() - 44));
        const double legendTop = card.bottom() + 12;
        const QSizeF legend = ui::LayoutBox::measure(m_legend);
        const double scale = legend.width() > w ? w / legend.width() : 1.0;
        m_legend->setScale(scale);
        ui::LayoutBox::place(m_legend, QRectF(0, 0, std::max(legend.width(), w), 34));
        m_legend->setPos((w - std::max(legend.width(), w) * scale) / 2, legendTop);
        ui::LayoutBox::place(m_caption, QRectF(0, legendTop + 34 + 4, w, 28));
    }

    Box* m_card = nullptr;
    FitText* m_head = nullptr;
    ui::Row* m_round = nullptr;
    FitText* m_clue = nullptr;
    QGraphicsWidget* m_legend = nullptr;
    FitText* m_caption = nullptr;
    QString m_roundKey = QStringLiteral("-");
    quint32 m_timerFill = 0;
};

QString elementText(const QuizElement& e)
{
    return e.name + QStringLiteral(" (") + e.symbol + QLatin1Char(')');
}

class HotColdBody : public DuelLiveView {
public:
    HotColdBody(QuizElements elements, const DuelState& state, std::function<void(int)> onTap)
        : m_elements(std::move(elements))
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("duel-hotcold-area"));
        m_board = new DuelElementBoard({}, this);
        m_board->setObjectName(QStringLiteral("hc-board"));
        m_panel = new InfoPanel;
        m_panel->setParentItem(this);
        m_panel->setZValue(1);
        m_strip = new ui::Row;
        m_strip->setSpacing(8);
        m_strip->setCrossAlign(ui::CrossAlign::Stretch);
        adopt(m_strip);
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        const auto* hc = extAs<HotColdExt>(s);
        m_ext = hc ? std::make_shared<HotColdExt>(*hc) : std::make_shared<HotColdExt>();
        const bool canTap = hotColdCanTap(s);
        const int max = m_ext->scopeMax;
        if (!m_boardSet || canTap != m_canTap || max != m_max) {
            m_canTap = canTap;
            m_max = max;
            m_boardSet = true;
            DuelElementBoard::Params p;
            p.elements = m_elements;
            p.max = max;
            p.look = [this](const QuizElement& e) -> const DuelCellLook& {
                return hotColdCellLook(*m_ext, m_canTap, e.number);
            };
            if (canTap)
                p.onTap = [this](int number) {
                    if (m_onTap)
                        m_onTap(number);
                };
            m_board->setParams(std::move(p));
            relayout();
        } else {
            m_board->refresh();
        }
        const qint64 now = platform::time::nowMs();
        m_panel->set(*m_ext, now);
        showStrip(*m_ext, now);
    }

    DuelElementBoard* board() const { return m_board; }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        return QSizeF(c.width() < 0 ? 1256 : c.width(), c.height() < 0 ? 480 : c.height());
    }
    void arrange(const QRectF& r) override
    {
        const double strip = hotColdStripHeight(r.height());
        m_tall = r.height() > 400;
        const double ratio = duelBoardAspect(m_elements, m_max);
        const double w = std::max(0.0, std::min({r.width(), 1256.0, (r.height() - strip - 8) * ratio}));
        const double h = w / ratio;
        const double top = r.top() + std::max(0.0, (r.height() - h - 8 - strip) / 2);
        const QRectF boardBox(r.left() + (r.width() - w) / 2, top, w, h);
        place(m_board, boardBox);
        // The panel spans the empty top of the table: from group 3 to group 12 of period 1,
        // down to the bottom of period 3.
        const QRectF design(QuizGrid::cellRect(1, 3).left() + 6, 0,
                            QuizGrid::cellRect(1, 12).right() - 6 - (QuizGrid::cellRect(1, 3).left() + 6),
                            QuizGrid::cellRect(3, 1).bottom());
        const double scale = w / QuizGrid::width;
        m_panel->setGeometry(QRectF(QPointF(0, 0), design.size()));
        m_panel->setScale(scale);
        m_panel->setPos(boardBox.topLeft() + design.topLeft() * scale);
        m_panel->setVisible(scale > 0.05);
        const double sw = std::min(w, 980.0);
        place(m_strip, QRectF(r.left() + (r.width() - sw) / 2, boardBox.bottom() + 8, sw, strip));
        if (m_tall != m_stripTall) {
            m_stripTall = m_tall;
            m_stripKey.clear();
            showStrip(*m_ext, platform::time::nowMs());
        }
    }

private:
    const QuizElement* element(int number) const
    {
        for (const QuizElement& e : m_elements)
            if (e.number == number)
                return &e;
        return nullptr;
    }

    void showStrip(const HotColdExt& hc, qint64 now)
    {
        const double size = m_stripTall ? 15 : 13;
        // What the strip says, so it is built again only when that changes.
        QString key = QString::number(size);
        if (hc.decided())
            key += QStringLiteral("|r") + hc.result->winner + QString::number(hc.result->target);
        else {
            if (hc.locked())
                key += QStringLiteral("|l") + QString::number(hotColdLockSeconds(*hc.lockedUntil, now));
            else if (hc.round >= 0 && !hc.taps.isEmpty())
                key += QStringLiteral("|t") + QString::number(hc.taps.last().number)
                       + QString::number(hc.taps.last().heat);
            key += QStringLiteral("|o") + QString::number(hc.oppTaps)
                   + (hc.round >= 0 && hc.oppHeat ? QString::number(*hc.oppHeat) : QString());
        }
        if (key == m_stripKey)
            return;
        m_stripKey = key;
        m_strip->clear();
        const QColor white(Qt::white), ink = QColor::fromRgba(kInk);
        if (hc.decided()) {
            const QString& winner = hc.result->winner;
            const quint32 fill = winner == QLatin1String("you")    ? kGreen
                                 : winner == QLatin1String("opp")  ? kRed
                                 : winner == QLatin1String("both") ? kBlue
                                                                   : kGrey;
            const QString message = winner == QLatin1String("you")    ? QStringLiteral("Та оллоо! +1")
                                    : winner == QLatin1String("opp")  ? QStringLiteral("Өрсөлдөгч түрүүлж оллоо")
                                    : winner == QLatin1String("both") ? QStringLiteral("Хоёулаа зэрэг оллоо!")
                                                                      : QStringLiteral("Хэн ч олсонгүй");
            auto* row = new ui::Row;
            row->setSpacing(10);
            row->setCrossAlign(ui::CrossAlign::Center);
            const QuizElement* secret = element(hc.result->target);
            if (secret) {
                auto* symbol = label(secret->symbol, textStyle(size, kGreen, 900), 7);
                symbol->setTextAlign(Qt::AlignHCenter);
                row->add(new Box(symbol, white, ink, 2, 0));
            }
            row->addFlex(label(message, textStyle(size + 4, 0xFFFFFFFF, 900), 9));
            if (secret) {
                auto* name = label(trArgs(QStringLiteral("Нууц элемент: {0}"), {elementText(*secret)}),
                                   textStyle(size, 0xFFFFFFFF, 800), 8);
                name->setTextAlign(Qt::AlignRight | Qt::AlignVCenter);
                row->addFlex(name);
            }
            auto* banner = new Box(row, QColor::fromRgba(fill), ink, 2.5, 0);
            banner->setObjectName(QStringLiteral("hc-result"));
            m_strip->addFlex(banner, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
            return;
        }
        auto* mine = new ui::Row;
        mine->setSpacing(8);
        mine->setCrossAlign(ui::CrossAlign::Center);
        Box* mineBox = nullptr;
        if (hc.locked()) {
            const QColor red = QColor::fromRgba(kRed);
            const QColor fill = QColor::fromRgbF(1 - 0.16 * (1 - red.redF()), 1 - 0.16 * (1 - red.greenF()),
                                                 1 - 0.16 * (1 - red.blueF()));
            mine->add(label(QStringLiteral("🔒"), textStyle(size, kRed, 900), 8));
            mine->addFlex(label(QStringLiteral("Сэжүүрт таарахгүй! Түр хүлээ"), textStyle(size, kRed, 900), 8));
            auto* seconds = label(hotColdLockText(*hc.lockedUntil, now), textStyle(size, kRed, 900), 8);
            seconds->setObjectName(QStringLiteral("hc-lock-seconds"));
            mine->add(seconds);
            mineBox = new Box(mine, fill, red, 2.5, 3);
            mineBox->setObjectName(QStringLiteral("hc-locked"));
        } else {
            const HcTap* last = hc.round >= 0 && !hc.taps.isEmpty() ? &hc.taps.last() : nullptr;
            const QuizElement* e = last ? element(last->number) : nullptr;
            const QString text = e ? trArgs(QStringLiteral("Сүүлийн товшилт: {0}"), {elementText(*e)})
                                   : QStringLiteral("Сэжүүрт таарах нүдийг товш");
            auto* t = label(text, textStyle(size, kBrown, 800), 8);
            t->setObjectName(QStringLiteral("hc-mine-text"));
            mine->addFlex(t);
            if (last)
                mine->add(heatChip(last->heat, size - 1));
            mineBox = new Box(mine, white, ink, 2.5, 3);
            mineBox->setObjectName(QStringLiteral("hc-mine"));
        }
        auto* opp = new ui::Row;
        opp->setSpacing(8);
        opp->setCrossAlign(ui::CrossAlign::Center);
        auto* oppText = label(trCount(QStringLiteral("Өрсөлдөгч: {0} товшилт"), hc.oppTaps),
                              textStyle(size, kBrown, 800), 8);
        oppText->setObjectName(QStringLiteral("hc-opp-text"));
        opp->addFlex(oppText);
        if (hc.round >= 0 && hc.oppHeat)
            opp->add(heatChip(*hc.oppHeat, size - 1));
        auto* oppBox = new Box(opp, white, ink, 2.5, 3);
        oppBox->setObjectName(QStringLiteral("hc-opp"));
        m_strip->addFlex(mineBox, 3, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        m_strip->addFlex(oppBox, 2, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }

    QuizElements m_elements;
    std::function<void(int)> m_onTap;
    std::shared_ptr<const HotColdExt> m_ext;
    bool m_canTap = false;
    bool m_boardSet = false;
    int m_max = 36;
    bool m_tall = false;
    bool m_stripTall = false;
    QString m_stripKey;
    DuelElementBoard* m_board = nullptr;
    InfoPanel* m_panel = nullptr;
    ui::Row* m_strip = nullptr;
};

}  // namespace

DuelLiveView* makeHotColdArea(const QuizElements& elements, const DuelState& state,
                              std::function<void(int)> onTap)
{
    return new HotColdBody(elements, state, std::move(onTap));
}

QGraphicsWidget* makeHotColdArea(const DuelState& state,
                                 const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    auto tap = [weak](int number) {
        platform::ui::launch([weak, number]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return hotcoldTapImpl(*c, number);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    return new DuelElementsGate(state, [] { return loadQuizElements(); },
                                [tap](const QuizElements& e, const DuelState& s) {
                                    return makeHotColdArea(e, s, tap);
                                });
}

}  // namespace zirvel
