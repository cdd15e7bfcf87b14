#include "app/core/services/device_kind.h"

namespace zirvel {

DeviceKind& DeviceKind::instance()
{
    static DeviceKind kind;
    return kind;
}

QCoro::Task<QString> DeviceKind::get()
{
    auto& self = instance();
    if (!self.m_kind) {
        self.m_reasons = {QStringLiteral("desktop:windows")};
        self.m_kind = QStringLiteral("emulator");
    }
    // A copy: QCoro's return_value moves from a non-const lvalue.
    const QString kind = *self.m_kind;
    co_return kind;
}

} // namespace zirvel
