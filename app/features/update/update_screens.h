#pragma once
// What the user sees of the self-updater: the banner of a downloaded update on the home screen,
// the download control of the forced-update screen and the small "updating" app that runs while
// a pending installer starts.
#include "platform/state/notifier.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/stack.h"

#include <QGraphicsWidget>
#include <QPointer>
#include <memory>
#include <optional>

namespace zirvel {

class WindowsUpdater;

class Slot;
struct WinUpdateState;

// A yellow disc with the download-to-tray mark.
class UpdateIcon : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit UpdateIcon(double diameter, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    double m_diameter;
};

// A cream pill with an ink border holding an orange bar; without a value the bar runs.
class InkProgressBar : public QGraphicsWidget {
    Q_OBJECT
public:
    InkProgressBar(std::optional<double> value, double height, QGraphicsItem* parent = nullptr);
    std::optional<double> value() const { return m_value; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    std::optional<double> m_value;
    double m_height;
    double m_phase = 0;
    platform::time::Timer m_run;
};

// "42%" and "50 / 100 MB" as the forced-update control words them.
QString updatePercentText(const WinUpdateState& state);
QString updateMegabytesText(qint64 received, qint64 total);

// Downloads and installs by itself when first shown; words the progress and offers a retry
// after a failure.
class WindowsForceUpdateAction : public platform::ui::Stack {
    Q_OBJECT
public:
    explicit WindowsForceUpdateAction(QGraphicsItem* parent = nullptr);
    void start();

private:
    void rebuild();

    // Kept alive while the control is.
    std::shared_ptr<WindowsUpdater> m_updater;
    Slot* m_slot;
    platform::state::Subscription m_watch;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

public:
    ~WindowsForceUpdateAction() override { *m_alive = false; }
};

// Announces a downloaded update over the home screen; "later" hides it for this build.
class WindowsUpdateBanner : public platform::ui::Stack {
    Q_OBJECT
public:
    WindowsUpdateBanner(QGraphicsWidget* child, platform::state::Notifier<QString>& currentPath,
                        QGraphicsItem* parent = nullptr);
    // The banner card, or nullptr while none shows.
    QGraphicsWidget* banner() const;

private:
    void rebuild();

    // Kept alive while the control is.
    std::shared_ptr<WindowsUpdater> m_updater;
    platform::state::Notifier<QString>& m_path;
    Slot* m_slot = nullptr;
    QPointer<QGraphicsWidget> m_banner;
    std::optional<qint64> m_dismissedBuild;
    platform::state::Subscription m_stateWatch;
    platform::state::Subscription m_pathWatch;
};

// The screen of the "updating" app: icon, title, running bar, the promise to reopen, versions.
class WindowsUpdatingView : public platform::ui::Stack {
    Q_OBJECT
public:
    WindowsUpdatingView(const QString& currentVersion, const QString& newVersion,
                        QGraphicsItem* parent = nullptr);
};

// The root the start-up shows while it launches a pending installer: the app's theme and the
// updating screen, no routes.
class WindowsUpdatingApp : public platform::ui::Stack {
    Q_OBJECT
public:
    WindowsUpdatingApp(const QString& currentVersion, const QString& newVersion,
                       QGraphicsItem* parent = nullptr);
};

}  // namespace zirvel
