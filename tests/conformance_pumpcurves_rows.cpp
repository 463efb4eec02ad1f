// The pump curve and valve characteristic conformance rows: the pump over every combination of
// its flow, performance and efficiency variables, affinity-law switch and pressure-driven flag;
// the valve over its formulations (a version text without a number among them), both flags and
// every characteristic. A third of the option texts in lower and a third in upper case.
#include <cctype>
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pumpcurves_rows {

std::string Cased(std::string text, int style) {
  for (char& ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    ch = static_cast<char>(style == 1 ? std::tolower(c) : style == 2 ? std::toupper(c) : c);
  }
  return text;
}

std::vector<Setting> PumpCurves() {
  const char* const flows[] = {"Vol-Flow", "Mass-Flow", "Vol-Flow/N", "Flow-Coef"};
  const char* const performances[] = {"Head", "Head-Coef", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change", "None"};
  std::vector<Setting> out;
  int k = 0;
  for (const char* flow : flows)
    for (const char* performance : performances)
      for (const char* efficiency : {"Calculated", "None"})
        for (const char* affinity : {"Yes", "No"})
          for (const char* driven : {"false", "true"}) {
            const int style = k++ % 3;
            out.push_back({"PUMPPERFCURVE",
                           {{"FLOWVAR", Cased(flow, style)},
                            {"PERFVAR", Cased(performance, style)},
                            {"EFFVAR", Cased(efficiency, style)},
                            {"EXTRAPOLATEAFFL", Cased(affinity, style)},
                            {"PDRIVEN", driven}}});
          }
  // Several curves of a few points, polynomials, and the version that gives the efficiency
  // flow table its own default.
  out.push_back({"PUMPPERFCURVE", {{"NCURVE", "3"}, {"NPOINT", "4"}, {"NPOINTE", "6"}, {"ADVERSION", "12.1"}}});
  out.push_back({"PUMPPERFCURVE", {{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "2"}, {"FLOWVAR", "Mass-Flow"}}});
  return out;
}

std::vector<Setting> ValveCharacteristics() {
  const char* const characteristics[] = {"EQUAL-PERCENTAGE", "HYPERBOLIC", "LINEAR",      "NONE",
                                         "PARABOLIC",        "QUICK-OPENING", "SQUARE-ROOT", "USRTAB"};
  std::vector<Setting> out;
  int k = 0;
  for (const char* version : {"13.2", "19.9", "20", "new"})
    for (const char* fl : {"Yes", "No"})
      for (const char* xt : {"Yes", "No"})
        for (const char* characteristic : characteristics) {
          const int style = k++ % 3;
          out.push_back({"VALTYPE",
                         {{"BLOCKVERSION", version},
                          {"FL_DAT", Cased(fl, style)},
                          {"XT_DAT", Cased(xt, style)},
                          {"CHAR_EQN", Cased(characteristic, style)}}});
        }
  out.push_back({"VALTYPE", {{"NPTS", "4"}, {"CHAR_EQN", "USRTAB"}}});
  return out;
}

const Rows kRows{PumpCurves, ValveCharacteristics};

}  // namespace conformance_pumpcurves_rows
}  // namespace

}  // namespace conformance
