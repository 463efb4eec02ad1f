// Procedures of the standard model library that the containers call like the library's own
// declarations. Their routines are in the procedure library "Kelbrin" (host/kelbrin/procs).
#pragma once
#include "procedure_template.h"

// The value limited to the band between a lower and an upper limit.
class VQProc_PLIMIT : public VQ_ProcedureTemplate<VQProc_PLIMIT, 3, 1, 0, VQ_ProcedureType_F, 1> {
 public:
  VQProc_PLIMIT(bool mode, int n) { SetMode(mode, n); }
  const char* ProcedureName() const override { return "WV55IF_splimit"; }
  const char* DLLName() const override { return "Kelbrin"; }
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0, 0};
  static constexpr bool bIsVar[] = {false, false, false};
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The one input, copied to the output.
class VQProc_PCOPY1 : public VQ_ProcedureTemplate<VQProc_PCOPY1, 1, 1, 0, VQ_ProcedureType_F, 1> {
 public:
  VQProc_PCOPY1(bool mode, int n) { SetMode(mode, n); }
  const char* ProcedureName() const override { return "WV55IF_spcopy1"; }
  const char* DLLName() const override { return "Kelbrin"; }
  static constexpr unsigned char iTypes[] = {4, 4};
  static constexpr unsigned char nDims[] = {0, 0};
  static constexpr bool bIsVar[] = {false};
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// A property of a phase at a temperature, a pressure and a composition over the caller's
// component list; the routine reads the components through the list it is given.
template <class DECL, int NIN, int NDIM, int COMPAT = 2>
class VQ_PhaseProperty : public VQ_ProcedureTemplate<DECL, NIN, 1, NDIM, VQ_ProcedureType_F, COMPAT> {
 public:
  VQ_PhaseProperty(bool mode, int n, VQ_COMPONENTLISTNAME* list) : m_list(list) { this->SetMode(mode, n); }
  const char* DLLName() const override { return "Kelbrin"; }
  VQ_COMPONENTLISTNAME* ComponentListName() const override { return m_list; }

 private:
  VQ_COMPONENTLISTNAME* m_list;
};

// Temperature, pressure and mole fractions in; one molar property out.
template <class DECL>
class VQ_StateProperty : public VQ_PhaseProperty<DECL, 3, 1> {
 public:
  using VQ_PhaseProperty<DECL, 3, 1>::VQ_PhaseProperty;
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 0};
  static constexpr bool bIsVar[] = {false, false, false};
};

// Molar heat capacity of the vapour at constant pressure.
class VQProc_PCP_MOL_VAP : public VQ_StateProperty<VQProc_PCP_MOL_VAP> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spcpv"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Molar heat capacity of the vapour at constant volume.
class VQProc_PCV_MOL_VAP : public VQ_StateProperty<VQProc_PCV_MOL_VAP> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spcvv"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Molar heat capacity of the liquid.
class VQProc_PCP_MOL_LIQ : public VQ_StateProperty<VQProc_PCP_MOL_LIQ> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spcpl"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// A property of a liquid that holds polymer: temperature, pressure, mole fractions, the zeroth
// moment, the segment flows over the caller's segment set and the second moment in.
template <class DECL>
class VQ_PolymerLiquidProperty : public VQ_PhaseProperty<DECL, 6, 2> {
 public:
  using VQ_PhaseProperty<DECL, 6, 2>::VQ_PhaseProperty;
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 0, 1, 0, 0};
  static constexpr bool bIsVar[] = {false, false, false, false, false, false};
};

// Molar heat capacity of a liquid that holds polymer.
class VQProc_PCP_MOL_LIQP : public VQ_PolymerLiquidProperty<VQProc_PCP_MOL_LIQP> {
 public:
  using VQ_PolymerLiquidProperty::VQ_PolymerLiquidProperty;
  const char* ProcedureName() const override { return "WV55IF_spcplp"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Molar viscosity of a liquid that holds polymer.
class VQProc_PVISC_MOL_LIQP : public VQ_PolymerLiquidProperty<VQProc_PVISC_MOL_LIQP> {
 public:
  using VQ_PolymerLiquidProperty::VQ_PolymerLiquidProperty;
  const char* ProcedureName() const override { return "WV55IF_spvisclp"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Molar density of a liquid that holds polymer.
class VQProc_PDENS_MOL_LIQP : public VQ_PolymerLiquidProperty<VQProc_PDENS_MOL_LIQP> {
 public:
  using VQ_PolymerLiquidProperty::VQ_PolymerLiquidProperty;
  const char* ProcedureName() const override { return "WV55IF_spdenslp"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The solution mode the host runs the simulation in; no inputs.
class VQProc_PSOLMODE : public VQ_ProcedureTemplate<VQProc_PSOLMODE, 0, 1, 0, VQ_ProcedureType_F, 2> {
 public:
  VQProc_PSOLMODE(bool mode, int n) { SetMode(mode, n); }
  const char* ProcedureName() const override { return "WV55IF_spsolmode"; }
  const char* DLLName() const override { return "Kelbrin"; }
  static constexpr unsigned char iTypes[] = {4};
  static constexpr unsigned char nDims[] = {0};
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The molar weight of a mixture from its mole fractions over the caller's component list.
class VQProc_PMOLWEIGHT : public VQ_PhaseProperty<VQProc_PMOLWEIGHT, 1, 1> {
 public:
  using VQ_PhaseProperty::VQ_PhaseProperty;
  const char* ProcedureName() const override { return "WV55IF_spmolweight"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
  static constexpr unsigned char iTypes[] = {4, 4};
  static constexpr unsigned char nDims[] = {1, 0};
  static constexpr bool bIsVar[] = {false};
};

// Molar density of the vapour.
class VQProc_PDENS_MOL_VAP : public VQ_StateProperty<VQProc_PDENS_MOL_VAP> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spdensmv"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// A three-phase flash at a temperature and a vapour fraction of a mixture over the caller's
// component list, with a text that names its rigour: the pressure, the vapour, liquid-1 and
// liquid-2 compositions, the liquid-2 fraction and the three phases' molar enthalpies.
class VQProc_PFLASH3TV : public VQ_ProcedureTemplate<VQProc_PFLASH3TV, 4, 8, 4, VQ_ProcedureType_F, 2> {
 public:
  VQProc_PFLASH3TV(bool mode, int n, VQ_COMPONENTLISTNAME* list) : m_list(list) { SetMode(mode, n); }
  const char* ProcedureName() const override { return "WV55IF_spflash3tv"; }
  const char* DLLName() const override { return "Kelbrin"; }
  VQ_COMPONENTLISTNAME* ComponentListName() const override { return m_list; }
  static constexpr unsigned char iTypes[] = {4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0};
  static constexpr bool bIsVar[] = {false, false, false, false};

 private:
  VQ_COMPONENTLISTNAME* m_list;
};

// Viscosity of the vapour.
class VQProc_PVISC_VAP : public VQ_StateProperty<VQProc_PVISC_VAP> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spviscv"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Viscosity of the liquid.
class VQProc_PVISC_LIQ : public VQ_StateProperty<VQProc_PVISC_LIQ> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spviscl"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Liquid activity coefficients of every component at a temperature, a pressure and a composition
// over the caller's component list.
class VQProc_PACT_COEFF_LIQ : public VQ_PhaseProperty<VQProc_PACT_COEFF_LIQ, 3, 2> {
 public:
  using VQ_PhaseProperty::VQ_PhaseProperty;
  const char* ProcedureName() const override { return "WV55IF_spgammal"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 1};
  static constexpr bool bIsVar[] = {false, false, false};
};

// The molar weight of every component of the caller's list; no inputs.
class VQProc_PMOLWEIGHTS : public VQ_PhaseProperty<VQProc_PMOLWEIGHTS, 0, 1> {
 public:
  using VQ_PhaseProperty::VQ_PhaseProperty;
  const char* ProcedureName() const override { return "WV55IF_spmolweights"; }
  static constexpr unsigned char iTypes[] = {4};
  static constexpr unsigned char nDims[] = {1};
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Mass density of the liquid.
class VQProc_PDENS_MASS_LIQ : public VQ_StateProperty<VQProc_PDENS_MASS_LIQ> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spdensml"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Molar enthalpy of the liquid.
class VQProc_PENTH_MOL_LIQ : public VQ_StateProperty<VQProc_PENTH_MOL_LIQ> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spenthl"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Thermal conductivity of the liquid.
class VQProc_PCOND_LIQ : public VQ_StateProperty<VQProc_PCOND_LIQ> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spcondl"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The phase term of a flow and its phase factor.
class VQProc_PPHASEFAC : public VQ_ProcedureTemplate<VQProc_PPHASEFAC, 2, 1, 0, VQ_ProcedureType_F, 1> {
 public:
  VQProc_PPHASEFAC(bool mode, int n) { SetMode(mode, n); }
  const char* ProcedureName() const override { return "WV55IF_spphasefac"; }
  const char* DLLName() const override { return "Kelbrin"; }
  static constexpr unsigned char iTypes[] = {4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0};
  static constexpr bool bIsVar[] = {false, false};
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Surface tension from temperature, pressure and the liquid and vapour mole fractions.
class VQProc_PSURF_TENSY : public VQ_PhaseProperty<VQProc_PSURF_TENSY, 4, 2> {
 public:
  using VQ_PhaseProperty::VQ_PhaseProperty;
  const char* ProcedureName() const override { return "WV55IF_spsurftensy"; }
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 1, 0};
  static constexpr bool bIsVar[] = {false, false, false, false};
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Surface tension at a temperature, a pressure and one phase's mole fractions.
class VQProc_PSURF_TENS : public VQ_StateProperty<VQProc_PSURF_TENS> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spsurftens"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The log-mean temperature difference of a process side (in, out) against a medium (in, out),
// for the flow direction named by the text fifth input.
class VQProc_PLMTD : public VQ_ProcedureTemplate<VQProc_PLMTD, 5, 1, 0, VQ_ProcedureType_F, 1> {
 public:
  VQProc_PLMTD(bool mode, int n) { SetMode(mode, n); }
  const char* ProcedureName() const override { return "WV55IF_splmtd"; }
  const char* DLLName() const override { return "Kelbrin"; }
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4, 5, 4};
  static constexpr unsigned char nDims[] = {0, 0, 0, 0, 0, 0};
  static constexpr bool bIsVar[] = {false, false, false, false, false};
};

// A property of the NC solids from temperature, pressure, their mass fractions over the caller's
// list and their proximate, ultimate, sulfur and general analyses (component by attribute
// element, the component varying fastest); the analyses need the library's level 4.
template <class DECL>
class VQ_NcSolidProperty : public VQ_PhaseProperty<DECL, 7, 9, 4> {
 public:
  using VQ_PhaseProperty<DECL, 7, 9, 4>::VQ_PhaseProperty;
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4, 4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 2, 2, 2, 2, 0};
  static constexpr bool bIsVar[] = {false, false, false, false, false, false, false};
};

// Mass enthalpy of the NC solids.
class VQProc_PENTH_MASS_NCSOLID : public VQ_NcSolidProperty<VQProc_PENTH_MASS_NCSOLID> {
 public:
  using VQ_NcSolidProperty::VQ_NcSolidProperty;
  const char* ProcedureName() const override { return "WV55IF_spenthmnc"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Mass density of the NC solids.
class VQProc_PDENS_MASS_NCSOLID : public VQ_NcSolidProperty<VQProc_PDENS_MASS_NCSOLID> {
 public:
  using VQ_NcSolidProperty::VQ_NcSolidProperty;
  const char* ProcedureName() const override { return "WV55IF_spdensmnc"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Molar enthalpy of the CI solids from temperature, pressure and their mole fractions.
class VQProc_PENTH_MOL_CISOL : public VQ_StateProperty<VQProc_PENTH_MOL_CISOL> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spenthci"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// Molar density of the CI solids.
class VQProc_PDENS_MOL_CISOL : public VQ_StateProperty<VQProc_PDENS_MOL_CISOL> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spdensci"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The reaction rates of a polymerisation from temperature, pressure, mole fractions over the
// caller's component list, polymer attributes and the reaction texts (the last input): the
// component rates on a mass basis, then the rates of the attributes, one output per attribute
// input in the same order.
template <class DECL, int NIN, int NOUT, int NDIM>
class VQ_PolymerReactions : public VQ_ProcedureTemplate<DECL, NIN, NOUT, NDIM, VQ_ProcedureType_F, 2> {
 public:
  VQ_PolymerReactions(bool mode, int n, VQ_COMPONENTLISTNAME* list) : m_list(list) { this->SetMode(mode, n); }
  const char* DLLName() const override { return "Kelbrin"; }
  VQ_COMPONENTLISTNAME* ComponentListName() const override { return m_list; }

 private:
  VQ_COMPONENTLISTNAME* m_list;
};

// Polymer and segment attributes.
class VQProc_PREACTIONP_MOL : public VQ_PolymerReactions<VQProc_PREACTIONP_MOL, 6, 3, 9> {
 public:
  using VQ_PolymerReactions::VQ_PolymerReactions;
  const char* ProcedureName() const override { return "WV55IF_spreactionp"; }
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4, 4, 5, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 1, 2, 1, 1, 1, 2};
  static constexpr bool bIsVar[] = {false, false, false, false, false, false};
};

// Site, site-segment, catalyst and catalyst-site attributes.
class VQProc_PREACTIONPZN_MOL : public VQ_PolymerReactions<VQProc_PREACTIONPZN_MOL, 8, 5, 19> {
 public:
  using VQ_PolymerReactions::VQ_PolymerReactions;
  const char* ProcedureName() const override { return "WV55IF_spreactionpzn"; }
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 2, 3, 1, 2, 1, 1, 2, 3, 1, 2};
  static constexpr bool bIsVar[] = {false, false, false, false, false, false, false, false};
};

// Site, site-segment and catalyst-site attributes.
class VQProc_PREACTIONPIO_MOL : public VQ_PolymerReactions<VQProc_PREACTIONPIO_MOL, 7, 4, 17> {
 public:
  using VQ_PolymerReactions::VQ_PolymerReactions;
  const char* ProcedureName() const override { return "WV55IF_spreactionpio"; }
  static constexpr unsigned char iTypes[] = {4, 4, 4, 4, 4, 4, 5, 4, 4, 4, 4};
  static constexpr unsigned char nDims[] = {0, 0, 1, 2, 3, 2, 1, 1, 2, 3, 2};
  static constexpr bool bIsVar[] = {false, false, false, false, false, false, false};
};

// Molar density of the liquid.
class VQProc_PDENS_MOL_LIQ : public VQ_StateProperty<VQProc_PDENS_MOL_LIQ> {
 public:
  using VQ_StateProperty::VQ_StateProperty;
  const char* ProcedureName() const override { return "WV55IF_spdensl"; }
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The molar weight of every segment of the caller's list; no inputs.
class VQProc_PMOLWEIGHTS_SEG : public VQ_PhaseProperty<VQProc_PMOLWEIGHTS_SEG, 0, 1> {
 public:
  using VQ_PhaseProperty::VQ_PhaseProperty;
  const char* ProcedureName() const override { return "WV55IF_spmolweightsseg"; }
  static constexpr unsigned char iTypes[] = {4};
  static constexpr unsigned char nDims[] = {1};
  VQ_PROCEDURE_OWN_DERIVATIVES
};

// The vapour pressure of every component of the caller's list at a temperature.
class VQProc_PVAP_PRESSURES : public VQ_PhaseProperty<VQProc_PVAP_PRESSURES, 1, 1> {
 public:
  using VQ_PhaseProperty::VQ_PhaseProperty;
  const char* ProcedureName() const override { return "WV55IF_spvappressures"; }
  static constexpr unsigned char iTypes[] = {4, 4};
  static constexpr unsigned char nDims[] = {0, 1};
  static constexpr bool bIsVar[] = {false};
  VQ_PROCEDURE_OWN_DERIVATIVES
};
