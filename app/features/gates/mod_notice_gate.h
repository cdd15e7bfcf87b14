#pragma once
// Moderation notices: over every route, the first unacknowledged notice covers the app until
// the user confirms it; confirming one shows the next in the same card.
#include "app/core/gates/gate_sources.h"
#include "app/core/gates/overlay_gate.h"

#include <functional>

namespace zirvel {

// The translated title and the length of a ban (none for warnings and bans without days).
QString modNoticeTitle(const PendingModNotice& notice);
std::optional<QString> modNoticePeriodLabel(const PendingModNotice& notice);
// "ZIRVEL-ИЙН АДМИНААС", with " · ХУГАЦАА: <period>" in upper case when there is a period.
QString modNoticeSourceLine(const PendingModNotice& notice);

class ModNoticeView : public GateCover {
    Q_OBJECT
public:
    ModNoticeView(const PendingModNotice& notice, int count, std::function<void()> acknowledge,
                  QGraphicsItem* parent = nullptr);
    // Shows another notice of the list in the same card.
    void setNotice(const PendingModNotice& notice, int count);
    const PendingModNotice& notice() const { return m_notice; }
    int count() const { return m_count; }
    // Escape confirms, as the card's one button does.
    void dismiss() override;

protected:
    QRectF cardRect(QSizeF window) const override;

private:
    void build();

    PendingModNotice m_notice;
    int m_count;
    std::function<void()> m_acknowledge;
    Slot* m_slot;
};

class ModNoticeGate : public OverlayGate {
    Q_OBJECT
public:
    ModNoticeGate(QGraphicsWidget* child, ModNoticeSource& source, QGraphicsItem* parent = nullptr);
    ModNoticeView* view() const;

private:
    void update();

    ModNoticeSource& m_source;
    platform::state::Subscription m_watch;
};

}  // namespace zirvel
