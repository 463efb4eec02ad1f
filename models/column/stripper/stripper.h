// The side stripper of a refinery column: NSTAGE refinery stages, stage 1 at the top, the last one
// fed with stripping steam, or NSTAGE - 1 stages ended by a reboiler that stands as stage NSTAGE.
// It holds them as sub-models, wires their ports to each other and to its own, pushes its flooding
// options into every stage and copies their temperatures, pressures and vapour quantities.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/column/materialstreamtwg.h"
#include "models/column/reboilerkrd/reboilerkrd.h"
#include "models/column/stagekrd/stagekrd.h"
#include "models/kinetics/kinetics_shared.h"
#include "registry.h"

// The arrays only the stripper holds: its stages, its reboiler, its pressure profile and the
// connection models of its looped links.
#define VQ_STRIPPER_ARRAYS(X)     \
  X(VQ_ARRAY_I<VQ_STAGEKRD>)      \
  X(VQ_ARRAY_I<VQ_REBOILERKRD>)   \
  X(VQ_ARRAY_I<VQ_PRESSURE>)      \
  X(VQ_ARRAY_I<VQ_CONNECTION>)    \
  X(VQ_ARRAY_S<VQ_CONNECTION>)
// The list is expanded twice, here with VQ_EXTERN_ARRAY and in stripper.cpp with
// VQ_INSTANTIATE_ARRAY, so a type added to it reaches both places and the two cannot drift apart.
// STAGETEMP is a VQ_ARRAY_I<VQ_TEMPERATURE> and yet is not listed, because the list is kept to the
// arrays that belong to the stripper alone.
VQ_STRIPPER_ARRAYS(VQ_EXTERN_ARRAY)

#define VQ_STRIPPER_MEMBERS(ROW)                                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, EPS, nullptr)                                                                       \
  ROW(GLOBAL, VQ_YESNO, GLOBALLIQHEAD, "Liquid outlet pressure includes hydrostatic head")                          \
  ROW(GLOBAL, VQ_LOGICALPARAMETER, GLOBALPDRIVEN, "Simulation is pressure driven")                                  \
  ROW(GLOBAL, VQ_REALPARAMETER, LARGE, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, ZERO, nullptr)                                                                      \
  ROW(EXTERNAL, VQ_LOGICALPARAMETER, REVERSEFLOW)                                                                   \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PDRIVEN, "Model is pressure driven")                                             \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NSTAGE, "Number of stages")                                                      \
  ROW(MEMBER, VQ_YESNO, LIQUIDHEADRB, "Reboiler liquid outlet pressure includes hydrostatic head")                  \
  ROW(MEMBER, VQ_YESNO, FLOOD_CALC, "Perform flooding calculations for simple trays/packing")                       \
  ROW(MEMBER, VQ_PACKFLOODINGCALCMETHOD, PACK_FLOOD_CALC_METH, "Flooding calculation method for packed stages")     \
  ROW(MEMBER, VQ_TRAYFLOODINGCALCMETHOD, TRAY_FLOOD_CALC_METH, "Flooding calculation method for simple trays")      \
  ROW(MEMBER, VQ_REBOILERTYPEVAL, REBOILERTYPE, "Reboiler type")                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_REBOILERKRD>, REBOILER, nullptr, VQ_REBOILER_SET1)                                       \
  ROW(ISET, VQ_INTEGERSET, VQ_REBOILER_SET1, REBOILER)                                                              \
  ROW(MEMBER, VQ_INTEGERSET, STAGES, nullptr)                                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_STAGEKRD>, STAGE, nullptr, STAGES)                                                       \
  ROW(ARRAY, VQ_ARRAY_I<VQ_TEMPERATURE>, STAGETEMP, "Stage temperature", VQ_STAGETEMP_SET1)                         \
  ROW(ISET, VQ_INTEGERSET, VQ_STAGETEMP_SET1, STAGETEMP)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PRESSURE>, STAGEPRES, "Stage pressure", VQ_STAGEPRES_SET1)                               \
  ROW(ISET, VQ_INTEGERSET, VQ_STAGEPRES_SET1, STAGEPRES)                                                            \
  ROW(MEMBER, VQ_INTEGERSET, MAINCOLDRAWSTAGES, nullptr)                                                            \
  ROW(MEMBER, VQ_INTEGERSET, ADDFEEDSTAGES, nullptr)                                                                \
  ROW(MEMBER, VQ_INTEGERPARAMETER, OVHDRETURNSTAGE, nullptr)                                                        \
  ROW(MEMBER, VQ_INTEGERPARAMETER, LIQRETURNSTAGE, "Liquid return stage")                                           \
  ROW(MEMBER, VQ_POS_LARGE, BACKFLOW_C0, "Size coefficient")                                                        \
  ROW(MEMBER, VQ_PRESS_DIFF, BACKFLOW_DPX, nullptr)                                                                 \
  ROW(MEMBER, VQ_PRESS_DROP, BACKFLOW_DP, "Pressure drop across condenser for backflow")                            \
  ROW(MEMBER, VQ_YESNO, STEAMSTRIPPER, "Stripper uses stripping steam")                                             \
  ROW(INLET, VQ_VQ_MIMATERIALPORT, IN_SF, "Feed (Required)")                                                        \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_B, "Bottoms (Required)")                                                         \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_OVERHEAD, "Over head product")                                                   \
  ROW(OUTLET, VQ_VQ_MOMATERIALPORTR, OUT_RELIEF, "Top Relief (Optional; any number)")                               \
  ROW(INLET, VQ_MATERIALPORT, IN_STEAM, "Stripping steam")                                                          \
  ROW(INLET, VQ_HEATPORT, IN_RHS, "Reboiler Heat Stream (Optional)")                                                \
  ROW(OUTLET, VQ_HEATPORT, OUT_RHS, "Reboiler Heat Stream (Optional)")                                              \
  ROW(INLET, VQ_CONTROLPORT, INPUTSIGNAL2, nullptr)                                                                 \
  ROW(INLET, VQ_CONTROLPORT, INPUTSIGNAL3, nullptr)                                                                 \
  ROW(INLET, VQ_CONTROLPORT, INPUTSIGNAL4, nullptr)                                                                 \
  ROW(OUTLET, VQ_CONTROLPORT, OUTPUTSIGNAL2, nullptr)                                                               \
  ROW(OUTLET, VQ_CONTROLPORT, OUTPUTSIGNAL3, nullptr)                                                               \
  ROW(OUTLET, VQ_CONTROLPORT, OUTPUTSIGNAL4, nullptr)                                                               \
  ROW(MEMBER, VQ_PRESS_DIFF, P_DROP, "Feed pressure drop")                                                          \
  ROW(MEMBER, VQ_STRINGPARAMETER, PRODPHASEB, "Bottom product phase")                                               \
  ROW(MEMBER, VQ_MATERIALSTREAMTWG, BACKFLOW, nullptr)                                                              \
  ROW(MEMBER, VQ_POS_LARGE, K_THERMO, "Thermosyphon reboiler constant")                                             \
  ROW(MEMBER, VQ_ENTHFLOW, QREBR, "Specified reboiler duty")                                                        \
  ROW(MEMBER, VQ_ENTHFLOW, QREB, "Reboiler duty")                                                                   \
  ROW(MEMBER, VQ_TEMPERATURE, TMEDREB, "Reboiler heating medium temperature")                                       \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_INREB, "Reboiler inlet heating medium temperature")                              \
  ROW(MEMBER, VQ_TEMPERATURE, TMED_OUTREB, "Reboiler heating medium outlet temperature")                            \
  ROW(MEMBER, VQ_FLOW_MASS, FL_MEDREB, "Heating medium flow rate")                                                  \
  ROW(MEMBER, VQ_HOLDUP_MASS, MASS_MEDREB, "Mass holdup of heating/cooling medium")                                 \
  ROW(MEMBER, VQ_MATERIALSTREAMTWG, THIN, nullptr)                                                                  \
  ROW(MEMBER, VQ_TEMPERATURE, TREB, "Reboiler temperature")                                                         \
  ROW(MEMBER, VQ_FLOW_MOL, FVREB, "Reboiler vapor flow")                                                            \
  ROW(ARRAY, VQ_ARRAY_S<VQ_CONNECTION>, FON, nullptr, IN_SF.ConnectionSet())                                        \
  ROW(MEMBER, VQ_CONNECTION, STEAM, nullptr)                                                                        \
  ROW(MEMBER, VQ_CONNECTION, OVHD, nullptr)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_CONNECTION>, IS0, nullptr, OUT_RELIEF.ConnectionSet())                                   \
  ROW(MEMBER, VQ_CONNECTION, IS1, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, BOT, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, IS2, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, HFR, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, IS3, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, HPR, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, IS4, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, IS5, nullptr)                                                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_CONNECTION>, IS6, nullptr, VQ_IS6_SET1)                                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_IS6_SET1, IS6)                                                                        \
  ROW(ARRAY, VQ_ARRAY_I<VQ_CONNECTION>, IS7, nullptr, VQ_IS7_SET1)                                                  \
  ROW(ISET, VQ_INTEGERSET, VQ_IS7_SET1, IS7)                                                                        \
  ROW(MEMBER, VQ_CONNECTION, IS8, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, IS9, nullptr)                                                                          \
  ROW(MEMBER, VQ_CONNECTION, IS10, nullptr)                                                                         \
  ROW(MEMBER, VQ_CONNECTION, IS11, nullptr)

class VQ_STRIPPER : public VQ_Frame<VQ_STRIPPER, VQ_GENERICMODEL> {
  // An ARRAY row ends with the set that its elements follow, so changing the set changes which
  // elements exist. AssignValues fills the numbered sets from NSTAGE and REBOILERTYPE, and
  // Settings fills STAGES. With NSTAGE = 5 and a reboiler, STAGES is 1 to 4, REBOILER has element
  // 1, STAGETEMP and STAGEPRES run from 1 to 5, and IS6 and IS7 hold 3 and 4. Without a reboiler,
  // STAGES is 1 to 5, REBOILER is empty and the other sets are unchanged.
  VQ_CONTAINER(VQ_STRIPPER, "Model", "STRIPPER", VQ_STRIPPER_MEMBERS)
  void AssignValues(Assigner& A);
  // The equation groups, 1 to 18, are numbered apart from the assignments, 1 to 72, so group 8 and
  // assignment 8 have nothing to do with each other. Groups 1 to 10 state connections and groups
  // 11 to 18 state copies, split over the three private helpers that take the same sink. Keep the
  // two numberings separate when adding to either.
  void Eqns(EquationSink& s);

  // Whether REBOILERTYPE asks for a reboiler; "None" in any letter case does not.
  bool HasReboiler() const;
  // STAGES less 1, 2 and NSTAGE: the middle stages, each linked to the stage above it by a
  // connection model of IS6 and IS7.
  static VQ_SetValue MiddleStages(const WVValue& stages, int nstage);

 private:
  // Assignments 13 to 31, the links 32 to 49 and the reboiler settings 50 to 72.
  void Settings(Assigner& A);
  // Needs NSTAGE of at least 2, which AssignValues checks, and runs after Settings has filled
  // STAGES. Liquid is linked downwards and vapour upwards, each pair of neighbours once. For
  // NSTAGE = 4 without a reboiler, links 42 and 43 join stages 1 and 2, the loop joins 2 and 3,
  // and 46 and 47 join 3 and 4. With a reboiler, 48 and 49 join stage 3 to REBOILER(1) instead.
  // For NSTAGE = 2 the last pair is also the first, so 42 and 43 are skipped; otherwise stages 1
  // and 2 would be linked twice.
  void Topology(Assigner& A);
  // Runs after Settings because it reads the REBOILERTYPE and LIQUIDHEADRB assigned there, and it
  // runs even when NSTAGE is too small for Topology. HEATOPT picks what is freed on the reboiler:
  // "Constant duty" frees QR, "Constant temperature" TMED, "LMTD" TMED_IN and FL_MED, and
  // "Dynamic" those two plus MASS_MED; any other text frees nothing. LIQUIDHEADRB goes to the
  // reboiler if there is one and otherwise to stage NSTAGE, so the bottom unit gets it either way.
  void ReboilerSettings(Assigner& A);
  // The connection statements of groups 1 to 10, and the copies of groups 11 to 18.
  void Connections(EquationSink& s, int n, bool reboiler);
  // Takes the reboiler by reference, so the caller must have one to pass: REBOILER is empty when
  // REBOILERTYPE is "None", and in the round that turns a reboiler on its element does not exist
  // yet. These copies go together with ReboilerSettings: under "Constant duty", for example, QREBR
  // is fixed and r.QR is freed, so r.QR has to get its value from an equation and no longer from
  // its own specification. A change to what is freed there needs a matching look here.
  void ReboilerCopies(EquationSink& s, VQ_REBOILERKRD& r);
  // Here n is NSTAGE, which counts the reboiler as the last stage, so the flag is needed to know
  // where STAGE ends. With n = 6 and a reboiler, STAGE has elements 1 to 5 while STAGETEMP and
  // STAGEPRES have 1 to 6, and position 6 belongs to REBOILER(1). Without a reboiler all three run
  // from 1 to 6. STAGE(n) may therefore be read only when the flag is false.
  void StageCopies(EquationSink& s, int n, bool reboiler);
};
