// SPDX-License-Identifier: GPL-3.0-or-later
// A horseshoe vortex lattice: influence of every horseshoe on every control point, one dense
// LU solve for two freestream directions, and the near-field forces differentiated exactly.
#include "analysis/lattice_solver.h"

#include <Eigen/Dense>
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "model/text_mark.h"

namespace vanu {

namespace {

using Vec = Eigen::Vector3d;
using Array = Eigen::ArrayXd;
using Index = Eigen::Index;

constexpr double Four_Pi = 4 * Lattice_Pi;
// A point this close to a vortex line (relative to the distances involved) lies on it: a
// straight vortex induces nothing along its own line.
constexpr double On_Line = 1e-20;
// A matrix whose reciprocal condition number is below this has no trustworthy solution.
constexpr double Least_Condition = 1e-12;

const char* const Not_Finite = VANU_TEXT("Vanu", "the surfaces' figures are not all numbers");
const char* const No_Span = VANU_TEXT("Vanu", "a surface has no span");
const char* const No_Chord = VANU_TEXT("Vanu", "a surface has no chord");
const char* const Bad_Stations = VANU_TEXT("Vanu", "the strips of a surface do not run from its root to its tip");
const char* const No_Elements = VANU_TEXT("Vanu", "a surface has no chordwise elements");
const char* const No_Reference = VANU_TEXT("Vanu", "the reference area or chord is not greater than zero");
const char* const Singular = VANU_TEXT("Vanu", "the lattice's equations have no single solution (do two surfaces lie on each other?)");
const char* const No_Lift_Slope = VANU_TEXT("Vanu", "the lattice gives the glider no lift as the angle of attack grows");

Vec Mirror(Vec p) {
    p.y() = -p.y();
    return p;
}

struct Element {
    Vec A, B;     // the bound vortex on the right half, inboard end first
    Vec Control;  // three quarters of the element's chord, mid-strip
    Vec Normal;
};

// The point of a trapezoid at `y` and `fraction` of its chord there.
Vec Point_At(const Lattice_Trapezoid& t, double y, double fraction) {
    const double le = t.Root_LE_X + (t.Tip_LE_X - t.Root_LE_X) * (y / t.Half_Span);
    const double chord = t.Root_Chord + (t.Tip_Chord - t.Root_Chord) * (y / t.Half_Span);
    return Vec(le + fraction * chord, y, t.Z);
}

// The lattice's vortex lines and the velocity they induce. Each element carries a horseshoe
// (a trailing leg from infinity to A, the bound vortex from A to B, a leg from B back to
// infinity) and its mirror image on the left half, which turns the same way seen from behind.
// An element's B is the A of the element of the same chordwise row in the next strip, so the
// lattice's lines meet at nodes: from a point, the distance to each node and the velocity of
// the leg leaving it are worked out once, for every horseshoe that shares the node. The
// velocity of each horseshoe is still summed as the Biot-Savart law gives it for that
// horseshoe alone, operation for operation.
class Vortex_Lines {
public:
    Vortex_Lines(const std::vector<Lattice_Trapezoid>& halves, const std::vector<Element>& elements);

    // The velocity at P of every element's horseshoe and its mirror image, for a unit
    // circulation: element j's is (x[j], y[j], z[j]).
    void Velocities(const Vec& P, Array& x, Array& y, Array& z);

    // Whether every node lies in one plane z = Plane_Z().
    bool Planar() const { return planar_; }
    double Plane_Z() const { return plane_z_; }
    // Of a planar lattice and a point in its plane: the z part alone of every velocity that
    // Velocities gives, worked out from the x and y parts of the distances alone (their z
    // parts are zero). The same figures to the last bit, but for the sign of a zero.
    void Upward_Velocities(const Vec& P, Array& z);

private:

    // Adds to the `count` horseshoes from `out` on the velocity of their bound vortices, from
    // the nodes at `first` to those at `second` (`count` of each, in order), each along
    // (dx, dy, dz) from `out` on.
    void Add_Bound(Index first, Index second, Index count, const Array& dx, const Array& dy, const Array& dz,
                   Index out, Array& x, Array& y, Array& z);

    struct Trapezoid_Nodes {
        Index Node = 0;     // its first node: the root station's at the first chordwise row
        Index Element = 0;  // its first element
        Index Count = 0;    // its elements
        Index Rows = 0;     // chordwise elements: a node's neighbour outboard lies this far on
    };
    std::vector<Trapezoid_Nodes> trapezoids_;
    Index right_ = 0;  // nodes of the right half; their mirror images follow them
    bool planar_ = true;
    double plane_z_ = 0;
    Array node_x_, node_y_, node_z_;
    // each element's bound vortex B - A, and its mirror image's Mirror(A) - Mirror(B)
    Array bound_x_, bound_y_, bound_z_, mirror_x_, mirror_y_, mirror_z_;
    // from the point to every node: the vector, its length, that as a unit vector, and the
    // velocity of the leg from the node
    Array rx_, ry_, rz_, n_, ux_, uy_, uz_, lx_, ly_, lz_;
    Array cx_, cy_, cz_, c2_, s_;  // a cross product, its square and the law's factor
    Array hx_, hy_, hz_;           // the mirror images' velocities
    bool at_node_ = false;  // the point lies on a node
    // where the point lies on a bound vortex's line, or on a leg's
    Eigen::Array<bool, Eigen::Dynamic, 1> on_line_, leg_on_line_;
};

Vortex_Lines::Vortex_Lines(const std::vector<Lattice_Trapezoid>& halves, const std::vector<Element>& elements) {
    std::vector<Vec> nodes;
    Index element = 0;
    for (const Lattice_Trapezoid& t : halves) {
        Trapezoid_Nodes b;
        b.Node = static_cast<Index>(nodes.size());
        b.Element = element;
        b.Rows = t.Chordwise;
        b.Count = static_cast<Index>(t.Stations.size() - 1) * t.Chordwise;
        const double m = t.Chordwise;
        for (double y : t.Stations)
            for (int j = 0; j < t.Chordwise; ++j) nodes.push_back(Point_At(t, y, (j + 0.25) / m));
        element += b.Count;
        trapezoids_.push_back(b);
    }
    right_ = static_cast<Index>(nodes.size());
    const Index all = 2 * right_;
    plane_z_ = nodes.empty() ? 0 : nodes.front().z();
    for (const Vec& p : nodes) planar_ = planar_ && p.z() == plane_z_;
    for (Array* a : {&node_x_, &node_y_, &node_z_, &rx_, &ry_, &rz_, &n_, &ux_, &uy_, &uz_, &lx_, &ly_, &lz_})
        a->resize(all);
    leg_on_line_.resize(all);
    for (Index k = 0; k < right_; ++k) {
        const Vec m = Mirror(nodes[k]);
        node_x_(k) = nodes[k].x();
        node_y_(k) = nodes[k].y();
        node_z_(k) = nodes[k].z();
        node_x_(right_ + k) = m.x();
        node_y_(right_ + k) = m.y();
        node_z_(right_ + k) = m.z();
    }
    const Index n = static_cast<Index>(elements.size());
    for (Array* a : {&bound_x_, &bound_y_, &bound_z_, &mirror_x_, &mirror_y_, &mirror_z_, &cx_, &cy_, &cz_, &c2_,
                     &s_, &hx_, &hy_, &hz_})
        a->resize(n);
    on_line_.resize(n);
    for (Index j = 0; j < n; ++j) {
        const Vec d = elements[j].B - elements[j].A;
        const Vec m = Mirror(elements[j].A) - Mirror(elements[j].B);
        bound_x_(j) = d.x();
        bound_y_(j) = d.y();
        bound_z_(j) = d.z();
        mirror_x_(j) = m.x();
        mirror_y_(j) = m.y();
        mirror_z_(j) = m.z();
    }
}

void Vortex_Lines::Add_Bound(Index first, Index second, Index count, const Array& dx, const Array& dy,
                             const Array& dz, Index out, Array& x, Array& y, Array& z) {
    const auto r1x = rx_.segment(first, count), r1y = ry_.segment(first, count), r1z = rz_.segment(first, count);
    const auto r2x = rx_.segment(second, count), r2y = ry_.segment(second, count), r2z = rz_.segment(second, count);
    const auto n1 = n_.segment(first, count), n2 = n_.segment(second, count);
    auto cx = cx_.head(count), cy = cy_.head(count), cz = cz_.head(count), c2 = c2_.head(count), s = s_.head(count);
    // r1 x r2 and (B - A).(r1 / |r1| - r2 / |r2|) / (4 pi |r1 x r2|^2)
    cx = r1y * r2z - r1z * r2y;
    cy = r1z * r2x - r1x * r2z;
    cz = r1x * r2y - r1y * r2x;
    c2 = cx.square() + cy.square() + cz.square();
    s = (dx.segment(out, count) * (ux_.segment(first, count) - ux_.segment(second, count)) +
         dy.segment(out, count) * (uy_.segment(first, count) - uy_.segment(second, count)) +
         dz.segment(out, count) * (uz_.segment(first, count) - uz_.segment(second, count))) /
        (c2 * Four_Pi);
    const auto on_line = (c2 <= On_Line * n1 * n1 * n2 * n2) || (n1 == 0) || (n2 == 0);
    if (!at_node_ && !(c2 <= On_Line * n1 * n1 * n2 * n2).any()) {
        x.segment(out, count) += cx * s;
        y.segment(out, count) += cy * s;
        z.segment(out, count) += cz * s;
        return;
    }
    auto held = on_line_.head(count);
    held = on_line;
    x.segment(out, count) += held.select(0.0, cx * s);
    y.segment(out, count) += held.select(0.0, cy * s);
    z.segment(out, count) += held.select(0.0, cz * s);
}

void Vortex_Lines::Velocities(const Vec& P, Array& x, Array& y, Array& z) {
    rx_ = P.x() - node_x_;
    ry_ = P.y() - node_y_;
    rz_ = P.z() - node_z_;
    n_ = (rx_.square() + ry_.square() + rz_.square()).sqrt();
    at_node_ = (n_ == 0).any();
    ux_ = rx_ / n_;
    uy_ = ry_ / n_;
    uz_ = rz_ / n_;
    // The leg from each node to infinity downstream, d = (1, 0, 0): d x r is
    // (0 rz - 0 ry, 0 rx - rz, ry - 0 rx), and its factor (1 + r.d / |r|) / (4 pi |d x r|^2),
    // where r.d / |r| is ux.
    lx_ = 0.0 * rz_ - 0.0 * ry_;
    ly_ = 0.0 * rx_ - rz_;
    lz_ = ry_ - 0.0 * rx_;
    {
        const Array c2 = lx_.square() + ly_.square() + lz_.square();
        const Array s = (1 + ux_) / (c2 * Four_Pi);
        const auto on_line = (c2 <= On_Line * n_ * n_) || (n_ == 0);
        if (!at_node_ && !(c2 <= On_Line * n_ * n_).any()) {
            lx_ *= s;
            ly_ *= s;
            lz_ *= s;
        } else {
            leg_on_line_ = on_line;
            lx_ = leg_on_line_.select(0.0, lx_ * s);
            ly_ = leg_on_line_.select(0.0, ly_ * s);
            lz_ = leg_on_line_.select(0.0, lz_ * s);
        }
    }
    for (const Trapezoid_Nodes& t : trapezoids_) {
        const Index count = t.Count, out = t.Element;
        // on the right half the leg from B less the leg from A, and the bound vortex A to B
        const Index a = t.Node, b = t.Node + t.Rows;
        x.segment(out, count) = lx_.segment(b, count) - lx_.segment(a, count);
        y.segment(out, count) = ly_.segment(b, count) - ly_.segment(a, count);
        z.segment(out, count) = lz_.segment(b, count) - lz_.segment(a, count);
        Add_Bound(a, b, count, bound_x_, bound_y_, bound_z_, out, x, y, z);
        // the mirror image runs the other way, from Mirror(B) to Mirror(A)
        const Index ma = right_ + a, mb = right_ + b;
        hx_.segment(out, count) = lx_.segment(ma, count) - lx_.segment(mb, count);
        hy_.segment(out, count) = ly_.segment(ma, count) - ly_.segment(mb, count);
        hz_.segment(out, count) = lz_.segment(ma, count) - lz_.segment(mb, count);
        Add_Bound(mb, ma, count, mirror_x_, mirror_y_, mirror_z_, out, hx_, hy_, hz_);
    }
    x += hx_;
    y += hy_;
    z += hz_;
}

// The distances from (px, py) to `Width` nodes of a planar lattice at once, and the upward
// velocities of their legs: what Velocities works out for them, without the z parts.
template <int Width>
void Upward_Nodes(double px, double py, const double* nx, const double* ny, double* rx, double* ry, double* n,
                  double* ux, double* uy, double* lz) {
    using A = Eigen::Array<double, Width, 1>;
    const A x = px - Eigen::Map<const A>(nx);
    const A y = py - Eigen::Map<const A>(ny);
    const A length = (x.square() + y.square()).sqrt();
    const A u = x / length, v = y / length;
    // Downstream x r is (0, 0, ry)
    const A c2 = y.square();
    const A factor = (1 + u) / (c2 * Four_Pi);
    A leg = y * factor;
    const auto on_line = (c2 <= On_Line * length * length) || (length == 0);
    if (on_line.any()) leg = on_line.select(A::Zero(), leg);
    auto put = [](double* to, const A& value) { Eigen::Map<A>{to} = value; };
    put(rx, x);
    put(ry, y);
    put(n, length);
    put(ux, u);
    put(uy, v);
    put(lz, leg);
}

// The upward velocity of `Width` horseshoes at once: the leg from b less the leg from a, and
// the bound vortex from a to b along (dx, dy) (with no z parts, r1 x r2 is (0, 0, cz), and
// (B - A).(r1 / |r1| - r2 / |r2|) has its z term zero).
template <int Width>
Eigen::Array<double, Width, 1> Upward_Horseshoes(const double* rx, const double* ry, const double* n,
                                                 const double* ux, const double* uy, const double* lz, Index a,
                                                 Index b, const double* dx, const double* dy) {
    using A = Eigen::Array<double, Width, 1>;
    using M = Eigen::Map<const A>;
    const A r1x = M(rx + a), r1y = M(ry + a), r2x = M(rx + b), r2y = M(ry + b);
    const A n1 = M(n + a), n2 = M(n + b);
    const A cz = r1x * r2y - r1y * r2x;
    const A c2 = cz.square();
    const A s = (M(dx) * (M(ux + a) - M(ux + b)) + M(dy) * (M(uy + a) - M(uy + b)) + 0.0) / (c2 * Four_Pi);
    A bound = cz * s;
    const auto on_line = (c2 <= On_Line * n1 * n1 * n2 * n2) || (n1 == 0) || (n2 == 0);
    if (on_line.any()) bound = on_line.select(A::Zero(), bound);
    return (M(lz + b) - M(lz + a)) + bound;
}

void Vortex_Lines::Upward_Velocities(const Vec& P, Array& z) {
    const Index all = 2 * right_, pairs = all / 2 * 2;
    const double px = P.x(), py = P.y();
    double* rx = rx_.data();
    double* ry = ry_.data();
    double* n = n_.data();
    double* ux = ux_.data();
    double* uy = uy_.data();
    double* lz = lz_.data();
    const double* nx = node_x_.data();
    const double* ny = node_y_.data();
    for (Index q = 0; q < pairs; q += 2)
        Upward_Nodes<2>(px, py, nx + q, ny + q, rx + q, ry + q, n + q, ux + q, uy + q, lz + q);
    for (Index q = pairs; q < all; ++q) Upward_Nodes<1>(px, py, nx + q, ny + q, rx + q, ry + q, n + q, ux + q, uy + q, lz + q);
    for (const Trapezoid_Nodes& t : trapezoids_) {
        // the right half's horseshoe from A to B, and its mirror image from Mirror(B) to Mirror(A)
        auto horseshoes = [&](auto width, Index e) {
            constexpr int W = decltype(width)::value;
            const Index a = t.Node + e, b = a + t.Rows, ma = right_ + a, mb = right_ + b;
            const Index out = t.Element + e;
            const Eigen::Array<double, W, 1> right =
                Upward_Horseshoes<W>(rx, ry, n, ux, uy, lz, a, b, bound_x_.data() + out, bound_y_.data() + out);
            const Eigen::Array<double, W, 1> left =
                Upward_Horseshoes<W>(rx, ry, n, ux, uy, lz, mb, ma, mirror_x_.data() + out, mirror_y_.data() + out);
            Eigen::Map<Eigen::Array<double, W, 1>>{z.data() + out} = right + left;
        };
        const Index even = t.Count / 2 * 2;
        for (Index e = 0; e < even; e += 2) horseshoes(std::integral_constant<int, 2>(), e);
        for (Index e = even; e < t.Count; ++e) horseshoes(std::integral_constant<int, 1>(), e);
    }
}

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Checks one half; nullptr when the lattice can take it.
const char* Fault_Of(const Lattice_Trapezoid& t) {
    if (!Finite({t.Root_LE_X, t.Root_Chord, t.Tip_LE_X, t.Tip_Chord, t.Half_Span, t.Z, t.Incidence}))
        return Not_Finite;
    if (!(t.Half_Span > 0)) return No_Span;
    if (!(t.Root_Chord > 0) || !(t.Tip_Chord >= 0)) return No_Chord;
    if (t.Chordwise < 1) return No_Elements;
    const std::vector<double>& s = t.Stations;
    if (s.size() < 2 || s.front() != 0 || s.back() != t.Half_Span) return Bad_Stations;
    for (size_t k = 1; k < s.size(); ++k)
        if (!(s[k] > s[k - 1])) return Bad_Stations;
    if (!t.Controls.empty()) {
        if (t.Controls.size() + 1 != s.size()) return Bad_Stations;
        for (size_t k = 0; k < t.Controls.size(); ++k)
            if (!(t.Controls[k] > s[k] && t.Controls[k] < s[k + 1])) return Bad_Stations;
    }
    return nullptr;
}

void Add_Elements(const Lattice_Trapezoid& t, std::vector<Element>& out) {
    const Vec normal(std::sin(t.Incidence), 0, std::cos(t.Incidence));
    const double m = t.Chordwise;
    for (size_t k = 1; k < t.Stations.size(); ++k) {
        const double ya = t.Stations[k - 1], yb = t.Stations[k];
        const double ym = t.Controls.empty() ? (ya + yb) / 2 : t.Controls[k - 1];
        for (int j = 0; j < t.Chordwise; ++j)
            out.push_back({Point_At(t, ya, (j + 0.25) / m), Point_At(t, yb, (j + 0.25) / m),
                           Point_At(t, ym, (j + 0.75) / m), normal});
    }
}

// The influence of every horseshoe (with its mirror image) on every control point: the
// velocity along the point's normal at unit circulation.
Eigen::MatrixXd Influence(const std::vector<Element>& elements, Vortex_Lines& lines) {
    const Index n = static_cast<Index>(elements.size());
    Array wx(n), wy(n), wz(n);
    // each control point's row is made as a column, whose memory it runs along, and the whole
    // is turned over once at the end
    Eigen::MatrixXd rows(n, n);
    for (Index i = 0; i < n; ++i) {
        const Vec& normal = elements[i].Normal;
        // a flat lattice at no incidence: the normal is straight up, and only the velocity's
        // z part counts
        if (lines.Planar() && elements[i].Control.z() == lines.Plane_Z() && normal == Vec(0, 0, 1)) {
            lines.Upward_Velocities(elements[i].Control, wz);
            rows.col(i) = wz.matrix();
            continue;
        }
        lines.Velocities(elements[i].Control, wx, wy, wz);
        // w.Normal
        rows.col(i) = (wx * normal.x() + wy * normal.y() + wz * normal.z()).matrix();
    }
    rows.transposeInPlace();
    return rows;
}

Lattice_Solution Refused(const char* why) {
    Lattice_Solution s;
    s.Why_Not = why;
    return s;
}

}  // namespace

Lattice_Solution Solve_Lattice(const std::vector<Lattice_Trapezoid>& halves, const Lattice_Reference& reference,
                               double alpha) {
    if (!Finite({reference.Area, reference.Chord, reference.X, alpha})) return Refused(Not_Finite);
    if (!(reference.Area > 0) || !(reference.Chord > 0)) return Refused(No_Reference);
    if (halves.empty()) return Refused(No_Span);
    std::vector<Element> elements;
    for (const Lattice_Trapezoid& t : halves) {
        if (const char* fault = Fault_Of(t)) return Refused(fault);
        Add_Elements(t, elements);
    }
    const int n = static_cast<int>(elements.size());
    Vortex_Lines lines(halves, elements);
    Array wx(n), wy(n), wz(n);
    Eigen::MatrixXd influence = Influence(elements, lines);
    // Flow tangency at every control point for a unit freestream along x and along z; the
    // freestream at alpha is cos(alpha) of the one and sin(alpha) of the other.
    Eigen::MatrixXd tangency(n, 2);
    for (int i = 0; i < n; ++i) {
        tangency(i, 0) = -elements[i].Normal.x();
        tangency(i, 1) = -elements[i].Normal.z();
    }
    // factored in place: the matrix is not needed again
    const Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>> lu(influence);
    if (!(lu.rcond() >= Least_Condition)) return Refused(Singular);
    const Eigen::MatrixXd unit = lu.solve(tangency);

    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const Vec v(ca, 0, sa), dv(-sa, 0, ca);  // the freestream and its change with alpha
    const Eigen::VectorXd gamma = ca * unit.col(0) + sa * unit.col(1);
    const Eigen::VectorXd dgamma = -sa * unit.col(0) + ca * unit.col(1);
    // With no load at alpha, the induced velocity's part of the force has no slope there.
    const bool loaded = !gamma.isZero(0);

    // Right half only: the left half's lift, drag and pitching moment are the same.
    Vec force = Vec::Zero(), dforce = Vec::Zero(), dmoment = Vec::Zero();
    const Vec ref(reference.X, 0, 0);
    for (int k = 0; k < n; ++k) {
        const Element& e = elements[k];
        const Vec mid = (e.A + e.B) / 2, l = e.B - e.A;
        Vec u = v, du = dv;
        if (loaded) {
            lines.Velocities(mid, wx, wy, wz);
            for (int j = 0; j < n; ++j) {
                const Vec w(wx(j), wy(j), wz(j));
                u += gamma(j) * w;
                du += dgamma(j) * w;
            }
        }
        const Vec f = gamma(k) * u.cross(l);
        const Vec df = dgamma(k) * u.cross(l) + gamma(k) * du.cross(l);
        force += f;
        dforce += df;
        dmoment += (mid - ref).cross(df);
    }
    // lift is across the flow: it turns with alpha
    const double dlift = 2 * (dforce.z() * ca - dforce.x() * sa - force.z() * sa - force.x() * ca);
    const double q_s = 0.5 * reference.Area;  // unit density and speed
    Lattice_Solution s;
    s.Elements = n;
    s.Lift_Slope = dlift / q_s;
    s.Moment_Slope = 2 * dmoment.y() / (q_s * reference.Chord);
    if (!Finite({s.Lift_Slope, s.Moment_Slope})) return Refused(Singular);
    if (!(s.Lift_Slope > 0)) return Refused(No_Lift_Slope);
    s.Neutral_Point = reference.X - s.Moment_Slope / s.Lift_Slope * reference.Chord;
    if (!std::isfinite(s.Neutral_Point)) return Refused(No_Lift_Slope);
    s.Computed = true;
    return s;
}

std::vector<double> Lattice_Influence(const std::vector<Lattice_Trapezoid>& halves) {
    std::vector<Element> elements;
    for (const Lattice_Trapezoid& t : halves) {
        if (Fault_Of(t)) return {};
        Add_Elements(t, elements);
    }
    Vortex_Lines lines(halves, elements);
    const Eigen::MatrixXd influence = Influence(elements, lines);
    std::vector<double> rows(static_cast<std::size_t>(influence.size()));
    Eigen::Map<Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(
        rows.data(), influence.rows(), influence.cols()) = influence;
    return rows;
}

}  // namespace vanu
