// The stage's exported list functions: one per SIGMA or MIN list of its equations, numbered as
// the lists are. Each is a row of the stage's sums: PLAIN takes no index, AT the component (or
// feed) that its loop stands on, ANY an iterator it does not read; MIN asks the backup ratio.
// The sum over the pump-around feeds and their own components is written out beside them.
#pragma once

// The table is the one place where a function number is tied to a row. It expands to nothing by
// itself: the caller passes four macros, and each entry calls one of them with the number and the
// row's name. Expanding it once for the class and once for the definitions keeps the two in step,
// so a new entry needs only its line here and a row of that name in stage_sums. A comment opened
// with two slashes inside the table would swallow the entries after it, since the continued lines
// are joined first.
#define VQ_STAGE_LISTS(PLAIN, AT, ANY, MIN) \
  PLAIN(139070040, kAboveLiquidHeat) PLAIN(139094280, kAboveLiquidHeat) PLAIN(139192456, kAboveLiquidHeat)             \
  PLAIN(139356704, kAboveVapour) PLAIN(139413288, kAboveVapour) PLAIN(139416392, kAboveVapour)                         \
  PLAIN(139355784, kAboveVapourHeat) PLAIN(139357824, kAboveVapourHeat) PLAIN(139358824, kAboveVapourHeat)             \
  PLAIN(139356144, kAboveVapourHeatFloored)                                                                            \
  PLAIN(139293304, kPanelFlow)                                                                                         \
  PLAIN(139292024, kPanelVolume)                                                                                       \
  PLAIN(139057120, kOver1) PLAIN(139083480, kOver1) PLAIN(139179176, kOver1)                                           \
  PLAIN(139064240, kOver1Heat) PLAIN(139090400, kOver1Heat) PLAIN(139186456, kOver1Heat)                               \
  PLAIN(139056320, kOver2) PLAIN(139083920, kOver2) PLAIN(139179376, kOver2)                                           \
  PLAIN(139064800, kOver2Heat) PLAIN(139089960, kOver2Heat) PLAIN(139187096, kOver2Heat)                               \
  PLAIN(139055480, kOverLiquid) PLAIN(139064320, kOverLiquid) PLAIN(139080960, kOverLiquid)                            \
  PLAIN(139088080, kOverLiquid) PLAIN(139177336, kOverLiquid) PLAIN(139186776, kOverLiquid)                            \
  PLAIN(139310968, kOnVapour)                                                                                          \
  PLAIN(139151136, kOnVapourHeat)                                                                                      \
  PLAIN(139310744, kPumpFlow)                                                                                          \
  PLAIN(139150376, kPumpHeat)                                                                                          \
  PLAIN(139055920, kOverVapour) PLAIN(139064120, kOverVapour) PLAIN(139082600, kOverVapour)                            \
  PLAIN(139088280, kOverVapour) PLAIN(139178016, kOverVapour) PLAIN(139186176, kOverVapour)                            \
  PLAIN(138696032, kHoldups)                                                                                           \
  PLAIN(138741280, kReactiveHoldups) PLAIN(138742848, kReactiveHoldups)                                                \
  PLAIN(139061880, kFeedHeat) PLAIN(139069800, kFeedHeat) PLAIN(139087600, kFeedHeat)                                  \
  PLAIN(139094080, kFeedHeat) PLAIN(139184576, kFeedHeat) PLAIN(139191536, kFeedHeat)                                  \
  PLAIN(139261560, kHeatIn) PLAIN(139262776, kHeatIn) PLAIN(139264184, kHeatIn)                                        \
  PLAIN(139265496, kHeatIn) PLAIN(139266392, kHeatIn) PLAIN(139267736, kHeatIn)                                        \
  PLAIN(139055000, kDraw1) PLAIN(139082440, kDraw1) PLAIN(139177216, kDraw1)                                           \
  PLAIN(139257400, kDraw1)                                                                                             \
  PLAIN(139063600, kDraw1Heat) PLAIN(139088000, kDraw1Heat) PLAIN(139185256, kDraw1Heat)                               \
  PLAIN(139056760, kDraw2) PLAIN(139082280, kDraw2) PLAIN(139179496, kDraw2)                                           \
  PLAIN(139258456, kDraw2)                                                                                             \
  PLAIN(139062760, kDraw2Heat) PLAIN(139089000, kDraw2Heat) PLAIN(139185616, kDraw2Heat)                               \
  PLAIN(139058680, kDrawLiquid) PLAIN(139066840, kDrawLiquid) PLAIN(139084840, kDrawLiquid)                            \
  PLAIN(139091600, kDrawLiquid) PLAIN(139181776, kDrawLiquid) PLAIN(139189496, kDrawLiquid)                            \
  PLAIN(139257368, kDrawLiquid) PLAIN(139308344, kDrawLiquid) PLAIN(139308888, kDrawLiquid)                            \
  PLAIN(139309784, kDrawLiquid)                                                                                        \
  PLAIN(139058040, kRelief) PLAIN(139065280, kRelief) PLAIN(139084160, kRelief)                                        \
  PLAIN(139089320, kRelief) PLAIN(139180256, kRelief) PLAIN(139187936, kRelief)                                        \
  PLAIN(139057320, kDrawVapour) PLAIN(139065680, kDrawVapour) PLAIN(139084680, kDrawVapour)                            \
  PLAIN(139091240, kDrawVapour) PLAIN(139180616, kDrawVapour) PLAIN(139187776, kDrawVapour)                            \
  PLAIN(139257720, kDrawVapour)                                                                                        \
  AT(138426296, kAboveLiquidAt) AT(138438296, kAboveLiquidAt) AT(139046360, kAboveLiquidAt)                            \
  AT(139098600, kAboveLiquidAt)                                                                                        \
  AT(139351304, kAboveVapourAt) AT(139353704, kAboveVapourAt) AT(139355744, kAboveVapourAt)                            \
  AT(139353024, kAboveVapourFlooredAt)                                                                                 \
  AT(139148216, kOnVapourAt) AT(139195816, kOnVapourAt) AT(139196336, kOnVapourAt)                                     \
  AT(139196896, kOnVapourAt) AT(139198416, kOnVapourAt)                                                                \
  AT(138744992, kOnFractions) AT(138745216, kOnFractions) AT(138746944, kOnFractions)                                  \
  AT(138748064, kOnFractions)                                                                                          \
  AT(139402728, kGenerationAbove)                                                                                      \
  AT(139419112, kGenerationOn)                                                                                         \
  AT(138425496, kFeedAt) AT(138436216, kFeedAt) AT(139045480, kFeedAt)                                                 \
  AT(139073000, kFeedAt) AT(139098160, kFeedAt) AT(139167496, kFeedAt)                                                 \
  AT(138429336, kDraw1At) AT(138440336, kDraw1At) AT(139035760, kDraw1At)                                              \
  AT(139049080, kDraw1At) AT(139158976, kDraw1At) AT(139171456, kDraw1At)                                              \
  AT(138428656, kDraw2At) AT(138441856, kDraw2At) AT(139036720, kDraw2At)                                              \
  AT(139048360, kDraw2At) AT(139159136, kDraw2At) AT(139170576, kDraw2At)                                              \
  AT(138426056, kDrawLiquidAt) AT(138437416, kDrawLiquidAt) AT(139045920, kDrawLiquidAt)                               \
  AT(139075000, kDrawLiquidAt) AT(139098480, kDrawLiquidAt) AT(139169216, kDrawLiquidAt)                               \
  AT(138434296, kReliefAt) AT(139040600, kReliefAt) AT(139054680, kReliefAt)                                           \
  AT(139079840, kReliefAt) AT(139163096, kReliefAt) AT(139176656, kReliefAt)                                           \
  AT(138428056, kDrawVapourAt) AT(138439616, kDrawVapourAt) AT(139034960, kDrawVapourAt)                               \
  AT(139048080, kDrawVapourAt) AT(139076080, kDrawVapourAt) AT(139169376, kDrawVapourAt)                               \
  AT(138430696, kOverLiquidAt) AT(139037880, kOverLiquidAt) AT(139049920, kOverLiquidAt)                               \
  AT(139076520, kOverLiquidAt) AT(139159936, kOverLiquidAt) AT(139172336, kOverLiquidAt)                               \
  AT(138431376, kOverVapourAt) AT(139038920, kOverVapourAt) AT(139051480, kOverVapourAt)                               \
  AT(139077360, kOverVapourAt) AT(139160736, kOverVapourAt) AT(139173536, kOverVapourAt)                               \
  AT(138431456, kOver1At) AT(139039200, kOver1At) AT(139050960, kOver1At)                                              \
  AT(139078400, kOver1At) AT(139162456, kOver1At) AT(139174296, kOver1At)                                              \
  AT(138433016, kOver2At) AT(139039680, kOver2At) AT(139053360, kOver2At)                                              \
  AT(139077840, kOver2At) AT(139162656, kOver2At) AT(139175376, kOver2At)                                              \
  ANY(139352984, kAboveVapour) ANY(139413800, kAboveVapour)                                                            \
  ANY(138743648, kOnVapour) ANY(138746144, kOnVapour) ANY(138746368, kOnVapour)                                        \
  ANY(139194896, kOnVapour) ANY(139195496, kOnVapour) ANY(139196656, kOnVapour)                                        \
  ANY(139197976, kOnVapour)                                                                                            \
  ANY(139394248, kSubcooledGeneration)                                                                                 \
  MIN(139141256, kBackupRatio) MIN(139143456, kBackupRatio) MIN(139143936, kBackupRatio) MIN(139144896, kBackupRatio)

// ROW is accepted and dropped, so the declarations do not mention any row. A class body can
// therefore expand them without having seen stage_sums.h, which matters because that header itself
// includes stage.h. Several numbers may share a row: 139055000, 139082440, 139177216 and 139257400
// each get a function of their own, and a change to kDraw1 alters all four.
#define VQ_STAGE_DECLARE_PLAIN(N, ROW) double Sigma##N();
// Serves the AT and the ANY entries, whose functions look the same from outside. Whether the
// iterator is read is settled only in the definition. A number used in both groups would therefore
// declare one function twice, which the compiler rejects, whereas the same number under PLAIN and
// AT would pass as two overloads.
#define VQ_STAGE_DECLARE_AT(N, ROW) double Sigma##N(VQ_StringSetIter& i);
// The prefix is Min and not Sigma, so these numbers form a separate family of names. The set is
// walked by integer, hence the integer iterator in place of the string one, and the parameters
// must stay as they are in VQ_STAGE_DEFINE_MIN.
#define VQ_STAGE_DECLARE_MIN(N, ROW) double Min##N(VQ_IntegerSetIter& i, int n, double x);
// Meant for the inside of a class body, where it declares one member for each table entry. The AT
// macro is passed twice, the second time in the place of ANY. The last declaration is outside the
// table because its body is two nested loops and no row; it must be kept by hand in line with its
// definition. It ends with a semicolon of its own, so a use of the macro needs none.
#define VQ_STAGE_DECLARE_LISTS                                                                        \
  VQ_STAGE_LISTS(VQ_STAGE_DECLARE_PLAIN, VQ_STAGE_DECLARE_AT, VQ_STAGE_DECLARE_AT, VQ_STAGE_DECLARE_MIN) \
  double Sigma139149696(VQ_StringSetIter& i);
