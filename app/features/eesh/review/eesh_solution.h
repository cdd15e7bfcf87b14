#pragma once
// The task views of the review that other pages share: the solution block under a task (the
// per-slot pad of an open task, the worked solution, why the chosen letter is wrong), the tiles
// that lead to the related lesson, introduction, activity or simulator, and the column of them.
#include "app/data/models/eesh_attempt.h"
#include "platform/state/container.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <QRgb>
#include <functional>
#include <memory>
#include <optional>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
}

namespace zirvel {

enum class EeshIcon;
class FitText;

class EeshScrollImage;
struct EeshTaskMarks;

// A task's scrolling body for a card outside the attempt: images through the shared loader, the
// zoom opening the viewer at the task's pictures under `zoomTitle`.
EeshScrollImage* makeEeshTaskBody(const EeshTask& task, EeshTaskMarks marks, QGraphicsWidget* footer,
                                  platform::state::ProviderContainer& container, QString zoomTitle,
                                  std::optional<QString> title = std::nullopt);

// The four kinds of linked content and their colour pairs (tile and accent). Every page that
// shows exam-prep links takes its colours from here.
struct EeshLinkKind {
    QString label;  // source text; translate when shown
    QRgb tile = 0;
    QRgb accent = 0;
    EeshIcon icon;
};
// "topic", "intro" and "sim"; every other type is an activity.
EeshLinkKind eeshLinkKind(const QString& type);
// The tile's title: the catalogue title when the record was found, else the kind's label.
QString eeshLinkTitle(const EeshLinkKind& kind, const std::optional<QString>& catalogueTitle);
// "eesh-link-" + type + "-" + the slug, else the activity id, else the simulator id.
QString eeshLinkKey(const EeshLink& link);

// The solution block under a task (10 px above): the read-only pad of an open task that has its
// right digits, the solution (or the note that it comes soon) and, when the result explains the
// learner's letter, why it is wrong.
QGraphicsWidget* makeEeshSolution(const EeshTask& task, const EeshTaskResult* result,
                                  const std::optional<EeshAnswer>& answer);

// One link: a white tile with the kind's badge, the kind and the title looked up in the
// catalogue. A tap opens the link's route.
class EeshLinkTile : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    EeshLinkTile(EeshLink link, bool compact, platform::state::ProviderContainer& container,
                 platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~EeshLinkTile() override;
    QString title() const;
    // The tap (tests): pushes the link's route.
    void open();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);

    EeshLink m_link;
    bool m_compact;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    QGraphicsWidget* m_card = nullptr;
    FitText* m_title = nullptr;
};

// "Холбогдох хичээл" over the scrolling list of tiles, or the note that there are none.
QGraphicsWidget* makeEeshLinksColumn(const std::vector<EeshLink>& links,
                                     platform::state::ProviderContainer& container,
                                     platform::router::Router* router);

}  // namespace zirvel
