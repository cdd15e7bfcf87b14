#pragma once
// The page before running a simulator, "/simulator/:id": its preview, title, two facts, the
// description and the PLAY, lesson and guide actions.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sim_shell.h"

namespace zirvel {

// Where the page's content goes in a page of this size.
struct SimDetailLayout {
    bool tall = false;
    int leftFlex = 4;
    int rightFlex = 7;
    QRectF content;
};
SimDetailLayout simDetailLayout(QSizeF page, double topInset = 0);

// Whether the lesson button shows: a topic, and one the viewer's age does not hide (while the
// hidden sets load, or with no viewer, nothing is hidden).
bool simLessonVisible(const QString& topic, bool hasViewer, const QSet<QString>* hiddenTopicSlugs);

class SimulatorDetailScreen : public SimShellPage {
    Q_OBJECT
public:
    SimulatorDetailScreen(SimShell shell, QString id, QGraphicsItem* parent = nullptr);
    const QString& simulatorId() const { return m_id; }

private:
    void build(platform::state::Consumer& consumer);
    QString m_id;
};

// The found record's content; lays itself out tall or not from the height it is given.
class SimDetailBody : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    SimDetailBody(Simulator simulator, bool showLesson, QGraphicsItem* parent = nullptr);
    bool tall() const { return m_tall; }
    QGraphicsWidget* leftColumn() const { return m_left; }
    QGraphicsWidget* rightColumn() const { return m_right; }
    // The play and lesson buttons as last built (lesson nullptr when hidden).
    QGraphicsWidget* playButton() const { return m_play; }
    QGraphicsWidget* lessonButton() const { return m_lesson; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild(bool tall);
    void play();

    Simulator m_sim;
    bool m_showLesson;
    std::optional<bool> m_builtTall;
    bool m_tall = false;
    QGraphicsWidget* m_left = nullptr;
    QGraphicsWidget* m_right = nullptr;
    QGraphicsWidget* m_play = nullptr;
    QGraphicsWidget* m_lesson = nullptr;
};

QGraphicsWidget* makeSimulatorDetailScreen(SimShell shell, const QString& id);

}  // namespace zirvel
