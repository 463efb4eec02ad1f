// The compressor curve model's conformance rows: every combination of its curve format, flow,
// performance and efficiency variables, head calculation and fan-law switch, the "None" values
// included, a third of the rows written in lower and a third in upper case.
#include <cctype>
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_pressure_rows {

std::string Cased(std::string text, int style) {
  for (char& ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    ch = static_cast<char>(style == 1 ? std::tolower(c) : style == 2 ? std::toupper(c) : c);
  }
  return text;
}

std::vector<Setting> CompressorCurves() {
  const char* const formats[] = {"Tabular data", "Polynomials", "Extended Polynomials"};
  const char* const flows[] = {"Vol-Flow", "Mass-Flow", "Vol-Flow/N", "Flow-Coeff"};
  const char* const performances[] = {"Head", "Head-Coef", "Power", "Dis-Pressure", "Pres-Ratio", "Pres-Change", "None"};
  const char* const efficiencies[] = {"Polytropic", "Isentropic", "None"};
  const char* const heads[] = {"Polytropic", "Isentropic", "None"};
  std::vector<Setting> out;
  int k = 0;
  for (const char* format : formats)
    for (const char* flow : flows)
      for (const char* performance : performances)
        for (const char* efficiency : efficiencies)
          for (const char* head : heads)
            for (const char* fanLaws : {"Yes", "No"}) {
              const int style = k++ % 3;
              out.push_back({"COMPRPERFCURVE",
                             {{"CURVEFORMAT", Cased(format, style)},
                              {"FLOWVAR", Cased(flow, style)},
                              {"PERFVAR", Cased(performance, style)},
                              {"EFFVAR", Cased(efficiency, style)},
                              {"HEADCALC", Cased(head, style)},
                              {"EXTRAPOLATEFANL", Cased(fanLaws, style)}}});
            }
  // More than one curve of a few points, and the version that lets the default curve fill the
  // efficiency flow points.
  out.push_back({"COMPRPERFCURVE", {{"NCURVE", "3"}, {"NPOINT", "4"}, {"NPOINTE", "6"}, {"VTVERSION", "12.1"}}});
  out.push_back({"COMPRPERFCURVE", {{"CURVEFORMAT", "Polynomials"}, {"NCURVE", "2"}, {"FLOWVAR", "Mass-Flow"}}});
  return out;
}

const Rows kRows{CompressorCurves};

}  // namespace conformance_pressure_rows
}  // namespace

}  // namespace conformance
