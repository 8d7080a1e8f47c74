// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/throw_it.h"

#include <cmath>

#include "analysis/flight_evaluation.h"
#include "app/throw_texts.h"
#include "model/format.h"
#include "model/text_mark.h"
#include "model/units.h"

namespace vanu {

namespace {

namespace tt = throw_texts;

const std::string Two_Decimals = "0.00";
const std::string Three_Decimals = "0.000";

std::string Number(double value, const std::string& pattern = Two_Decimals) { return Format(value, pattern); }

// A distance in metres and a speed in m/s as the units shown give them.
std::string Metres(double value, Units units, const std::string& pattern = Two_Decimals) {
    return Figure_Text(value, Quantity::Metres, units, pattern, tt::Metres);
}
std::string Speed(double value, Units units) {
    return Figure_Text(value, Quantity::Metres_Per_Second, units, Two_Decimals, tt::Metres_Per_Second);
}

double Degrees(double radians) { return radians * 180 / PI; }

std::string Short_Period_Text(const Glide_Modes& m) {
    if (m.Short_Period.size() != 2) return Said(tt::None);
    const std::complex<double> a = m.Short_Period[0], b = m.Short_Period[1];
    if (a.imag() == 0) return Said(tt::Real_Roots, {Number(a.real()), Number(b.real())});
    const double size = std::abs(a);
    return Said(tt::Root_Pair, {Number(a.real()), Number(std::fabs(a.imag())), Number(2 * PI / std::fabs(a.imag())),
                                Number(-a.real() / size, Three_Decimals)});
}

}  // namespace

// in single precision, as the analysis converts the throwing velocity
double Launch_Speed_Of_Kmh(double kmh) { return static_cast<float>(kmh) * Factor<float>(Kmh_To_Ms); }

std::vector<Throw_Row> Throw_Rows(const Throw_Analysis& a, Units units) {
    const bool flown = !a.Flight.Samples.empty();
    const std::string none = Said(tt::None);
    std::string distance = none, time = none;
    if (flown) {
        distance = Metres(a.Flight.Distance, units);
        time = Said(a.Flight.Landed ? tt::Time_Landed : tt::Time_Aloft_Still, {Number(a.Flight.Time)});
    }
    std::string speed = none, angle = none, phugoid = none, short_period = none;
    if (a.Glide.Found) {
        speed = Speed(a.Glide.Speed, units);
        angle = Said(tt::Angle, {Number(Degrees(a.Glide.Gamma))});
    }
    if (a.Modes.Found) {
        phugoid = a.Modes.Has_Phugoid ? Said(tt::Phugoid_Mode, {Number(a.Modes.Phugoid_Period),
                                                                Number(a.Modes.Phugoid_Damping, Three_Decimals)})
                                      : Said(tt::No_Phugoid);
        short_period = Short_Period_Text(a.Modes);
    }
    return {{tt::Distance, distance},   {tt::Time_Aloft, time},     {tt::Glide_Speed, speed},
            {tt::Glide_Angle, angle},   {tt::Phugoid, phugoid},     {tt::Short_Period, short_period},
            {tt::Flight, Flight_Sentence(a, units)}};
}

std::string Flight_Sentence(const Throw_Analysis& a, Units units) {
    if (a.Kind == Flight_Kind::None) return Said(tt::No_Flight, {Said(a.Model.Why_Not)});
    std::string s;
    switch (a.Kind) {
        case Flight_Kind::Pitches_Away: s = Said(tt::Pitches_Away, {Number(a.Modes.Time_To_Double)}); break;
        case Flight_Kind::Climbs_And_Stalls: s = Said(tt::Stalls); break;
        case Flight_Kind::Gentle_Phugoid: s = Said(tt::Phugoid_Flight); break;
        case Flight_Kind::Steady_Glide:
        case Flight_Kind::None: s = Said(tt::Steady); break;
    }
    const bool feet = units == Units::Imperial;
    const std::string distance = Number(To_Shown(a.Flight.Distance, Quantity::Metres, units));
    if (a.Flight.Landed) return Said(feet ? tt::Lands_Feet : tt::Lands, {s, distance, Number(a.Flight.Time)});
    return Said(feet ? tt::Aloft_Feet : tt::Aloft, {s, Number(a.Flight.Time, "0"), distance});
}

std::string Disagreement_Line(bool flies, double static_margin, std::optional<double> divergent,
                              std::optional<double> lattice_margin) {
    const bool pitches_away = divergent.has_value();
    const bool lattice_unstable = lattice_margin && *lattice_margin < 0;
    if (!flies || (!pitches_away && !lattice_unstable)) return {};
    const char* const sentence = !lattice_unstable ? tt::Disagree_Root
                                 : pitches_away    ? tt::Disagree_Both
                                                   : tt::Disagree_Lattice;
    return Said(sentence, {Number(static_margin, Three_Decimals),
                           pitches_away ? Number(*divergent, Three_Decimals) : std::string(),
                           lattice_unstable ? Number(*lattice_margin, Three_Decimals) : std::string()});
}

std::string Disagreement_Line(const Throw_Analysis& a, std::optional<double> lattice_margin) {
    return Disagreement_Line(a.Flies && a.Has_Margin, a.Static_Margin, a.Modes.Divergent, lattice_margin);
}

std::string Throw_Note(const Throw_Analysis& a) {
    if (!a.Model.Trimmed) return Said(a.Model.Why_Not);
    if (!a.Glide.Found) return Said(tt::No_Glide);
    std::string note = Disagreement_Line(a);
    // the two glide angles of a canard differ; both are named where they show apart
    const double report = Degrees(a.Report_Gamma), simulated = Degrees(a.Glide.Gamma);
    if (a.Model.Canard && a.Has_Report_Glide && Number(report) != Number(simulated)) {
        if (!note.empty()) note += tt::Sentence_Gap;
        note += Said(tt::Canard_Glide, {Number(report)});
    }
    return note;
}

std::optional<double> Divergent_Root(const GliderDesign& d, const Configuration& c, float section_stall_angle) {
    const Throw_Model m = Throw_Model_Of(d, c, section_stall_angle);
    const Steady_Glide g = Find_Steady_Glide(m);
    if (!g.Found) return std::nullopt;
    return Modes_Of(m, g).Divergent;
}

}  // namespace vanu
