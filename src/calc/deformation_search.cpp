#include "calc/deformation_search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "calc/deformation_chain.h"
#include "util/errors.h"

namespace vertan {

namespace {

// Directions are told by a pseudo-angle made of divisions alone, not by cos, sin and atan2,
// whose last bits differ between mathematical libraries: the searches then take the same steps,
// and give the same bits, on every machine. The pseudo-angle of (x, y) runs from 0 along +x
// through 1 along +y, 2 along −x and 3 along −y back to 4, monotone in the true angle.
double PseudoAngle(double x, double y) {
    const double s = std::fabs(x) + std::fabs(y);
    if (s == 0) return 0;
    if (y >= 0) return x >= 0 ? y / s : 1 + (-x) / s;
    return x < 0 ? 2 + (-y) / s : 3 + x / s;
}

// The difference of two pseudo-angles, in (−2, 2].
double Wrap(double a) {
    while (a > 2) a -= 4;
    while (a <= -2) a += 4;
    return a;
}

// The forces in a space where N and the moments weigh alike: moments divided by a length.
struct Scaled {
    double n, my, mz;
};

// A root of f between a (f > 0) and b (f ≤ 0) by the Illinois rule, bounded; returns the last
// point tried where |b − a| ≤ tolerance or f vanished.
double Illinois(const std::function<double(double)>& f, double a, double fa, double b, double fb,
                double tolerance) {
    double side = 0;
    for (int i = 0; i < 200; ++i) {
        if (std::fabs(b - a) <= tolerance) break;
        double c = b - fb * (b - a) / (fb - fa);
        if (!(c > std::min(a, b) && c < std::max(a, b))) c = (a + b) / 2;
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (side == -1) fa /= 2;
            side = -1;
        } else {
            a = b;
            fa = fb;
            b = c;
            fb = fc;
            side = 1;
        }
    }
    return b;
}

class LoadFactorSearch {
  public:
    LoadFactorSearch(const DeformationSection& s, const SectionForces& f)
        : s_(s), scaleY_(s.H / 2), scaleZ_(s.B / 2), target_{f.N, f.My / scaleY_, f.Mz / scaleZ_} {
        const double m = std::sqrt(target_.my * target_.my + target_.mz * target_.mz);
        my_ = target_.my / m;
        mz_ = target_.mz / m;
        elevation_ = PseudoAngle(m, target_.n);
    }

    // The outer search over the directions of the neutral line.
    // The walk over the directions, checked: a plane that does not carry the forces' direction
    // (a section whose own moment under uniform shortening is large can lead the walk astray)
    // sends the search to the grid.
    LoadFactor Run() {
        std::optional<LoadFactor> walked;
        try {
            walked = Walk();
        } catch (const ScanError&) {
        }
        if (walked &&
            (walked->lambda == 0 ? s_.plates.empty() : Misalignment(walked->plane) < 1e-9))
            return *walked;
        return GridSearch();
    }

  private:
    LoadFactor Walk() {
        // Start where an elastic section would put the neutral line and walk round from there
        // both ways, first the way the moment's side tells (it turns against the direction as
        // φ grows), until the moment's angle changes sign between two directions next to each
        // other. A direction whose chain never takes the forces' ratio is passed over.
        const double Iy = s_.B * s_.H * s_.H * s_.H, Iz = s_.H * s_.B * s_.B * s_.B;
        const double phi0 = PseudoAngle(target_.mz * scaleZ_ / Iz, target_.my * scaleY_ / Iy);
        struct Walker {
            double way, phi, angle;
            bool valid;
        };
        double a0 = 0;
        const bool valid0 = Azimuth(phi0, a0);
        if (valid0 && a0 == 0) return Finish();
        const double first = valid0 && a0 < 0 ? -1 : 1;
        Walker walkers[2] = {{first, phi0, a0, valid0}, {-first, phi0, a0, valid0}};
        constexpr double kStep = 0.0625;
        for (int i = 1; i <= 32; ++i) {  // half a turn each way
            for (Walker& w : walkers) {
                const double phi = phi0 + w.way * i * kStep;
                double a = 0;
                const bool valid = Azimuth(phi, a);
                if (valid && a == 0) return Finish();
                // A jump by about a half-turn is the angle wrapping round, not a sign change.
                if (valid && w.valid && (a > 0) != (w.angle > 0) && std::fabs(a - w.angle) < 2)
                    return SettleDirection(w.phi, w.angle, phi, a);
                w.phi = phi, w.angle = a, w.valid = valid;
            }
        }
        // A section with a steel profile round its centre carries some part of forces of any
        // direction; bars alone, or no steel, may carry none of forces that stretch it.
        if (s_.plates.empty()) return {};
        throw ScanError(
            "Деформационная модель: направление нейтральной линии предельной плоскости не "
            "найдено");
    }

    // The direction between two whose moments lie either side of the forces' moment.
    LoadFactor SettleDirection(double p1, double a1, double p2, double a2) {
        const auto f = [this](double x) {
            double v;
            if (!Azimuth(x, v))
                throw ScanError("Деформационная модель: предельная плоскость не найдена");
            return v;
        };
        const double root =
            a1 > 0 ? Illinois(f, p1, a1, p2, a2, 1e-13) : Illinois(f, p2, a2, p1, a1, 1e-13);
        double ignored;
        if (!Azimuth(root, ignored))
            throw ScanError("Деформационная модель: предельная плоскость не найдена");
        return Finish();
    }

    // How far the resultant of a plane points from the forces: the part of its unit vector
    // square to them (2 when it points away from them).
    double Misalignment(const StrainPlane& p) const {
        const Scaled q = Scale(Resultant(s_, p));
        const double qq = std::sqrt(q.n * q.n + q.my * q.my + q.mz * q.mz);
        const double tt =
            std::sqrt(target_.n * target_.n + target_.my * target_.my + target_.mz * target_.mz);
        if (!(qq > 0)) return 2;
        const double c = (q.n * target_.n + q.my * target_.my + q.mz * target_.mz) / (qq * tt);
        if (c <= 0) return 2;
        const double pn = q.n / qq - c * target_.n / tt, py = q.my / qq - c * target_.my / tt,
                     pz = q.mz / qq - c * target_.mz / tt;
        return std::sqrt(pn * pn + py * py + pz * pz);
    }

    // The slow way, for what the walk could not settle: the limit plane whose resultant points
    // closest to the forces over a grid of directions and chain positions, then Newton's method
    // on the resultant's two components square to the forces.
    LoadFactor GridSearch() {
        constexpr int kDirections = 256, kPositions = 96;
        double bestPhi = 0, bestT = 0, best = 2;
        for (int i = 0; i < kDirections; ++i) {
            const double phi = 4.0 * i / kDirections;
            const ChainDirection d = ChainDirectionAt(s_, phi);
            for (int j = 0; j <= kPositions; ++j) {
                const double t = ChainEnd(d) * j / kPositions;
                const double m = Misalignment(ChainPlane(s_, d, t));
                if (m < best) best = m, bestPhi = phi, bestT = t;
            }
        }
        if (best >= 2) {
            if (s_.plates.empty()) return {};
            throw ScanError("Деформационная модель: предельная плоскость не найдена");
        }
        // Two directions square to the forces, for the residual.
        const double tt =
            std::sqrt(target_.n * target_.n + target_.my * target_.my + target_.mz * target_.mz);
        const double u[3] = {target_.n / tt, target_.my / tt, target_.mz / tt};
        double e1[3] = {0, 0, 0};
        e1[std::fabs(u[0]) < 0.5 ? 0 : (std::fabs(u[1]) < 0.5 ? 1 : 2)] = 1;
        const double d1 = e1[0] * u[0] + e1[1] * u[1] + e1[2] * u[2];
        double p1[3] = {e1[0] - d1 * u[0], e1[1] - d1 * u[1], e1[2] - d1 * u[2]};
        const double l1 = std::sqrt(p1[0] * p1[0] + p1[1] * p1[1] + p1[2] * p1[2]);
        for (double& v : p1) v /= l1;
        const double p2[3] = {u[1] * p1[2] - u[2] * p1[1], u[2] * p1[0] - u[0] * p1[2],
                              u[0] * p1[1] - u[1] * p1[0]};
        const auto residual = [&](double phi, double t, double& g1, double& g2) {
            const ChainDirection d = ChainDirectionAt(s_, phi);
            const StrainPlane p = ChainPlane(s_, d, std::clamp(t, 0.0, ChainEnd(d)));
            const Scaled q = Scale(Resultant(s_, p));
            const double qq = std::sqrt(q.n * q.n + q.my * q.my + q.mz * q.mz);
            g1 = (q.n * p1[0] + q.my * p1[1] + q.mz * p1[2]) / qq;
            g2 = (q.n * p2[0] + q.my * p2[1] + q.mz * p2[2]) / qq;
            return p;
        };
        double phi = bestPhi, t = bestT;
        for (int it = 0; it < 60; ++it) {
            double g1, g2;
            const StrainPlane p = residual(phi, t, g1, g2);
            if (std::fabs(g1) + std::fabs(g2) < 1e-12 && Misalignment(p) < 1e-9) {
                lastPlane_ = p;
                return Finish();
            }
            constexpr double h = 1e-7;
            double a1, a2, b1, b2;
            residual(phi + h, t, a1, a2);
            residual(phi, t + h, b1, b2);
            const double j11 = (a1 - g1) / h, j21 = (a2 - g2) / h, j12 = (b1 - g1) / h,
                         j22 = (b2 - g2) / h;
            const double det = j11 * j22 - j12 * j21;
            if (!(std::fabs(det) > 0)) break;
            const double dphi = (-g1 * j22 + g2 * j12) / det, dt = (-j11 * g2 + j21 * g1) / det;
            phi += std::clamp(dphi, -0.05, 0.05);
            t += std::clamp(dt, -0.05, 0.05);
        }
        throw ScanError("Деформационная модель: предельная плоскость не найдена");
    }

    Scaled Scale(const SectionForces& r) const { return {r.N, r.My / scaleY_, r.Mz / scaleZ_}; }

    // The angle of a resultant above the moment plane, measured along the forces' moment.
    double ElevationResidual(const SectionForces& r) const {
        const Scaled q = Scale(r);
        return Wrap(PseudoAngle(q.my * my_ + q.mz * mz_, q.n) - elevation_);
    }

    // Along the chain of direction φ: the plane whose resultant has the forces' ratio of N to
    // the moment along the forces' moment. False when none has (the forces lie beyond what the
    // section carries in every plane of the chain).
    bool SolveChain(double phi) {
        const ChainDirection d = ChainDirectionAt(s_, phi);
        const double end = ChainEnd(d);
        const auto f = [&](double t) {
            return ElevationResidual(Resultant(s_, ChainPlane(s_, d, t)));
        };
        // A change of sign between two chain positions is a crossing only where the residual
        // moves on continuously; a jump by about a whole half-turn is the angle wrapping round.
        const auto crosses = [](double x, double y) {
            return ((x > 0) != (y > 0)) && std::fabs(x - y) < 2;
        };
        double lo = 0, flo = 0, hi = 0, fhi = 0;  // a bracket, lo < hi
        bool bracketed = false;
        // From the last chain position found (the directions tried are close together), in
        // growing steps towards the crossing, which lies on the side the residual's sign and
        // the way it ran there tell.
        if (lastT_ > 0 && lastT_ < end) {
            const double ft = f(lastT_);
            const double way = ((ft > 0) == lastRising_) ? -1 : 1;
            double h = 0.01 * end * way;
            double t = lastT_, ftp = ft;
            for (int i = 0; i < 12 && !bracketed; ++i, h *= 2) {
                const double next = std::clamp(t + h, 0.0, end);
                const double fn = f(next);
                if (crosses(ftp, fn)) {
                    lo = std::min(t, next), hi = std::max(t, next);
                    flo = lo == t ? ftp : fn, fhi = lo == t ? fn : ftp;
                    bracketed = true;
                }
                t = next;
                ftp = fn;
                if (t == 0 || t == end) break;
            }
        }
        // Else the first crossing from uniform shortening on.
        if (!bracketed) {
            constexpr int kSamples = 24;
            double prev = 0, fprev = f(0);
            if (fprev == 0) return Keep(d, 0, false);
            for (int k = 1; k <= kSamples && !bracketed; ++k) {
                const double t = end * k / kSamples;
                const double ft = f(t);
                if (crosses(fprev, ft)) {
                    lo = prev, flo = fprev, hi = t, fhi = ft;
                    bracketed = true;
                }
                prev = t, fprev = ft;
            }
        }
        if (!bracketed) return false;
        const bool rising = flo < 0;
        if (fhi == 0) return Keep(d, hi, rising);
        const double t = rising ? Illinois(f, hi, fhi, lo, flo, 1e-14 * end)
                                : Illinois(f, lo, flo, hi, fhi, 1e-14 * end);
        return Keep(d, t, rising);
    }

    bool Keep(const ChainDirection& d, double t, bool rising) {
        lastT_ = t;
        lastRising_ = rising;
        lastPlane_ = ChainPlane(s_, d, t);
        return true;
    }

    // The pseudo-angle of the moment of the plane found along the chain of φ, from the forces'
    // moment.
    bool Azimuth(double phi, double& angle) {
        if (!SolveChain(phi)) return false;
        const Scaled q = Scale(Resultant(s_, lastPlane_));
        angle = Wrap(PseudoAngle(q.my * my_ + q.mz * mz_, -q.my * mz_ + q.mz * my_));
        return true;
    }

    LoadFactor Finish() const {
        const Scaled q = Scale(Resultant(s_, lastPlane_));
        const double ff = target_.n * target_.n + target_.my * target_.my + target_.mz * target_.mz;
        const double lambda = (q.n * target_.n + q.my * target_.my + q.mz * target_.mz) / ff;
        return {std::max(0.0, lambda), lastPlane_};
    }

    const DeformationSection& s_;
    // Each moment over the half depth it acts across, so that the three weigh alike.
    double scaleY_, scaleZ_;
    Scaled target_;
    double my_ = 0, mz_ = 0, elevation_ = 0;
    double lastT_ = 0;
    bool lastRising_ = false;  // the residual ran from below zero to above at lastT_
    StrainPlane lastPlane_;
};

// Solves J·x = r (3×3, partial pivoting). False when J is singular.
bool Solve3(SectionTangent J, std::array<double, 3> r, std::array<double, 3>& x) {
    for (int c = 0; c < 3; ++c) {
        int p = c;
        for (int i = c + 1; i < 3; ++i)
            if (std::fabs(J[i][c]) > std::fabs(J[p][c])) p = i;
        if (!(std::fabs(J[p][c]) > 0)) return false;
        std::swap(J[p], J[c]);
        std::swap(r[p], r[c]);
        for (int i = c + 1; i < 3; ++i) {
            const double f = J[i][c] / J[c][c];
            for (int k = c; k < 3; ++k) J[i][k] -= f * J[c][k];
            r[i] -= f * r[c];
        }
    }
    for (int c = 2; c >= 0; --c) {
        double v = r[c];
        for (int k = c + 1; k < 3; ++k) v -= J[c][k] * x[k];
        x[c] = v / J[c][c];
    }
    return std::isfinite(x[0]) && std::isfinite(x[1]) && std::isfinite(x[2]);
}

}  // namespace

LoadFactor UltimateLoadFactor(const DeformationSection& s, const SectionForces& f) {
    if (f.My == 0 && f.Mz == 0) {
        if (f.N == 0) throw ArithmeticError("Деформационная модель: все усилия равны нулю");
        if (f.N < 0 && !s.HasSteel()) return {};
        // On the axis of N: uniform shortening at eb0, or uniform stretching to the steel's
        // limit, when the section's own moment there is nil (a symmetric section).
        const StrainPlane p{f.N > 0 ? s.concrete.eb0 : -kSteelStrainLimit, 0, 0};
        const SectionForces r = Resultant(s, p);
        const double len = s.H + s.B;
        if (std::fabs(r.My) + std::fabs(r.Mz) <= 1e-12 * std::fabs(r.N) * len)
            return {std::max(0.0, r.N / f.N), p};
        // Otherwise the point of the ultimate surface on the axis is found as any other, for
        // a moment too small to change λ.
        const double tiny = 1e-9 * std::fabs(f.N) * len;
        return LoadFactorSearch(s, {f.N, tiny, tiny}).Run();
    }
    return LoadFactorSearch(s, f).Run();
}

bool EquilibriumPlane(const DeformationSection& s, const SectionForces& f, const StrainPlane& start,
                      StrainPlane& plane) {
    const double len = (s.H + s.B) / 4;
    const double scaleN = std::max({std::fabs(f.N), std::sqrt(f.My * f.My + f.Mz * f.Mz) / len,
                                    s.concrete.Rb * s.B * s.H * 1e-6});
    const auto misfit = [&](const SectionForces& r) {
        return std::fabs(r.N - f.N) / scaleN + std::fabs(r.My - f.My) / (scaleN * len) +
               std::fabs(r.Mz - f.Mz) / (scaleN * len);
    };
    StrainPlane x = start;
    SectionTangent J;
    SectionForces r = Resultant(s, x, &J);
    double m = misfit(r);
    for (int it = 0; it < 100; ++it) {
        if (m < 1e-11) {
            plane = x;
            return true;
        }
        std::array<double, 3> dx{};
        if (!Solve3(J, {f.N - r.N, f.My - r.My, f.Mz - r.Mz}, dx)) return false;
        double step = 1;
        bool better = false;
        for (int h = 0; h < 40; ++h, step /= 2) {
            const StrainPlane trial{x.e0 + step * dx[0], x.ky + step * dx[1], x.kz + step * dx[2]};
            SectionTangent Jt;
            const SectionForces rt = Resultant(s, trial, &Jt);
            const double mt = misfit(rt);
            if (mt < m) {
                x = trial;
                r = rt;
                J = Jt;
                m = mt;
                better = true;
                break;
            }
        }
        if (!better) break;
    }
    if (m < 1e-9) {
        plane = x;
        return true;
    }
    return false;
}

}  // namespace vertan
