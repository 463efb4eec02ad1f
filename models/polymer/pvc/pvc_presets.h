// The reactor's built-in engineering data: the Nusselt coefficients of its agitators, the
// geometry of its vessels in the units of their data sheets, and the decomposition constants of
// the initiator grades, with the choice lists they are picked from. The assignments write them
// run by run, each run numbered on from its first statement.
#pragma once
#include <cstddef>
#include <iterator>

namespace pvc_presets {

struct Agitator {
  const char* name;
  double f, a, b;  // Nu = F Re^a Pr^b
};
inline constexpr Agitator kAgitators[] = {
    {"PFAUDLER GLASSED", 0.33, 0.67, 0.33},   {"PFAUDLER ALLOY", 0.37, 0.67, 0.33},
    {"FLAT BLADE TURBINE", 0.74, 0.67, 0.33}, {"FLAT BLADE TURBINE #2", 0.85, 0.66, 0.33},
    {"45' PITCHED BLADE TURBINE", 0.54, 0.67, 0.25}, {"PADDLE", 0.36, 0.67, 0.33},
    {"ANCHOR", 0.55, 0.67, 0.25}};

// Volume in US gallons, lengths in feet, as the vessels are listed.
struct Vessel {
  const char* name;
  double gallons, diameter, height;
  int rpm;
  double impeller;
};
inline constexpr Vessel kVessels[] = {
    {"1600 GAL", 1600, 6.5, 9.6, 50, 3.6},         {"2200 GAL", 2200, 6.5, 9.6, 130, 3.5},
    {"3700 GAL", 3700, 8, 10.5, 130, 4.83},        {"3700 GAL #2", 3700, 8.06, 10, 120, 3.94},
    {"5400 GAL", 5400, 9, 11, 87, 5},              {"5400 GAL #2", 5400, 9, 11, 125, 5},
    {"16,000 GAL", 16000, 11.8, 20, 80, 8.05},     {"26,000 GAL", 26000, 14.4, 22, 44, 9.84},
    {"24,000 GAL", 24000, 12, 24, 105, 6},         {"24,000 GAL #2", 24000, 12, 24, 100, 5.5},
    {"28,000 GAL", 28000, 12, 24, 110, 8},         {"34,000 GAL", 34000, 13.9, 33, 100, 9},
    {"52,000 GAL", 52000, 18, 30.3, 40, 12}};

// Pre-exponential factor, and activation energy in GJ/kmol.
struct Grade {
  const char* name;
  double a, e;
};
inline constexpr Grade kGrades[] = {
    {"LAUROX(79)", 3.92e14, 0.12337},         {"LILADOX 33(65)", 3.02e15, 0.1243},
    {"PERKADOX 16(64)", 7.44e15, 0.12639},    {"PERKADOX 24(65)", 3.02e15, 0.1243},
    {"PERKADOX 26(65)", 2.82e15, 0.1241},     {"PERKADOX SE-10(80)", 3.64e15, 0.13048},
    {"PERKADOX SE-8(80)", 2.3e15, 0.12905},   {"TRIGONOX 123(61)", 1.47e14, 0.11438},
    {"TRIGONOX 125(72)", 4.12e15, 0.12776},   {"TRIGONOX 187(39)", 3.37e14, 0.10906},
    {"TRIGONOX 197(58)", 3.28e14, 0.11557},   {"TRIGONOX 23(64)", 1.52e14, 0.11547},
    {"TRIGONOX 25(75)", 7.09e14, 0.12359},    {"TRIGONOX 257(67)", 2.09e14, 0.11756},
    {"TRIGONOX 267(44)", 1.99e14, 0.10935},   {"TRIGONOX 36(77)", 2.84e15, 0.12834},
    {"TRIGONOX 423(57)", 3.98e14, 0.11579},   {"TRIGONOX 99(56)", 3.12e14, 0.11459},
    {"TRIGONOX EHP(64)", 1.83e15, 0.12245},   {"TRIGONOX NPP(62)", 3.42e15, 0.12362},
    {"TRIGONOX SBP(63)", 3.19e15, 0.12385}};

inline constexpr int kAgitatorCount = static_cast<int>(std::size(kAgitators));
inline constexpr int kVesselCount = static_cast<int>(std::size(kVessels));
inline constexpr int kGradeCount = static_cast<int>(std::size(kGrades));

// The choice lists: every agitator and vessel above, in mixed case, and "Custom".
inline constexpr const char* kImpellers =
    "45' Pitched Blade Turbine\"Anchor\"Custom\"Flat Blade Turbine\"Flat Blade Turbine #2\"Paddle\"Pfaudler Alloy\""
    "Pfaudler Glassed\"";
inline constexpr const char* kReactorSizes =
    "16,000 gal\"1600 gal\"2200 gal\"24,000 gal\"24,000 gal #2\"26,000 gal\"28,000 gal\"34,000 gal\"3700 gal\""
    "3700 gal #2\"52,000 gal\"5400 gal\"5400 gal #2\"Custom\"";
inline constexpr const char* kHeatTransferModels = "Calc Fmin\"Calc U\"Constant T\"Duty Only\"";
inline constexpr const char* kJacketModels = "Dynamic\"Instantaneous\"";

// The first statement of each run; a cell's number is its run's first plus its row.
inline constexpr int kFimp = 251, kAimp = kFimp + kAgitatorCount, kBimp = kAimp + kAgitatorCount;
inline constexpr int kGalToM3 = kBimp + kAgitatorCount;
inline constexpr int kVolume = kGalToM3 + 1;
inline constexpr int kFtToM = kVolume + kVesselCount;
inline constexpr int kDiameter = kFtToM + 1, kHeight = kDiameter + kVesselCount, kSpeed = kHeight + kVesselCount,
                     kImpeller = kSpeed + kVesselCount;
inline constexpr int kGrade = kImpeller + kVesselCount;  // the grade's two statements: kGrade + 2 row, + 1
inline constexpr int kJacketArea = kGrade + 2 * kGradeCount;
static_assert(kGalToM3 == 272 && kFtToM == 286 && kDiameter == 287 && kHeight == 300 && kSpeed == 313 &&
              kImpeller == 326 && kGrade == 339 && kJacketArea == 381);

}  // namespace pvc_presets
