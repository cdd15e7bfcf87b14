#include "app/core/subjects/subject_icon.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"

namespace zirvel {

QGraphicsWidget* subjectIcon(const Subject& subject, double size, double fallbackSize)
{
    const QString emoji = subject.sign.isEmpty() ? QStringLiteral("📘") : subject.sign;
    const double emojiSize = fallbackSize > 0 ? fallbackSize : size * 0.8;
    auto* icon = new ContentImage(subject.iconAsset, size, size, ImageFit::contain,
                                  [emoji, size, emojiSize](const QString&) -> QGraphicsItem* {
                                      return new EmojiIcon(emoji, size, emojiSize);
                                  });
    icon->setObjectName(QStringLiteral("subject-icon-") + subject.id);
    return icon;
}

}  // namespace zirvel
