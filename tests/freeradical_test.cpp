#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "models/polymer/gel_correlations.h"
#include "support.h"

namespace {
namespace freeradical_test {

using Texts = std::vector<std::string>;

// The gel-effect correlations alone, over terms of their own: the residual's tokens with every
// term by its name, constants by their kind.
struct GelTermsAlone {
  VQ_REALPARAMETER gf, xp, tk, p[10];
  std::map<const void*, std::string> names{{&gf, "GF"}, {&xp, "XP"}, {&tk, "TK"}};
  GelTermsAlone() {
    for (int k = 0; k < 10; ++k) names[&p[k]] = "a" + std::to_string(k + 1);
  }
  Texts Of(const Expr& e) {
    Texts out;
    for (const Tok& t : e.tokens()) {
      char real[32];
      std::snprintf(real, sizeof real, "%g", t.x);
      switch (t.kind) {
        case Tok::Op: out.push_back(std::to_string(t.i)); break;
        case Tok::Int: out.push_back("i" + std::to_string(t.i)); break;
        case Tok::Real: out.push_back(std::string("r") + real); break;
        case Tok::Var: out.push_back(names.at(t.var)); break;
        default: out.push_back("?");
      }
    }
    return out;
  }
};

TEST(GelCorrelations, BothStreamsTokenForToken) {
  GelTermsAlone t;
  vq_polymer::GelParameters::Terms terms;
  for (int k = 0; k < 10; ++k) terms[static_cast<std::size_t>(k)] = &t.p[k];
  const vq_polymer::GelParameters a(terms);
  EXPECT_EQ(t.Of(vq_polymer::GelCorrelation1(t.gf, t.xp, a)),
            (Texts{"20", "GF", "22", "a1", "19", "i1", "21", "a2", "24", "19", "r1e-05", "XP", "a3"}));
  EXPECT_EQ(t.Of(vq_polymer::GelCorrelation2(t.gf, t.xp, t.tk, a)),
            (Texts{"20", "GF", "24", "19", "r1e-05", "21", "22", "19", "a1", "21", "a2", "TK", "20", "i1", "21", "a9", "XP",
                   "36", "15", "19", "19", "21", "19", "a3", "21", "a4", "TK", "XP", "21", "19", "a5", "21", "a6", "TK", "40",
                   "XP", "21", "19", "a7", "21", "a8", "TK", "24", "XP", "i3", "a10"}));
}

}  // namespace freeradical_test
}  // namespace
