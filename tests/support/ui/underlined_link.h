#pragma once
// The label of the text button keyed `key` under `root` when it reads as a link: the text shown
// with a line painted under it, at least as wide as the text; empty when there is no such button
// or its label has no line under it.
#include "support/ui/find_key.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/text_button_box.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace test_support {

inline const zirvel::UnderlinedText* underlinedUnder(QGraphicsItem* item)
{
    if (const auto* u = dynamic_cast<const zirvel::UnderlinedText*>(item))
        return u;
    for (QGraphicsItem* child : item->childItems())
        if (const auto* u = underlinedUnder(child))
            return u;
    return nullptr;
}

inline QString underlinedLinkLabel(QGraphicsItem* root, const QString& key)
{
    QGraphicsWidget* button = findShownKey(root, key);
    if (!button)
        return {};
    const zirvel::UnderlinedText* u = underlinedUnder(button);
    if (!u)
        return {};
    const QRectF text = u->text()->geometry();
    platform::ui::RecordingDevice device(QSize(2000, 2000));
    {
        QPainter painter(&device);
        QStyleOptionGraphicsItem option;
        const_cast<zirvel::UnderlinedText*>(u)->paint(&painter, &option, nullptr);
    }
    for (const platform::ui::PaintRecord* line : device.ofKind(platform::ui::PaintRecord::Kind::Line)) {
        const QLineF l = line->line;
        if (std::abs(l.dy()) < 0.5 && l.y1() >= text.bottom() - 1 && std::abs(l.dx()) >= text.width() - 1
            && text.width() > 0)
            return u->text()->shownText();
    }
    return {};
}

}  // namespace test_support
