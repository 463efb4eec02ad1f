// The coolant with a length profile's conformance rows: each flow arrangement over the driving
// forces and the user heat flux, every phase form, domains of end node 0, 1 and 2, with and
// without a chemistry that switches the true components on, under both pressure options.
#include <string>

#include "conformance_rows.h"

namespace conformance {

namespace {
namespace conformance_tubrx_rows {

std::vector<Setting> Coolants() {
  const char* const kPhases[] = {"Vapor-Only", "Liquid-Only", "Vapor-Liquid", "Vapor-Liquid-Liquid", "Solid-Only"};
  // The user routine takes the place of the driving force: one row of it is enough.
  const char* const kHeat[][2] = {{"Point", "No"}, {"LMTD", "No"}, {"Approximate-LMTD", "No"}, {"Point", "Yes"}};
  const char* const kSpacing[] = {"5", "1", "0.5"};  // end nodes 0, 1 and 2 over the length 1
  std::vector<Setting> rows;
  for (const char* arrangement : {"Co-Cool", "Counter-Cool", "Adiabatic"})
    for (const auto& heat : kHeat)
      for (const char* phases : kPhases)
        for (const char* pressure : {"Calculated", "User"})
          for (const char* spacing : kSpacing)
            for (bool chemistry : {false, true}) {
              Setting s{"TUBRX_COOLANT1",
                        {{"CTYPE", arrangement},
                         {"TEMPDIFFMODEL", heat[0]},
                         {"USERQ_FLUX", heat[1]},
                         {"CVALIDPHASES", phases},
                         {"PRESOPT", pressure},
                         {"XLEN.SPACINGPREFERENCE", spacing}},
                        {"A", "B"}};
              if (chemistry) s.componentOptions = {{"CHEMISTRY", "GLYCOL"}, {"TRUE-COMP", "Yes"}};
              rows.push_back(std::move(s));
            }
  return rows;
}

// Each container of the coolant's domain run alone, on the default objects the host gives it.
std::vector<Setting> DomainContainers() {
  std::vector<Setting> rows;
  for (const char* name : {"VQ_VXLEN_TUBRX_COOLANT1", "VQ_VSECTION", "VQ_VP_TUBRX_COOLANT1", "VQ_VH_TUBRX_COOLANT1",
                           "VQ_VFH_TUBRX_COOLANT1", "VQ_VFC_TUBRX_COOLANT1"})
    rows.push_back({name, {}});
  return rows;
}

const Rows kRows{Coolants, DomainContainers};

}  // namespace conformance_tubrx_rows
}  // namespace

}  // namespace conformance
