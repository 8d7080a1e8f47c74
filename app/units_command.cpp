// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the units the figures are shown in, and the figures shown again.
#include "analysis/analysis.h"
#include "app/commands.h"
#include "app/view.h"
#include "model/limits.h"

namespace vanu {

void Cmd_Set_Units(State& state, Units units) {
    if (state.Display_Units == units) return;
    state.Display_Units = units;
    Show_Figures_Again(state);
}

void Show_Figures_Again(State& state) {
    // the bars show their values again; Show_Main would also empty the status message
    const std::string status = state.View.Temp_Status;
    Show_All(state);
    state.View.Temp_Status = status;
    // the panes and the report are shown again only where they were shown: an edit since
    // has emptied them, and they stay empty
    if (!state.View.Tab_Right[MainTab].empty()) Show_Stats(state);
    if (!state.View.Info_Text.empty()) Analyze(state);
    Redraw(state);
}

}  // namespace vanu
