// The units and number forms of forces as analysis programs and spreadsheets export them:
// kilonewtons, tonne-forces or meganewtons, thousands blanks and either decimal mark. The
// table of cases holds kN and kN·m; everything else is converted on the way in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vertan {

enum class ForceUnit { Kilonewton, Tonne, Meganewton };
enum class MomentUnit { KilonewtonMetre, TonneMetre, MeganewtonMetre };

// One tonne-force in kilonewtons (standard gravity).
inline constexpr double kKilonewtonsPerTonne = 9.80665;

struct CaseUnits {
    ForceUnit force = ForceUnit::Kilonewton;
    MomentUnit moment = MomentUnit::KilonewtonMetre;
    bool operator==(const CaseUnits&) const = default;
};

double KilonewtonsPer(ForceUnit unit);
double KilonewtonMetresPer(MomentUnit unit);
// «кН», «т», «МН»; «кН·м», «т·м», «МН·м».
std::string UnitName(ForceUnit unit);
std::string UnitName(MomentUnit unit);

// A unit as headers and users write it: «кН», «kN», «т», «тс», «T», «МН», «MN»…; «кН·м», «kN-m»,
// «т*м», «тс·м», «T*m», «MN-m»… in either case, with «·», «*», «-», «×» or nothing between.
std::optional<ForceUnit> ForceUnitFromText(std::string_view text);
std::optional<MomentUnit> MomentUnitFromText(std::string_view text);
// «FORCE,MOMENT», e.g. «т,т*м» or «kN,kN-m».
std::optional<CaseUnits> CaseUnitsFromText(std::string_view text);

// A cell's number in the form the load boxes read, or nothing when it is not a number: blanks
// (space, no-break space, narrow no-break space) between groups of three digits are dropped,
// «−» reads as a minus; either decimal mark stays as it is.
std::optional<std::string> PlainNumberText(std::string_view cell);

// `plain` (a text PlainNumberText gave) times `factor`, negated when `negate`: the text itself
// when nothing changes, else the product with up to 12 significant digits and `separator`.
std::string ScaledNumberText(const std::string& plain, double factor, bool negate, char separator);

}  // namespace vertan
