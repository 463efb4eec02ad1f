// The general dynamic reactor vessel on top of the forward-flow feed mixer: a stirred tank, a
// vessel without holdup or a plug-flow delay of the feed (RTYPE), with up to three fluid phases
// and the NC and CI solid substreams, six heat-transfer options, level and pressure, and
// electrolyte chemistry. Eighteen property sub-model arrays of none or one element each are sized
// from the options in the assignments; nothing in construction depends on an option.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "models/mixer/inletmixerfwd.h"
#include "models/reactor/reactor_vessel_members.h"
#include "registry.h"
#include "sums.h"
#include "types.h"

VQ_TEXT_OPTION_TYPE(VQ_REACTORTYPE_REACTORBASE2, "Instantaneous", "CSTR\"Instantaneous\"PFR\"");

// The array instances the vessel is the first to hold; the host's that it is the first to hold,
// over which it compiles the handles; and those compiled with the containers that held them first
// (the fractions with the stage, the mass fractions with the stream block, the free-water flash
// with the condenser, the molar weights with the kinetics).
#define VQ_REACTORBASE2_ARRAYS(X)           \
  X(VQ_ARRAY_S<VQ_YESNO>)                   \
  X(VQ_ARRAY_I<VQ_PROPS_SOLID>)             \
  X(VQ_ARRAY_I<VQ_MASSFRACTION>)            \
  X(VQ_ARRAY_I<VQ_MOLEFRACTION>)            \
  X(VQ_ARRAY_S<VQ_HOLDUP_MASS>)             \
  X(VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>)     \
  X(VQ_ARRAY_SS<VQ_HOLDUP_MASS>)
#define VQ_REACTORBASE2_SHARED_ARRAYS(X)    \
  X(VQ_ARRAY_S<VQ_FRACTION>)                \
  X(VQ_ARRAY_S<VQ_MASSFRACTION>)            \
  X(VQ_ARRAY_I<VQ_PROPS_FLASH2W>)           \
  X(VQ_ARRAY_I<VQ_MOLWEIGHT>)
VQ_REACTORBASE2_ARRAYS(VQ_EXTERN_ARRAY)
VQ_REACTORBASE2_SHARED_ARRAYS(VQ_EXTERN_ARRAY)

// The mixer's nine members come first; each index set VQ_<array>_SET1 is declared after its
// array and registered before it.
#define VQ_REACTORBASE2_MEMBERS(ROW) \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR1COMPS, "Components with CAUSR1 attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR2COMPS, "Components with CAUSR2 attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR3COMPS, "Components with CAUSR3 attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR4COMPS, "Components with CAUSR4 attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSR5COMPS, "Components with CAUSR5 attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRACOMPS, "Components with CAUSRA attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRATTS, nullptr)                                                                     \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRBCOMPS, "Components with CAUSRB attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRCCOMPS, "Components with CAUSRC attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRDCOMPS, "Components with CAUSRD attribute")                                        \
  ROW(GLOBAL, VQ_STRINGSET, CAUSRECOMPS, "Components with CAUSRE attribute")                                        \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PL, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DEL_PU, nullptr)                                                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, DELTA_T, nullptr)                                                                   \
  ROW(GLOBAL, VQ_REALPARAMETER, F_MAX, "Flow rate upper limit (kmol/hr)")                                           \
  ROW(GLOBAL, VQ_STRINGSET, GENANALATTS, nullptr)                                                                   \
  ROW(GLOBAL, VQ_STRINGSET, GENANALCOMPS, "Components with GENANAL attribute")                                      \
  ROW(GLOBAL, VQ_COMPONENTS, GLOBALSTREAMCLASS, "Global Stream Class")                                              \
  ROW(GLOBAL, VQ_TIMESCALERPARAMETER, GLOBALTIMESCALER, "Seconds per model time unit")                              \
  ROW(GLOBAL, VQ_REALPARAMETER, KTC, "TrueComps tuning parameter for fictitious controller")                        \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, NINTERVALSCI, "Number of intervals for CI substreams")                           \
  ROW(GLOBAL, VQ_INTEGERPARAMETER, NINTERVALSNC, "Number of intervals for NC substreams")                           \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MAX, "Pressure upper limit (bar)")                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, P_MIN, "Pressure lower limit (bar)")                                                \
  ROW(GLOBAL, VQ_REALPARAMETER, PI, nullptr)                                                                        \
  ROW(GLOBAL, VQ_STRINGSET, PROXANALATTS, nullptr)                                                                  \
  ROW(GLOBAL, VQ_STRINGSET, PROXANALCOMPS, "Components with PROXANAL attribute")                                    \
  ROW(GLOBAL, VQ_STRINGSET, STRAVAIL, nullptr)                                                                      \
  ROW(GLOBAL, VQ_STRINGSET, STREAMCLASSSET, nullptr)                                                                \
  ROW(GLOBAL, VQ_STRINGSET, SULFANALATTS, nullptr)                                                                  \
  ROW(GLOBAL, VQ_STRINGSET, SULFANALCOMPS, "Components with SULFANAL attribute")                                    \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                                               \
  ROW(GLOBAL, VQ_REALPARAMETER, TOL_MCP, "TrueComps tolerance to prevent singularity when Mcp = 0")                 \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF13, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF18, nullptr)                                                                     \
  ROW(GLOBAL, VQ_REALPARAMETER, UCF6, nullptr)                                                                      \
  ROW(GLOBAL, VQ_STRINGSET, ULTANALATTS, nullptr)                                                                   \
  ROW(GLOBAL, VQ_STRINGSET, ULTANALCOMPS, "Components with ULTANAL attribute")                                      \
  ROW(GLOBAL, VQ_REALPARAMETER, V_HEEL, nullptr)                                                                    \
  ROW(MEMBER, VQ_TIMESCALERPARAMETER, TIMESCALER, nullptr)                                                          \
  ROW(MEMBER, VQ_STRINGPARAMETER, BLOCKVERSION, nullptr)                                                            \
  ROW(MEMBER, VQ_REALPARAMETER, MJ_TO_GJ, nullptr)                                                                  \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Valid phases")                                                     \
  ROW(MEMBER, VQ_REACTORTYPE_REACTORBASE2, RTYPE, "Reactor type")                                                   \
  ROW(MEMBER, VQ_VESSTYPE, VSTYPE, "Vessel type")                                                                   \
  ROW(MEMBER, VQ_HEADTYPE, HTYPE, "Vessel head type")                                                               \
  ROW(MEMBER, VQ_HEATOPTTYPE, HEATOPT, "Heat transfer option")                                                      \
  ROW(MEMBER, VQ_STRINGPARAMETER, LMTDSPEC, "LMTD flow scheme")                                                     \
  ROW(MEMBER, VQ_LOGICALPARAMETER, PFLAG, "Pressure setting")                                                       \
  VQ_REACTOR_VESSEL_COMPOSITIONS(ROW)                                                                               \
  VQ_REACTOR_VESSEL_OUTLET(ROW)                                                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZOUT, nullptr, ComponentList())                                           \
  VQ_REACTOR_VESSEL_OUTLET_FLOWS(ROW)                                                                               \
  ROW(MEMBER, VQ_FLOW_MOL, FS_OUT, "Solid flow rate")                                                               \
  ROW(MEMBER, VQ_FLOW_MOL, FS_OUTR, "Specified solid flow rate")                                                    \
  ROW(MEMBER, VQ_FLOW_MASS, FMS_OUTR, "Specified solid mass flow rate")                                             \
  ROW(MEMBER, VQ_FLOW_MOL, FS_OVERFLOW, "Solid overflow flow rate")                                                 \
  VQ_REACTOR_VESSEL_HOLDUPS(ROW)                                                                                    \
  ROW(MEMBER, VQ_VOLUME, VSLURRY, "Volume occupied by solid + liquid phases")                                       \
  ROW(MEMBER, VQ_VOLUME, VL1, "Liquid 1 volume")                                                                    \
  ROW(MEMBER, VQ_VOLUME, VL2, "Liquid 2 volume")                                                                    \
  ROW(MEMBER, VQ_VOLUME, VS, "Solid volume")                                                                        \
  VQ_REACTOR_VESSEL_MEDIUM(ROW)                                                                                     \
  ROW(MEMBER, VQ_DENS_MOL, RHO, "Outlet molar density")                                                             \
  VQ_REACTOR_VESSEL_PROPERTIES(ROW)                                                                                 \
  ROW(MEMBER, VQ_LENGTH, LEVEL, "Liquid level (solid level when solid-Only)")                                       \
  ROW(MEMBER, VQ_LENGTH, LEVEL2, "Liquid interface level (solid interface level when solid-Only)")                  \
  ROW(MEMBER, VQ_NOTYPE, SOLMODE, nullptr)                                                                          \
  ROW(OUTLET, VQ_QXPORT, OUT_P, "Product (Required)")                                                               \
  ROW(OUTLET, VQ_MATERIALPORT, OUT_WD, "Water Decant For Free-Water Only")                                          \
  ROW(INLET, VQ_VQ_MIHEATPORT, IN_HS, "Heat stream(Optional; any number)")                                          \
  ROW(OUTLET, VQ_HEATPORT, OUT_HS, "Heat stream (Optional)")                                                        \
  ROW(INLET, VQ_CONTROLPORT, INPUTSIGNAL2, nullptr)                                                                 \
  ROW(OUTLET, VQ_CONTROLPORT, OUTPUTSIGNAL2, nullptr)                                                               \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NS, nullptr)                                                                     \
  ROW(MEMBER, VQ_VOLUME, VSOLID, "Volume occupied by solids")                                                       \
  ROW(MEMBER, VQ_YESNO, SOLIDSPRESENT, "NC or CI solids present?")                                                  \
  ROW(MEMBER, VQ_INTEGERSET, NCSOLID, nullptr)                                                                      \
  ROW(MEMBER, VQ_INTEGERSET, CISOLID, nullptr)                                                                      \
  ROW(MEMBER, VQ_HOLDUP_MASS, SUM_NC, "Total NC solids holdup")                                                     \
  ROW(MEMBER, VQ_HOLDUP_MOL, SUM_CI, "Total CI solids holdup")                                                      \
  ROW(MEMBER, VQ_STRINGSET, NCCONS, nullptr)                                                                        \
  ROW(MEMBER, VQ_STRINGSET, CICONS, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_STRINGPARAMETER>, NCARRAY, nullptr, IN_F.ConnectionSet())                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_STRINGPARAMETER>, CIARRAY, nullptr, IN_F.ConnectionSet())                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_YESNO>, NC_IN_FEED, "Yes if feed stream contains any NC solid", IN_F.ConnectionSet())    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_YESNO>, CI_IN_FEED, "Yes if feed stream contains any CI solid", IN_F.ConnectionSet())    \
  ROW(MEMBER, VQ_STRINGSET, BLKNCATTR, "NC components with attributes specified in the block")                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MASS>, FM_NCIN, nullptr, NCSOLID)                                                   \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MASS>, HM_NCDELAY, nullptr, NCSOLID)                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_FLOW_MOL>, F_CIIN, nullptr, CISOLID)                                                     \
  ROW(ARRAY, VQ_ARRAY_I<VQ_ENTH_MOL>, H_CIDELAY, nullptr, CISOLID)                                                  \
  ROW(MEMBER, VQ_STRINGPARAMETER, CHEMID, nullptr)                                                                  \
  ROW(MEMBER, VQ_FLOW_MOL_REV, F_T, "True total mole flow")                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, GEN, "Electrolyte chemistry component generation rate", ComponentList())        \
  ROW(MEMBER, VQ_STRINGSET, GLOBALCHEM, nullptr)                                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_NOTYPE>, MCP, "Component molar holdup", ComponentList())                                 \
  ROW(MEMBER, VQ_STRINGSET, SIMAPP, "Simulation approach")                                                          \
  ROW(MEMBER, VQ_STRINGPARAMETER, SSIMAPP, nullptr)                                                                 \
  ROW(MEMBER, VQ_YESNO, TRUECOMPS, "Flash uses True Components")                                                    \
  ROW(STRUCTREF, VQ_CHEMISTRY, CHEMISTRYNAME, "Name of the Global Structure of Electrolyte Chemistry Information")  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_SOLID>, PSOLI, nullptr, VQ_PSOLI_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PSOLI_SET1, PSOLI)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAPI, nullptr, VQ_PVAPI_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAPI_SET1, PVAPI)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQI, nullptr, VQ_PLIQI_SET1)                                            \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQI_SET1, PLIQI)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQI, nullptr, VQ_PELIQI_SET1)                                          \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQI_SET1, PELIQI)                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLIQWI, nullptr, VQ_PLIQWI_SET1)                                             \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQWI_SET1, PLIQWI)                                                                  \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2I, nullptr, VQ_PFLASH2I_SET1)                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2I_SET1, PFLASH2I)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2I, nullptr, VQ_PEFLASH2I_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2I_SET1, PEFLASH2I)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3I, nullptr, VQ_PFLASH3I_SET1)                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3I_SET1, PFLASH3I)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2WI, nullptr, VQ_PFLASH2WI_SET1)                                   \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2WI_SET1, PFLASH2WI)                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_SOLID>, PSOL, nullptr, VQ_PSOL_SET1)                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_PSOL_SET1, PSOL)                                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_VAPOR>, PVAP, nullptr, VQ_PVAP_SET1)                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_PVAP_SET1, PVAP)                                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LIQUID>, PLIQ, nullptr, VQ_PLIQ_SET1)                                              \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQ_SET1, PLIQ)                                                                      \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PELIQ, nullptr, VQ_PELIQ_SET1)                                            \
  ROW(ISET, VQ_INTEGERSET, VQ_PELIQ_SET1, PELIQ)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_LWE>, PLIQW, nullptr, VQ_PLIQW_SET1)                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_PLIQW_SET1, PLIQW)                                                                    \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2>, PFLASH2, nullptr, VQ_PFLASH2_SET1)                                        \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2_SET1, PFLASH2)                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_EFLASH>, PEFLASH2, nullptr, VQ_PEFLASH2_SET1)                                      \
  ROW(ISET, VQ_INTEGERSET, VQ_PEFLASH2_SET1, PEFLASH2)                                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH3>, PFLASH3, nullptr, VQ_PFLASH3_SET1)                                        \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH3_SET1, PFLASH3)                                                                \
  ROW(ARRAY, VQ_ARRAY_I<VQ_PROPS_FLASH2W>, PFLASH2W, nullptr, VQ_PFLASH2W_SET1)                                     \
  ROW(ISET, VQ_INTEGERSET, VQ_PFLASH2W_SET1, PFLASH2W)                                                              \
  ROW(MEMBER, VQ_COMPONENTS, STREAMCLASS, "Local stream class")                                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, PSDCI, nullptr)                                                                  \
  ROW(MEMBER, VQ_INTEGERPARAMETER, PSDNC, nullptr)                                                                  \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, NCSOLIDS, "Componentlist name of NC substream")                                 \
  ROW(MEMBER, VQ_COMPONENTLISTNAME, CISOLIDS, "Componentlist name of CI substream")                                 \
  ROW(MEMBER, VQ_ENTH_MASS, HM_NCIN, nullptr)                                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, ZM_NCIN, nullptr, NCSOLIDS)                                               \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, ZM_NCDELAY, nullptr, NCSOLIDS)                                            \
  ROW(MEMBER, VQ_FLOW_MASS, FM_NCOUT, nullptr)                                                                      \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, ZM_NCOUT, nullptr, NCSOLIDS)                                              \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MASSFRACTION>, PSD_NCOUT, nullptr, VQ_PSD_NCOUT_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_PSD_NCOUT_SET1, PSD_NCOUT)                                                            \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, PROXANAL_OUT, nullptr, *PROXANALCOMPS, *PROXANALATTS)              \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, ULTANAL_OUT, nullptr, *ULTANALCOMPS, *ULTANALATTS)                 \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, SULFANAL_OUT, nullptr, *SULFANALCOMPS, *SULFANALATTS)              \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, GENANAL_OUT, nullptr, *GENANALCOMPS, *GENANALATTS)                 \
  ROW(MEMBER, VQ_ENTH_MOL, H_CIIN, nullptr)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_CIIN, nullptr, CISOLIDS)                                                \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, Z_CIDELAY, nullptr, CISOLIDS)                                             \
  ROW(MEMBER, VQ_FLOW_MOL, F_CIOUT, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z_CIOUT, nullptr, CISOLIDS)                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLEFRACTION>, PSD_CIOUT, nullptr, VQ_PSD_CIOUT_SET1)                                    \
  ROW(ISET, VQ_INTEGERSET, VQ_PSD_CIOUT_SET1, PSD_CIOUT)                                                            \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSR1_OUT, nullptr, *CAUSR1COMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSR2_OUT, nullptr, *CAUSR2COMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSR3_OUT, nullptr, *CAUSR3COMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSR4_OUT, nullptr, *CAUSR4COMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSR5_OUT, nullptr, *CAUSR5COMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSRA_OUT, nullptr, *CAUSRACOMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSRB_OUT, nullptr, *CAUSRBCOMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSRC_OUT, nullptr, *CAUSRCCOMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSRD_OUT, nullptr, *CAUSRDCOMPS, *CAUSRATTS)                     \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_COMPONENTATTRIBUTE>, CAUSRE_OUT, nullptr, *CAUSRECOMPS, *CAUSRATTS)                     \
  ROW(MEMBER, VQ_POS_SMALL, RHOM_NC, nullptr)                                                                       \
  ROW(MEMBER, VQ_DENS_MOL, RHO_CI, nullptr)                                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_MOLWEIGHT>, MW_CI, nullptr, CISOLID)                                                     \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWIN_CI, nullptr, CICONS)                                                    \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWS_CI, nullptr, CISOLIDS)                                                   \
  ROW(MEMBER, VQ_VOLUME, VCI, "Volume occupied by CI solids")                                                       \
  ROW(MEMBER, VQ_VOLUME, VNC, "Volume occupied by NC solids")                                                       \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MASS>, M_NC, "NC Solid holdup", NCSOLIDS)                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, WM_NC, nullptr, VQ_WM_NC_SET1)                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_WM_NC_SET1, WM_NC)                                                                    \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MPROX, "Proximate analysis holdup", *PROXANALCOMPS, *PROXANALATTS)        \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MULT, "Ultimate analysis holdup", *ULTANALCOMPS, *ULTANALATTS)            \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MSULF, "Sulfur analysis holdup", *SULFANALCOMPS, *SULFANALATTS)           \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MGEN, "General analysis holdup", *GENANALCOMPS, *GENANALATTS)             \
  ROW(ARRAY, VQ_ARRAY_S<VQ_HOLDUP_MOL>, M_CI, "CI Solid holdup", CISOLIDS)                                          \
  ROW(ARRAY, VQ_ARRAY_I<VQ_POS_LARGE>, WM_CI, nullptr, VQ_WM_CI_SET1)                                               \
  ROW(ISET, VQ_INTEGERSET, VQ_WM_CI_SET1, WM_CI)                                                                    \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSR1, "User attribute holdup", *CAUSR1COMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSR2, "User attribute holdup", *CAUSR2COMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSR3, "User attribute holdup", *CAUSR3COMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSR4, "User attribute holdup", *CAUSR4COMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSR5, "User attribute holdup", *CAUSR5COMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSRA, "User attribute holdup", *CAUSRACOMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSRB, "User attribute holdup", *CAUSRBCOMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSRC, "User attribute holdup", *CAUSRCCOMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSRD, "User attribute holdup", *CAUSRDCOMPS, *CAUSRATTS)               \
  ROW(ARRAY, VQ_ARRAY_SS<VQ_HOLDUP_MASS>, MCAUSRE, "User attribute holdup", *CAUSRECOMPS, *CAUSRATTS)

class VQ_REACTORBASE2 : public VQ_Frame<VQ_REACTORBASE2, VQ_INLETMIXERFWD> {
  VQ_CONTAINER(VQ_REACTORBASE2, "Model", "REACTORBASE2", VQ_REACTORBASE2_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The names of the feeds whose NCARRAY (CIARRAY) entry holds one, as one set value that every
  // vessel shares: each call empties it and unites the entries of the feeds anew.
  VQ_SetValue& UnionFn169049640();
  VQ_SetValue& UnionFn169051080();

#include "reactorbase2_sums.h"
};
