#pragma once
// The colour vision lab's model: torches of red, green and blue light (or one white torch behind
// a filter, or two torches A and B) fall on one eye; its cones and rods answer, and the brain
// sees a colour, a grey or nothing. Also the names, the explanations, the five tasks and their
// checks, and the start chosen by the lesson's slug. Everything here is pure.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zirvel::colorvision {

enum class CvMode { mix, filter, compare };
enum class CvEye { normal, noRed, noGreen };
enum class CvFilter { none, red, yellow, green, cyan, blue, magenta };
enum class CvLamp { red, yellow, green, blue };
enum class CvCell { red, green, blue, rod };
enum class CvSeenKind { color, grey, black };
enum class CvTask { yellow, white, blueOnly, dim, sameLook };
// The ten colour categories a seen light is named by; the yellow and white tests compare these,
// never the translated names.
enum class CvColorCategory { black, grey, white, red, orange, yellow, green, cyan, blue, pink };

inline constexpr std::array<CvFilter, 7> kCvFilters = {CvFilter::none,  CvFilter::red,
                                                       CvFilter::yellow, CvFilter::green,
                                                       CvFilter::cyan,  CvFilter::blue,
                                                       CvFilter::magenta};
inline constexpr std::array<CvLamp, 4> kCvLamps = {CvLamp::red, CvLamp::yellow, CvLamp::green,
                                                   CvLamp::blue};
inline constexpr std::array<CvCell, 4> kCvCells = {CvCell::red, CvCell::green, CvCell::blue,
                                                   CvCell::rod};
inline constexpr std::array<CvEye, 3> kCvEyes = {CvEye::normal, CvEye::noRed, CvEye::noGreen};
inline constexpr std::array<CvTask, 5> kCvTasks = {CvTask::yellow, CvTask::white,
                                                   CvTask::blueOnly, CvTask::dim,
                                                   CvTask::sameLook};

// The display colours of the three primaries.
inline constexpr quint32 kCvRedColor = 0xFFE0453A;
inline constexpr quint32 kCvGreenColor = 0xFF4FB35A;
inline constexpr quint32 kCvBlueColor = 0xFF3D6FD9;

struct CvLight {
    double r = 0;
    double g = 0;
    double b = 0;
    bool isDark() const;
    double brightness() const;
    bool operator==(const CvLight&) const = default;
    QString text() const;
};

struct CvPasses {
    bool r = false;
    bool g = false;
    bool b = false;
};

struct CvSeen {
    CvSeenKind kind = CvSeenKind::black;
    double r = 0;
    double g = 0;
    double b = 0;
    double grey = 0;
    bool operator==(const CvSeen&) const = default;
    QString text() const;
};

inline constexpr CvSeen kCvBlack{};

struct CvCheck {
    bool ok = true;
    std::optional<QString> hint;
};

struct CvStart {
    CvMode mode = CvMode::mix;
    int r = 100;
    int g = 0;
    int b = 0;
};

struct CvReading {
    CvLight light;
    CvEye eye = CvEye::normal;
    bool conesActive() const;
    double response(CvCell cell) const;
    CvSeen seen() const;
};

// The whole state of the lab; a change makes a new value.
struct CvState {
    CvMode mode = CvMode::mix;
    CvEye eye = CvEye::normal;
    int r = 100;
    int g = 0;
    int b = 0;
    int white = 100;
    CvFilter filter = CvFilter::none;
    CvLamp lampA = CvLamp::red;
    CvLamp lampB = CvLamp::green;
    int pctA = 100;
    int pctB = 100;

    bool operator==(const CvState&) const = default;
    CvLight light() const;
    CvLight lightA() const;
    CvLight lightB() const;
    CvReading reading() const { return {light(), eye}; }
    CvReading readingA() const { return {lightA(), eye}; }
    CvReading readingB() const { return {lightB(), eye}; }
    bool abSame() const;
};

CvLight cvLampLight(CvLamp lamp, int percent);
CvLight cvMixLight(int r, int g, int b);
CvLight cvFilterLight(int white, CvFilter filter);
CvPasses cvFilterPasses(CvFilter filter);
double cvResponse(const CvLight& light, CvCell cell, CvEye eye);
bool cvConesActive(const CvLight& light, CvEye eye);
CvSeen cvSeen(const CvLight& light, CvEye eye);
bool cvSameSeen(const CvSeen& a, const CvSeen& b);

// The hue in degrees behind the name of a colour seen (kind color, not black, not unsaturated);
// empty otherwise.
std::optional<double> cvHue(const CvSeen& seen);
CvColorCategory cvColorCategory(const CvSeen& seen);
// The untranslated name of a category, and the translated name of what is seen.
QString cvCategorySource(CvColorCategory category);
QString cvColorName(const CvSeen& seen);

QString cvFilterName(CvFilter filter);
QString cvModeName(CvMode mode);
QString cvEyeName(CvEye eye);
QString cvLampName(CvLamp lamp);
QString cvCellName(CvCell cell);
// Member names, for keys: "none", "noRed", "rod".
QString cvFilterKey(CvFilter filter);
QString cvEyeKey(CvEye eye);
QString cvLampKey(CvLamp lamp);
QString cvCellKey(CvCell cell);

QString cvSummary(const CvState& state);
QString cvCompareSummary(const CvState& state);
// The sentence part on which cones answer a reading, and a list joined with commas and "ба".
QString cvConesPhrase(const CvReading& reading);
QString cvJoin(const QStringList& parts);

QString cvTaskText(CvTask task);
QString cvTaskSuccess(CvTask task);
CvCheck cvCheckTask(CvTask task, const CvState& state);
// The start state of a task (entering a task replaces the learner's own settings).
CvState cvTaskStart(CvTask task);

CvStart cvStartForSlug(const QString& slug);
// The screen's first state for a lesson slug.
CvState cvStateForSlug(const QString& slug);
// A fraction as a whole percent (0.285 → 29).
int cvPct(double x);
// A slider's value stored as the nearest multiple of 5 (37 → 35, 37.5 → 40).
int cvSliderStep(double value);

}  // namespace zirvel::colorvision
