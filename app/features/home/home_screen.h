#pragma once
// The hub at "/": the header with subject, language, search and start buttons, the strip that
// announces a ready tournament match, and the tile grid. Creating it runs the first-run prompts.
#include "app/core/subjects/subject.h"
#include "app/features/simulators/sim_shell.h"

#include <optional>

namespace zirvel {

class HomeTileGrid;
class SimSlot;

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
    const HomeHeaderInputs& headerInputs() const { return m_header; }

private:
    void build(platform::state::Consumer& consumer);
    void startPrompts();
    QCoro::Task<void> openSubjects();

    HomeHeaderInputs m_header;
    SimSlot* m_headerSlot = nullptr;
    SimSlot* m_stripSlot = nullptr;
    HomeTileGrid* m_grid = nullptr;
    QString m_headerKey;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The start button's target: the recent topic, else the start topic, else the group list.
QString homeStartLocation(const std::optional<QString>& recentSlug,
                          const std::optional<QString>& startSlug);

QGraphicsWidget* makeHomeScreen(SimShell shell);

}  // namespace zirvel
