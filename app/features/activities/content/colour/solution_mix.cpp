#include "app/features/activities/content/colour/solution_mix.h"

#include "app/features/activities/content/colour/colour_chip.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/kit/zoom_stage.h"
#include "app/features/simulators/sims/common/view/lab_glass_layers.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/rounded_rect.h"
#include "platform/ui/paint/subtree_cache.h"

#include <QPainter>
#include <array>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;
constexpr QRgb kBlue = 0xFF3D84C6;
constexpr QRgb kTeal = 0xFF0D9D88;
constexpr QSizeF kBeaker{150, 170};

QColor ink(double alpha = 1)
{
    QColor c = QColor::fromRgba(AppColors::ink);
    c.setAlphaF(alpha);
    return c;
}

QColor white(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(alpha);
    return c;
}

// A tap target that draws with a function of its own.
class DrawnButton : public GestureArea {
public:
    DrawnButton(const QString& key, QGraphicsItem* parent)
        : GestureArea(parent)
    {
        setObjectName(key);
        setFlag(ItemHasNoContents, false);
    }
    std::function<void(QPainter&, QRectF)> draw;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        if (draw)
            draw(*painter, rect());
    }
};

}  // namespace

class TrialsPill : public ColourLabPill {
public:
    TrialsPill()
        : ColourLabPill(900, 0.6)
    {
    }
    void setCount(int n)
    {
        label()->setText(trArgs(QStringLiteral("Туршилт: {0}"), {QString::number(n)}));
    }
    double naturalWidth() const
    {
        return label()->effectiveSizeHint(Qt::PreferredSize).width() + 24;
    }
};

// The bottles, the A and B chips, the mix button and the hint: still between taps, so they are
// kept as one picture while the beaker runs.
class MixPanel : public QGraphicsWidget {
public:
    explicit MixPanel(QGraphicsItem* parent)
        : QGraphicsWidget(parent)
    {
        setFlag(ItemHasNoContents, false);
        SubtreeCache::install(this);
    }
    void setChips(FitText* a, FitText* b) { m_chips = {a, b}; }
    void setChosen(bool a, bool b)
    {
        if (a == m_chosen[0] && b == m_chosen[1])
            return;
        m_chosen[0] = a;
        m_chosen[1] = b;
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QPainter& p = *painter;
        p.setRenderHint(QPainter::Antialiasing);
        const QRgb colours[2] = {kBlue, kTeal};
        for (int k = 0; k < 2; ++k) {
            if (!m_chips[k])
                continue;
            const QRectF r = m_chips[k]->geometry().adjusted(-10, 0, 10, 0);
            p.setPen(QPen(ink(), 2));
            p.setBrush(m_chosen[k] ? QColor::fromRgba(colours[k])
                                   : overWhite(QColor::fromRgba(colours[k]), 0.14));
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() / 2 - 1, r.height() / 2 - 1);
        }
    }

private:
    std::array<FitText*, 2> m_chips{};
    bool m_chosen[2] = {false, false};
};

// What a mix produced: kept as one picture and faded as a whole while the run brings it in.
class MixCard : public QGraphicsWidget {
public:
    explicit MixCard(QGraphicsItem* parent)
        : QGraphicsWidget(parent)
    {
        setFlag(ItemHasNoContents, false);
        m_text = new FitText({}, AppText::body(12, {.color = AppColors::ink, .weight = 800}), this);
        m_text->setTextAlign(Qt::AlignCenter);
        m_text->setMaxLines(5);
        m_text->setMinFontSize(7);
        m_cache = SubtreeCache::install(this);
    }
    void show(const QString& text, const QColor& fill)
    {
        m_text->setText(text);
        if (fill != m_fill) {
            m_fill = fill;
            update();
        }
    }
    void setFade(double fade) { m_cache->setFade(fade); }
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        m_text->setGeometry(rect().adjusted(10, 6, -10, -6));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink(), 2));
        painter->setBrush(m_fill);
        painter->drawRoundedRect(rect().adjusted(1, 1, -1, -1), 14, 14);
    }

private:
    FitText* m_text;
    SubtreeCache* m_cache;
    QColor m_fill;
};

// The beaker in its own box, the only part that changes on every tick.
class MixBeaker : public QGraphicsWidget {
public:
    explicit MixBeaker(QGraphicsItem* parent)
        : QGraphicsWidget(parent)
    {
        setFlag(ItemHasNoContents, false);
        resize(kBeaker);
    }
    // A new choice or mix: drawn again even at the same time.
    void show(const SolutionMixModel& model, double t)
    {
        m_model = &model;
        m_t = t;
        update();
    }
    void setTime(double t)
    {
        if (t == m_t)
            return;
        m_t = t;
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (m_model)
            paintBeaker(*painter);
    }

private:
    void paintBeaker(QPainter& p) const
    {
        p.setRenderHint(QPainter::Antialiasing);
        const SolutionMixModel& model = *m_model;
        const auto& bottles = SolutionMixModel::bottles();
        QColor from = QColor::fromRgba(SolutionMixModel::kEmpty);
        if (model.selA())
            from = bottles[*model.selA()].colour();
        QColor to = from;
        double t = 0;
        QList<QColor> colours;
        bool gas = false;
        if (const auto& outcome = model.outcome()) {
            from = model.fromColour();
            to = outcome->mixColour;
            t = m_t;
            for (const MixHit& hit : outcome->hits) {
                colours.push_back(hit.colour());
                gas = gas || hit.gas;
            }
        }
        const QRectF box(QPointF(), kBeaker);
        const QPainterPath glass = roundedRectPath(box, 6, 20);
        // The glass behind and its outline in front never change: kept as images at the
        // painter's scale.
        const QRectF bounds = box.adjusted(-2, -2, 2, 2);
        const auto back = [&](QPainter* q) {
            q->setPen(Qt::NoPen);
            q->setBrush(white(0.55));
            q->drawPath(glass);
        };
        if (!paintKeptDrawing(&p, QByteArrayLiteral("solution-mix/glass-back"), bounds, back))
            back(&p);
        const BeakerFrame f =
            SolutionMixModel::frame(t, box.size(), from, to, int(colours.size()), gas);
        const double w = box.width(), h = box.height(), s = f.surface;
        p.save();
        p.setClipPath(glass);
        p.fillRect(QRectF(0, s, w, h - s), f.liquid);
        p.setPen(QPen(white(0.55), 2));
        p.drawLine(QPointF(0, s), QPointF(w, s));
        if (f.layer > 0.5) {
            const int n = int(colours.size());
            for (int k = 0; k < n; ++k) {
                const double band = f.layer / n;
                p.setPen(Qt::NoPen);
                p.setBrush(colours[k]);
                p.drawPath(roundedRectPath(QRectF(2, h - (k + 1) * band, w - 4, band + 1), 6, 0));
            }
        }
        p.setPen(QPen(ink(0.35), 1));
        for (const BeakerFrame::Particle& particle : f.falling) {
            p.setBrush(colours[particle.colour]);
            p.drawEllipse(particle.centre, 3.6, 3.6);
        }
        p.setPen(QPen(white(0.8), 1.6));
        p.setBrush(Qt::NoBrush);
        for (const BeakerFrame::Bubble& bubble : f.bubbles)
            p.drawEllipse(bubble.centre, bubble.radius, bubble.radius);
        p.restore();
        const auto front = [&](QPainter* q) {
            q->setPen(QPen(ink(), 3));
            q->setBrush(Qt::NoBrush);
            q->drawPath(roundedRectPath(box.adjusted(1.5, 1.5, -1.5, -1.5), 6, 20));
        };
        if (!paintKeptDrawing(&p, QByteArrayLiteral("solution-mix/glass-front"), bounds, front))
            front(&p);
    }

    const SolutionMixModel* m_model = nullptr;
    double m_t = 0;
};

class SolutionMixStage : public QGraphicsWidget {
public:
    explicit SolutionMixStage(SolutionMix* game)
    {
        setObjectName(QStringLiteral("solution-mix-stage"));
        setFlag(ItemHasNoContents);
        resize(SolutionMix::kDesign);
        m_panel = new MixPanel(this);
        const auto& bottles = SolutionMixModel::bottles();
        for (int i = 0; i < bottles.size(); ++i) {
            auto* cell = new DrawnButton(QStringLiteral("mix-bottle/%1").arg(i), m_panel);
            cell->resize(62, 78);
            cell->draw = [this, i](QPainter& p, QRectF) { paintBottle(p, i); };
            cell->setOnTap([game, i] { game->tapBottle(i); });
            auto* name =
                new FitText(bottles[i].formula,
                            AppText::body(11, {.color = AppColors::ink, .weight = 900}), cell);
            name->setTextAlign(Qt::AlignCenter);
            name->setGeometry(QRectF(1, 65, 60, 13));
            m_bottles.push_back(cell);
        }
        for (int k = 0; k < 2; ++k) {
            m_chips[k] =
                new FitText({}, AppText::display(13, {.color = kGrey, .weight = 900}), m_panel);
            m_chips[k]->setTextAlign(Qt::AlignCenter);
        }
        m_panel->setChips(m_chips[0], m_chips[1]);
        m_close = new DrawnButton(QStringLiteral("mix-clear"), m_panel);
        m_close->resize(26, 26);
        m_close->draw = [](QPainter& p, QRectF r) {
            p.setPen(QPen(ink(), 2));
            p.setBrush(white(0.7));
            p.drawEllipse(r.adjusted(1, 1, -1, -1));
            const QPointF c = r.center();
            p.setPen(QPen(ink(), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
            p.drawLine(c + QPointF(4.5, -4.5), c + QPointF(-4.5, 4.5));
        };
        m_close->setOnTap([game] { game->clearChoice(); });
        m_mix = new DrawnButton(QStringLiteral("mix-button"), m_panel);
        m_mix->draw = [](QPainter& p, QRectF r) {
            p.setPen(QPen(ink(), 2.5));
            p.setBrush(QColor::fromRgba(0xFFF0662B));
            const QRectF b = r.adjusted(1.25, 1.25, -1.25, -5);
            p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
        };
        m_mix->setOnTap([game] { game->mix(); });
        m_mixText = new FitText(QStringLiteral("ХОЛИХ 🧪"),
                                AppText::display(15, {.color = 0xFFFFFFFFu, .weight = 900}), m_mix);
        m_mixText->setTextAlign(Qt::AlignCenter);
        m_hint = new FitText({}, AppText::body(11, {.color = kGrey, .weight = 700}), m_panel);
        m_hint->setMaxLines(2);
        m_beaker = new MixBeaker(this);
        m_card = new MixCard(this);
        m_ready = true;
        layOut();
    }

    // The parts that change with a choice or a mix; the run's time goes to setTime.
    void show(const SolutionMixModel& model, double t)
    {
        m_model = &model;
        const auto& bottles = SolutionMixModel::bottles();
        const std::optional<int> sel[2] = {model.selA(), model.selB()};
        const QString letters[2] = {QStringLiteral("А"), QStringLiteral("Б")};
        for (int k = 0; k < 2; ++k) {
            m_chips[k]->setText(zirvel::tr(letters[k]) + QStringLiteral(": ")
                                + (sel[k] ? bottles[*sel[k]].formula : QStringLiteral("—")));
            m_chips[k]->setStyle(
                AppText::display(13, {.color = sel[k] ? 0xFFFFFFFFu : kGrey, .weight = 900}));
        }
        m_panel->setChosen(sel[0].has_value(), sel[1].has_value());
        m_close->setVisible(model.selA() || model.selB());
        m_mix->setOpacity(model.canMix() ? 1.0 : 0.4);
        m_mix->setEnabled(model.canMix());
        m_hint->setText(model.hint());
        if (const auto& outcome = model.outcome()) {
            QColor fill =
                outcome->hits.isEmpty() ? white(0.85) : overWhite(outcome->hits[0].colour(), 0.22);
            fill.setAlphaF(0.85f);
            m_card->show(model.cardLines().join(QLatin1Char('\n')), fill);
        }
        m_card->setVisible(model.outcome().has_value());
        for (int i = 0; i < m_bottles.size(); ++i) {
            const bool chosen = model.selA() == i || model.selB() == i;
            m_bottles[i]->setPos(m_bottleAt[i] - QPointF(0, chosen ? 7 : 0));
            m_bottles[i]->update();
        }
        m_beaker->show(model, t);
        m_card->setFade(SolutionMixModel::cardOpacity(t));
    }

    void setTime(double t)
    {
        m_beaker->setTime(t);
        m_card->setFade(SolutionMixModel::cardOpacity(t));
    }

private:
    // Laid out at its design size when zoomed, else at the space it gets.
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_ready)
            layOut();
    }

    void layOut()
    {
        const QSizeF design = size();
        // Five ninths of the width, widened to hold six bottles a row where the beaker's column
        // keeps room for its card: a third row of bottles would push the mix button out of a
        // short stage.
        const double sixInRow = 6 * 68 - 6;
        const double panel = std::max((design.width() - 14) * 5 / 9,
                                      std::min(sixInRow, design.width() - 14 - 260));
        m_panel->setGeometry(QRectF(0, 0, std::max(0.0, panel), design.height()));
        const int perRow = std::max(1, int((panel + 6) / 68));
        double y = 10;
        m_bottleAt.clear();
        for (int i = 0; i < m_bottles.size(); ++i) {
            const QPointF at((i % perRow) * 68, y + 8 + (i / perRow) * 82);
            m_bottleAt.push_back(at);
            const bool chosen = m_model && (m_model->selA() == i || m_model->selB() == i);
            m_bottles[i]->setPos(at - QPointF(0, chosen ? 7 : 0));
        }
        const int rows = int((m_bottles.size() + perRow - 1) / perRow);
        y += 8 + rows * 82 - 4 + 6;
        m_chips[0]->setGeometry(QRectF(10, y, 140, 30));
        m_chips[1]->setGeometry(QRectF(176, y, 140, 30));
        m_close->setPos(350, y + 2);
        y += 30 + 8;
        m_mix->setGeometry(QRectF(0, y, 170, 44));
        m_mixText->setGeometry(QRectF(0, 0, 170, 39));
        m_hint->setGeometry(QRectF(0, design.height() - 34, panel, 32));
        m_panel->update();

        const double left = panel + 14;
        const double width = design.width() - left;
        const QRectF beakerBox(QPointF(left + (width - kBeaker.width()) / 2, 4), kBeaker);
        m_beaker->setPos(beakerBox.topLeft());
        m_card->setGeometry(QRectF(left, beakerBox.bottom() + 10, width,
                                   std::max(0.0, design.height() - beakerBox.bottom() - 12)));
    }

    void paintBottle(QPainter& p, int i)
    {
        if (!m_model)
            return;
        const MixBottle& bottle = SolutionMixModel::bottles()[i];
        const bool a = m_model->selA() == i;
        const bool b = m_model->selB() == i;
        p.setPen(QPen(ink(), 1.8));
        p.setBrush(white(0.7));
        p.drawPath(roundedRectPath(QRectF(24, 12, 14, 8), 3, 0));
        const QRectF body(11, 20, 40, 36);
        const QPainterPath shape = roundedRectPath(body, 5, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(white(0.6));
        p.drawPath(shape);
        p.save();
        p.setClipPath(shape);
        p.fillRect(QRectF(body.left(), body.bottom() - 26, body.width(), 26), bottle.colour());
        p.restore();
        p.setPen(QPen(ink(), a || b ? 2.8 : 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        if (a || b) {
            const QString badge = zirvel::tr(a && b ? QStringLiteral("А·Б")
                                             : a    ? QStringLiteral("А")
                                                    : QStringLiteral("Б"));
            QFont font = p.font();
            font.setBold(true);
            font.setPixelSize(10);
            p.setFont(font);
            const double w = QFontMetricsF(font).horizontalAdvance(badge) + 10;
            const QRectF r(62 - 1 - w, 9, w, 16);
            p.setPen(QPen(ink(), 1.5));
            p.setBrush(QColor::fromRgba(a ? kBlue : kTeal));
            p.drawRoundedRect(r, 8, 8);
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, badge);
        }
    }

    const SolutionMixModel* m_model = nullptr;
    MixPanel* m_panel;
    QList<DrawnButton*> m_bottles;
    QList<QPointF> m_bottleAt;
    FitText* m_chips[2];
    DrawnButton* m_close;
    DrawnButton* m_mix;
    FitText* m_mixText;
    FitText* m_hint;
    MixBeaker* m_beaker;
    MixCard* m_card;
    bool m_ready = false;
};

SolutionMix::SolutionMix(ColourLabOpening opening, QGraphicsItem* parent)
    : ColourLabOf(QStringLiteral("solution-mix"), std::move(opening), parent)
    , m_run(0.0, std::chrono::milliseconds(SolutionMixModel::kRunMs),
            platform::time::curves::linear)
{
    m_trials = new TrialsPill;
    m_trials->setParentItem(this);
    m_stage = new SolutionMixStage(this);
    m_zoom = new ZoomStage(kDesign, m_stage);
    adopt(m_zoom);
    m_run.onChanged([this] { m_stage->setTime(m_run.value()); });
    adoptBanner(new ActivityFeedbackBanner(FeedbackState::none, m_successLabel),
                QStringLiteral("solution-mix-done"));
    refresh();
}

void SolutionMix::arrange(const QRectF& content)
{
    const double pill = m_trials->naturalWidth();
    m_trials->setGeometry(QRectF(content.right() - 24 - pill, content.top() + 16, pill, 30));
    ColourLabFrame frame = this->frame();
    frame.corner = m_trials;
    const QRectF area = frame.arrange(content);
    place(m_zoom, area);
    frame.placeBanner(content);
}

void SolutionMix::tapBottle(int i)
{
    const bool reset = m_model.outcome().has_value();
    m_model.tapBottle(i);
    if (reset)
        m_run.jumpTo(0);
    refresh();
}

void SolutionMix::clearChoice()
{
    m_model.clear();
    m_run.jumpTo(0);
    refresh();
}

void SolutionMix::mix()
{
    if (!m_model.mix())
        return;
    m_run.animateIn(0.0, 1.0);
    refresh();
}

void SolutionMix::pressDone()
{
    // The note says what is still missing: the mixes, the precipitates or both.
    m_banner->setInfoText(m_model.missing());
    m_cycle.pressStandard(m_model.examScore(),
                          SolutionMixModel::kPairsNeeded + SolutionMixModel::kFoundNeeded,
                          m_model.explored(), FeedbackState::info);
}

QString SolutionMix::feedbackText() const
{
    return m_banner->shownText();
}

void SolutionMix::refresh()
{
    m_trials->setCount(int(m_model.tried().size()));
    m_stage->show(m_model, m_run.value());
}

void registerSolutionMixKind()
{
    registerColourLab<SolutionMix>(QStringLiteral("solution_mix"));
}

}  // namespace zirvel
