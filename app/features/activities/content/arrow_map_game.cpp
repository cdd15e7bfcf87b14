#include "app/features/activities/content/arrow_map_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/arrow_map_edges.h"
#include "app/features/activities/content/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_activity_kit_frame.h"
#include "platform/app/random.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QFont>
#include <QPainter>
#include <numeric>

namespace zirvel {

using namespace biokit;
using platform::ui::GestureArea;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kBlue = 0xFF3D84C6;
constexpr QRgb kYellow = 0xFFFFD166;
constexpr QRgb kRed = 0xFFD94B3D;
constexpr QRgb kGreen = 0xFF1A936F;

QColor over(QRgb colour, double alpha)
{
    const QColor c(colour);
    return QColor::fromRgbF(1 - alpha + alpha * c.redF(), 1 - alpha + alpha * c.greenF(),
                            1 - alpha + alpha * c.blueF());
}

// A painted box or disc with centred text: nodes, tags, knobs, signs and choice buttons.
class AmFace : public QGraphicsWidget {
public:
    struct Look {
        QString text;
        QColor fill = Qt::white;
        QColor edge = QColor(kInk);
        double edgeWidth = 2.5;
        double radius = 14;  // a disc when radius ≥ half the box
        double fontSize = 14;
        QPointF arrow;  // an arrow icon along this direction instead of text
    };
    explicit AmFace(Look look, QGraphicsItem* parent = nullptr)
        : QGraphicsWidget(parent)
        , m_look(std::move(look))
    {
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF box = rect().adjusted(m_look.edgeWidth / 2, m_look.edgeWidth / 2,
                                           -m_look.edgeWidth / 2, -m_look.edgeWidth / 2);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(m_look.edge, m_look.edgeWidth));
        p->setBrush(m_look.fill);
        const double r = std::min(m_look.radius, std::min(box.width(), box.height()) / 2);
        p->drawRoundedRect(box, r, r);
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
        // Shrink until the text fits its box, never below 8 px.
        for (; font.pixelSize() > 8; font.setPixelSize(font.pixelSize() - 1)) {
            const QFontMetricsF fm(font);
            const QRectF need = fm.boundingRect(box.adjusted(6, 2, -6, -2),
                                                Qt::AlignCenter | Qt::TextWordWrap, m_look.text);
            if (need.width() <= box.width() - 12 && need.height() <= box.height() - 4)
                break;
        }
        p->setFont(font);
        p->setPen(QColor(kInk));
        p->drawText(box.adjusted(6, 2, -6, -2), Qt::AlignCenter | Qt::TextWordWrap, m_look.text);
    }

private:
    Look m_look;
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
    EdgesPainter(const ArrowMapDef& def, AmGeometry geo,
                 std::map<int, std::optional<QString>> dirs, QSet<AmItem> wrong, bool solved)
        : m_def(def)
        , m_geo(std::move(geo))
        , m_dirs(std::move(dirs))
        , m_wrong(std::move(wrong))
        , m_solved(solved)
    {
    }
    void paint(QPainter& p, QSizeF) const override
    {
        paintArrowMapEdges(p, AmEdgeLook{m_def, m_geo, m_dirs, m_wrong, m_solved});
    }
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    const ArrowMapDef& m_def;
    AmGeometry m_geo;
    std::map<int, std::optional<QString>> m_dirs;
    QSet<AmItem> m_wrong;
    bool m_solved;
};

// The stage: lays the map out for its own size and builds its items on each arrangement.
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

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override
    {
        if (content.size() == m_builtFor)
            return;
        m_builtFor = content.size();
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
        if (p.activeSlot() == item)
            return SlotTone::active;
        if (!p.picked() || p.chipIn(item))
            return SlotTone::normal;
        return SlotTone::ready;
    }

    QGraphicsWidget* slot(const AmItem& item, const QString& placeholder, double height,
                          double font)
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
        return new BioSlot(in);
    }

    void build(const QRectF& content)
    {
        const ArrowMapPlay& p = m_game->play();
        const ArrowMapDef& def = p.def();
        const bool legend = !def.meaning.isEmpty();
        const double L = legend ? (m_wide ? 15 : 12.5) * 1.45 + (m_wide ? 16 : 12) : 0;
        const QSizeF mapSize(content.width(), std::max(40.0, content.height() - L));
        const AmGeometry geo = amLayout(def, mapSize, m_wide);
        const QPointF o = content.topLeft() + QPointF(0, L);
        const bool solvedLook = m_solved && !m_exam && !m_reviewing;

        auto* background = new GestureArea(this);
        background->setGeometry(content);
        background->setOnTap([g = m_game] { g->tapStage(); });
        background->setZValue(-1);

        if (legend && !m_reviewing) {
            AmFace::Look look{zirvel::tr(def.meaning)};
            look.radius = 99;
            look.edgeWidth = 2;
            look.fontSize = m_wide ? 15 : 12.5;
            auto* pill = new AmFace(look, this);
            pill->setObjectName(QStringLiteral("am-legend"));
            const double w = std::min(content.width(), 8.6 * def.meaning.size() + 40);
            pill->setGeometry(content.left(), content.top(), w, L - 6);
        }

        auto* edges = new platform::ui::PainterView(
            std::make_shared<EdgesPainter>(def, geo, p.answers().dirs,
                                           m_exam ? QSet<AmItem>{} : p.wrong(), solvedLook),
            this);
        edges->setGeometry(QRectF(o, mapSize));
        edges->setAcceptedMouseButtons(Qt::NoButton);

        if (geo.center && !def.center.isEmpty() && def.layout == AmLayout::cycle) {
            AmFace::Look look{zirvel::tr(def.center)};
            look.edge = Qt::transparent;
            look.fill = Qt::transparent;
            look.fontSize = m_wide ? 17 : 14;
            auto* caption = new AmFace(look, this);
            caption->setGeometry(geo.center->translated(o));
            caption->setAcceptedMouseButtons(Qt::NoButton);
        }

        for (int i = 0; i < int(def.nodes.size()); ++i) {
            const AmNode& n = def.nodes[i];
            const QRectF box = geo.nodeRects[i].translated(o);
            const QString key = QStringLiteral("am-node-%1").arg(i);
            QGraphicsWidget* view;
            if (n.ask) {
                const AmItem item{true, i};
                view = tappable(slot(item, zirvel::tr(QStringLiteral("энд тавь")), box.height(),
                                     m_wide ? 17 : 14),
                                key, [g = m_game, item] { g->tapSlot(item); });
            } else {
                AmFace::Look look{zirvel::tr(n.label)};
                look.edge = QColor(solvedLook ? kGreen : kInk);
                look.fontSize = m_wide ? 17 : 14;
                view = new AmFace(look);
                view->setObjectName(key);
            }
            view->setParentItem(this);
            view->setGeometry(box);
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
                    AmFace::Look look{e.sign};
                    look.radius = r;
                    look.fontSize = m_wide ? 20 : 17;
                    view = new AmFace(look);
                    view->setObjectName(QStringLiteral("am-sign-%1").arg(i));
                    box = QRectF(mid - QPointF(r, r), QSizeF(2 * r, 2 * r));
                } else if (const auto tag = geo.tagRects.find(i); tag != geo.tagRects.end()) {
                    AmFace::Look look{zirvel::tr(e.label)};
                    look.radius = 10;
                    look.edgeWidth = 1.8;
                    look.fontSize = m_wide ? 14 : 11.5;
                    view = new AmFace(look);
                    view->setObjectName(QStringLiteral("am-tag-%1").arg(i));
                    box = tag->second.translated(o);
                }
                if (view)
                    view->setAcceptedMouseButtons(Qt::NoButton);
            } else if (e.ask == AmAsk::label) {
                box = geo.tagRects.at(i).translated(o);
                view = tappable(slot(item, QStringLiteral("?"), box.height(), m_wide ? 14 : 11.5),
                                QStringLiteral("am-edge-%1").arg(i),
                                [g = m_game, item] { g->tapSlot(item); });
            } else {
                const double r = geo.knobRadius;
                const auto& answers = e.ask == AmAsk::dir ? p.answers().dirs : p.answers().signs;
                const auto it = answers.find(i);
                const bool answered = it != answers.end() && it->second.has_value();
                AmFace::Look look{QStringLiteral("?")};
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
                AmFace::Look look{c.value};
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

    ArrowMapGame* m_game;
    bool m_wide, m_exam, m_solved, m_reviewing;
    QSizeF m_builtFor;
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
        m_flow.finishCorrect([this] { finish(); }, [this] { return inputs().completing; });
        break;
    }
    refresh();
}

void ArrowMapGame::refresh()
{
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
    return new AmStage(this, layout.wide, ExamAttempt::isActive(this), m_flow.solved(),
                       m_flow.reviewing());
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
    in.chipBuilder = [this](int position, const BioChipPlan& plan) -> QGraphicsWidget* {
        const int card = m_play.trayOrder().at(position);
        auto* chip = new BioChip(zirvel::tr(m_play.chips().value(card)), m_play.picked() == card,
                                 plan.wide, plan);
        return tappable(chip, QStringLiteral("am-chip-%1").arg(card),
                        [this, card] { tapChip(card); });
    };
    in.emptyText = zirvel::tr(QStringLiteral("Бүгдийг байрлууллаа — DONE дарж шалга!"));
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
