#include "app/features/eesh/plan/eesh_plan_rules.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/eesh_subject.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

EeshTargetBounds eeshTargetBounds(bool raw)
{
    return raw ? EeshTargetBounds{5, 10, 100} : EeshTargetBounds{10, 200, 800};
}

int eeshRoundTo10(double n)
{
    if (!std::isfinite(n))
        return 600;
    return int(std::round(std::clamp(n, -1e7, 1e7) / 10.0)) * 10;
}

int eeshTargetStartValue(const EeshPlan& plan)
{
    if (plan.rawTarget())
        return eeshRawTargetStart(plan.currentRaw);
    return eeshRoundTo10(plan.currentScaled ? double(*plan.currentScaled) : 600.0);
}

int eeshSteppedTarget(const EeshPlan& plan, std::optional<int> shown, int direction)
{
    const EeshTargetBounds b = eeshTargetBounds(plan.rawTarget());
    const int base = shown ? *shown : eeshTargetStartValue(plan);
    return std::clamp(base + direction * b.step, b.lowest, b.highest);
}

bool eeshTargetMinusEnabled(const EeshPlan& plan, std::optional<int> shown)
{
    return !shown || *shown > eeshTargetBounds(plan.rawTarget()).lowest;
}

bool eeshTargetPlusEnabled(const EeshPlan& plan, std::optional<int> shown)
{
    return !shown || *shown < eeshTargetBounds(plan.rawTarget()).highest;
}

QString eeshRawCurrentText(double level)
{
    return trArgs(QStringLiteral("Одоо {0} / 100 · сүүлийн 3 шалгалтаар"), {formatScore(level)});
}

EeshGapLine eeshTargetGap(const EeshPlan& plan, std::optional<int> shown, bool otherSubject)
{
    const QString noLevel = tr(QStringLiteral("Бүтэн шалгалт өгмөгц одоогийн түвшин гарна"));
    const QString choose = tr(QStringLiteral("Зорилгоо сонгоно уу"));
    const auto missing = [](double gap) {
        return EeshGapLine{trCount(QStringLiteral("Зорилго хүртэл {0} оноо"), qint64(std::ceil(gap))),
                           false};
    };
    const EeshGapLine reached{tr(QStringLiteral("Зорилгодоо хүрсэн")), true};
    if (plan.rawTarget()) {
        if (!shown)
            return {choose};
        if (!plan.currentRaw || !std::isfinite(*plan.currentRaw))
            return {noLevel};
        return *plan.currentRaw < *shown ? missing(*shown - *plan.currentRaw) : reached;
    }
    if (otherSubject && !plan.currentScaled && plan.currentRaw && std::isfinite(*plan.currentRaw))
        return {eeshRawCurrentText(*plan.currentRaw)};
    if (!plan.currentScaled)
        return {noLevel};
    if (!shown)
        return {choose};
    return *plan.currentScaled < *shown ? missing(*shown - *plan.currentScaled) : reached;
}

QString eeshWeekRange(const std::optional<QDateTime>& start, const std::optional<QDateTime>& end)
{
    if (!start || !end || !start->isValid() || !end->isValid())
        return {};
    QDateTime last = *end;
    if (start->secsTo(*end) >= 168 * 3600)
        last = end->addSecs(-60);
    return eeshMd(*start) + QStringLiteral("–") + eeshMd(last);
}

EeshTargetSaver::EeshTargetSaver(Send send, int delayMs, QObject* parent)
    : QObject(parent), m_send(std::move(send)), m_delay(delayMs)
{
}

bool EeshTargetSaver::step(const EeshPlan& plan, int direction)
{
    const std::optional<int> shown = m_pending ? m_pending : plan.target;
    const int next = eeshSteppedTarget(plan, shown, direction);
    if (m_pending && *m_pending == next)
        return false;
    m_pending = next;
    m_timer = platform::time::source().after(m_delay, [this] { fire(); });
    return true;
}

void EeshTargetSaver::confirmed(int sent, int confirmed)
{
    if (m_pending && *m_pending == sent)
        m_pending = confirmed;
}

void EeshTargetSaver::flush()
{
    if (m_timer.isActive()) {
        m_timer.cancel();
        fire();
    }
}

void EeshTargetSaver::fire()
{
    if (m_pending && m_send)
        m_send(*m_pending);
}

}  // namespace zirvel
