// The sort, match and label boards judged as a check sees them: for an answer given, the verdict
// and the items the check marks wrong, and which marks a later change takes away.
#include "app/features/activities/content/drag/label_board.h"
#include "app/features/activities/content/drag/match_board.h"
#include "app/features/activities/content/drag/sort_board.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirvel {
namespace {

using Ids = QSet<QString>;

struct Row {
    const char* name;
    std::function<void()> answer;  // what the learner did before DONE
    bool right;
    Ids marked;
    std::function<void()> change = {};  // after the check
    Ids markedAfter = {};
};

template <typename Board>
void play(Board& board, const Row& row)
{
    SCOPED_TRACE(row.name);
    row.answer();
    EXPECT_TRUE(board.marks().ids().isEmpty());  // nothing is marked before a check
    board.markWrong();
    EXPECT_EQ(board.allCorrect(), row.right);
    EXPECT_EQ(board.marks().ids(), row.marked);
    if (row.change) {
        row.change();
        EXPECT_EQ(board.marks().ids(), row.markedAfter);
    }
}

TEST(CheckMarks, SortMarksEveryItemOutsideItsOwnBin)
{
    const std::vector<SortBin> bins{{"solid", "Хатуу", "", 0, {}}, {"gas", "Хий", "", 0, {}}};
    const std::vector<SortItem> items{
        {"ice", "Мөс", "", "solid"}, {"iron", "Төмөр", "", "solid"}, {"steam", "Уур", "", "gas"}};
    SortBoard* b = nullptr;
    const Row rows[] = {
        {"all right", [&] {
             b->place("ice", "solid");
             b->place("iron", "solid");
             b->place("steam", "gas");
         },
         true, {}},
        {"one in the wrong bin, one still in the tray",
         [&] {
             b->place("ice", "solid");
             b->place("steam", "solid");
         },
         false, {"steam", "iron"},
         // Moving the wrong one takes its mark; the one left in the tray keeps its own.
         [&] { b->place("steam", "gas"); }, {"iron"}},
        {"dropped again into the same bin: no change, the mark stays",
         [&] {
             b->place("ice", "gas");
             b->place("iron", "solid");
             b->place("steam", "gas");
         },
         false, {"ice"}, [&] { b->place("ice", "gas"); }, {"ice"}},
        {"taken back to the tray loses its mark",
         [&] {
             b->place("ice", "gas");
             b->place("iron", "solid");
             b->place("steam", "gas");
         },
         false, {"ice"}, [&] { b->returnToTray("ice"); }, {}},
    };
    for (const Row& row : rows) {
        SortBoard board(bins, items, {"ice", "iron", "steam"});
        b = &board;
        play(board, row);
    }
}

TEST(CheckMarks, MatchMarksEveryPairNotLinkedToItself)
{
    std::vector<MatchPair> pairs;
    for (const char* id : {"fe", "cu", "ag"}) {
        MatchPair p;
        p.id = QString::fromLatin1(id);
        p.left = p.id;
        p.right = p.id.toUpper();
        pairs.push_back(p);
    }
    MatchBoard* b = nullptr;
    const Row rows[] = {
        {"all right", [&] {
             for (const char* id : {"fe", "cu", "ag"})
                 b->makeMatch(id, id);
         },
         true, {}},
        {"two swapped, one right",
         [&] {
             b->makeMatch("fe", "cu");
             b->makeMatch("cu", "fe");
             b->makeMatch("ag", "ag");
         },
         false, {"fe", "cu"},
         // Relinking fe to its own card breaks cu's link too: both marks go with those links.
         [&] { b->makeMatch("fe", "fe"); }, {}},
        {"one left unlinked",
         [&] {
             b->makeMatch("fe", "fe");
             b->makeMatch("cu", "cu");
         },
         false, {"ag"}, [&] { b->makeMatch("ag", "ag"); }, {}},
        {"a right link made elsewhere leaves the other marks",
         [&] {
             b->makeMatch("fe", "cu");
             b->makeMatch("cu", "fe");
         },
         false, {"fe", "cu", "ag"}, [&] { b->makeMatch("ag", "ag"); }, {"fe", "cu"}},
    };
    for (const Row& row : rows) {
        MatchBoard board(pairs, {"ag", "fe", "cu"});
        b = &board;
        play(board, row);
    }
}

TEST(CheckMarks, LabelMarksEveryTargetWithoutItsOwnChip)
{
    std::vector<LabelTarget> targets;
    for (const char* id : {"p", "n", "e"})
        targets.push_back({QString::fromLatin1(id), "•", QString::fromLatin1(id).toUpper()});
    LabelBoard* b = nullptr;
    const Row rows[] = {
        {"all right", [&] {
             for (const char* id : {"p", "n", "e"})
                 b->place(id, id);
         },
         true, {}},
        {"one empty slot", [&] {
             b->place("p", "p");
             b->place("e", "e");
         },
         false, {"n"}, [&] { b->place("n", "n"); }, {}},
        {"two chips swapped",
         [&] {
             b->place("p", "n");
             b->place("n", "p");
             b->place("e", "e");
         },
         false, {"p", "n"},
         // The p chip leaves n's slot for its own: both slots changed, so both marks go.
         [&] { b->place("p", "p"); }, {}},
        {"taking a right chip back leaves the wrong slot marked",
         [&] {
             b->place("p", "n");
             b->place("e", "e");
         },
         false, {"p", "n"}, [&] { b->returnChip("e"); }, {"p", "n"}},
    };
    for (const Row& row : rows) {
        LabelBoard board(targets, {"e", "p", "n"});
        b = &board;
        play(board, row);
    }
}

}  // namespace
}  // namespace zirvel
