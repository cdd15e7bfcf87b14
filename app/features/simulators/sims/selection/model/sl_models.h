#pragma once
// The selection lab's three populations, each stepped by its own seeded generator:
// - SlHerd, sixteen cashmere goats bred from one picked buck and four picked does (artificial
//   selection: only the alleles pass on, never what the pasture gave an animal);
// - SlDish, one patient's bacteria lived day by day through an antibiotic course;
// - SlMothPop, light and dark moths on clean or sooty bark, hunted by birds or by the learner.
// The draws are taken in a fixed order, so one seed always replays one run. An integer below n
// is always one real draw (floor(u × n)), even for n = 1.
#include "platform/app/random.h"

#include <QPointF>

#include <functional>
#include <memory>
#include <vector>

namespace zirvel::selection {

enum class SlMode { moth, antibiotic, breeding };
enum class SlBark { clean, sooty };
enum class SlCourse { full, early, none };
enum class SlMothStart { fewDark, half, allLight };

// Makes the generator a model draws from after a reset with the given seed. Tests hand in a
// scripted one to pin the order of the draws.
using SlRandomMaker = std::function<std::unique_ptr<platform::app::RandomSource>(int seed)>;
SlRandomMaker slSeededRandom();

// The draws every model shares.
class SlDraws {
public:
    explicit SlDraws(SlRandomMaker maker = slSeededRandom()) : m_maker(std::move(maker)) {}
    void reseed(int seed) { m_rng = m_maker(seed); }
    double u() { return m_rng->nextDouble(); }
    int below(int n);
    double gauss();
    template <typename T>
    void shuffle(std::vector<T>& items)
    {
        for (int k = int(items.size()); k >= 2; --k) {
            const size_t a = size_t(k - 1), b = size_t(below(k));
            const T held = items[a];  // by value: a list of flags hands out proxies
            items[a] = items[b];
            items[b] = held;
        }
    }
    platform::app::RandomSource& source() { return *m_rng; }

private:
    SlRandomMaker m_maker;
    std::unique_ptr<platform::app::RandomSource> m_rng;
};

inline constexpr int kSlGoats = 16;
inline constexpr int kSlBucks = 4;
inline constexpr int kSlLoci = 12;
inline constexpr double kSlPastureSd = 22.0;

struct SlGoat {
    std::vector<int> alleles;  // 2 × 12, locus k at 2k and 2k + 1
    bool isBuck = false;
    double pasture = 0;
    double genetic() const;
    double cashmere() const;
    long grams() const;
};

struct SlHerdRecord {
    int gen = 0;
    double mean = 0, min = 0, max = 0;
};

class SlHerd {
public:
    explicit SlHerd(SlRandomMaker maker = slSeededRandom());
    bool uniform = false;
    int seed = 1;
    std::vector<SlGoat> goats;
    std::vector<int> picked;  // in picking order
    std::vector<SlHerdRecord> history;

    void reset(int newSeed);
    void pickBest();
    void pickRandom();
    void toggle(int index);
    int pickedBucks() const;
    int pickedDoes() const { return int(picked.size()) - pickedBucks(); }
    bool canBreed() const { return pickedBucks() == 1 && pickedDoes() == 4; }
    bool isPicked(int index) const;
    void breed();
    double mean() const;
    int generation() const { return history.empty() ? 0 : history.back().gen; }
    SlDraws& draws() { return m_draws; }

private:
    std::vector<int> gamete(const SlGoat& parent);
    void record(int gen);
    SlDraws m_draws;
};

inline constexpr int kSlDishCapacity = 300;
inline constexpr int kSlCourseDays = 14;
inline constexpr double kSlDishRadius = 0.9;

struct SlBacterium {
    bool resistant = false;
    QPointF pos;
    double angle = 0;
};

struct SlDayRecord {
    int day = 0, susceptible = 0, resistant = 0;
};

int slDrugDays(SlCourse course);

class SlDish {
public:
    explicit SlDish(SlRandomMaker maker = slSeededRandom());
    SlCourse course = SlCourse::full;
    bool few = true;
    int seed = 1;
    int day = 0;
    std::vector<SlBacterium> bacteria;
    std::vector<SlDayRecord> history;
    int reinfections = 0;

    void reset(int newSeed);
    void reinfect();
    void stepDay();
    bool drugOn(int d) const { return d > 0 && d <= slDrugDays(course); }
    int susceptible() const;
    int resistant() const { return int(bacteria.size()) - susceptible(); }
    double resistantShare() const;
    double share() const { return double(bacteria.size()) / kSlDishCapacity; }
    bool cured() const { return bacteria.empty(); }
    bool aboveSymptoms() const { return share() >= 0.2; }
    bool over() const { return day >= kSlCourseDays; }
    SlDraws& draws() { return m_draws; }

private:
    void infect(int resistantCount);
    QPointF near(QPointF p);
    QPointF randomPos();
    void naturalLoss(std::vector<SlBacterium>& list);
    SlDraws m_draws;
};

struct SlMoth {
    bool dark = false;
    QPointF pos;  // fractions of the trunk's width and height
    double angle = 0;
    bool caught = false;
    bool mutant = false;
};

struct SlGenRecord {
    int gen = 0, dark = 0, total = 0;
    SlBark bark = SlBark::sooty;
    int caught = 0;
    double darkShare() const { return total > 0 ? double(dark) / total : 0.0; }
};

// The chance that one moth is caught in a birds' generation.
double slCatchProb(bool dark, SlBark bark, int birds);

class SlMothPop {
public:
    struct Options {
        SlBark bark = SlBark::sooty;
        int size = 30;
        SlMothStart start = SlMothStart::fewDark;
    };
    SlMothPop(int seed, Options options, SlRandomMaker maker = slSeededRandom());
    explicit SlMothPop(int seed = 1) : SlMothPop(seed, Options{}) {}

    int size = 30;
    SlBark bark = SlBark::sooty;
    SlMothStart start = SlMothStart::fewDark;
    double mutation = 0;
    int birds = 1;
    int seed = 1;
    std::vector<SlMoth> moths;
    std::vector<SlGenRecord> history;
    double mutationPeak = 0;
    std::vector<SlMoth> lastCaught;

    void reset(int newSeed);
    int startDark() const;
    void setMutation(double rate);
    void setBark(SlBark newBark);
    bool tryCatch(int index);
    int catchCap() const;
    int caughtCount() const;
    bool capReached() const { return caughtCount() >= catchCap(); }
    bool extinct() const { return moths.empty(); }
    void autoGeneration();
    void reproduce();
    void cancelHunt();
    int generation() const { return history.empty() ? 0 : history.back().gen; }
    int darkCount() const;
    int lightCount() const { return int(moths.size()) - darkCount(); }
    double darkShare() const;
    double lightShare() const;
    bool darkLost() const { return !moths.empty() && darkCount() == 0; }
    bool lightLost() const { return !moths.empty() && lightCount() == 0; }
    int gensIn() const;
    int mutants() const;
    SlDraws& draws() { return m_draws; }

    // New moths for the given colours, spread over the trunk (40 tries each).
    std::vector<SlMoth> place(const std::vector<bool>& colours, const std::vector<bool>& mutantFlags);

private:
    SlDraws m_draws;
};

}  // namespace zirvel::selection
