// Member rows the user reaction of a stirred vessel and that of a tube register alike, in runs
// that keep the registration order of each.
#pragma once

// The work-space sizes of the rate routine and the phase type it is handed.
#define VQ_USER_REACTION_WORK_SPACES(ROW)                                                                      \
  ROW(MEMBER, VQ_INTEGERPARAMETER, INTWRK, "Size of reaction integer work space")                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, RELWRK, "Size of reaction real work space")                                 \
  ROW(MEMBER, VQ_INTEGERPARAMETER, USERV, "Size of user value work space")                                     \
  ROW(MEMBER, VQ_INTEGERPARAMETER, INTWORK, "Size of block reaction integer work space")                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, RELWORK, "Size of block reaction real work space")                          \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NINT, "Vector size of reaction integer value")                              \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NREL, "Vector size of reaction real values")                                \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NBINT, "Vector size of block reaction integer value")                       \
  ROW(MEMBER, VQ_INTEGERPARAMETER, NBREL, "Vector size of block reaction real value")                          \
  ROW(MEMBER, VQ_VALIDFWPHASETYPE, VALIDPHASES, "Process Phase type")                                          \
  ROW(MEMBER, VQ_INTEGERPARAMETER, IVALIDPHASES, "Integer flag for process phase type")

// The block and reaction values, the state the routine reads and its coefficients.
#define VQ_USER_REACTION_STATE(ROW)                                                                            \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, DBLKREAL, "Block real values", VQ_DBLKREAL_SET1)                           \
  ROW(ISET, VQ_INTEGERSET, VQ_DBLKREAL_SET1, DBLKREAL)                                                         \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, DBLKINT, "Block integer values", VQ_DBLKINT_SET1)                          \
  ROW(ISET, VQ_INTEGERSET, VQ_DBLKINT_SET1, DBLKINT)                                                           \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, DRINT, "Reactions integer values", VQ_DRINT_SET1)                          \
  ROW(ISET, VQ_INTEGERSET, VQ_DRINT_SET1, DRINT)                                                               \
  ROW(ARRAY, VQ_ARRAY_I<VQ_NOTYPE>, DRREAL, "Reactions real values", VQ_DRREAL_SET1)                           \
  ROW(ISET, VQ_INTEGERSET, VQ_DRREAL_SET1, DRREAL)                                                             \
  ROW(MEMBER, VQ_FLOW_MOL, F, nullptr)                                                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Z, nullptr, ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, Y, nullptr, ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X, nullptr, ComponentList())                                         \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X1, nullptr, ComponentList())                                        \
  ROW(ARRAY, VQ_ARRAY_S<VQ_MOLEFRACTION>, X2, nullptr, ComponentList())                                        \
  ROW(MEMBER, VQ_PRESSURE, P, nullptr)                                                                         \
  ROW(MEMBER, VQ_TEMPERATURE, T, nullptr)                                                                      \
  ROW(MEMBER, VQ_VOLUME, V, nullptr)                                                                           \
  ROW(MEMBER, VQ_VOLUME, VL, nullptr)                                                                          \
  ROW(MEMBER, VQ_VOLUME, VV, nullptr)                                                                          \
  ROW(MEMBER, VQ_FRACTION, BETA, nullptr)                                                                      \
  ROW(MEMBER, VQ_FRACTION, LF, nullptr)                                                                        \
  ROW(MEMBER, VQ_FRACTION, VF, nullptr)                                                                        \
  ROW(ARRAY, VQ_ARRAY_SI<VQ_NOTYPE>, COEF, "Component stoichiometric coefficient", ComponentList(), REACTIONS)
