// The stand-in host runtime, as one include.
#pragma once
#include "vq_alloc.h"
#include "vq_handles.h"
#include "vq_matrix.h"
#include "vq_model.h"
#include "vq_object.h"
#include "vq_procedure.h"
#include "vq_runtime.h"
#include "vq_text.h"
#include "vq_values.h"
