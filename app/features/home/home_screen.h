#pragma once
// The hub at "/": the header with subject, language, search and start buttons, the strip that
// announces a ready tournament match, and the tile grid. Creating it runs the first-run prompts.
#include "app/core/subjects/subject.h"
#include "app/data/models/tournament.h"
#include "app/features/simulators/sim_shell.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/time/clock.h"

#include <QPointer>

#include <optional>
#include <vector>

namespace zirvel {

class HomeTileGrid;
class UserProgress;
struct Topic;
class TourTicker;
class NewYearFireworks;
class SimSlot;

// The yellow strip of a ready or live tournament match: redraws its countdown on the shared
// one-second tick while it is shown, and takes no space once the match is no longer actionable.
class HomeTournamentStrip : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    HomeTournamentStrip(MyTournament tournament, std::function<void(const QString&)> push,
                        QGraphicsItem* parent = nullptr);
    bool shows() const { return m_shows; }
    QString text() const;
    // Where "ТОГЛОХ" goes: the tournament while its match is live, else the match.
    QString target() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    // Follows whether the match is still actionable: a strip whose match is over takes no space.
    void refresh();
    std::optional<QString> currentLine() const;

    MyTournament m_tour;
    std::function<void(const QString&)> m_push;
    platform::ui::LayoutBox* m_row = nullptr;
    TourTicker* m_text = nullptr;
    bool m_shows = true;
};

// What the header shows besides its left area.
struct HomeHeaderInputs {
    bool signedIn = false;
    bool multiSubject = false;
    Subject subject;
    std::vector<Subject> subjects;
    bool hasRecentTopic = false;
    QString startLocation;  // where the start button goes
};

class HomeScreen : public SimShellPage {
    Q_OBJECT
public:
    // `runPrompts` false leaves the first-run questions out (tools, tests of the layout).
    explicit HomeScreen(SimShell shell, bool runPrompts = true, QGraphicsItem* parent = nullptr);
    ~HomeScreen() override;

    HomeTileGrid* grid() const { return m_grid; }
    NewYearFireworks* fireworks() const { return m_fireworks; }
    const HomeHeaderInputs& headerInputs() const { return m_header; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void build(platform::state::Consumer& consumer);
    void buildHeader();
    void startPrompts();
    // Whether this page is the router's top route (no dialog or other page above it).
    bool routeCurrent() const;
    QCoro::Task<void> openSubjects();

    HomeHeaderInputs m_header;
    SimSlot* m_headerSlot = nullptr;
    SimSlot* m_stripSlot = nullptr;
    HomeTileGrid* m_grid = nullptr;
    NewYearFireworks* m_fireworks = nullptr;
    QString m_headerKey;
    std::vector<QPointer<StickerButton>> m_headerButtons;  // their widest follows the window
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The topic the start button continues: the one opened last in the subject on this device, else
// that of the activity finished last in the subject (progress that came with the account from
// another device); none for a learner who has not begun the subject.
std::optional<QString> homeContinueSlug(const std::optional<QString>& recentSlug,
                                        const UserProgress* progress,
                                        const std::vector<Topic>* topics,
                                        const QString& subjectId);

// The start button's target: the recent topic, else the start topic, else the group list.
QString homeStartLocation(const std::optional<QString>& recentSlug,
                          const std::optional<QString>& startSlug);

QGraphicsWidget* makeHomeScreen(SimShell shell);

}  // namespace zirvel
