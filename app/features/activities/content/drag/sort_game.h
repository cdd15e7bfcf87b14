#pragma once
// The sorting game: labelled bins side by side over a tray of items; an item goes into a bin by
// a drag or by a tap on it and then on the bin, and back to the tray by a tap on its chip.
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/drag/sort_board.h"
#include "app/features/activities/content/drag/tray_play.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "platform/time/clock.h"
#include <algorithm>

#include <optional>

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class SortBinView;
class SortCard;
class SortChip;
class SortTray;

class SortBinsGame : public ActivityGame {
    Q_OBJECT
public:
    static constexpr int kSuccessMs = ChemDoneCycle::kSuccessMs;
    static constexpr int kWrongMs = ChemDoneCycle::kWrongMs;

    SortBinsGame(QString title, std::optional<QString> instruction, QString successLabel,
                 std::vector<SortBin> bins, std::vector<SortItem> items, ActivityGameInputs inputs,
                 QGraphicsWidget* backButton, bool bioSubject = false,
                 QGraphicsItem* parent = nullptr);

    // What the learner does.
    void tapTrayItem(const QString& id);
    void tapBin(const QString& key);
    void place(const QString& itemId, const QString& binKey);
    void returnToTray(const QString& itemId);
    void pressDone();

    const SortBoard& board() const { return m_board; }
    // A card in a bin is lost by leaving; a card only picked up is not.
    bool holdsAnswers() const override
    {
        const auto& items = m_board.items();
        return !answeringEnded() && std::any_of(items.begin(), items.end(), [&](const SortItem& i) {
            return !m_board.inTray(i.id);
        });
    }
    const SortLayout& layout() const { return m_layout; }
    std::optional<QString> selectedItem() const { return m_play.picked(); }
    std::optional<QString> hoverBin() const { return m_play.hover(); }
    FeedbackState feedback() const { return m_play.cycle().feedback(); }
    bool bioSubject() const { return m_bioSubject; }

protected:
    void arrange(const QRectF& content) override;

private:
    friend class SortCard;
    friend class SortBinView;
    void refresh();

    QString m_successLabel;
    std::optional<QString> m_instruction;
    SortBoard m_board;
    SortLayout m_layout;
    bool m_bioSubject;

    FitText* m_title;
    FitText* m_instructionText = nullptr;
    std::vector<SortBinView*> m_bins;
    SortTray* m_tray;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    TrayPlay<SortBoard> m_play{this, m_board, [this] { refresh(); }};
};

// Registers the "sort" kind with the dispatcher.
void registerSortKind();

}  // namespace zirvel
