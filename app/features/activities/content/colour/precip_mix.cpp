#include "app/features/activities/content/colour/precip_mix.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/colour/colour_chip.h"
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/kit/zoom_stage.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;
constexpr QRectF kBeaker(0, 0, 110, 120);

QColor ink(double alpha = 1)
{
    QColor c = QColor::fromRgba(AppColors::ink);
    c.setAlphaF(alpha);
    return c;
}

FitText* greyLine(const QString& text, double size, int weight, QGraphicsItem* parent)
{
    auto* t = new FitText(text, AppText::body(size, {.color = kGrey, .weight = weight}), parent);
    t->setTextAlign(Qt::AlignLeft | Qt::AlignVCenter);
    return t;
}

}  // namespace

// The stage at its design size: the chips on the left, the beaker and the card on the right.
class PrecipMixStage : public QGraphicsWidget {
public:
    explicit PrecipMixStage(PrecipMix* game)
    {
        setObjectName(QStringLiteral("precip-mix-stage"));
        setFlag(ItemHasNoContents, false);
        resize(PrecipMix::kDesign);
        m_cationLabel = greyLine(QStringLiteral("Катион сонго:"), 12, 800, this);
        m_anionLabel = greyLine(QStringLiteral("Анион сонго:"), 12, 800, this);
        for (int i = 0; i < PrecipMixModel::kCations; ++i)
            m_cations.push_back(new ColourChip(
                QStringLiteral("precip-cation/%1").arg(i), PrecipMixModel::cations()[i], 0xFF3D84C6,
                [game, i] { game->chooseCation(i); }, this));
        for (int i = 0; i < PrecipMixModel::kAnions; ++i)
            m_anions.push_back(new ColourChip(
                QStringLiteral("precip-anion/%1").arg(i), PrecipMixModel::anions()[i], 0xFF0D9D88,
                [game, i] { game->chooseAnion(i); }, this));
        m_hint = greyLine({}, 11, 700, this);
        m_first =
            new FitText({}, AppText::body(13, {.color = AppColors::ink, .weight = 900}), this);
        m_first->setTextAlign(Qt::AlignCenter);
        m_second = new FitText({}, AppText::body(12, {.color = kGrey, .weight = 800}), this);
        m_second->setTextAlign(Qt::AlignCenter);
        m_ready = true;
        layOut();
    }

    void show(const PrecipMixModel& model)
    {
        m_cell = model.current();
        for (int i = 0; i < m_cations.size(); ++i)
            m_cations[i]->setChosen(model.cation() == i);
        for (int i = 0; i < m_anions.size(); ++i)
            m_anions[i]->setChosen(model.anion() == i);
        m_first->setText(model.firstLine());
        m_second->setText(model.secondLine());
        m_hint->setText(model.hint());
        update();
    }
    QString first() const { return m_first->text(); }
    QString second() const { return m_second->text(); }
    QString hint() const { return m_hint->text(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        QPainter& p = *painter;
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF beaker = kBeaker.translated(m_beakerAt);
        const QPainterPath glass = roundedRectPath(beaker, 6, 18);
        QColor white(Qt::white);
        white.setAlphaF(0.55);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPath(glass);
        p.save();
        p.setClipPath(glass);
        p.fillRect(QRectF(beaker.left(), beaker.bottom() - 92, beaker.width(), 92),
                   QColor::fromRgba(m_cell.precipitates ? 0xFFD8EDF8 : 0xFFBFE3F5));
        if (m_cell.precipitates) {
            p.setPen(QPen(ink(0.5), 1.5));
            p.setBrush(QColor::fromRgba(m_cell.colour));
            p.drawRoundedRect(
                QRectF(beaker.left() + 4, beaker.bottom() - 4 - 26, beaker.width() - 8, 26), 10,
                10);
        }
        p.restore();
        p.setPen(QPen(ink(), 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedRectPath(beaker.adjusted(1.5, 1.5, -1.5, -1.5), 6, 18));

        p.setPen(QPen(ink(), 2));
        p.setBrush(m_cell.precipitates ? overWhite(QColor::fromRgba(m_cell.colour), 0.25)
                                       : QColor::fromRgba(0xFFE8F4FB));
        p.drawRoundedRect(m_card.adjusted(1, 1, -1, -1), 14, 14);
    }

private:
    // The zoom stage lays the stage out at its design size, or at the space it gets when that
    // is too low to zoom: the panels follow the stage's own size.
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_ready)
            layOut();
    }

    void layOut()
    {
        const QSizeF design = size();
        const double choiceWidth = (design.width() - 14) * 5 / 9;
        // Measure the column once at the origin, then centre it.
        const double cationRows = wrapChips(m_cations, {}, choiceWidth);
        const double anionRows = wrapChips(m_anions, {}, choiceWidth);
        const double column = 18 + 4 + cationRows + 10 + 18 + 4 + anionRows + 10 + 18;
        double y = (design.height() - column) / 2;
        m_cationLabel->setGeometry(QRectF(0, y, choiceWidth, 18));
        y += 22;
        wrapChips(m_cations, {0, y}, choiceWidth);
        y += cationRows + 10;
        m_anionLabel->setGeometry(QRectF(0, y, choiceWidth, 18));
        y += 22;
        wrapChips(m_anions, {0, y}, choiceWidth);
        y += anionRows + 10;
        m_hint->setGeometry(QRectF(0, y, choiceWidth, 18));

        const double left = choiceWidth + 14;
        const double width = design.width() - left;
        const double cardHeight = 60;
        const double panel = kBeaker.height() + 10 + cardHeight;
        const double top = (design.height() - panel) / 2;
        m_beakerAt = QPointF(left + (width - kBeaker.width()) / 2, top);
        m_card = QRectF(left + 8, top + kBeaker.height() + 10, width - 16, cardHeight);
        m_first->setGeometry(m_card.adjusted(12, 6, -12, -cardHeight / 2));
        m_second->setGeometry(m_card.adjusted(12, cardHeight / 2, -12, -6));
    }

    PrecipCell m_cell;
    QPointF m_beakerAt;
    QRectF m_card;
    FitText* m_cationLabel;
    FitText* m_anionLabel;
    QList<ColourChip*> m_cations;
    QList<ColourChip*> m_anions;
    FitText* m_hint;
    FitText* m_first;
    FitText* m_second;
    bool m_ready = false;
};

PrecipMix::PrecipMix(ColourLabOpening opening, QGraphicsItem* parent)
    : ColourLabOf(QStringLiteral("precip-mix"), std::move(opening), parent)
{
    m_stage = new PrecipMixStage(this);
    m_zoom = new ZoomStage(kDesign, m_stage);
    adopt(m_zoom);
    adoptBanner(
        new ActivityFeedbackBanner(
            FeedbackState::none, m_successLabel, ActivityFeedbackBanner::defaultWrongText(),
            QStringLiteral("Өөр өөр хослол туршаад үзээрэй ⚗️")),
        QStringLiteral("precip-mix-done"));
    refresh();
}

QString PrecipMix::firstLineShown() const
{
    return m_stage->first();
}

QString PrecipMix::secondLineShown() const
{
    return m_stage->second();
}

QString PrecipMix::hintShown() const
{
    return m_stage->hint();
}

void PrecipMix::arrange(const QRectF& content)
{
    arrangeZoomed(content, m_zoom, kDesign);
}

void PrecipMix::chooseCation(int i)
{
    if (m_model.chooseCation(i))
        refresh();
}

void PrecipMix::chooseAnion(int i)
{
    if (m_model.chooseAnion(i))
        refresh();
}

void PrecipMix::pressDone()
{
    m_cycle.pressStandard(m_model.examScore(),
                          PrecipMixModel::kPairsNeeded + PrecipMixModel::kPrecipitatesNeeded,
                          m_model.explored(), FeedbackState::info);
}

void PrecipMix::refresh()
{
    m_stage->show(m_model);
}

void registerPrecipMixKind()
{
    registerColourLab<PrecipMix>(QStringLiteral("precip_mix"));
}

}  // namespace zirvel
