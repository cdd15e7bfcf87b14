#include "app/features/activities/content/drag/match_game.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/chem_build/molecule_view.h"
#include "app/features/activities/content/kit/sticker_box.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/animated_value.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QSet>
#include <cmath>
#include <functional>

namespace zirvel {

using namespace platform::ui;

namespace {

QColor over(const QColor& c, double alpha)
{
    return QColor::fromRgbF(1 - (1 - c.redF()) * alpha, 1 - (1 - c.greenF()) * alpha,
                            1 - (1 - c.blueF()) * alpha);
}

const QColor kLinked = QColor::fromRgba(0xFF4F3E38);
const QColor kLinkedFill = QColor::fromRgba(0xFFE8F0FA);
const QColor kWrong = QColor::fromRgba(0xFFD94B3D);
const QColor kWrongFill = QColor::fromRgba(0xFFFBE2DF);
const QColor kRightFill = QColor::fromRgba(0xFFDCF3E6);

// How a link or an item shows: before a check a link says nothing of its answer; a check marks
// the wrong ones red, and a right check turns everything green.
enum class Verdict { none, wrong, right };

// The lines under the items: every link, then the running drag.
class MatchLinesPainter : public Painter {
public:
    struct Link {
        QPointF from, to;
        Verdict verdict = Verdict::none;
        bool operator==(const Link&) const = default;
    };
    std::vector<Link> links;
    std::optional<std::pair<QPointF, QPointF>> drag;

    void paint(QPainter& painter, QSizeF) const override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Link& l : links) {
            const QColor c = l.verdict == Verdict::wrong   ? kWrong
                             : l.verdict == Verdict::right ? QColor::fromRgba(AppColors::teal)
                                                           : kLinked;
            QPen pen(c, l.verdict == Verdict::none ? 5 : 6, Qt::SolidLine, Qt::RoundCap);
            if (l.verdict == Verdict::wrong)
                pen.setDashPattern({2.2, 1.6});
            painter.setPen(pen);
            painter.drawLine(l.from, l.to);
        }
        if (drag) {
            painter.setPen(QPen(QColor::fromRgba(AppColors::blue), 5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(drag->first, drag->second);
        }
    }
    bool shouldRepaint(const Painter& old) const override
    {
        const auto& o = static_cast<const MatchLinesPainter&>(old);
        return o.links != links || o.drag != drag;
    }
};

// The glows of a ball or a picture: picked, marked wrong, right, linked.
const BoxShadow kActiveGlow{QColor::fromRgbF(0.239, 0.518, 0.776, 0.85), QPointF(), 22, 2};
const BoxShadow kWrongGlow{kWrong, QPointF(), 14, 3};
const BoxShadow kRightGlow{QColor::fromRgbF(0.102, 0.576, 0.435, 0.4), QPointF(), 12, 1};
const BoxShadow kLinkedGlow{QColor::fromRgbF(0.31, 0.24, 0.22, 0.3), QPointF(), 12, 1};

// Draws an item's box or ball with its glow or shadow. It reports bounds wide enough for every
// look, so a glow that comes, goes or grows with the item is repainted whole; the item it draws
// for keeps its own rect for taps and drags, and this face takes no pointer.
class MatchItemFace : public QGraphicsItem {
public:
    MatchItemFace(QGraphicsItem* owner, std::function<void(QPainter*)> paint,
                  std::function<QRectF(const QRectF&)> bounds)
        : QGraphicsItem(owner)
        , m_paint(std::move(paint))
        , m_boundsOf(std::move(bounds))
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        setZValue(-1);
    }
    ~MatchItemFace() override { prepareGeometryChange(); }
    // The owner's rect changed.
    void follow(const QRectF& rect)
    {
        const QRectF bounds = m_boundsOf(rect);
        if (bounds == m_bounds)
            return;
        prepareGeometryChange();
        m_bounds = bounds;
    }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        m_paint(painter);
    }

private:
    std::function<void(QPainter*)> m_paint;
    std::function<QRectF(const QRectF&)> m_boundsOf;
    QRectF m_bounds;
};

}  // namespace

// One item of either column: a ball, a picture circle, a pill or a card.
class MatchItemView : public GestureArea {
public:
    enum class Form { ball, picture, pill, card };

    MatchItemView(MatchElementsActivity* game, bool left, int index)
        : m_game(game)
        , m_left(left)
    {
        const MatchBoard& board = game->board();
        const MatchPair& pair =
            left ? board.pairs()[size_t(index)]
                 : *std::find_if(
                     board.pairs().begin(), board.pairs().end(),
                     [&](const MatchPair& p) { return p.id == board.rightOrder()[size_t(index)]; });
        m_id = pair.id;
        // The face draws the box or ball; the item itself only takes the pointer.
        m_face = new MatchItemFace(
            this, [this](QPainter* p) { paintFace(p); },
            [this](const QRectF& r) { return faceBounds(r); });
        m_color = QColor::fromRgba(pair.leftColor);
        setObjectName((left ? QStringLiteral("match-left/") : QStringLiteral("match-right/"))
                      + m_id);
        const QString text = left ? pair.left.trimmed() : pair.right;
        const int bar = text.indexOf(QLatin1Char('|'));
        const QString before = bar >= 0 ? text.left(bar).trimmed() : text;
        const QString label = bar >= 0 ? text.mid(bar + 1).trimmed() : QString();
        if (left) {
            if (matchIsBarePicture(pair))
                m_form = Form::picture;
            else if (board.isPill(index))
                m_form = Form::pill;
            else
                m_form = Form::ball;
        } else {
            m_form = Form::card;
        }
        m_symbol = text;
        const bool picture = isImageToken(before) || (bar < 0 && isImageToken(text));
        if (m_form == Form::picture || (m_form == Form::card && picture && label.isEmpty())) {
            m_icon = new EmojiIcon(before, 40);
            m_icon->setParentItem(this);
        } else if (m_form == Form::pill || m_form == Form::card) {
            if (bar >= 0 && isImageToken(before)) {
                m_icon = new EmojiIcon(before, 34);
                m_icon->setParentItem(this);
            }
            const QString shown = bar >= 0 ? label : text;
            m_text = new FitText(shown, AppText::display(17, {.color = AppColors::ink,
                                                              .height = m_left ? 1.08 : 1.12,
                                                              .weight = 900}));
            m_text->setTextAlign(Qt::AlignCenter);
            m_text->setMaxLines(3);
            m_text->setMinFontSize(9);
            m_text->setWholeWords(game->m_bioSubject);
            m_text->setParentItem(this);
        }
        m_scale.onChanged([this] {
            setTransformOriginPoint(rect().center());
            setScale(m_scale.value());
        });
        setPanSlop(6);
        setOnTap([this] { m_left ? m_game->tapLeft(m_id) : m_game->tapRight(m_id); });
        setOnPanStart([this](QPointF) { m_game->panStart(m_left, m_id); });
        setOnPanUpdate([this](const PanUpdate& u) {
            m_game->panUpdate(mapToItem(m_game->boardItem(), u.local));
        });
        setOnPanEnd([this](const PanEnd& e) { m_game->panEnd(e.cancelled); });
    }

    const QString& id() const { return m_id; }
    Form form() const { return m_form; }

    void setLook(bool active, bool linked, Verdict verdict)
    {
        if (active == m_active && linked == m_linked && verdict == m_verdict)
            return;
        m_active = active;
        m_linked = linked;
        m_verdict = verdict;
        m_scale.animateTo(active ? (m_form == Form::ball || m_form == Form::picture ? 1.12 : 1.05)
                                 : 1.0);
        m_face->update();
    }

    void arrangeInside()
    {
        const QRectF r = rect();
        m_face->follow(r);
        setTransformOriginPoint(r.center());
        if (m_form == Form::picture && m_icon) {
            const double side = r.width() - 8;
            LayoutBoxPlace(
                m_icon, QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
            return;
        }
        if (m_form == Form::card && m_icon && !m_text) {
            const double side = std::max(34.0, r.height() - 14);
            LayoutBoxPlace(
                m_icon, QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
            return;
        }
        double x = r.left() + (m_form == Form::pill ? 12 : 15);
        double right = r.right() - (m_form == Form::pill ? 12 : 15);
        if (m_icon) {
            const double side =
                m_form == Form::pill ? r.height() - 14 : std::clamp(r.height() - 16, 34.0, 40.0);
            LayoutBoxPlace(m_icon, QRectF(x, r.center().y() - side / 2, side, side));
            x += side + 8;
        }
        if (m_text)
            LayoutBoxPlace(m_text, QRectF(x, r.top() + 4, std::max(0.0, right - x),
                                          std::max(0.0, r.height() - 8)));
    }

private:
    static QRectF circleIn(const QRectF& r)
    {
        const double d = std::min(r.width(), r.height());
        return {r.center().x() - d / 2, r.center().y() - d / 2, d, d};
    }
    QRectF faceBounds(const QRectF& r) const
    {
        if (m_form != Form::ball && m_form != Form::picture)
            return stickerBounds(r, 18);
        const ShadowShape shape = ShadowShape::ellipse(circleIn(r));
        QRectF bounds = r.adjusted(-1, -1, 1, 1);
        for (const BoxShadow& glow : {kActiveGlow, kWrongGlow, kRightGlow, kLinkedGlow})
            bounds |= shadowBounds(shape, glow).adjusted(-1, -1, 1, 1);
        return bounds;
    }
    void paintFace(QPainter* painter) const
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        if (m_form == Form::ball || m_form == Form::picture) {
            const QRectF circle = circleIn(r);
            const ShadowShape shape = ShadowShape::ellipse(circle);
            if (m_active)
                paintShadow(painter, shape, kActiveGlow);
            else if (m_verdict == Verdict::wrong)
                paintShadow(painter, shape, kWrongGlow);
            else if (m_verdict == Verdict::right)
                paintShadow(painter, shape, kRightGlow);
            else if (m_linked)
                paintShadow(painter, shape, kLinkedGlow);
            if (m_form == Form::ball) {
                paintAtomSphere(*painter, circle, m_symbol, m_color);
            } else {
                painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
                painter->setBrush(Qt::white);
                painter->drawEllipse(circle.adjusted(1.25, 1.25, -1.25, -1.25));
            }
            return;
        }
        const bool wrong = m_verdict == Verdict::wrong && !m_active;
        const double border = m_active || wrong ? 3.5 : 2.5;
        const QRectF box = r.adjusted(border / 2, border / 2, -border / 2, -border / 2);
        paintShadows(painter, ShadowShape::roundedRect(box, 18), AppShadows::sticker());
        const QColor fill = wrong                        ? kWrongFill
                            : m_verdict == Verdict::right ? kRightFill
                            : m_linked                    ? kLinkedFill
                            : m_form == Form::pill        ? over(m_color, 0.22)
                                                          : QColor(Qt::white);
        painter->setPen(QPen(m_active ? QColor::fromRgba(AppColors::blue)
                             : wrong  ? kWrong
                                      : QColor::fromRgba(AppColors::ink),
                             border));
        painter->setBrush(fill);
        painter->drawRoundedRect(box, 18, 18);
    }

    static void LayoutBoxPlace(QGraphicsWidget* w, const QRectF& r) { LayoutBox::place(w, r); }

    MatchElementsActivity* m_game;
    bool m_left;
    QString m_id;
    QString m_symbol;
    QColor m_color;
    Form m_form = Form::ball;
    EmojiIcon* m_icon = nullptr;
    FitText* m_text = nullptr;
    MatchItemFace* m_face = nullptr;
    bool m_active = false;
    bool m_linked = false;
    Verdict m_verdict = Verdict::none;
    platform::ui::AnimatedValue<double> m_scale{1.0, std::chrono::milliseconds(140),
                                                platform::time::curves::easeOutBack};
};

MatchElementsActivity::MatchElementsActivity(QString title, QString successLabel,
                                             std::vector<MatchPair> pairs,
                                             ActivityGameInputs inputs, QGraphicsWidget* backButton,
                                             bool bioSubject, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_successLabel(std::move(successLabel))
    , m_board(pairs, shuffledRightOrder(pairs))
    , m_bioSubject(bioSubject)
    , m_back(backButton)
{
    setObjectName(QStringLiteral("match-game"));
    m_title = new FitText(std::move(title),
                          AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setObjectName(QStringLiteral("match-title"));
    adopt(m_title);
    m_boardItem = new QGraphicsWidget;
    m_boardItem->setObjectName(QStringLiteral("match-board"));
    m_boardItem->setParentItem(this);
    m_lines = new PainterView(std::make_shared<MatchLinesPainter>(), m_boardItem);
    for (int i = 0; i < int(m_board.pairs().size()); ++i) {
        m_leftItems.push_back(new MatchItemView(this, true, i));
        m_leftItems.back()->setParentItem(m_boardItem);
        m_rightItems.push_back(new MatchItemView(this, false, i));
        m_rightItems.back()->setParentItem(m_boardItem);
    }
    m_banner = new ActivityFeedbackBanner(FeedbackState::none, m_successLabel);
    m_cycle.setBanner(m_banner);
    adopt(m_banner);
    m_banner->setZValue(4);
    // The banner lets touches through to the board.
    m_banner->setAcceptedMouseButtons(Qt::NoButton);
    if (m_back) {
        m_back->setParentItem(this);
        m_back->setZValue(6);
    }
    m_done = new ActivityDoneSticker(
        this->inputs().alreadyDone, this->inputs().completing, [this] { pressDone(); }, 54);
    m_done->setObjectName(QStringLiteral("match-done"));
    adopt(m_done);
    m_done->setZValue(5);
}

void MatchElementsActivity::inputsChanged()
{
    m_done->setDone(inputs().alreadyDone);
    m_done->setBusy(inputs().completing);
}

void MatchElementsActivity::arrange(const QRectF& content)
{
    const double w = content.width();
    const double h = content.height();
    const double titleHeight = measure(m_title, QSizeF(w - 28, -1)).height();
    place(m_title, QRectF(content.left() + 14, content.top() + 14, w - 28, titleHeight));
    // The board starts under the pill's band.
    const double headerBottom = content.top() + 14 + titleHeight;
    const double top =
        std::max(54.0, headerBottom - content.top() + feedbackBandHeight(m_banner, content));
    const QRectF area(content.left() + 14, content.top() + top, std::max(0.0, w - 28),
                      std::max(0.0, h - top - 12));
    m_geometry = matchGeometry(area.size(), int(m_board.pairs().size()), m_board.anyPill());
    m_boardItem->setPos(area.left() + (area.width() - m_geometry.boardWidth) / 2,
                        area.top() + (area.height() - m_geometry.boardHeight) / 2);
    m_boardItem->resize(m_geometry.boardWidth, m_geometry.boardHeight);
    m_lines->setGeometry(QRectF(0, 0, m_geometry.boardWidth, m_geometry.boardHeight));
    for (int i = 0; i < int(m_leftItems.size()); ++i) {
        MatchItemView* item = m_leftItems[i];
        const bool pill = item->form() == MatchItemView::Form::pill;
        const double iw = pill ? m_geometry.pillWidth : m_geometry.circleSize;
        const double ih = pill ? m_geometry.pillHeight : m_geometry.circleSize;
        const QPointF c = m_geometry.left[i];
        item->setGeometry(QRectF(c.x() - iw / 2, c.y() - ih / 2, iw, ih));
        item->arrangeInside();
        MatchItemView* card = m_rightItems[i];
        const QPointF rc = m_geometry.right[i];
        card->setGeometry(QRectF(rc.x() - m_geometry.cardWidth / 2,
                                 rc.y() - m_geometry.cardHeight / 2, m_geometry.cardWidth,
                                 m_geometry.cardHeight));
        card->arrangeInside();
    }
    placeFeedbackPill(m_banner, content, headerBottom);
    const QSizeF done = measure(m_done);
    place(m_done, QRectF(content.center().x() - done.width() / 2,
                         content.bottom() - 18 - done.height(), done.width(), done.height()));
    if (m_back) {
        const QSizeF back = measure(m_back);
        place(m_back, QRectF(content.left() + 14, content.top() + 12, back.width(), back.height()));
    }
    refresh();
}

void MatchElementsActivity::tapLeft(const QString& id)
{
    if (m_selectedRight) {
        link(id, *m_selectedRight);
        return;
    }
    m_selectedLeft = m_selectedLeft == id ? std::nullopt : std::optional<QString>(id);
    refresh();
}

void MatchElementsActivity::tapRight(const QString& id)
{
    if (m_selectedLeft) {
        link(*m_selectedLeft, id);
        return;
    }
    m_selectedRight = m_selectedRight == id ? std::nullopt : std::optional<QString>(id);
    refresh();
}

void MatchElementsActivity::link(const QString& leftId, const QString& rightId)
{
    m_board.makeMatch(leftId, rightId);
    m_selectedLeft.reset();
    m_selectedRight.reset();
    m_cycle.clearWrong();
    refresh();
}

void MatchElementsActivity::panStart(bool left, const QString& id)
{
    m_dragLeft = left ? std::optional<QString>(id) : std::nullopt;
    m_dragRight = left ? std::nullopt : std::optional<QString>(id);
    const auto& pairs = m_board.pairs();
    QPointF centre;
    for (size_t i = 0; i < pairs.size() && i < m_geometry.left.size(); ++i) {
        if (left && pairs[i].id == id)
            centre = m_geometry.left[i];
        if (!left && m_board.rightOrder()[i] == id)
            centre = m_geometry.right[i];
    }
    m_dragFrom = m_dragTo = centre;
    m_hover.reset();
    m_selectedLeft.reset();
    m_selectedRight.reset();
    refresh();
}

void MatchElementsActivity::panUpdate(QPointF boardPoint)
{
    if ((!m_dragLeft && !m_dragRight) || m_geometry.left.empty())
        return;
    m_dragTo = boardPoint;
    m_hover = m_board.hitTest(m_geometry, bool(m_dragLeft), boardPoint);
    refresh();
}

void MatchElementsActivity::panEnd(bool cancelled)
{
    if (!m_dragLeft && !m_dragRight)
        return;
    const std::optional<QString> hover = m_hover;
    const std::optional<QString> fromLeft = m_dragLeft;
    const std::optional<QString> fromRight = m_dragRight;
    m_dragLeft.reset();
    m_dragRight.reset();
    m_hover.reset();
    m_dragFrom = m_dragTo = QPointF();
    if (!cancelled && hover) {
        if (fromLeft && hover->startsWith(QLatin1String("right:"))) {
            link(*fromLeft, hover->mid(6));
            return;
        }
        if (fromRight && hover->startsWith(QLatin1String("left:"))) {
            link(hover->mid(5), *fromRight);
            return;
        }
    }
    refresh();
}

void MatchElementsActivity::pressDone()
{
    const int n = int(m_board.pairs().size());
    m_cycle.pressStandard(m_board.correctCount(), n, m_board.allCorrect());
    if (m_cycle.feedback() != FeedbackState::none)
        m_board.markWrong();
    refresh();
}

bool MatchElementsActivity::markedWrong(const QString& leftId) const
{
    return m_board.marks().marked(leftId);
}

void MatchElementsActivity::refresh()
{
    auto lines = std::make_shared<MatchLinesPainter>();
    const auto& pairs = m_board.pairs();
    auto leftCentre = [&](const QString& id) -> std::optional<QPointF> {
        for (size_t i = 0; i < pairs.size() && i < m_geometry.left.size(); ++i)
            if (pairs[i].id == id)
                return m_geometry.left[i];
        return std::nullopt;
    };
    auto rightCentre = [&](const QString& id) -> std::optional<QPointF> {
        for (size_t i = 0; i < m_board.rightOrder().size() && i < m_geometry.right.size(); ++i)
            if (m_board.rightOrder()[i] == id)
                return m_geometry.right[i];
        return std::nullopt;
    };
    const bool right = m_cycle.feedback() == FeedbackState::correct;
    auto verdictOf = [&](const QString& leftId) {
        return right                              ? Verdict::right
               : m_board.marks().marked(leftId) ? Verdict::wrong
                                                  : Verdict::none;
    };
    for (const auto& [l, r] : m_board.links()) {
        const auto a = leftCentre(l);
        const auto b = rightCentre(r);
        if (a && b)
            lines->links.push_back({*a, *b, verdictOf(l)});
    }
    if (m_dragLeft || m_dragRight)
        lines->drag = std::make_pair(m_dragFrom, m_dragTo);
    m_lines->setPainter(lines);
    for (MatchItemView* item : m_leftItems) {
        const bool active = m_selectedLeft == item->id() || m_dragLeft == item->id()
                            || m_hover == QStringLiteral("left:") + item->id();
        item->setLook(active, m_board.linkOf(item->id()).has_value(), verdictOf(item->id()));
    }
    for (MatchItemView* item : m_rightItems) {
        const bool active = m_selectedRight == item->id() || m_dragRight == item->id()
                            || m_hover == QStringLiteral("right:") + item->id();
        // A right card shares the verdict of the left item linked to it; unlinked it has none.
        std::optional<QString> leftOf;
        for (const auto& [l, r] : m_board.links())
            if (r == item->id())
                leftOf = l;
        item->setLook(active, leftOf.has_value(),
                      leftOf ? verdictOf(*leftOf) : (right ? Verdict::right : Verdict::none));
    }
}

void registerMatchKind()
{
    registerActivityKind(
        QStringLiteral("match"), [](const ActivityBuildContext& c) -> ActivityGame* {
            std::vector<MatchPair> pairs;
            for (const boost::json::object& m : content::list(content::at(*c.data, "pairs"))) {
                if (pairs.size() == 5)
                    break;
                pairs.push_back(MatchPair::fromMap(m));
            }
            if (pairs.size() < 2)
                return nullptr;
            // Two pairs under one id could never both be linked right.
            QSet<QString> ids;
            for (const MatchPair& p : pairs)
                ids.insert(p.id);
            if (ids.size() != int(pairs.size())) {
                ErrorReporter::report(QStringLiteral("UnwinnableMatch"),
                                      QStringLiteral("pairs share an id"), {},
                                      QStringLiteral("content"));
                return nullptr;
            }
            return new MatchElementsActivity(c.title, c.successLabel, std::move(pairs), c.inputs,
                                             c.backButton ? c.backButton() : nullptr, c.bioSubject);
        });
}

}  // namespace zirvel
