#include "app/features/activities/content/colour/indicator_lab.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/simulators/sims/common/view/lab_glass_layers.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/paint/rounded_rect.h"
#include "platform/ui/paint/subtree_cache.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kOrange = 0xFFF0662B;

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

FitText* header(const char* text)
{
    auto* t =
        new FitText(QString::fromUtf8(text), AppText::body(10, {.color = kGrey, .weight = 900}));
    t->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
    return t;
}

}  // namespace

// A substance card or an indicator tile: a picture over a name; the chosen one is highlighted.
class LabChoiceCard : public GestureArea {
public:
    enum class Picture { icon, paper, bottle };
    // Below this height the name no longer fits under the picture in two lines.
    static constexpr double kStackedHeight = 56;

    LabChoiceCard(const QString& key, const QString& name, Picture picture, const QString& icon,
                  QRgb colour, std::function<void()> onTap)
        : m_picture(picture)
        , m_colour(colour)
    {
        setObjectName(key);
        setFlag(ItemHasNoContents, false);
        if (picture == Picture::icon)
            m_icon = new EmojiIcon(icon, 30, std::nullopt, this);
        m_name =
            new FitText(name, AppText::body(10, {.color = AppColors::ink, .weight = 800}), this);
        m_name->setTextAlign(Qt::AlignHCenter | Qt::AlignTop);
        m_name->setMaxLines(2);
        m_name->setMinFontSize(6.5);
        // A long single word shrinks rather than breaks inside.
        m_name->setWholeWords(true);
        setOnTap(std::move(onTap));
        // Still between taps, and its emoji costs more to draw than the whole card to blit.
        SubtreeCache::install(this);
    }
    void setChosen(bool chosen)
    {
        if (chosen == m_chosen)
            return;
        m_chosen = chosen;
        update();
    }
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        GestureArea::resizeEvent(event);
        const QRectF r = rect();
        if (r.height() < kStackedHeight) {
            // Too short for a picture over two lines of name: the picture goes beside it.
            const double pic = std::clamp(r.height() - 12, 8.0, 22.0);
            m_pictureBox = QRectF(6, (r.height() - pic) / 2, pic, pic);
            const double left = m_pictureBox.right() + 4;
            m_name->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
            m_name->setGeometry(QRectF(left, 3, std::max(0.0, r.width() - left - 6),
                                       std::max(0.0, r.height() - 6)));
        } else {
            const double pic = std::min(30.0, std::max(12.0, r.height() - 30));
            m_pictureBox = QRectF((r.width() - pic) / 2, 5, pic, pic);
            m_name->setTextAlign(Qt::AlignHCenter | Qt::AlignTop);
            m_name->setGeometry(
                QRectF(4, 7 + pic, r.width() - 8, std::max(0.0, r.height() - pic - 9)));
        }
        if (m_icon) {
            // The icon keeps its fixed size; a short card shrinks it.
            m_icon->setScale(m_pictureBox.height() / 30);
            m_icon->setPos(m_pictureBox.topLeft());
        }
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const double border = m_chosen ? 3 : 2;
        painter->setPen(QPen(m_chosen ? QColor::fromRgba(kOrange) : ink(), border));
        painter->setBrush(white(m_chosen ? 0.85 : 0.5));
        painter->drawRoundedRect(rect().adjusted(border / 2, border / 2, -border / 2, -border / 2),
                                 12, 12);
        const QRectF b = m_pictureBox;
        painter->setPen(QPen(ink(), 1.5));
        painter->setBrush(QColor::fromRgba(m_colour));
        const double k = b.height() / 30;
        if (m_picture == Picture::paper) {
            painter->drawRoundedRect(QRectF(b.center().x() - 6.5 * k, b.top(), 13 * k, 30 * k), 3,
                                     3);
        } else if (m_picture == Picture::bottle) {
            painter->drawRoundedRect(
                QRectF(b.center().x() - 9 * k, b.top() + 8 * k, 18 * k, 22 * k), 4, 4);
            painter->setBrush(ink());
            painter->drawRect(QRectF(b.center().x() - 3.5 * k, b.top() + 2 * k, 7 * k, 6 * k));
        }
    }

private:
    Picture m_picture;
    QRgb m_colour;
    bool m_chosen = false;
    EmojiIcon* m_icon = nullptr;
    FitText* m_name;
    QRectF m_pictureBox;
};

class BenchLabel : public QGraphicsWidget {
public:
    BenchLabel()
    {
        setFlag(ItemHasNoContents, false);
        m_name = new FitText({}, AppText::body(12, {.color = AppColors::ink, .weight = 800}), this);
        m_name->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
        SubtreeCache::install(this);
    }
    void show(const LabSubstance& s)
    {
        if (s.icon != m_token) {
            delete m_icon;
            m_icon = new EmojiIcon(s.icon, 22, std::nullopt, this);
            m_token = s.icon;
        }
        m_name->setText(s.name);
        resizeEvent(nullptr);
    }
    void resizeEvent(QGraphicsSceneResizeEvent*) override
    {
        if (m_icon)
            m_icon->setPos(10, (size().height() - 22) / 2);
        m_name->setGeometry(QRectF(38, 0, std::max(0.0, size().width() - 48), size().height()));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink(), 2));
        painter->setBrush(white(0.75));
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        painter->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }

private:
    QString m_token;
    EmojiIcon* m_icon = nullptr;
    FitText* m_name;
};

class ResultBubble : public QGraphicsWidget {
public:
    ResultBubble()
    {
        setFlag(ItemHasNoContents, false);
        m_line =
            new FitText({}, AppText::body(11.5, {.color = AppColors::ink, .weight = 800}), this);
        m_line->setTextAlign(Qt::AlignCenter);
        m_line->setMaxLines(2);
        m_line->setMinFontSize(7);
        m_verdict = new FitText({}, AppText::body(11, {.color = 0xFFFFFFFFu, .weight = 900}), this);
        m_verdict->setTextAlign(Qt::AlignCenter);
        // Faded as one kept picture: only the fade changes while a result comes in.
        m_cache = SubtreeCache::install(this);
    }
    void setFade(double fade) { m_cache->setFade(fade); }
    void show(const IndicatorLabModel& model, double t)
    {
        m_result = model.indicator().has_value();
        m_line->setText(model.resultLine());
        m_line->setStyle(AppText::body(
            m_result ? 11.5 : 12, {.color = m_result ? AppColors::ink : kGrey, .weight = 800}));
        m_verdict->setVisible(m_result);
        if (m_result) {
            const double ph = IndicatorLabModel::substances()[model.substance()].ph;
            m_verdict->setText(IndicatorLabModel::verdict(ph));
            const Medium m = IndicatorLabModel::mediumOf(ph);
            m_pill = QColor::fromRgba(m == Medium::acidic    ? 0xFFD94B3D
                                      : m == Medium::neutral ? 0xFF1A936F
                                                             : 0xFF3D84C6);
            m_fill = model.bubbleFill();
        }
        setFade(m_result ? IndicatorLabModel::bubbleOpacity(t) : 1.0);
        resizeEvent(nullptr);
        update();
    }
    QString text() const { return m_line->text(); }
    void resizeEvent(QGraphicsSceneResizeEvent*) override
    {
        const QSizeF s = size();
        if (!m_result) {
            m_line->setGeometry(QRectF(QPointF(), s));
            return;
        }
        m_line->setGeometry(
            QRectF(10, 4, std::max(0.0, s.width() - 20), std::max(0.0, s.height() - 34)));
        const double pw = std::min(s.width() - 20, 170.0);
        m_pillRect = QRectF((s.width() - pw) / 2, s.height() - 28, pw, 22);
        m_verdict->setGeometry(m_pillRect.adjusted(8, 0, -8, 0));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!m_result)
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ink(), 2));
        painter->setBrush(m_fill);
        painter->drawRoundedRect(rect().adjusted(1, 1, -1, -1), 16, 16);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_pill);
        painter->drawRoundedRect(m_pillRect, 11, 11);
    }

private:
    bool m_result = false;
    QColor m_fill;
    QColor m_pill;
    QRectF m_pillRect;
    FitText* m_line;
    FitText* m_verdict;
    SubtreeCache* m_cache;
};

IndicatorStage::IndicatorStage(const IndicatorLabModel* model, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("indicator-stage"));
    setFlag(ItemHasNoContents, false);
    resize(IndicatorLabModel::kStage);
}

void IndicatorStage::setTime(double t)
{
    if (t == m_t)
        return;
    m_t = t;
    update();
}

void IndicatorStage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF stage = IndicatorLabModel::kStage;
    const QRectF beaker((stage.width() - 150) / 2, stage.height() - 165, 150, 165);
    const QRectF glassBounds = beaker.adjusted(-2, -2, 2, 2);
    // The glass behind and the rim in front stay as they are: kept as images at the stage's
    // scale, so a frame draws only the liquid and the indicator.
    const auto back = [&](QPainter* q) {
        q->setPen(Qt::NoPen);
        q->setBrush(white(0.4));
        q->drawPath(roundedRectPath(beaker, 6, 18));
    };
    if (!paintKeptDrawing(&p, QByteArrayLiteral("indicator-lab/glass-back"), glassBounds, back))
        back(&p);
    p.save();
    p.setClipPath(roundedRectPath(beaker, 6, 18));
    p.fillRect(QRectF(beaker.left() + 4, beaker.bottom() - 4 - 118, beaker.width() - 8, 118),
               m_model->liquid(m_t));
    p.restore();

    const auto ind = m_model->indicator();
    if (ind) {
        const Indicator& indicator = IndicatorLabModel::indicators()[*ind];
        const QColor own = QColor::fromRgba(indicator.colour);
        if (indicator.paper) {
            const QRectF strip(86, IndicatorLabModel::stripTop(m_t), 18, 90);
            const QPainterPath shape = roundedRectPath(strip, 5, 5);
            p.setPen(Qt::NoPen);
            p.setBrush(own);
            p.drawPath(shape);
            p.save();
            p.setClipPath(shape);
            p.fillRect(QRectF(strip.left(), strip.bottom() - 34, strip.width(), 34),
                       m_model->stripEnd(m_t));
            p.restore();
            p.setPen(QPen(ink(), 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(roundedRectPath(strip.adjusted(1, 1, -1, -1), 5, 5));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(ink());
            p.drawPath(roundedRectPath(QRectF(88, 0, 14, 10), 7, 0));
            p.setPen(QPen(ink(), 1.5));
            p.setBrush(own);
            p.drawPath(roundedRectPath(QRectF(91, 10, 8, 18), 0, 3));
            for (const IndicatorLabModel::Drop& drop : m_model->drops(m_t)) {
                p.setOpacity(drop.opacity);
                p.setPen(QPen(ink(), 1));
                p.setBrush(own);
                p.drawEllipse(QRectF(drop.at, QSizeF(10, 10)));
            }
            p.setOpacity(1);
        }
    }
    const auto front = [&](QPainter* q) {
        q->setPen(QPen(ink(), 3));
        q->setBrush(Qt::NoBrush);
        q->drawPath(roundedRectPath(beaker.adjusted(1.5, 1.5, -1.5, -1.5), 6, 18));
    };
    if (!paintKeptDrawing(&p, QByteArrayLiteral("indicator-lab/glass-front"), glassBounds, front))
        front(&p);
}

IndicatorLab::IndicatorLab(ColourLabOpening opening, QGraphicsItem* parent)
    : ColourLabOf(QStringLiteral("indicator-lab"), std::move(opening), parent)
    , m_run(1.0, std::chrono::milliseconds(IndicatorLabModel::kRunMs),
            platform::time::curves::linear)
{
    m_shelfHeader = header("БОДИС");
    m_paperHeader = header("ЦААС");
    m_liquidHeader = header("ШИНГЭНҮҮД");
    for (FitText* h : {m_shelfHeader, m_paperHeader, m_liquidHeader})
        adopt(h);
    const auto& subs = IndicatorLabModel::substances();
    for (int i = 0; i < subs.size(); ++i) {
        auto* card = new LabChoiceCard(QStringLiteral("lab-substance/%1").arg(i), subs[i].name,
                                       LabChoiceCard::Picture::icon, subs[i].icon, 0,
                                       [this, i] { tapSubstance(i); });
        card->setParentItem(this);
        m_substanceCards.push_back(card);
    }
    const auto& inds = IndicatorLabModel::indicators();
    for (int i = 0; i < inds.size(); ++i) {
        auto* tile = new LabChoiceCard(QStringLiteral("lab-indicator/%1").arg(i), inds[i].name,
                                       inds[i].paper ? LabChoiceCard::Picture::paper
                                                     : LabChoiceCard::Picture::bottle,
                                       {}, inds[i].colour, [this, i] { tapIndicator(i); });
        tile->setParentItem(this);
        m_indicatorTiles.push_back(tile);
    }
    m_benchLabel = new BenchLabel;
    m_benchLabel->setParentItem(this);
    m_stage = new IndicatorStage(&m_model, this);
    m_bubble = new ResultBubble;
    m_bubble->setParentItem(this);
    m_progress = new FitText({}, AppText::body(11, {.color = kGrey, .weight = 800}));
    m_progress->setTextAlign(Qt::AlignCenter);
    adopt(m_progress);
    m_run.onChanged([this] { tick(); });

    adoptBanner(new ActivityFeedbackBanner(
                    FeedbackState::none, m_successLabel, ActivityFeedbackBanner::defaultWrongText(),
                    QStringLiteral("5 бодис, 4 индикатор туршаад үзээрэй 🌈")),
                QStringLiteral("indicator-done"));
    refresh();
}

QString IndicatorLab::resultShown() const
{
    return m_bubble->text();
}

QString IndicatorLab::progressShown() const
{
    return m_progress->text();
}

void IndicatorLab::arrange(const QRectF& content)
{
    const ColourLabFrame frame = this->frame();
    const QRectF area = frame.arrange(content);
    const QSizeF bodySize(std::min(1100.0, area.width()), std::min(740.0, area.height()));
    const QRectF body(area.center() - QPointF(bodySize.width() / 2, bodySize.height() / 2),
                      bodySize);
    frame.placeBanner(content);
    const double unit = std::max(0.0, body.width() - 20) / 96;
    const QRectF shelf(body.left(), body.top(), 33 * unit, body.height());
    const QRectF bench(shelf.right() + 10, body.top(), 37 * unit, body.height());
    const QRectF rack(bench.right() + 10, body.top(), 26 * unit, body.height());

    // Shelf: a grid of cells at most 130 wide, 74 high or lower when the shelf is short.
    place(m_shelfHeader, QRectF(shelf.left() + 4, shelf.top(), shelf.width(), 16));
    const int columns = std::max(1, int(std::ceil((shelf.width() + 6) / 136)));
    const double cellW = (shelf.width() - 6 * (columns - 1)) / columns;
    const int rows = int((m_substanceCards.size() + columns - 1) / columns);
    const double gridTop = shelf.top() + 20;
    // Rows close up on a short shelf, so each card keeps the height of its name's two lines.
    const double rowGap = shelf.bottom() - gridTop < 400 ? 3 : 6;
    const double cellH = std::min(74.0, (shelf.bottom() - gridTop - rowGap * (rows - 1)) / rows);
    for (int i = 0; i < m_substanceCards.size(); ++i)
        m_substanceCards[i]->setGeometry(QRectF(shelf.left() + (i % columns) * (cellW + 6),
                                                gridTop + (i / columns) * (cellH + rowGap), cellW,
                                                std::max(0.0, cellH)));

    // Rack: the papers, then the liquids, in one column.
    const auto& inds = IndicatorLabModel::indicators();
    const double tileH =
        std::min(74.0, (rack.height() - 2 * 20 - 4 - 6 * (inds.size() - 1)) / double(inds.size()));
    double y = rack.top();
    bool liquids = false;
    place(m_paperHeader, QRectF(rack.left() + 4, y, rack.width(), 16));
    y += 20;
    for (int i = 0; i < inds.size(); ++i) {
        if (!inds[i].paper && !liquids) {
            liquids = true;
            y += 4;
            place(m_liquidHeader, QRectF(rack.left() + 4, y, rack.width(), 16));
            y += 20;
        }
        m_indicatorTiles[i]->setGeometry(
            QRectF(rack.left(), y, rack.width(), std::max(0.0, tileH)));
        y += tileH + 6;
    }

    // Bench: label, stage, bubble, progress.
    m_benchLabel->setGeometry(QRectF(bench.left(), bench.top(), bench.width(), 34));
    const double bubbleH = 78;
    const double progressH = 18;
    const QRectF stageSpace(bench.left(), bench.top() + 40, bench.width(),
                            std::max(0.0, bench.height() - 40 - bubbleH - progressH - 12));
    const double s = IndicatorLabModel::stageScale(stageSpace.size());
    m_stage->setScale(s);
    const QSizeF shown = IndicatorLabModel::kStage * s;
    m_stage->setPos(stageSpace.center() - QPointF(shown.width() / 2, shown.height() / 2));
    m_bubble->setGeometry(QRectF(bench.left(), stageSpace.bottom() + 6, bench.width(), bubbleH));
    place(m_progress,
          QRectF(bench.left(), stageSpace.bottom() + 6 + bubbleH + 6, bench.width(), progressH));

    refresh();
}

void IndicatorLab::tapSubstance(int i)
{
    if (m_model.tapSubstance(i))
        m_run.animateIn(0.0, 1.0);
    refresh();
}

void IndicatorLab::tapIndicator(int i)
{
    if (m_model.tapIndicator(i))
        m_run.animateIn(0.0, 1.0);
    refresh();
}

void IndicatorLab::pressDone()
{
    m_cycle.pressStandard(m_model.examScore(),
                          IndicatorLabModel::kSubstancesNeeded
                              + IndicatorLabModel::kIndicatorsNeeded,
                          m_model.explored(), FeedbackState::info);
}

void IndicatorLab::tick()
{
    m_stage->setTime(m_run.value());
    m_bubble->setFade(m_model.indicator() ? IndicatorLabModel::bubbleOpacity(m_run.value()) : 1.0);
}

void IndicatorLab::refresh()
{
    for (int i = 0; i < m_substanceCards.size(); ++i)
        m_substanceCards[i]->setChosen(m_model.substance() == i);
    for (int i = 0; i < m_indicatorTiles.size(); ++i)
        m_indicatorTiles[i]->setChosen(m_model.indicator() == i);
    m_benchLabel->show(IndicatorLabModel::substances()[m_model.substance()]);
    m_bubble->show(m_model, m_run.value());
    m_stage->setTime(m_run.value());
    m_stage->update();
    m_progress->setText(m_model.progress());
}

void registerIndicatorLabKind()
{
    registerColourLab<IndicatorLab>(QStringLiteral("indicator_lab"));
}

}  // namespace zirvel
