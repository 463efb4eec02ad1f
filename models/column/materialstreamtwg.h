// The column's material stream block: passes its inlet port's stream to its outlet port and
// carries the stream's flows, state, fractions, molar weight and densities. A specified molar or
// mass flow, fixed or connected, sets the flow through the inlet's fraction variable.
#pragma once
#include "array_instances.h"
#include "arrays.h"
#include "kelbrin_models.h"
#include "registry.h"
#include "sums.h"

// The library's first array over this type; it compiles its instance here.
VQ_EXTERN_ARRAY(VQ_ARRAY_S<VQ_MASSFRACTION>)

#define VQ_MATERIALSTREAMTWG_MEMBERS(X)                                                    \
  X(GLOBAL, VQ_REALPARAMETER, T_MAX, "Temperature upper limit (C)")                        \
  X(GLOBAL, VQ_REALPARAMETER, T_MIN, "Temperature lower limit (C)")                        \
  X(MEMBER, VQ_INTEGERPARAMETER, NCOMP, nullptr)                                           \
  X(MEMBER, VQ_FLOW_MOL, FR, "Specified total mole flow")                                  \
  X(MEMBER, VQ_FLOW_MOL, F, "Total mole flow")                                             \
  X(MEMBER, VQ_FLOW_MASS, FMR, "Specified total mass flow")                                \
  X(MEMBER, VQ_FLOW_MASS, FM, "Total mass flow")                                           \
  X(MEMBER, VQ_TEMPERATURE, T, "Temperature")                                              \
  X(MEMBER, VQ_PRESSURE, P, "Pressure")                                                    \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLWEIGHT>, MWC, "Component molar weight", ComponentList())       \
  X(MEMBER, VQ_MOLWEIGHT, MW, "Molar weight")                                              \
  X(MEMBER, VQ_DENS_MOL, RHO, "Molar density")                                             \
  X(MEMBER, VQ_DENS_MASS, RHOM, "Mass density")                                            \
  X(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, ZN, "Mole fraction", ComponentList())              \
  X(ARRAY, VQ_ARRAY_S<VQ_MASSFRACTION>, ZMN, "Mass fraction", ComponentList())             \
  X(INLET, VQ_MATERIALPORT, IN_F, "Input, (Optional)")                                     \
  X(OUTLET, VQ_MATERIALPORT, OUT_P, "Output, (Optional)")

class VQ_MATERIALSTREAMTWG : public VQ_Frame<VQ_MATERIALSTREAMTWG, VQ_GENERICSTREAM> {
  VQ_CONTAINER(VQ_MATERIALSTREAMTWG, "Model", "MATERIALSTREAMTWG", VQ_MATERIALSTREAMTWG_MEMBERS)
  void AssignValues(Assigner& A);
  void Eqns(EquationSink& s);

  // The lists of the equations on current values; the iterator of the enclosing loop is not read.
  double Sigma144954736(VQ_StringSetIter& outer);
  double Sigma144955536(VQ_StringSetIter& outer);
  double Sigma145021856();
  double Sigma145022936();

 private:
  using Sum = vq_frame::Sum<VQ_MATERIALSTREAMTWG, const char*>;
  static const Sum kMassWeights, kFractions, kInletWeights, kInletFractions;

  void Flow(EquationSink& s);
};
