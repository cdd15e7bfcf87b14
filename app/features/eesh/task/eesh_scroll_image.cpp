#include "app/features/eesh/task/eesh_scroll_image.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "platform/time/clock.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"

#include <cmath>

namespace zirvel {

using namespace eesh_look;
using platform::ui::CrossAlign;
using platform::ui::LinearBox;

EeshScrollImage::EeshScrollImage(EeshScrollImageParams params, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_scroll(new platform::ui::ScrollView(Qt::Vertical))
{
    setObjectName(QStringLiteral("eesh-task-body"));
    m_scroll->setObjectName(QStringLiteral("eesh-task-scroll"));
    m_scroll->setScrollBarPolicy(platform::ui::ScrollBarPolicy::AlwaysOn);
    auto* column = new LinearBox(Qt::Vertical);
    column->setCrossAlign(CrossAlign::Stretch);
    column->setPadding(QMarginsF(8, 6, 12, 10));

    auto* titleRow = new LinearBox(Qt::Horizontal);
    titleRow->setCrossAlign(CrossAlign::Center);
    const QString title = params.title.value_or(trArgs("{0}-р даалгавар", {params.task.no}));
    auto* head = new FitText(title, eeshHead(14));
    titleRow->addFlex(head, 1);
    if (!params.title && params.task.points > 0)
        titleRow->add(new FitText(trCount("{0} оноо", std::llround(params.task.points), {formatScore(params.task.points)}),
                                  eeshText(13, kInk, std::nullopt, 800)));
    column->add(titleRow);
    column->addSpacing(4);
    if (params.task.text) {
        m_text = new EeshTaskText(params.task, params.marks, params.images);
        m_text->setPadding(QMarginsF(4, 4, 4, 0));
        column->add(m_text);
    } else {
        auto* images = eeshTaskImages(params.task.imgs, params.onZoom, params.images);
        column->add(images);
        // An image that arrives changes the content's length: check again after that frame.
        std::function<void(QGraphicsItem*)> watch = [&](QGraphicsItem* item) {
            if (auto* image = dynamic_cast<EeshTaskImage*>(item))
                connect(image, &EeshTaskImage::phaseChanged, this,
                        [this] { platform::time::defer([p = QPointer(this)] { if (p) p->sync(); }); });
            for (QGraphicsItem* child : item->childItems())
                watch(child);
        };
        watch(images);
    }
    if (params.footer)
        column->add(params.footer);
    m_scroll->setContent(column);
    adopt(m_scroll);

    m_moreButton = eeshPill({.icon = EeshIcon::arrowDown,
                             .onTap = [this] { scrollOn(); },
                             .color = kInk,
                             .textColor = kWhite,
                             .height = 40,
                             .key = QStringLiteral("eesh-scroll-more")});
    m_moreButton->setDepth(0);
    m_moreButton->setBorderWidth(2);
    platform::ui::setSemantics(m_moreButton, {.label = tr("Доош гүйлгэх"),
                                              .role = platform::ui::SemanticsRole::Button});
    adopt(m_moreButton);
    m_moreButton->setZValue(5);
    m_moreButton->setVisible(false);

    connect(m_scroll, &platform::ui::Scrollable::offsetChanged, this, [this] { sync(); });
    connect(m_scroll, &platform::ui::Scrollable::metricsChanged, this, [this] {
        platform::time::defer([p = QPointer(this)] {
            if (p)
                p->sync();
        });
    });
    platform::time::defer([p = QPointer(this)] {
        if (p)
            p->sync();
    });
}

void EeshScrollImage::setMarks(EeshTaskMarks marks)
{
    if (m_text)
        m_text->setMarks(std::move(marks));
}

void EeshScrollImage::scrollOn()
{
    m_scroll->animateTo(moreBelowTarget(m_scroll->offset(), m_scroll->viewportExtent(),
                                        m_scroll->maxOffset()),
                        260);
}

void EeshScrollImage::sync()
{
    const bool more = moreBelow(m_scroll->maxOffset(), m_scroll->offset());
    if (more == m_more)
        return;
    m_more = more;
    m_moreButton->setVisible(more);
}

QSizeF EeshScrollImage::measureContent(QSizeF constraint) const
{
    return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
}

void EeshScrollImage::arrange(const QRectF& content)
{
    place(m_scroll, content);
    place(m_moreButton, QRectF(content.right() - 16 - 40, content.bottom() - 8 - 40, 40, 40));
    platform::time::defer([p = QPointer(this)] {
        if (p)
            p->sync();
    });
}

}  // namespace zirvel
