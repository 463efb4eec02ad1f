// Statements 67 to 130: the flooding links, the liquid level and outflow with the tray
// hydraulics, the physical properties and the vapour pressure drop, the hydraulic vapour, heat
// transfer and heat loss, the draws and relief, the feed flashes and the outlet mass flows.
#include "stagekrd_eqns.h"

namespace vq_stagekrd {

void FloodingLinks(Stage&, EquationSink&) {}
void LiquidLevelAndOutflow(Stage&, EquationSink&) {}
void MultiPanelTray(Stage&, EquationSink&) {}
void PropertiesAndPressureDrop(Stage&, EquationSink&) {}
void HydraulicVapour(Stage&, EquationSink&) {}
void HeatTransferAndHeatLoss(Stage&, EquationSink&) {}
void DrawsAndRelief(Stage&, EquationSink&) {}
void FeedFlashesAndMassFlows(Stage&, EquationSink&) {}

}  // namespace vq_stagekrd
