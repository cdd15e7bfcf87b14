#include "app/features/duel/countdown_number.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/keyed_switcher.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zirvel {

using namespace platform::ui;

CountdownNumber::Look CountdownNumber::startLook()
{
    Look look;
    look.color = AppColors::orangeDeep;
    look.keyPrefix = QStringLiteral("countdown-");
    return look;
}

CountdownNumber::Look CountdownNumber::duelLook()
{
    Look look;
    look.color = AppColors::orange;
    look.goSize = 54;
    look.box = QSizeF(150, 120);
    look.readyLine = false;
    look.keyPrefix = QStringLiteral("duel-count-");
    return look;
}

CountdownNumber::CountdownNumber(int n, Look look, QGraphicsItem* parent)
    : Column(parent)
    , m_look(std::move(look))
    , m_n(std::max(0, n))
{
    setCrossAlign(CrossAlign::Center);
    setObjectName(QStringLiteral("countdown-number"));
    m_switcher = new KeyedSwitcher;
    m_switcher->setTransition(transitions::fadeScale(1.6));
    m_switcher->setDuration(std::chrono::milliseconds(250));
    m_switcher->setFillChildren(false);

    QSizeF box = m_look.box;
    if (box.width() < 0) {
        // As wide as the widest value, so the switch never moves what stands around it.
        double widest = 0;
        for (int v : {0, 1, 2, 3}) {
            std::unique_ptr<QGraphicsWidget> probe(makeValue(v));
            widest = std::max(widest, probe->effectiveSizeHint(Qt::PreferredSize).width());
        }
        box.setWidth(std::ceil(widest));
    }
    add(new SizedBox(box, m_switcher));
    if (m_look.readyLine) {
        addSpacing(8);
        auto* ready = kitText(QStringLiteral("Бэлэн үү?"),
                              AppText::body(16, {.color = AppColors::muted, .weight = 800}));
        ready->setTextAlign(Qt::AlignHCenter);
        ready->setObjectName(QStringLiteral("countdown-ready"));
        add(ready);
    }
    m_switcher->show(shownKey(), [this] { return makeValue(m_n); });
}

QString CountdownNumber::shownKey() const
{
    return QString::number(m_n < 1 ? 0 : m_n);
}

void CountdownNumber::setNumber(int n)
{
    m_n = std::max(0, n);
    // Keyed by the value: the same number again keeps its item and runs no switch.
    m_switcher->show(shownKey(), [this] { return makeValue(m_n); });
}

QGraphicsWidget* CountdownNumber::makeValue(int n) const
{
    const bool go = n < 1;
    auto* text = kitText(go ? QStringLiteral("Заа!") : QString::number(n),
                         AppText::display(go ? m_look.goSize : m_look.size,
                                          {.color = m_look.color, .weight = 900}));
    text->setTextAlign(Qt::AlignHCenter);
    text->setObjectName(m_look.keyPrefix + QString::number(go ? 0 : n));
    return text;
}

}  // namespace zirvel
