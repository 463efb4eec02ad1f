#include "kelbrin_models.h"

template class VQ_ARRAY_S<VQ_MOLEFRACTION>;
template class VQ_ARRAY_S<VQ_NOTYPE>;
template class VQ_ARRAY_S<VQ_SEG_MASS>;
template class VQ_ARRAY_I<VQ_ENTH_MOL_SOL>;
template class VQ_ARRAY_S<VQ_POLATTRIBUTES>;
template class VQ_ARRAY_SS<VQ_POLATTRIBUTES>;
template class VQ_ARRAY_IS<VQ_POLATTRIBUTES>;
template class VQ_ARRAY_SIS<VQ_POLATTRIBUTES>;
template class VQ_ARRAY_I<VQ_POS_LARGE>;
template class VQ_GLOBALSTRUCTUREREFNAME<VQ_CHEMISTRY>;
