#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sim_shell.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/scene/overlay_host.h"

#include <QFontMetricsF>
#include <memory>

namespace zirvel {

namespace ui = platform::ui;

// --- BioCompact ---

BioCompact::BioCompact(QGraphicsWidget* child, QGraphicsItem* parent)
    : ScaledHost(Mode::MinLayoutSize, kBioDesignSize, child, parent)
{
    connect(this, &ScaledHost::fitChanged, this, [this](double s, QSizeF) {
        if (s != m_notified) {
            notifyControls();
            Q_EMIT scaleChanged(s);
        }
    });
}

namespace {
void notifyBelow(QGraphicsItem* item, double scale)
{
    for (QGraphicsItem* child : item->childItems()) {
        auto* object = child->toGraphicsObject();
        if (object && qobject_cast<BioCompact*>(object))
            continue;  // a nested frame tells its own controls
        if (auto* aware = dynamic_cast<BioCompactAware*>(object))
            aware->compactChanged(scale);
        notifyBelow(child, scale);
    }
}
}  // namespace

void BioCompact::notifyControls()
{
    m_notified = scale();
    notifyBelow(this, m_notified);
}

void BioCompact::notifyControlsBelow(QGraphicsItem* part)
{
    if (!part)
        return;
    if (auto* aware = dynamic_cast<BioCompactAware*>(part->toGraphicsObject()))
        aware->compactChanged(scale());
    notifyBelow(part, scale());
}

double BioCompact::scaleOf(const QGraphicsItem* item)
{
    for (const QGraphicsItem* it = item; it; it = it->parentItem()) {
        const auto* object = it->toGraphicsObject();
        if (!object)
            continue;
        if (qobject_cast<const ui::Overlay*>(object))
            return 1;
        if (const auto* compact = qobject_cast<const BioCompact*>(object))
            return compact->scale();
    }
    return 1;
}

QString bioTwoLineTitle(const QString& title)
{
    if (title.contains(u'\n'))
        return title;
    const double middle = title.size() / 2.0;
    qsizetype best = -1;
    for (qsizetype i = title.indexOf(u' '); i >= 0; i = title.indexOf(u' ', i + 1))
        if (best < 0 || std::abs(double(i) - middle) < std::abs(double(best) - middle))
            best = i;
    if (best < 0)
        return title;
    QString out = title;
    out[best] = u'\n';
    return out;
}

// --- the column: title row, header, body ---

class BioSimFrame::Column : public ui::LayoutBox {
    static constexpr double kTitlePx = 18;
    // With a little above the 8 px a learner can read, for the rounding of the scales.
    static constexpr double kLeastTitlePx = 8.3;
    // The least size a two-line title takes on one line at.
    static constexpr double kOneLineTitlePx = 10;

public:
    Column(const QString& title)
        : m_title(title)
    {
        m_titleView = new ui::FitBox(ui::FitBox::Fit::ScaleDown, titleText(false));
        m_titleView->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_titleView->setObjectName(QStringLiteral("bio-frame-title"));
        adopt(m_titleView);
    }

    void setContent(QGraphicsWidget* header, QGraphicsWidget* body)
    {
        for (QGraphicsWidget* old : {m_header, m_body}) {
            if (old) {
                // Out of the frame it would stand at the scene's origin until it is deleted.
                release(old);
                old->hide();
                old->setParentItem(nullptr);
                old->deleteLater();
            }
        }
        m_header = header;
        m_body = body;
        if (m_header)
            adopt(m_header);
        if (m_body)
            adopt(m_body);
        updateGeometry();
        relayout();
    }

protected:
    QGraphicsWidget* titleText(bool oneLine, bool split = false) const
    {
        QString text = zirvel::tr(m_title);
        if (oneLine)
            text.replace(u'\n', u' ');
        else if (split)
            text = bioTwoLineTitle(text);
        auto* block = new ui::TextBlock(text);
        const TextStyle style = AppText::display(kTitlePx, {.color = AppColors::ink, .weight = 900});
        block->setFont(style.font());
        block->setColor(AppColors::color(AppColors::ink));
        return block;
    }

    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() < 0 ? kBioDesignSize.width() : constraint.width();
        return {w, constraint.height() < 0 ? kBioDesignSize.height() : constraint.height()};
    }

    void arrange(const QRectF& content) override
    {
        const double w = content.width(), h = content.height();
        if (!m_titleBuilt)
            m_twoLines = measure(m_titleView, {-1, -1});
        const double shrink = BioCompact::scaleOf(this);
        bool ownLine = m_header && shrink < 0.82 && h >= 396;
        // A title stays on one line wherever that line reads beside the header at 10 px or more
        // (of 18), the compact frame's shrink counted against the least readable size: a name
        // reads best on one line, and a two-line name in a roomy row only draws it smaller than
        // it need be.
        if (m_oneLineWidth < 0) {
            const std::unique_ptr<QGraphicsWidget> line(titleText(true));
            m_oneLineWidth = measure(line.get(), {-1, -1}).width();
        }
        const QSizeF natural = m_header ? measure(m_header, {-1, -1}) : QSizeF();
        const double beside = m_header ? std::max(0.0, w - std::min(natural.width(), w) - 8) : w;
        const auto readsAt = [&](double size) {
            return size >= kOneLineTitlePx && size * shrink >= kLeastTitlePx;
        };
        const bool oneLineBeside =
            m_oneLineWidth > 0
            && readsAt(kTitlePx * std::min(1.0, beside / std::max(m_oneLineWidth, 1e-9)));
        bool oneLine = ownLine || (oneLineBeside && m_title.contains(u'\n'));
        if (m_header && !ownLine && !oneLineBeside) {
            // Where the title's line would read smaller than that beside the header in a frame
            // drawn at its full size, the title takes the whole row on one line and the header
            // the row below, as long as the body keeps the height it asks for there; else a
            // two-line title stays beside the header.
            const double rows = kBioTitleRowHeight + 6 + measure(m_header, {w, -1}).height() + 6;
            const bool bodyFits = m_bodyYields || !m_body
                                  || measure(m_body, {w, -1}).height() <= h - rows;
            const double whole =
                kTitlePx * std::min(1.0, w / std::max(m_oneLineWidth, 1e-9));
            ownLine = bodyFits && shrink >= 1 && m_oneLineWidth > 0 && readsAt(whole);
            if (!ownLine && bodyFits && m_twoLines.width() > 0 && m_twoLines.height() > 0) {
                // Beside a long header the two-line title would be scaled below the least
                // readable size: then it takes the whole row even below 10 px.
                const double fit = std::min({1.0, beside / m_twoLines.width(),
                                             kBioTitleRowHeight / m_twoLines.height()});
                ownLine = kTitlePx * fit * shrink < kLeastTitlePx;
            }
            oneLine = oneLine || ownLine;
        }
        // A title given on one line that would read below the least readable size there beside
        // the header, and cannot take a row of its own, takes two lines where they read larger.
        bool split = false;
        if (m_header && !oneLine && !oneLineBeside && !m_title.contains(u'\n')
            && m_twoLines.width() > 0) {
            if (m_splitSize.width() < 0) {
                const std::unique_ptr<QGraphicsWidget> two(titleText(false, true));
                m_splitSize = measure(two.get(), {-1, -1});
            }
            const auto fitted = [&](QSizeF text) {
                return std::min({1.0, beside / std::max(text.width(), 1e-9),
                                 kBioTitleRowHeight / std::max(text.height(), 1e-9)});
            };
            split = m_splitSize.height() > m_twoLines.height() + 1
                    && kTitlePx * fitted(m_twoLines) * shrink < kLeastTitlePx
                    && fitted(m_splitSize) > fitted(m_twoLines) * 1.05;
        }
        if (oneLine != m_oneLine || split != m_split || !m_titleBuilt) {
            m_oneLine = oneLine;
            m_split = split;
            m_titleBuilt = true;
            // Out of the frame the old title would stand at the scene's origin, over the new
            // one, until it is deleted.
            release(m_titleView);
            m_titleView->hide();
            m_titleView->setParentItem(nullptr);
            m_titleView->deleteLater();
            m_titleView = new ui::FitBox(ui::FitBox::Fit::ScaleDown, titleText(oneLine, split));
            m_titleView->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            m_titleView->setObjectName(QStringLiteral("bio-frame-title"));
            adopt(m_titleView);
        }
        double used = kBioTitleRowHeight;
        QSizeF headerSize;
        if (m_header)
            headerSize = measure(m_header, {ownLine ? w : -1, -1});
        if (ownLine)
            used += 6 + headerSize.height();
        used += 6;
        const double cap = std::max(0.6 * w, 310.0);
        const double bodyH =
            m_body ? std::min({measure(m_body, {w, -1}).height(), std::max(0.0, h - used), cap})
                   : 0.0;
        // The column is centred vertically.
        double y = content.top() + std::max(0.0, (h - used - bodyH) / 2);
        if (ownLine) {
            place(m_titleView, QRectF(content.left(), y, w, kBioTitleRowHeight));
            y += kBioTitleRowHeight + 6;
            place(m_header,
                  QRectF(content.left(), y, std::min(w, headerSize.width()), headerSize.height()));
            y += headerSize.height();
        } else {
            double titleW = w;
            if (m_header) {
                const double hw = std::min(headerSize.width(), w);
                titleW = std::max(0.0, w - hw - 8);
                place(m_header, QRectF(content.right() - hw,
                                       y + (kBioTitleRowHeight - headerSize.height()) / 2, hw,
                                       headerSize.height()));
            }
            place(m_titleView, QRectF(content.left(), y, titleW, kBioTitleRowHeight));
            y += kBioTitleRowHeight;
        }
        y += 6;
        if (m_body)
            place(m_body, QRectF(content.left(), y, w, bodyH));
    }

private:
    QString m_title;
    ui::FitBox* m_titleView = nullptr;
    QGraphicsWidget* m_header = nullptr;
    QGraphicsWidget* m_body = nullptr;
    bool m_oneLine = false;
    bool m_split = false;
    bool m_titleBuilt = false;
    // The title's width on one line at its full size, once measured (-1 before).
    double m_oneLineWidth = -1;
    // The two-line title's size before any scaling (as given: one line for a title given so).
    QSizeF m_twoLines;
    // A title given on one line, broken in two: its size before any scaling, once measured.
    QSizeF m_splitSize{-1, -1};

public:
    bool m_bodyYields = false;
};

// --- the frame ---

BioSimFrame::BioSimFrame(const QString& title, QGraphicsWidget* header, QGraphicsWidget* body,
                         QGraphicsItem* parent)
    : LayoutBox(parent)
{
    m_column = new Column(title);
    m_upscale = new ui::ScaledHost(ui::ScaledHost::Mode::Fill, kBioDesignSize, m_column);
    m_upscale->setScaleRule([](QSizeF available) { return bioUpscale(available); });
    m_compact = new BioCompact(m_upscale);
    m_scope = new BioReadableScope(m_compact);
    adopt(m_scope);
    m_back = kitIconButton(
        KitIcon::arrowBack,
        [this] {
            if (m_onBack)
                m_onBack();
            else
                leaveSimulator(this);
        },
        AppColors::white, AppColors::ink, kBioBackButton.width());
    m_back->setObjectName(QStringLiteral("bio-back"));
    adopt(m_back);
    m_column->setContent(header, body);
    connect(m_compact, &BioCompact::scaleChanged, this, [this] { m_column->updateGeometry(); });
    simReadableSimRebuilt();
}

void BioSimFrame::setBodyYieldsToHeader(bool yields)
{
    if (m_column->m_bodyYields == yields)
        return;
    m_column->m_bodyYields = yields;
    m_column->updateGeometry();
}

void BioSimFrame::setContent(QGraphicsWidget* header, QGraphicsWidget* body)
{
    m_column->setContent(header, body);
    rebuilt();
}

void BioSimFrame::rebuilt()
{
    simReadableSimRebuilt();
    m_compact->notifyControls();
}

void BioSimFrame::renewed(QGraphicsItem* part)
{
    simReadableSimRebuilt();
    m_compact->notifyControlsBelow(part);
}

QSizeF BioSimFrame::measureContent(QSizeF constraint) const
{
    const double w = constraint.width() < 0
                         ? kBioDesignSize.width() + kBioInsetLeft + kBioInsetRight
                         : constraint.width();
    const double h = constraint.height() < 0
                         ? kBioDesignSize.height() + kBioInsetTop + kBioInsetBottom
                         : constraint.height();
    return {w, h};
}

void BioSimFrame::arrange(const QRectF& content)
{
    place(m_scope,
          content.adjusted(kBioInsetLeft, kBioInsetTop, -kBioInsetRight, -kBioInsetBottom));
    place(m_back, kBioBackButton.translated(content.topLeft()));
    m_back->setZValue(1);
}

}  // namespace zirvel
