#pragma once
// The UI language: the eleven supported codes, the saved choice, a first-run suggestion from
// the device locales and the country, and a language the server sets for the user once.
#include "app/core/services/geo_country.h"
#include "platform/state/services.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <optional>

namespace zirvel {

class AppLocale : public QObject {
    Q_OBJECT
public:
    AppLocale() = default;
    static const QStringList& supportedCodes();
    static bool isSupported(const QString& code);

    const QString& current() const { return m_code; }
    bool hasChosen() const { return m_hasChosen; }

    QCoro::Task<void> init();
    QCoro::Task<void> set(const QString& code);
    QCoro::Task<void> applyAdminLocale(const QString& code);
    QString suggested() const;
    static QString resolveFromDevice(const QStringList& deviceLocales,
                                     const std::optional<QString>& countryCode);

    // Test seams: the device's locales and the known country.
    void setDeviceLocalesForTest(std::optional<QStringList> locales)
    {
        m_deviceLocales = std::move(locales);
    }

Q_SIGNALS:
    void codeChanged(const QString& code);

private:
    QString m_code = QStringLiteral("mn");
    bool m_hasChosen = false;
    std::optional<QStringList> m_deviceLocales;
};

extern const platform::state::ServiceProvider<AppLocale> appLocaleProvider;

}  // namespace zirvel
