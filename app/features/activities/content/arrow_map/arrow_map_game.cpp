#include "app/features/activities/content/arrow_map/arrow_map_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/arrow_map/arrow_map_edges.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"
#include "platform/app/random.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/text/text_scale.h"

#include <QFont>
#include <QPainter>
#include <QPicture>
#include <cmath>
#include <numeric>

namespace zirvel {

using namespace biokit;
using platform::ui::DragInfo;
using platform::ui::DragSource;
using platform::ui::DropTarget;
using platform::ui::GestureArea;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kBlue = 0xFF3D84C6;
constexpr QRgb kYellow = 0xFFFFD166;
constexpr QRgb kRed = 0xFFD94B3D;
constexpr QRgb kGreen = 0xFF1A936F;
// The least size of a node's label.
constexpr double kNodeLeastSize = 9;

QColor over(QRgb colour, double alpha)
{
    const QColor c(colour);
    return QColor::fromRgbF(1 - alpha + alpha * c.redF(), 1 - alpha + alpha * c.greenF(),
                            1 - alpha + alpha * c.blueF());
}

// A painted box or disc: nodes, tags, the caption and the legend carry a fitted label (with a
// species figure above it in a food map); knobs, signs and choice buttons a painted mark.
class AmFace : public QGraphicsWidget {
public:
    struct Look {
        QString text;  // a source text when `lines` > 0, else the mark itself
        QColor fill = Qt::white;
        QColor edge = QColor(kInk);
        double edgeWidth = 2.5;
        double radius = 14;  // a disc when radius ≥ half the box
        double fontSize = 14;
        QPointF arrow;  // an arrow icon along this direction instead of a mark
        int lines = 0;
        double minFontSize = kNodeLeastSize;
        QMarginsF margins{6, 2, 6, 2};
        std::optional<QString> figure;
        bool wide = true;
    };
    explicit AmFace(Look look, QGraphicsItem* parent = nullptr)
        : QGraphicsWidget(parent)
        , m_look(std::move(look))
    {
        if (m_look.lines > 0) {
            m_label = new FitText(m_look.text,
                                  AppText::body(m_look.fontSize, {.color = kInk, .weight = 800}),
                                  this);
            m_label->setMaxLines(m_look.figure ? 1 : m_look.lines);
            m_label->setMinFontSize(m_look.minFontSize);
            m_label->setTextAlign(Qt::AlignCenter);
            m_label->setWholeWords(true);
            m_label->setBreakAfterHyphen(true);
        }
        if (m_look.figure) {
            m_figure = new platform::ui::PainterView(
                std::make_shared<foodweb::FwFigurePainter>(*m_look.figure, false), this);
            m_figure->setObjectName(QStringLiteral("am-figure"));
        }
    }
    platform::ui::PainterView* figure() const { return m_figure; }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF box = rect().adjusted(m_look.edgeWidth / 2, m_look.edgeWidth / 2,
                                           -m_look.edgeWidth / 2, -m_look.edgeWidth / 2);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(m_look.edge, m_look.edgeWidth));
        p->setBrush(m_look.fill);
        const double r = std::min(m_look.radius, std::min(box.width(), box.height()) / 2);
        p->drawRoundedRect(box, r, r);
        if (m_label)
            return;
        if (!m_look.arrow.isNull()) {
            const QPointF c = box.center(), u = m_look.arrow, n(-u.y(), u.x());
            const double s = std::min(box.width(), box.height()) * 0.28;
            p->setPen(QPen(QColor(kInk), 3, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(c - u * s, c + u * s * 0.4);
            QPolygonF head{c + u * s, c + u * s * 0.2 + n * s * 0.55,
                           c + u * s * 0.2 - n * s * 0.55};
            p->setBrush(QColor(kInk));
            p->setPen(Qt::NoPen);
            p->drawPolygon(head);
            return;
        }
        QFont font = p->font();
        font.setPixelSize(int(m_look.fontSize));
        font.setBold(true);
        p->setFont(font);
        p->setPen(QColor(kInk));
        p->drawText(box, Qt::AlignCenter, m_look.text);
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        const QRectF inner = rect().marginsRemoved(m_look.margins);
        QRectF text = inner;
        if (m_figure) {
            const double gap = m_look.wide ? 3 : 1;
            const double side =
                amFigureSide(inner.height(), m_look.wide, platform::ui::TextScale::at(this));
            const QRectF square(inner.center().x() - side / 2, inner.top() + gap, side, side);
            m_figure->setGeometry(square);
            text.setTop(square.bottom());
        }
        if (m_label)
            platform::ui::LayoutBox::place(m_label, text);
    }

private:
    Look m_look;
    FitText* m_label = nullptr;
    platform::ui::PainterView* m_figure = nullptr;
};

// A card's look taken once, shadow and all, so that everything it paints is repainted as it moves.
class CardPicture final : public QGraphicsItem {
public:
    explicit CardPicture(QGraphicsItem& card)
    {
        QPainter painter(&m_picture);
        platform::ui::paintItemTree(&painter, &card);
        painter.end();
        m_bounds = m_picture.boundingRect();
    }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        m_picture.play(painter);
    }

private:
    QPicture m_picture;
    QRectF m_bounds;
};

QGraphicsWidget* tappable(QGraphicsWidget* content, const QString& key, std::function<void()> tap)
{
    auto* area = new GestureArea;
    area->setObjectName(key);
    area->setContent(content);
    area->setOnTap(std::move(tap));
    return area;
}

class EdgesPainter : public platform::ui::Painter {
public:
    EdgesPainter(std::shared_ptr<AmEdgeCache> cache, const ArrowMapDef& def, AmGeometry geo,
                 std::map<int, std::optional<QString>> dirs, QSet<AmItem> wrong, bool solved)
        : m_cache(std::move(cache))
        , m_def(def)
        , m_geo(std::move(geo))
        , m_dirs(std::move(dirs))
        , m_wrong(std::move(wrong))
        , m_solved(solved)
    {
    }
    void paint(QPainter& p, QSizeF) const override
    {
        m_cache->paint(p, AmEdgeLook{m_def, m_geo, m_dirs, m_wrong, m_solved});
    }
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    std::shared_ptr<AmEdgeCache> m_cache;
    const ArrowMapDef& m_def;
    AmGeometry m_geo;
    std::map<int, std::optional<QString>> m_dirs;
    QSet<AmItem> m_wrong;
    bool m_solved;
};

// The stage: lays the map out for its own size and builds its items on each arrangement. While
// a card is dragged the items stay; only the slots' tones follow the hover.
class AmStage : public platform::ui::LayoutBox {
public:
    AmStage(ArrowMapGame* game, bool wide, bool exam, bool solved, bool reviewing)
        : m_game(game)
        , m_wide(wide)
        , m_exam(exam)
        , m_solved(solved)
        , m_reviewing(reviewing)
    {
        setObjectName(QStringLiteral("am-stage"));
    }

    void retone()
    {
        for (auto& [item, view, in] : m_slots) {
            const SlotTone now = tone(item);
            if (view && now != in.tone) {
                in.tone = now;
                view->setInputs(in);
            }
        }
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override
    {
        if (content.size() == m_builtFor)
            return;
        m_builtFor = content.size();
        m_slots.clear();
        for (QGraphicsItem* child : childItems())
            delete child;
        build(content);
    }

private:
    SlotTone tone(const AmItem& item) const
    {
        const ArrowMapPlay& p = m_game->play();
        if (!m_exam && p.wrong().contains(item))
            return SlotTone::wrong;
        if (m_game->hover() == item)
            return SlotTone::hover;
        if (p.activeSlot() == item)
            return SlotTone::active;
        if (!p.picked() || p.chipIn(item))
            return SlotTone::normal;
        return SlotTone::ready;
    }

    // A slot takes a tapped or a dragged card.
    QGraphicsWidget* slot(const AmItem& item, const QString& key, const QString& placeholder,
                          double height, double font)
    {
        const ArrowMapPlay& p = m_game->play();
        const auto card = p.chipIn(item);
        BioSlot::Inputs in;
        in.value = card ? zirvel::tr(p.chips().value(*card)) : QString();
        in.placeholder = placeholder;
        in.tone = tone(item);
        in.height = height;
        in.fill = true;
        in.wide = m_wide;
        in.fontSize = font;
        in.minFontSize = 8;
        in.maxLines = item.isNode ? 3 : 2;
        in.minWidth = 60;
        auto* view = new BioSlot(in);
        m_slots.push_back({item, view, in});

        auto* target = new DropTarget;
        target->setContent(view);
        ArrowMapGame* game = m_game;
        target->setWillAccept([game](const DragInfo&) { return game->takesDrops(); });
        target->setOnMove([game, item](const DragInfo&) { game->dragOver(item); });
        QObject::connect(target, &DropTarget::hoveredChanged, game, [game, item](bool on) {
            if (on)
                game->dragOver(item);
        });
        target->setOnLeave([game, item](const DragInfo&) { game->dragLeft(item); });
        target->setOnAccept([game, item](const DragInfo& info) {
            // Placing rebuilds the stage, this target included: leave the drop handler first.
            QMetaObject::invokeMethod(
                game, [game, item, card = info.payload.toInt()] { game->drop(item, card); },
                Qt::QueuedConnection);
        });
        return tappable(target, key, [game, item] { game->tapSlot(item); });
    }

    // The width a node needs for its label's longest word at the label's least size, with the
    // label's margins («Температура» broke as «Температур/а» in a node the tags had narrowed).
    double leastNodeWidth(const ArrowMapDef& def) const
    {
        const double scale = platform::ui::TextScale::at(this);
        const platform::ui::TextStyle style =
            AppText::body(kNodeLeastSize * scale, {.color = kInk, .weight = 800}).toUi();
        double widest = 0;
        for (const AmNode& n : def.nodes)
            for (const QString& word : zirvel::tr(n.label).split(u' ', Qt::SkipEmptyParts))
                widest = std::max(widest, platform::ui::TextBox(word, style).naturalWidth());
        return std::ceil(widest) + 1 + (m_wide ? 20 : 12);
    }

    void build(const QRectF& content)
    {
        const ArrowMapPlay& p = m_game->play();
        const ArrowMapDef& def = p.def();
        const bool legend = !def.meaning.isEmpty();
        const double L = legend ? (m_wide ? 15 : 12.5) * 1.45 + (m_wide ? 16 : 12) : 0;
        const QSizeF mapSize(content.width(), std::max(40.0, content.height() - L));
        const AmGeometry geo = amLayout(def, mapSize, m_wide, leastNodeWidth(def));
        const QPointF o = content.topLeft() + QPointF(0, L);
        const bool solvedLook = m_solved && !m_exam && !m_reviewing;

        auto* background = new GestureArea(this);
        background->setGeometry(content);
        background->setOnTap([g = m_game] { g->tapStage(); });
        background->setZValue(-1);

        if (legend && !m_reviewing) {
            AmFace::Look look{.text = def.meaning};
            look.radius = 99;
            look.edgeWidth = 2;
            look.fontSize = m_wide ? 15 : 12.5;
            look.lines = 1;
            look.minFontSize = 10;
            look.margins = QMarginsF(14, 2, 14, 2);
            auto* pill = new AmFace(look, this);
            pill->setObjectName(QStringLiteral("am-legend"));
            const double w = std::min(content.width(), 8.6 * def.meaning.size() + 40);
            pill->setGeometry(content.left(), content.top(), w, L - 6);
        }

        auto* edges = new platform::ui::PainterView(
            std::make_shared<EdgesPainter>(m_game->edgeCache(), def, geo, p.answers().dirs,
                                           m_exam ? QSet<AmItem>{} : p.wrong(), solvedLook),
            this);
        edges->setGeometry(QRectF(o, mapSize));
        edges->setAcceptedMouseButtons(Qt::NoButton);

        if (geo.center && !def.center.isEmpty() && def.layout == AmLayout::cycle) {
            AmFace::Look look{.text = def.center};
            look.edge = Qt::transparent;
            look.fill = Qt::transparent;
            look.fontSize = m_wide ? 17 : 14;
            look.lines = 1;
            look.minFontSize = 10;
            auto* caption = new AmFace(look, this);
            caption->setGeometry(geo.center->translated(o));
            caption->setAcceptedMouseButtons(Qt::NoButton);
        }

        const double textScale = platform::ui::TextScale::at(this);
        for (int i = 0; i < int(def.nodes.size()); ++i) {
            const AmNode& n = def.nodes[i];
            const QRectF box = geo.nodeRects[i].translated(o);
            const QString key = QStringLiteral("am-node-%1").arg(i);
            if (n.ask) {
                const AmItem item{true, i};
                QRectF slotBox = box;
                if (n.fig) {
                    // The figure stands over a shorter slot.
                    const double h = box.height();
                    slotBox.setTop(box.bottom() - std::max(30.0, h - (m_wide ? 50 : 34)));
                    const double side = amFigureSide(h - slotBox.height() + (m_wide ? 20 : 14),
                                                     m_wide, textScale);
                    auto* figure = new platform::ui::PainterView(
                        std::make_shared<foodweb::FwFigurePainter>(*n.fig, false), this);
                    figure->setObjectName(QStringLiteral("am-figure"));
                    figure->setAcceptedMouseButtons(Qt::NoButton);
                    figure->setGeometry(QRectF(box.center().x() - side / 2,
                                               slotBox.top() - (m_wide ? 6 : 4) - side, side,
                                               side));
                }
                QGraphicsWidget* view =
                    slot(item, key, zirvel::tr(QStringLiteral("энд тавь")), slotBox.height(), m_wide ? 17 : 14);
                view->setParentItem(this);
                view->setGeometry(slotBox);
            } else {
                AmFace::Look look{.text = n.label};
                look.edge = QColor(solvedLook ? kGreen : kInk);
                look.fontSize = m_wide ? 17 : 14;
                look.lines = 3;
                look.margins = m_wide ? QMarginsF(10, 2, 10, 2) : QMarginsF(6, 2, 6, 2);
                look.figure = n.fig;
                look.wide = m_wide;
                auto* view = new AmFace(look, this);
                view->setObjectName(key);
                view->setGeometry(box);
            }
        }

        for (int i = 0; i < int(def.edges.size()); ++i) {
            const AmEdge& e = def.edges[i];
            const AmEdgeGeo& g = geo.edges[i];
            const QPointF mid = g.mid + o;
            const AmItem item{false, i};
            QGraphicsWidget* view = nullptr;
            QRectF box;
            if (e.ask == AmAsk::none) {
                if (!e.sign.isEmpty()) {
                    const double r = 0.85 * geo.knobRadius;
                    AmFace::Look look{.text = e.sign};
                    look.radius = r;
                    look.fontSize = m_wide ? 20 : 17;
                    view = new AmFace(look);
                    view->setObjectName(QStringLiteral("am-sign-%1").arg(i));
                    box = QRectF(mid - QPointF(r, r), QSizeF(2 * r, 2 * r));
                } else if (const auto tag = geo.tagRects.find(i); tag != geo.tagRects.end()) {
                    AmFace::Look look{.text = e.label};
                    look.radius = 10;
                    look.edgeWidth = 1.8;
                    look.fontSize = m_wide ? 14 : 11.5;
                    look.lines = 2;
                    look.minFontSize = 8;
                    view = new AmFace(look);
                    view->setObjectName(QStringLiteral("am-tag-%1").arg(i));
                    box = tag->second.translated(o);
                }
                if (view)
                    view->setAcceptedMouseButtons(Qt::NoButton);
            } else if (e.ask == AmAsk::label) {
                box = geo.tagRects.at(i).translated(o);
                view = slot(item, QStringLiteral("am-edge-%1").arg(i), QStringLiteral("?"),
                            box.height(), m_wide ? 14 : 11.5);
            } else {
                const double r = geo.knobRadius;
                const auto& answers = e.ask == AmAsk::dir ? p.answers().dirs : p.answers().signs;
                const auto it = answers.find(i);
                const bool answered = it != answers.end() && it->second.has_value();
                AmFace::Look look{.text = QStringLiteral("?")};
                look.radius = r;
                look.fontSize = m_wide ? 20 : 17;
                if (answered) {
                    look.fill = QColor(kYellow);
                    if (e.ask == AmAsk::dir)
                        look.arrow = *it->second == e.to ? g.dir : -g.dir;
                    else
                        look.text = *it->second;
                } else if (p.openKnob() == i) {
                    look.edge = QColor(kBlue);
                }
                if (!m_exam && p.wrong().contains(item)) {
                    look.edge = QColor(kRed);
                    look.edgeWidth = 3;
                    look.fill = over(kRed, 0.18);
                }
                view = tappable(new AmFace(look), QStringLiteral("am-edge-%1").arg(i),
                                [g = m_game, i] { g->tapKnob(i); });
                box = QRectF(mid - QPointF(r, r), QSizeF(2 * r, 2 * r));
            }
            if (!view)
                continue;
            view->setParentItem(this);
            view->setGeometry(box);
        }

        if (const auto open = p.openKnob()) {
            for (const AmChoice& c : amChoiceButtons(def, geo, *open, m_wide)) {
                AmFace::Look look{.text = c.value};
                look.radius = c.radius;
                look.fill = over(kBlue, 0.14);
                look.edge = QColor(kBlue);
                look.fontSize = m_wide ? 20 : 17;
                look.arrow = c.arrow;
                auto* button = tappable(new AmFace(look), c.key,
                                        [g = m_game, i = *open, v = c.value] { g->choose(i, v); });
                button->setParentItem(this);
                const double side = std::max(44.0, 2 * c.radius);
                button->setGeometry(
                    QRectF(c.centre + o - QPointF(side / 2, side / 2), QSizeF(side, side)));
                button->setZValue(2);
            }
        }
    }

    struct PlacedSlot {
        AmItem item;
        QPointer<BioSlot> view;
        BioSlot::Inputs inputs;
    };

    ArrowMapGame* m_game;
    bool m_wide, m_exam, m_solved, m_reviewing;
    QSizeF m_builtFor;
    std::vector<PlacedSlot> m_slots;
};

std::vector<int> shuffledOrder(int n)
{
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    platform::app::unseededRandom().shuffle(order);
    return order;
}

}  // namespace

ArrowMapGame::ArrowMapGame(QString title, QString instruction, QString successLabel,
                           ArrowMapDef def, ActivityGameInputs inputs,
                           QGraphicsWidget* backButton)
    : ActivityGame(std::move(inputs))
    , m_title(std::move(title))
    , m_instruction(std::move(instruction))
    , m_successLabel(std::move(successLabel))
    , m_play(def, shuffledOrder(int(def.chips().size())))
    , m_flow({[this] { refresh(); }, [this] { m_play.clearWrong(); }})
    , m_frame(new BioActivityFrame(backButton))
{
    setObjectName(QStringLiteral("arrow-map-game"));
    adopt(m_frame);
    refresh();
}

void ArrowMapGame::arrange(const QRectF& content)
{
    place(m_frame, content);
}

void ArrowMapGame::answered(bool changed)
{
    if (changed)
        m_flow.clearWrong();
    refresh();
}

void ArrowMapGame::tapChip(int card)
{
    answered(m_play.tapChip(card));
}

void ArrowMapGame::tapSlot(const AmItem& slot)
{
    answered(m_play.tapSlot(slot));
}

void ArrowMapGame::tapKnob(int arrow)
{
    answered(m_play.tapKnob(arrow));
}

void ArrowMapGame::choose(int arrow, const QString& value)
{
    answered(m_play.choose(arrow, value));
}

bool ArrowMapGame::takesDrops() const
{
    return !m_flow.solved();
}

void ArrowMapGame::dragStarted()
{
    m_dragging = true;
    m_play.dragStarted();
    // Restyled in place: a rebuild now would take the dragged card out from under the pointer.
    for (auto& [card, face] : m_chipFaces)
        if (face)
            face->setSelected(false);
    restyleStage();
}

void ArrowMapGame::dragOver(const AmItem& slot)
{
    if (m_hover == slot)
        return;
    m_hover = slot;
    restyleStage();
}

void ArrowMapGame::dragLeft(const AmItem& slot)
{
    if (m_hover != slot)
        return;
    m_hover.reset();
    restyleStage();
}

void ArrowMapGame::drop(const AmItem& slot, int card)
{
    m_hover.reset();
    answered(m_play.place(slot, card));
}

void ArrowMapGame::dragEnded()
{
    m_dragging = false;
    m_hover.reset();
    if (m_refreshPending)
        refresh();
    else
        restyleStage();
}

void ArrowMapGame::restyleStage()
{
    if (auto* stage = static_cast<AmStage*>(m_stage.data()))
        stage->retone();
}

void ArrowMapGame::tapStage()
{
    if (!m_play.picked() && !m_play.activeSlot() && !m_play.openKnob())
        return;
    m_play.tapStage();
    refresh();
}

void ArrowMapGame::pressDone()
{
    const ArrowMapDef& def = m_play.def();
    if (ExamAttempt::report(this, def.correctCount(m_play.answers()), int(def.items().size())))
        return;
    m_play.setLocked(m_flow.solved());
    switch (m_play.done()) {
    case ArrowMapPlay::Done::ignored:
        return;
    case ArrowMapPlay::Done::wrong:
        m_flow.showWrong();
        break;
    case ArrowMapPlay::Done::review:
        m_flow.finishWithReview();
        break;
    case ArrowMapPlay::Done::correct:
        m_flow.finishCorrect(this);
        break;
    }
    refresh();
}

void ArrowMapGame::refresh()
{
    if (m_dragging) {
        m_refreshPending = true;
        return;
    }
    m_refreshPending = false;
    m_play.setLocked(m_flow.solved());
    const ArrowMapDef& def = m_play.def();
    BioActivityFrame::Inputs in;
    in.title = zirvel::tr(m_title);
    in.instruction =
        m_play.instruction(m_instruction.isEmpty() ? QString() : zirvel::tr(m_instruction));
    in.stage = [this](const BioLayout& l) { return buildStage(l); };
    const bool tray = def.hasTray() && !m_flow.reviewing();
    if (tray) {
        in.tray = [this](const BioLayout& l) { return buildTray(l); };
        for (int card : m_play.trayOrder())
            in.trayChips << zirvel::tr(m_play.chips().value(card));
        in.chipVisible = [this](int position) {
            return !m_play.answers().chipUsed(m_play.trayOrder().at(position));
        };
    }
    in.feedback = m_flow.feedback();
    in.feedbackText = m_flow.feedbackText();
    in.successLabel = m_successLabel;
    in.alreadyDone = inputs().alreadyDone;
    in.completing = inputs().completing;
    in.onDoneTap = [this] { pressDone(); };
    if (m_flow.reviewing())
        in.review = BioReview{m_successLabel, m_play.review(), inputs().completing, [this] {
                                  if (!inputs().completing)
                                      finish();
                              }};
    m_frame->setInputs(std::move(in));
}

QGraphicsWidget* ArrowMapGame::buildStage(const BioLayout& layout)
{
    auto* stage = new AmStage(this, layout.wide, ExamAttempt::isActive(this), m_flow.solved(),
                              m_flow.reviewing());
    m_stage = stage;
    return stage;
}

QGraphicsWidget* ArrowMapGame::buildTray(const BioLayout& layout)
{
    BioChipTray::Inputs in;
    in.plan = layout.plan.value_or(BioChipPlan{});
    for (int card : m_play.trayOrder())
        in.chips << zirvel::tr(m_play.chips().value(card));
    in.chipVisible = [this](int position) {
        return !m_play.answers().chipUsed(m_play.trayOrder().at(position));
    };
    // A tray laid out anew (the window resized mid-drag) takes any dragged card with it.
    m_dragging = false;
    m_hover.reset();
    m_chipFaces.clear();
    in.chipBuilder = [this](int position, const BioChipPlan& plan) -> QGraphicsWidget* {
        const int card = m_play.trayOrder().at(position);
        const QString text = zirvel::tr(m_play.chips().value(card));
        auto* chip = new BioChip(text, m_play.picked() == card, plan.wide, plan);
        m_chipFaces[card] = chip;
        auto* source = new DragSource;
        source->setObjectName(QStringLiteral("am-chip-%1").arg(card));
        source->setPayload(card);
        source->setContent(chip);
        source->setDraggingOpacity(0.32);
        // The card in flight wears its picked look.
        source->setFeedback([source, text, plan]() -> QGraphicsItem* {
            BioChip flying(text, true, plan.wide, plan);
            flying.setGeometry(QRectF(QPointF(), source->size()));
            return new CardPicture(flying);
        });
        source->setOnTap([this, card] {
            QMetaObject::invokeMethod(this, [this, card] { tapChip(card); },
                                      Qt::QueuedConnection);
        });
        connect(source, &DragSource::dragStarted, this, [this] { dragStarted(); });
        connect(source, &DragSource::draggingChanged, this, [this](bool dragging) {
            if (!dragging)
                QMetaObject::invokeMethod(this, [this] { dragEnded(); }, Qt::QueuedConnection);
        });
        return source;
    };
    in.emptyText = zirvel::tr(QStringLiteral("Бүгдийг байрлууллаа — ✓ товчийг дарж шалгаарай!"));
    return new BioChipTray(std::move(in));
}

void registerArrowMapKind()
{
    registerActivityKind(
        QStringLiteral("arrow_map"), [](const ActivityBuildContext& c) -> ActivityGame* {
            auto def = ArrowMapDef::tryParse(*c.data);
            if (!def)
                return nullptr;
            QString instruction;
            if (const auto it = c.data->find("instruction");
                it != c.data->end() && it->value().is_string())
                instruction = QString::fromUtf8(it->value().get_string().data(),
                                                qsizetype(it->value().get_string().size()));
            return new ArrowMapGame(c.title, instruction, c.successLabel, std::move(*def),
                                    c.inputs, c.backButton ? c.backButton() : nullptr);
        });
}

}  // namespace zirvel
