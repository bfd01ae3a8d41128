/*
 * Runs the deformation-model check and words its outcome for the window's box, for the report and
 * for single load cases. Each use builds its inputs from a project state and turns a failed check
 * into text or an empty result. The box also keeps its last display under a key made of the
 * inputs, so an unchanged project is not checked again.
 */
#include "session/deformation_display.h"

#include <algorithm>
#include <exception>

#include "calc/section_layout.h"
#include "util/errors.h"
#include "util/number_format.h"

namespace vertan {

namespace {

std::string Strains(const PlaneReading& p, char sep) {
    // A strain of 0.0021 with a limit of 0.0035 reads 2.100 ‰ of 3.500 ‰ (60 %).
    std::string s = "εb,max = " + FormatFixed(p.concreteStrain * 1000, 3, sep) + " ‰ из " +
                    FormatFixed(p.concreteLimit * 1000, 3, sep) + " ‰ (" +
                    FormatFixed(100 * p.concreteStrain / p.concreteLimit, 0, sep) + " %)\n";
    // The 25 ‰ is fixed text while the share is computed from kSteelStrainLimit, so the two have
    // to change together.
    s += "εs,max = " + FormatFixed(p.tensionStrain * 1000, 3, sep) + " ‰ из 25 ‰ (" +
         FormatFixed(100 * p.tensionStrain / kSteelStrainLimit, 0, sep) + " %)";
    if (p.hasNeutralLine)
        s += "\nНейтральная линия: " + FormatFixed(p.neutralDepth, 0, sep) +
             " мм от наиболее сжатого угла, угол к оси Y " + FormatFixed(p.neutralAngle, 1, sep) +
             "°";
    return s;
}

}  // namespace

std::string DeformationTip(const DeformationCheck& r, char sep) {
    const std::string head = "Проверка по нелинейной деформационной модели\n";
    if (r.stabilityLost)
        return head + "Продольная сила не меньше критической: устойчивость колонны не обеспечена";
    // Written as a negation so that a NaN ends here too, before the reciprocal is shown.
    if (!(r.lambda > 0)) return head + "Сечение не воспринимает усилий этого направления (λ = 0)";
    std::string tip = head + "λ = " + FormatFixed(r.lambda, 3, sep) +
                      ", kНДМ = 1/λ = " + FormatFixed(r.k(), 3, sep) + "\n";
    // λ of exactly 1 still counts as carried. Below 1 the strains shown are those of the limit
    // state, since the design loads exceed what the section carries.
    if (r.lambda >= 1 && r.designPlaneFound)
        return tip + "При расчётных усилиях:\n" + Strains(r.atDesign, sep);
    if (r.lambda >= 1) return tip + "Плоскость деформаций при расчётных усилиях не найдена";
    return tip + "Усилия превышают несущую способность; в предельном состоянии:\n" +
           Strains(r.atLimit, sep);
}

void WriteDeformationSectionOf(ReportWriter& w, int number, const ProjectState& p,
                               const LimitForceVerdict& limitForce) {
    DeformationCheck r;
    try {
        r = RunDeformationCheck(CheckInputsFrom(p));
    } catch (const std::exception& e) {
        // A failed check becomes the section's content, so the sections after it can still be
        // written.
        WriteDeformationFault(w, number, e.what());
        return;
    }
    WriteDeformationSection(w, number, r, limitForce);
}

std::optional<DeformationCheck> CaseDeformationCheck(const ProjectState& base,
                                                     const LoadCase& row) {
    ProjectState p = base;
    p.cases = {};
    p.input.ED_Nx = row.Nx;
    p.input.ED_My = row.My;
    p.input.ED_Mz = row.Mz;
    try {
        // The copy's derived values belong to the base's duration; they are recomputed only for a
        // row with the other one, and the status is read after that because it may have changed.
        if (p.input.RG_time_nagruzki != row.duration) {
            p.input.RG_time_nagruzki = row.duration;
            p.Recompute();
            UpdateSection(p);
        }
        if (!p.status.calculateEnabled) return std::nullopt;
        return RunDeformationCheck(CheckInputsFrom(p));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

DeformationDisplay DeformationDisplayOf(const ProjectState& p) {
    DeformationDisplay d;
    if (!p.status.calculateEnabled) {
        d.tip = "Конструктивные требования не выполнены: " + p.status.message;
        return d;
    }
    try {
        const DeformationCheck r = RunDeformationCheck(CheckInputsFrom(p));
        d.text = DeformationFactorText(r, p.decimalSeparator);
        d.kind = r.ensured() ? VerdictKind::Ensured : VerdictKind::NotEnsured;
        d.tip = DeformationTip(r, p.decimalSeparator);
    } catch (const std::exception& e) {
        // A text that is not a number, a diagram that cannot be formed, a search that did not
        // close: the box says why and the window goes on.
        d.tip = std::string("Проверка по деформационной модели не выполнена: ") + e.what();
    }
    return d;
}

namespace {

// Copies the object's own memory, so T must hold its values directly: a pointer inside would be
// compared by address.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything the check reads, as bytes: equal keys give the same box.
std::string InputsKey(const ProjectState& p) {
    // The letter after the separator keeps the three kinds of key apart: `c` for a refused
    // project, `k` for inputs, `e` for a fault while they are read.
    std::string key(1, p.decimalSeparator);
    if (!p.status.calculateEnabled) return key + "c" + p.status.message;
    try {
        const CheckInputs in = CheckInputsFrom(p);
        key += 'k';
        AppendBytes(key, in.materials);
        AppendBytes(key, in.steel);
        AppendBytes(key, in.loads);
        AppendBytes(key, in.duration);
        AppendBytes(key, in.humidity);
        for (const double v : {in.H, in.B, in.a1, in.a2, in.L}) AppendBytes(key, v);
        AppendBytes(key, in.Ly);
        AppendBytes(key, in.Lz);
        // The bar count goes first and only that many bars follow, so unused places in the array
        // do not affect the key.
        AppendBytes(key, in.layout.ns);
        key.append(reinterpret_cast<const char*>(in.layout.bars.data()),
                   sizeof(BarCentre) * static_cast<std::size_t>(std::max(0, in.layout.ns)));
    } catch (const std::exception& e) {
        key += 'e';
        key += e.what();
    }
    return key;
}

}  // namespace

const DeformationDisplay& DeformationBox::Update(const ProjectState& p) {
    std::string inputs = InputsKey(p);
    // `kept_` makes the first call compute whatever the key is. The returned reference is to the
    // box's own member, which a later Update may overwrite.
    if (!kept_ || inputs != inputs_) {
        shown_ = DeformationDisplayOf(p);
        inputs_ = std::move(inputs);
        kept_ = true;
    }
    return shown_;
}

}  // namespace vertan
