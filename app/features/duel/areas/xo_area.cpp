#include "app/features/duel/areas/xo_area.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/duel/areas/duel_area_look.h"
#include "app/features/duel/areas/duel_area_rules.h"
#include "app/features/duel/areas/duel_element_board.h"
#include "app/features/duel/areas/duel_elements_gate.h"
#include "app/features/duel/areas/xo_board_geometry.h"
#include "app/features/periodic/periodic_paint.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_mode_hooks.h"
#include "app/state/duel_ext/xo_ext.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/motion/guarded_task.h"

#include "platform/time/animation_controller.h"

#include <QSet>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace std::chrono_literals;

namespace {

using namespace duel_look;

constexpr quint32 kViolet = 0xFF8E5CD4;
constexpr quint32 kCream = 0xFFFFF1DD;

}  // namespace

XoTurn xoTurn(const DuelState& s, const std::optional<QString>& myId)
{
    XoTurn t;
    const auto* xo = extAs<XoExt>(s);
    if (!xo)
        return t;
    t.myTurn = myId && s.turnUserId == myId;
    t.liveBoard = s.remaining > 0ms && !xo->line;
    t.canAct = t.myTurn && t.liveBoard && !xo->awaiting;
    t.pickerOpen = t.myTurn && t.liveBoard && xo->selectedCell && *xo->selectedCell >= 0
                   && *xo->selectedCell < xo->cells.size();
    return t;
}

QString xoMark(const XoExt& xo, bool mine)
{
    return mine == xo.crossesMine ? QStringLiteral("✕") : QStringLiteral("○");
}

const DuelCellLook& xoPickerLook(const XoExt& xo, int number, std::optional<int> pending)
{
    // A placed element carries its owner's mark: the crosses are the first mover's on the board.
    const auto placed = [](bool mine, bool cross) {
        return DuelCellLook{.fill = c(0xFFF1EAE0), .border = c(0x33000000), .borderWidth = 1.5,
                            .ink = c(0x99000000), .badge = cross ? QStringLiteral("✕") : QStringLiteral("○"),
                            .badgeFill = c(mine ? kMine : kTheirs)};
    };
    static const DuelCellLook placedMineCross = placed(true, true), placedMineRing = placed(true, false),
                              placedTheirsCross = placed(false, true), placedTheirsRing = placed(false, false);
    static const DuelCellLook used{.fill = c(0xFFF1EAE0), .border = c(0x33000000), .borderWidth = 1.5,
                                   .ink = c(0x99000000)};
    static const DuelCellLook named{.fill = periodic::tintOverWhite(0xFFFFD166, 0.75), .border = c(kMine),
                                    .borderWidth = 3.5, .ink = c(kInk), .raised = true};
    static const DuelCellLook free{.fill = c(0xFFFDF8F1), .border = c(kInk), .borderWidth = 2,
                                   .ink = c(kInk), .tappable = true, .raised = true};
    for (const XoCell& cell : xo.cells)
        if (cell.number == number && cell.owner) {
            const bool mine = *cell.owner == QLatin1String("you");
            const bool cross = mine == xo.crossesMine;
            return mine ? (cross ? placedMineCross : placedMineRing) : (cross ? placedTheirsCross : placedTheirsRing);
        }
    if (xo.used.contains(number))
        return used;
    if (xo.awaiting && pending == number)
        return named;
    return free;
}

namespace {

// A cross or a ring in the player's or the opponent's colour, outlined in ink.
void paintMark(QPainter& p, const QRectF& box, bool mine, bool cross)
{
    const double m = std::min(box.width(), box.height());
    const double s = std::max(0.17 * m, 2.5);
    const double o = s + std::max(0.07 * m, 1.5);
    const double r = m / 2 - o / 2;
    const QPointF centre = box.center();
    const QColor colour = c(mine ? kMine : kTheirs);
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int pass = 0; pass < 2; ++pass) {
        p.setPen(QPen(pass ? colour : c(kInk), pass ? s : o, Qt::SolidLine, Qt::RoundCap));
        if (cross) {
            const QPointF d(0.86 * r, 0.86 * r), e(0.86 * r, -0.86 * r);
            p.drawLine(centre - d, centre + d);
            p.drawLine(centre + e, centre - e);
        } else {
            p.drawEllipse(centre, r, r);
        }
    }
    p.restore();
}

// Rule text wrapped into its box over at most `lines` lines, shrinking to fit.
void drawRule(QPainter& p, const QRectF& box, const QString& text, double size, double minSize,
              int lines, QColor colour)
{
    TextStyle style = AppText::body(size, {.weight = 900});
    QString shown = text;
    shown.replace(QStringLiteral("≤ "), QStringLiteral("≤\u00A0"));
    for (double s = size; s >= minSize; s -= 0.5) {
        const QFont f = style.fontAt(s);
        const QFontMetricsF fm(f, p.device());
        const QRectF need = fm.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, shown);
        if ((need.width() <= box.width() + 0.5 && need.height() <= fm.lineSpacing() * lines + 0.5)
            || s - 0.5 < minSize) {
            p.setFont(f);
            p.setPen(colour);
            p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, shown);
            return;
        }
    }
}

// The board of rule cells on a square, with the marks and the winning line.
class XoBoardItem : public QGraphicsWidget {
public:
    XoBoardItem(std::function<void(int)> onTap)
        : m_onTap(std::move(onTap))
        , m_markIn(std::make_unique<platform::time::AnimationController>(std::chrono::milliseconds(260), 1))
    {
        setObjectName(QStringLiteral("xo-board"));
        m_markIn->addListener([this] { update(); });
    }
    void set(std::shared_ptr<const XoExt> xo, XoTurn turn, const QuizElements* elements)
    {
        // A mark that appears on a board already shown grows in; what the board first shows
        // (or a new board) stands at once.
        QSet<int> owned;
        if (xo)
            for (int i = 0; i < xo->cells.size(); ++i)
                if (xo->cells[i].owner)
                    owned.insert(i);
        const int board = xo ? xo->board : -1;
        const QSet<int> fresh = m_shown && board == m_shownBoard ? owned - m_owned : QSet<int>();
        if (!fresh.isEmpty()) {
            m_growing = fresh;
            m_markIn->forward(0.0);
        } else if (board != m_shownBoard) {
            m_growing.clear();
        }
        m_owned = owned;
        m_shownBoard = board;
        m_shown = xo != nullptr;
        m_xo = std::move(xo);
        m_turn = turn;
        m_elements = elements;
        update();
    }
    XoGrid grid() const { return xoGrid(m_xo ? int(m_xo->cells.size()) : 0, size().width()); }
    // The scale a cell's mark is drawn at: growing from 0 over 260 ms with a small overshoot.
    double markScale(int i) const
    {
        const double t = std::clamp(m_markIn->value(), 0.0, 1.0);
        if (!m_growing.contains(i) || t >= 1)
            return 1;
        const double k = 1.70158;  // ease out with a slight overshoot ("back")
        const double u = t - 1;
        return 1 + (k + 1) * u * u * u + k * u * u;
    }
    bool tappable(int i) const
    {
        return m_xo && m_turn.canAct && i >= 0 && i < m_xo->cells.size() && m_xo->cells[i].playable();
    }
    bool tapAt(QPointF point)
    {
        const XoGrid g = grid();
        for (int i = 0; i < g.cells; ++i)
            if (g.cellRect(i).contains(point) && tappable(i)) {
                if (m_onTap)
                    m_onTap(i);
                return true;
            }
        return false;
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!m_xo)
            return;
        p->setRenderHint(QPainter::Antialiasing);
        const XoGrid g = grid();
        const double t = g.tile();
        const QList<int> line = m_xo->line.value_or(QList<int>{});
        for (int i = 0; i < g.cells; ++i)
            paintTile(*p, g.cellRect(i), t, i, line.contains(i));
        paintXoWinLine(p, g, line);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override { e->setAccepted(e->button() == Qt::LeftButton); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override { tapAt(e->pos()); }

private:
    void paintTile(QPainter& p, const QRectF& r, double t, int i, bool onLine)
    {
        const XoCell& cell = m_xo->cells[i];
        const QString rule = duelRuleLabel(cell.rule);
        const double radius = std::min(0.16 * t, 18.0);
        const bool owned = cell.owner && (*cell.owner == QLatin1String("you") || *cell.owner == QLatin1String("opp"));
        const double shadow = t > 120 ? 5 : 4;
        if (owned) {
            const bool mine = *cell.owner == QLatin1String("you");
            const quint32 colour = mine ? kMine : kTheirs;
            periodic::drawStickerBox(p, r, periodic::tintOverWhite(colour, onLine ? 0.28 : 0.13),
                                     onLine ? c(colour) : c(kInk), onLine ? 4 : 2.5, radius,
                                     onLine ? shadow : 0);
            const double in = 0.07 * t;
            drawRule(p, QRectF(r.left() + in, r.top() + in, r.width() - 2 * in, 0.26 * t), rule,
                     std::max(0.11 * t, 9.0), 9, 2, c(kInk));
            const double m = 0.46 * t * markScale(i);
            if (m > 0.5)
                paintMark(p, QRectF(r.center().x() - m / 2, r.center().y() - m / 2 + 0.04 * t, m, m), mine,
                          mine == m_xo->crossesMine);
            periodic::drawFitText(p, QRectF(r.left(), r.bottom() - in - 0.2 * t, r.width(), 0.2 * t),
                                  xoElementSymbol(cell.number, *m_elements),
                                  textStyle(0.16 * t, colour, 900));
            return;
        }
        if (cell.dead) {
            QColor border = c(kInk);
            border.setAlphaF(0.25);
            periodic::drawStickerBox(p, r, c(0xFFEDE6DC), border, 2, radius, 0);
            const double in = 0.07 * t;
            drawRule(p, QRectF(r.left() + in, r.top() + in, r.width() - 2 * in, 0.3 * t), rule,
                     std::max(0.12 * t, 9.0), 9, 2, c(kGrey));
            periodic::drawFitText(p, QRectF(r.left(), r.center().y(), r.width(), 0.35 * t),
                                  QStringLiteral("—"), textStyle(0.3 * t, kGrey, 900));
            return;
        }
        const bool chosen = m_xo->selectedCell == i && m_turn.myTurn;
        const bool canTap = tappable(i);
        QColor fill = Qt::white, border = c(kInk), ink = c(kInk);
        double width = 2.5;
        bool raised = true;
        if (chosen) {
            fill = periodic::tintOverWhite(kMine, 0.18);
            border = c(kMine);
            width = 3.5;
        } else if (!canTap) {
            fill = c(kCream);
            fill.setAlphaF(0.9);
            border.setAlphaF(0.55);
            width = 2;
            raised = false;
            ink = c(kBrown);
        }
        periodic::drawStickerBox(p, r, fill, border, width, radius, raised ? shadow : 0);
        const double in = 0.045 * t;
        drawRule(p, r.adjusted(in, in, -in, -in), rule, std::clamp(0.17 * t, 9.0, 24.0), 9, 3, ink);
        const std::optional<QString> wrong = xoWrongTrySymbol(*m_xo, i, m_turn.liveBoard, *m_elements);
        if (wrong) {
            const double bh = std::max(0.2 * t, 18.0);
            const QString text = *wrong + QStringLiteral(" ✗");
            const QFont f = textStyle(bh * 0.6, 0xFFFFFFFF, 900).font();
            const double bw = QFontMetricsF(f).horizontalAdvance(text) + bh * 0.7;
            const QRectF badge(r.right() - bw + 0.04 * t, r.top() - 0.06 * t - bh / 2, bw, bh);
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(c(kRed));
            p.drawRoundedRect(badge, bh / 2, bh / 2);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(badge, Qt::AlignCenter, text);
        }
    }

    std::function<void(int)> m_onTap;
    std::unique_ptr<platform::time::AnimationController> m_markIn;
    QSet<int> m_owned, m_growing;
    int m_shownBoard = -1;
    bool m_shown = false;
    std::shared_ptr<const XoExt> m_xo;
    XoTurn m_turn;
    const QuizElements* m_elements = nullptr;
};

// A round countdown: the part of the turn left as an arc, the seconds in its middle.
class Ring : public QGraphicsWidget {
public:
    explicit Ring(double side) { setMinimumSize(side, side); setMaximumSize(side, side); setPreferredSize(side, side); }
    void set(double fraction, int seconds, quint32 colour)
    {
        if (fraction == m_fraction && seconds == m_seconds && colour == m_colour)
            return;
        m_fraction = fraction;
        m_seconds = seconds;
        m_colour = colour;
        update();
    }
    quint32 colour() const { return m_colour; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const double side = std::min(size().width(), size().height());
        const double w = std::max(3.0, side * 0.12);
        const QRectF r(w / 2, w / 2, side - w, side - w);
        p->setPen(QPen(QColor(0, 0, 0, 30), w));
        p->drawEllipse(r);
        p->setPen(QPen(c(m_colour), w, Qt::SolidLine, Qt::RoundCap));
        p->drawArc(r, 90 * 16, int(-360 * 16 * std::clamp(m_fraction, 0.0, 1.0)));
        periodic::drawFitText(*p, r.adjusted(w, w, -w, -w), QString::number(m_seconds),
                              textStyle(side * 0.38, m_colour, 900));
    }

private:
    double m_fraction = 0;
    int m_seconds = 0;
    quint32 m_colour = kGreen;
};

// A rounded box behind its content.
class Pill : public ui::LayoutBox {
public:
    Pill(QGraphicsWidget* content, QColor fill, QColor outline = Qt::transparent, double outlineWidth = 0,
         double radius = -1)
        : m_content(content), m_fill(fill), m_outline(outline), m_width(outlineWidth), m_radius(radius)
    {
        adopt(content);
        setPadding(QMarginsF(12, 5, 12, 5));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(m_width / 2, m_width / 2, -m_width / 2, -m_width / 2);
        const double radius = m_radius < 0 ? r.height() / 2 : m_radius;
        p->setPen(m_width > 0 ? QPen(m_outline, m_width) : Qt::NoPen);
        p->setBrush(m_fill);
        p->drawRoundedRect(r, radius, radius);
    }

protected:
    QSizeF measureContent(QSizeF cst) const override { return measure(m_content, cst); }
    void arrange(const QRectF& r) override { place(m_content, r); }

private:
    QGraphicsWidget* m_content;
    QColor m_fill, m_outline;
    double m_width, m_radius;
};

int turnSeconds(const XoExt& xo)
{
    return std::max(1, int(std::lround(xo.turnMs / 1000.0)));
}

int secondsLeft(const DuelState& s, const XoExt& xo)
{
    return std::clamp(duelSecondsLeft(s.turnEndsLocal, platform::time::nowMs()), 0, turnSeconds(xo));
}

class XoBody : public DuelLiveView {
public:
    XoBody(QuizElements elements, const DuelState& state, std::optional<QString> myId, XoActions actions)
        : m_elements(std::move(elements)), m_myId(std::move(myId)), m_actions(std::move(actions))
    {
        setObjectName(QStringLiteral("duel-xo-area"));
        m_board = new XoBoardItem([this](int i) {
            if (m_actions.selectCell)
                m_actions.selectCell(i);
        });
        m_board->setParentItem(this);
        m_panel = new ui::Column;
        m_panel->setSpacing(10);
        adopt(m_panel);
        m_waiting = label(QStringLiteral("Самбар бэлдэж байна…"), textStyle(22, kGrey, 900), 12);
        m_waiting->setTextAlign(Qt::AlignCenter);
        m_waiting->setObjectName(QStringLiteral("xo-waiting"));
        adopt(m_waiting);
        m_picker = new QGraphicsWidget(this);
        m_picker->setObjectName(QStringLiteral("xo-picker"));
        m_picker->setFlag(ItemHasNoContents);
        m_picker->setZValue(2);
        m_pickerHead = new ui::Row;
        m_pickerHead->setSpacing(10);
        m_pickerHead->setCrossAlign(ui::CrossAlign::Center);
        m_pickerHead->setParentItem(m_picker);
        m_pickerBoard = new DuelElementBoard({}, m_picker);
        m_pickerBoard->setObjectName(QStringLiteral("xo-picker-board"));
        m_pickerFade.onChanged([this] { showFade(); });
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        m_state = s;
        const auto* xo = extAs<XoExt>(s);
        m_xo = xo ? std::make_shared<XoExt>(*xo) : std::make_shared<XoExt>();
        m_turn = xoTurn(s, m_myId);
        if (!m_xo->awaiting)
            m_pending.reset();
        const bool hasBoard = m_xo->board >= 0 && !m_xo->cells.isEmpty();
        m_waiting->setVisible(!hasBoard);
        m_hasBoard = hasBoard;
        m_board->set(m_xo, m_turn, &m_elements);
        showPanel();
        const bool open = hasBoard && m_turn.pickerOpen;
        showPicker(open);
        // The picker and the main view cross-fade over 160 ms; the first state stands at once.
        m_pickerOpen = open;
        if (m_firstState)
            m_pickerFade.jumpTo(open ? 1.0 : 0.0);
        else
            m_pickerFade.animateTo(open ? 1.0 : 0.0);
        m_firstState = false;
        showFade();
    }

    XoBoardItem* board() const { return m_board; }

protected:
    QSizeF measureContent(QSizeF cst) const override
    {
        return QSizeF(cst.width() < 0 ? 900 : cst.width(), cst.height() < 0 ? 480 : cst.height());
    }
    void arrange(const QRectF& r) override
    {
        m_area = r;
        const double W = r.width(), H = r.height();
        const bool tall = H > 400;
        const double side = std::max(120.0, std::min(H, 0.58 * W));
        const double gap = tall ? 18 : 14;
        const double panelW = std::max(160.0, std::min(W - side - gap, tall ? 430.0 : 420.0));
        const double left = r.left() + (W - side - gap - panelW) / 2;
        const double top = r.top() + (H - side) / 2;
        m_board->setGeometry(QRectF(left, top, side, side));
        place(m_panel, QRectF(left + side + gap, top, panelW, side));
        place(m_waiting, r);
        layoutPicker();
    }

private:
    void showPanel()
    {
        const XoExt& xo = *m_xo;
        const double k = m_board->size().width() >= 400 ? 1.3 : m_board->size().width() < 260 ? 0.9 : 1.0;
        bool playable = false;
        for (const XoCell& cell : xo.cells)
            playable = playable || cell.playable();
        const int left = secondsLeft(m_state, xo);
        // What the panel says; built again only when that changes.
        QString key = QString::number(xo.board) + u'|' + QString::number(k) + u'|'
                      + QString::number(m_turn.myTurn) + QString::number(playable)
                      + QString::number(xo.crossesMine)
                      + (xo.line ? QStringLiteral("L") + QString::number(xo.line->value(0)) : QString())
                      + (xo.lastMove ? QStringLiteral("M") + QString::number(xo.lastMove->turn) : QString());
        if (key != m_panelKey) {
            m_panelKey = key;
            m_panel->clear();
            m_ring = nullptr;
            buildPanel(xo, k, playable);
        }
        if (m_ring)
            m_ring->set(double(left) / turnSeconds(xo), left,
                        xoRingUrgent(m_turn.myTurn, left) ? kRed : m_turn.myTurn ? kGreen : kGrey);
    }

    void buildPanel(const XoExt& xo, double k, bool playable)
    {
        auto* head = new ui::Row;
        head->setSpacing(8);
        head->setCrossAlign(ui::CrossAlign::Center);
        head->addFlex(label(trArgs(QStringLiteral("САМБАР {0}"), {QString::number(xo.board + 1)}),
                            textStyle(13 * k, kGrey, 900), 8));
        auto* myMark = label(xoMark(xo, true), textStyle(14 * k, kMine, 900), 8);
        myMark->setObjectName(QStringLiteral("xo-legend-mine"));
        head->add(myMark);
        head->add(label(QStringLiteral("Та"), textStyle(14 * k, kMine, 900), 8));
        auto* theirMark = label(xoMark(xo, false), textStyle(14 * k, kTheirs, 900), 8);
        theirMark->setObjectName(QStringLiteral("xo-legend-theirs"));
        head->add(theirMark);
        const QString opp = m_state.opponent && !m_state.opponent->name.isEmpty()
                                ? m_state.opponent->name
                                : zirvel::tr(QStringLiteral("Өрсөлдөгч"));
        head->add(label(opp, textStyle(14 * k, kTheirs, 900), 8));
        m_panel->add(head, ui::CrossAlign::Stretch);

        const bool lineOnBoard = xo.line && !xo.line->isEmpty() && xo.line->first() >= 0
                                 && xo.line->first() < xo.cells.size();
        if (lineOnBoard || (!xo.line && !playable)) {
            quint32 fill = kViolet;
            QString text = QStringLiteral("Самбар бэлдэж байна…");
            if (lineOnBoard) {
                const bool mine = xo.cells[xo.line->first()].owner == QStringLiteral("you");
                fill = mine ? kGreen : kRed;
                text = mine ? QStringLiteral("Гурвыг дараалууллаа!") : QStringLiteral("Тэр гурвыг дараалууллаа");
            }
            auto* banner = new Pill(label(text, textStyle(18 * k, 0xFFFFFFFF, 900), 9), c(fill));
            banner->setObjectName(lineOnBoard ? QStringLiteral("xo-status-line") : QStringLiteral("xo-status-next"));
            m_panel->add(banner, ui::CrossAlign::Stretch);
        } else {
            auto* row = new ui::Row;
            row->setSpacing(10);
            row->setCrossAlign(ui::CrossAlign::Center);
            m_ring = new Ring(34 * k);
            m_ring->setObjectName(QStringLiteral("xo-ring"));
            row->add(m_ring);
            auto* mark = label(xoMark(xo, m_turn.myTurn), textStyle(17 * k, m_turn.myTurn ? kMine : kTheirs, 900), 9);
            mark->setObjectName(QStringLiteral("xo-turn-mark"));
            row->add(mark);
            row->addFlex(label(m_turn.myTurn ? QStringLiteral("ТАНЫ ЭЭЛЖ!") : QStringLiteral("Түүний ээлж…"),
                               textStyle(17 * k, m_turn.myTurn ? kGreen : kGrey, 900), 9));
            auto* pill = new Pill(row, m_turn.myTurn ? periodic::tintOverWhite(kGreen, 0.14) : c(kCream),
                                  c(kInk), 2);
            pill->setObjectName(QStringLiteral("xo-turn"));
            m_panel->add(pill, ui::CrossAlign::Stretch);
            if (m_turn.myTurn) {
                auto* hint = label(QStringLiteral("Нүдээ сонгоод тохирох элементийг заа"),
                                   textStyle(15 * k, kBrown, 800), 9, 2);
                hint->setObjectName(QStringLiteral("xo-hint"));
                m_panel->add(hint, ui::CrossAlign::Stretch);
            }
        }
        if (xo.lastMove) {
            const XoMove& mv = *xo.lastMove;
            m_panel->add(label(QStringLiteral("СҮҮЛИЙН НҮҮДЭЛ"), textStyle(12 * k, kGrey, 900), 8));
            const bool mine = mv.by == QLatin1String("you");
            QString text;
            if (mv.timeout)
                text = zirvel::tr(mine ? QStringLiteral("Таны цаг дууслаа") : QStringLiteral("Өрсөлдөгчийн цаг дууслаа"));
            else {
                const QString rule = mv.cell && *mv.cell >= 0 && *mv.cell < xo.cells.size()
                                         ? duelRuleLabel(xo.cells[*mv.cell].rule)
                                         : QString();
                text = trArgs(mine ? QStringLiteral("Та: {0} → {1}") : QStringLiteral("Өрсөлдөгч: {0} → {1}"),
                              {xoElementSymbol(mv.number, m_elements), rule});
            }
            const quint32 badge = mv.timeout ? kGrey : mv.correct ? kGreen : kRed;
            auto* row = new ui::Row;
            row->setSpacing(8);
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(label(xoMark(xo, mine), textStyle(18 * k, mine ? kMine : kTheirs, 900), 8));
            auto* t = label(text, textStyle(15 * k, kInk, 900), 8, 2);
            t->setObjectName(QStringLiteral("xo-last-text"));
            row->addFlex(t);
            row->add(label(mv.timeout ? QStringLiteral("⏱") : mv.correct ? QStringLiteral("✓") : QStringLiteral("✗"),
                           textStyle(18 * k, badge, 900), 8));
            auto* card = new Pill(row, periodic::tintOverWhite(badge, 0.10), c(kInk), 2, 14);
            card->setObjectName(QStringLiteral("xo-last-") + QString::number(mv.turn));
            m_panel->add(card, ui::CrossAlign::Stretch);
        }
        m_panel->addStretch();
        m_panel->add(label(QStringLiteral("Гурвыг дараалуулсан нь хожно!"), textStyle(14 * k, kViolet, 900), 8),
                     ui::CrossAlign::Stretch);
    }

    // The main view fades out while the picker fades in; only the one in front takes input, and
    // each is hidden once faded out.
    void showFade()
    {
        const double v = std::clamp(m_pickerFade.value(), 0.0, 1.0);
        m_picker->setOpacity(v);
        m_picker->setVisible(v > 0 || m_pickerOpen);
        m_picker->setEnabled(m_pickerOpen);
        for (QGraphicsWidget* main : {static_cast<QGraphicsWidget*>(m_board),
                                      static_cast<QGraphicsWidget*>(m_panel)}) {
            main->setOpacity(1 - v);
            main->setVisible(m_hasBoard && (v < 1 || !m_pickerOpen));
            main->setEnabled(!m_pickerOpen);
        }
    }

    void showPicker(bool open)
    {
        if (!open) {
            m_pickerCell = -1;
            return;
        }
        const int cell = *m_xo->selectedCell;
        const bool newCell = cell != m_pickerCell;
        if (newCell) {
            m_pickerCell = cell;
            m_pickerHead->clear();
            m_picker->setObjectName(QStringLiteral("xo-picker-") + QString::number(cell));
            auto* rule = new Pill(label(duelRuleLabel(m_xo->cells[cell].rule), textStyle(20, 0xFFFFFFFF, 900), 10),
                                  c(kViolet));
            rule->setObjectName(QStringLiteral("xo-picker-rule"));
            m_pickerHead->add(rule);
            m_pickerHead->addFlex(label(QStringLiteral("Тохирох элементийг сонго"), textStyle(16, kInk, 800), 9, 2));
            m_pickerRing = new Ring(34);
            m_pickerHead->add(m_pickerRing);
            auto* close = new StickerButton(label(QStringLiteral("ХААХ"), textStyle(14, 0xFFFFFFFF, 900), 8), [this] {
                if (m_actions.selectCell)
                    m_actions.selectCell(std::nullopt);
            });
            close->setObjectName(QStringLiteral("xo-picker-close"));
            close->setBackground(kRed);
            close->setForeground(0xFFFFFFFF);
            close->setPadding(QMarginsF(12, 6, 12, 6));
            m_pickerHead->add(close);
        }
        const int left = secondsLeft(m_state, *m_xo);
        m_pickerRing->set(double(left) / turnSeconds(*m_xo), left, left > 5 ? kGreen : kRed);
        const bool locked = m_xo->awaiting || m_state.remaining <= 0ms;
        if (newCell || locked != m_pickerLocked || m_pickerMax != m_xo->scopeMax) {
            m_pickerLocked = locked;
            m_pickerMax = m_xo->scopeMax;
            DuelElementBoard::Params p;
            p.elements = m_elements;
            p.max = m_xo->scopeMax;
            p.look = [this](const QuizElement& e) -> const DuelCellLook& {
                return xoPickerLook(*m_xo, e.number, m_pending);
            };
            if (!locked)
                p.onTap = [this](int number) {
                    m_pending = number;
                    if (m_actions.place)
                        m_actions.place(number);
                };
            m_pickerBoard->setParams(std::move(p));
            layoutPicker();
        } else {
            m_pickerBoard->refresh();
        }
    }

    void layoutPicker()
    {
        const QRectF r = m_area;
        if (r.isEmpty())
            return;
        const bool compact = r.height() < 300;
        const double headH = compact ? 42 : 56;
        const double a = duelBoardAspect(m_elements, m_xo ? m_xo->scopeMax : 54);
        const double bw = std::min(r.width(), std::max(r.height() - headH - 10, 40.0) * a);
        const double bh = bw / a;
        const double hw = std::max(bw, std::min(r.width(), 560.0));
        const double top = r.top() + (r.height() - headH - 6 - bh) / 2;
        m_picker->setGeometry(r);
        ui::LayoutBox::place(m_pickerHead, QRectF((r.width() - hw) / 2, top - r.top(), hw, headH));
        m_pickerBoard->setGeometry(QRectF((r.width() - bw) / 2, top - r.top() + headH + 6, bw, bh));
    }

    QuizElements m_elements;
    std::optional<QString> m_myId;
    XoActions m_actions;
    DuelState m_state;
    std::shared_ptr<const XoExt> m_xo;
    XoTurn m_turn;
    std::optional<int> m_pending;
    QRectF m_area;
    XoBoardItem* m_board = nullptr;
    ui::Column* m_panel = nullptr;
    FitText* m_waiting = nullptr;
    Ring* m_ring = nullptr;
    QString m_panelKey;
    QGraphicsWidget* m_picker = nullptr;
    ui::Row* m_pickerHead = nullptr;
    Ring* m_pickerRing = nullptr;
    DuelElementBoard* m_pickerBoard = nullptr;
    int m_pickerCell = -1;
    bool m_pickerLocked = false;
    int m_pickerMax = -1;
    platform::ui::AnimatedValue<double> m_pickerFade{0.0, std::chrono::milliseconds(160)};
    bool m_pickerOpen = false;
    bool m_hasBoard = false;
    bool m_firstState = true;
};

}  // namespace

DuelLiveView* makeXoArea(const QuizElements& elements, const DuelState& state,
                         std::optional<QString> myId, XoActions actions)
{
    return new XoBody(elements, state, std::move(myId), std::move(actions));
}

QGraphicsWidget* makeXoArea(const DuelState& state, const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    XoActions actions;
    actions.selectCell = [weak](std::optional<int> cell) {
        if (auto c = weak.lock())
            xoSelectCellImpl(*c, cell);
    };
    actions.place = [weak](int number) {
        platform::ui::launch([weak, number]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return xoPlaceImpl(*c, number);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    const std::optional<QString> me = controller ? controller->myId() : std::nullopt;
    return new DuelElementsGate(state, [] { return loadQuizElements(); },
                                [actions, me](const QuizElements& e, const DuelState& s) {
                                    return makeXoArea(e, s, me, actions);
                                });
}

double xoMarkScale(const QGraphicsWidget* board, int cell)
{
    const auto* item = dynamic_cast<const XoBoardItem*>(board);
    return item ? item->markScale(cell) : 1;
}

}  // namespace zirvel
