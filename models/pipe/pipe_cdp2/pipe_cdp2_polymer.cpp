// Statement 209: the polymer block the lumped pipes share, with this pipe's numbers.
#include "models/pipe/pipe_polymer.h"
#include "pipe_cdp2.h"
#include "pipe_cdp2_calls.h"

void VQ_PIPE_CDP2::Polymer(EquationSink& s) {
  vq_pipe::polymer::Block<VQ_PIPE_CDP2, vq_pipe_cdp2::Calls, 357, 209>::Build(s, *this, [&] { return ReverseFlow(s); });
}
