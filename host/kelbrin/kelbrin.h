// Stand-in standard model library: the host's variable types, one class per row of the table.
#pragma once
#include "corvane.h"

// A variable type is a VQ_REALVARIABLE with its own defaults. The protected constructor lets a
// library type that derives from one give defaults of its own.
#define X(NAME, VALUE, LOWER, UPPER, UNIT)                                        \
  class VQ_##NAME : public VQ_REALVARIABLE {                                      \
   public:                                                                        \
    static const VQ_VariableTypeInfo kInfo;                                       \
    explicit VQ_##NAME(bool flag = true) : VQ_REALVARIABLE(kInfo, flag) {}       \
                                                                                  \
   protected:                                                                     \
    VQ_##NAME(const VQ_VariableTypeInfo& info, bool flag) : VQ_REALVARIABLE(info, flag) {} \
  };
#include "kelbrin_types.def"
#undef X
// Arrays over two of them that the host compiles and exports: the model libraries' activity
// coefficients and k-values by component.
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_ACT_COEFF_LIQ>)
VQ_HOST_ARRAY(VQ_ARRAY_S<VQ_K_VALUE>)

// An option type is a VQ_STRINGPARAMETER with its own default and valid list.
#define X(NAME, DEFAULT, VALID)                                                  \
  class VQ_##NAME : public VQ_STRINGPARAMETER {                                  \
   public:                                                                       \
    static constexpr const char* kDefault = DEFAULT;                             \
    static constexpr const char* kValid = VALID;                                 \
    explicit VQ_##NAME(bool flag = true) : VQ_STRINGPARAMETER(false) {           \
      if (flag) InitializeSystemAttributes();                                    \
    }                                                                            \
    VQ_Value* VQ_DefaultVALUE() const override;                                  \
    VQ_Value* VQ_DefaultVALID() const override;                                  \
    std::string TypeName() const override { return "VQ_" #NAME; }               \
  };
#include "kelbrin_options.def"
#undef X

// The table rows, for the driver and the tests.
const VQ_VariableTypeInfo* const* KelbrinVariableTypes(int* count);

// External handles over the host's types that a sub-model reaches in its holder, or that the
// host links for a model it creates alone.
#define VQ_KELBRIN_EXTERNAL_TYPES(X) \
  X(VQ_DENS_MOL_LIQ)                 \
  X(VQ_DENS_MOL_VAP)                 \
  X(VQ_HOLDUP_MOL_LIQ)               \
  X(VQ_HOLDUP_MOL_VAP)               \
  X(VQ_MOLWEIGHT)                    \
  X(VQ_PRESSURE)                     \
  X(VQ_POS_SMALL)                    \
  X(VQ_ANGLE_RAD)                    \
  X(VQ_LENGTH)                       \
  X(VQ_FRACTION)                     \
  X(VQ_CONSTANT)                     \
  X(VQ_FRICTIONTYPE)                 \
  X(VQ_HOLDUPTYPE)                   \
  X(VQ_VALIDFWPHASETYPE)             \
  X(VQ_YESNO)                        \
  X(VQ_PIPHTOPTION)                  \
  X(VQ_HEAT_FLUX_LIN)                \
  X(VQ_TEMPERATURE)                  \
  X(VQ_HEAT_TRANS_COEFF)             \
  X(VQ_POWER)                        \
  X(VQ_FLOW_MOL)                     \
  X(VQ_FLOW_VOL)                     \
  X(VQ_PRESS_DIFF)                   \
  X(VQ_POS_LARGE)                    \
  X(VQ_DENS_MOL)                     \
  X(VQ_ENTH_MOL)                     \
  X(VQ_HEAD)                         \
  X(VQ_CP_MASS)                      \
  X(VQ_MASS)                         \
  X(VQ_MASSFRACTION)                 \
  X(VQ_TEMPERATURE_ABS)              \
  X(VQ_POLKINETICSTYPE)              \
  X(VQ_POLKINETICSMETHOD)            \
  X(VQ_LIQFRACTION)                  \
  X(VQ_PERCENT)                      \
  X(VQ_SMOM_MASS)                    \
  X(VQ_VOLUME)                       \
  X(VQ_ZMOM_MASS)
#define VQ_EXTERN_KELBRIN_HANDLE(T) extern template class VQ_External<T>;
VQ_KELBRIN_EXTERNAL_TYPES(VQ_EXTERN_KELBRIN_HANDLE)
#undef VQ_EXTERN_KELBRIN_HANDLE
