#pragma once
// The fun labs of the current subject at "/labs": a header (badge, title, search) over a grid of
// cards, each opening its lab's page; a card also offers the lab's video when the remote
// configuration names a safe (https) one and the learner is not age restricted. A lab not yet
// finished carries a "new" tag; a finished one shows the stars of its best run instead.
#include "app/data/catalogue/fun_labs.h"
#include "app/features/simulators/sim_shell.h"

#include <QUrl>
#include <map>
#include <optional>

namespace platform::router {
class Router;
}

namespace zirvel {

// The grid for a width before its side margins: two or three columns, cards 146 … 220 high.
struct LabsGridMetrics {
    int columns = 2;
    double cardHeight = 146;
};
LabsGridMetrics labsGridMetrics(double width);

// The video link of a lab, when it is there and an https address.
std::optional<QUrl> labReelUrl(const std::map<QString, QString>& reels, const QString& labId);

// Closes the page when there is one below it, else goes home.
void popOrHome(platform::router::Router* router);

class ScrollHeaderPage;
class SimSlot;

class LabsScreen : public SimShellPage {
    Q_OBJECT
public:
    explicit LabsScreen(SimShell shell, QGraphicsItem* parent = nullptr);

    ScrollHeaderPage* page() const { return m_page; }

private:
    void build(platform::state::Consumer& consumer);

    ScrollHeaderPage* m_page = nullptr;
    SimSlot* m_badge = nullptr;
    SimSlot* m_body = nullptr;
    QString m_key;
};

QGraphicsWidget* makeLabsScreen(SimShell shell);

}  // namespace zirvel
