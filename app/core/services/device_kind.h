#pragma once
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

namespace zirvel {

// What kind of device this is. On the desktop build: always "emulator", for "desktop:windows".
class DeviceKind {
public:
    static DeviceKind& instance();
    static QCoro::Task<QString> get();

    const std::optional<QString>& kind() const { return m_kind; }
    const QStringList& reasons() const { return m_reasons; }

private:
    std::optional<QString> m_kind;
    QStringList m_reasons;
};

} // namespace zirvel
