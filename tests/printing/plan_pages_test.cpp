// The three plan pages drawn on the recording canvas: coordinates in page centimetres,
// line widths, styles, fills and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "printing/pages.h"
#include "printing/pdf_canvas.h"
#include "printing/plan_frame.h"
#include "printing/recording_canvas.h"

namespace vanu {
namespace {

using Kind = Recorded::Kind;
constexpr double Tol = 1e-4;

double Line_Height(float points) { return RecordingCanvas::Model_Line_Height(points); }
double Width(const std::string& text, float points) {
    return RecordingCanvas::Model_Width(text, points);
}
// HalfLine: half a line of the 10-point title
const double Half_Line = 0.5 * Line_Height(10);

// A flyable, named glider with every value the pages read.
State Dart() {
    State s;
    GliderDesign& d = s.Design;
    d.Glider_Name = "Dart";
    d.Fuse_Length = 65;
    d.Nose_Mass = 5;
    d.Velocity = 20;
    d.Configuration.Config_Filename = "default.cfg";
    d.Configuration.Fuse_Width = 0.6f;
    d.Configuration.Wing_Thickness = 0.16f;
    d.Surfaces[Wing] = {400, 60, 10, 0.6f, 10, 20, 0, 0, 0};
    d.Surfaces[Stabilizer] = {150, 30, 7, 0.7f, 0, 50, 0, 0, 0};
    d.Surfaces[VerticalTail] = {80, 15, 7, 0.7f, 20, 52, 0, 0, 0};
    s.Result.Total_Mass = 30;
    s.Result.CG = 25.5f;
    s.Result.Neutral_Point = 28.1f;
    s.Result.Stab_Angle = -2.26f;
    s.Result.Flyable = true;
    s.Result.Mass_Valid = true;
    return s;
}

// The pages 1 to `last` printed on a page of the given printable size; `run` holds the
// print run's values after the last page, `Page(n)` the operations of page n.
struct Printed {
    State state;
    RecordingCanvas canvas;
    PlanRun run;

    Printed(const State& s, double width, double height, int last = 3)
        : state(s), canvas(width, height), run{canvas, state} {
        void (*const pages[])(PlanRun&) = {Print_Main, Print_WHS, Print_VS};
        for (int page = 1; page <= last; ++page) {
            Print_Border(run);
            pages[page - 1](run);
            if (page < last) canvas.End_Document();
        }
    }
    std::vector<Recorded> Page(int n, Kind kind) const {
        std::vector<Recorded> out;
        for (const Recorded& op : canvas.Operations())
            if (op.Document == n - 1 && op.What == kind) out.push_back(op);
        return out;
    }
    std::vector<Recorded> Lines(int n, int width) const {
        std::vector<Recorded> out;
        for (const Recorded& op : Page(n, Kind::Line))
            if (op.Line_Pen.Width == width) out.push_back(op);
        return out;
    }
    const Recorded* Text(int n, const std::string& text) const {
        for (const Recorded& op : canvas.Operations())
            if (op.Document == n - 1 && op.What == Kind::Text && op.Text == text) return &op;
        return nullptr;
    }
    std::vector<std::string> Dimension_Labels(int n) const {
        static const std::regex label("-?[0-9]+\\.[0-9] cm");
        std::vector<std::string> out;
        for (const Recorded& op : Page(n, Kind::Text))
            if (std::regex_match(op.Text, label)) out.push_back(op.Text);
        return out;
    }
};

// A page height whose drawing area below the heading is `remaining` on page 2.
double Page2_Height_For(double remaining) {
    return remaining + 3 * Half_Line + Line_Height(12) + Line_Height(12);
}

void Expect_Point(PagePoint p, double x, double y, double tol = Tol) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// ---------------------------------------------------------------------------------------------

TEST(PlanFrame, ArrowheadsAreOutlinesOfTheirSizeAndRestoreThePen) {
    struct Case {
        void (*arrow)(PlanCanvas&, float, float, float);
        double away_x, away_y;  // unit vector from the tip towards the base
    } cases[] = {
        {Arrow_Up, 0, 1}, {Arrow_Down, 0, -1}, {Arrow_Left, 1, 0}, {Arrow_Right, -1, 0}};
    for (const Case& c : cases) {
        RecordingCanvas canvas(20, 20);
        canvas.Scale_Centimetres();
        canvas.Set_Line_Width(1);
        canvas.Set_Line_Style(LineStyle::DashDot);
        c.arrow(canvas, 5, 5, 1);
        const auto& ops = canvas.Operations();
        ASSERT_EQ(ops.size(), 3u);
        for (const Recorded& op : ops) {
            EXPECT_EQ(op.What, Kind::Line);
            EXPECT_EQ(op.Line_Pen.Width, 3);
            EXPECT_EQ(op.Line_Pen.Style, LineStyle::Solid);
        }
        Expect_Point(ops[0].A, 5, 5);
        Expect_Point(ops[1].A, ops[0].B.x, ops[0].B.y);
        Expect_Point(ops[2].A, ops[1].B.x, ops[1].B.y);
        Expect_Point(ops[2].B, 5, 5);
        const PagePoint b1 = ops[0].B, b2 = ops[1].B;
        EXPECT_NEAR(std::hypot(b1.x - b2.x, b1.y - b2.y), 0.728, 5e-4);
        Expect_Point({(b1.x + b2.x) / 2, (b1.y + b2.y) / 2}, 5 + c.away_x, 5 + c.away_y);
        EXPECT_EQ(canvas.Line_Width(), 1);
        EXPECT_EQ(canvas.Line_Style(), LineStyle::DashDot);
    }
}

TEST(PlanFrame, DimensionLabelsHaveOneDecimalAndTheUnit) {
    const struct {
        float value;
        const char* label;
    } cases[] = {{12.5f, "12.5 cm"}, {60, "60.0 cm"}, {5.2898f, "5.3 cm"},
                 {0, "0.0 cm"},      {6.0000005f, "6.0 cm"}, {102.04f, "102.0 cm"}};
    for (const auto& c : cases) EXPECT_EQ(Dimension_Label(c.value), c.label) << c.value;
}

TEST(PlanFrame, ReductionKeepsAnExactFitAndNeverReachesZero) {
    EXPECT_FLOAT_EQ(Reduce_To_Fit(1, [](float s) { return 10 * s > 10; }), 1);
    EXPECT_NEAR(Reduce_To_Fit(1, [](float s) { return 11 * s > 10; }), 0.90, 1e-5);
    const float floor = Reduce_To_Fit(1, [](float) { return true; });
    EXPECT_NEAR(floor, 0.05, 1e-5);
    EXPECT_GT(floor, 0);
}

TEST(PlanFrame, EveryPageStartsWithAnUnfilledBorderAlongThePrintableArea) {
    Printed p(Dart(), 19.7, 27.2);
    p.canvas.End_Document();
    ASSERT_EQ(p.canvas.Documents_Ended(), 3);
    for (int page = 1; page <= 3; ++page) {
        const auto it = std::find_if(p.canvas.Operations().begin(), p.canvas.Operations().end(),
                                     [&](const Recorded& op) { return op.Document == page - 1; });
        ASSERT_NE(it, p.canvas.Operations().end());
        EXPECT_EQ(it->What, Kind::Rectangle) << page;
        Expect_Point(it->A, 0, 0);
        Expect_Point(it->B, 19.7, 27.2);
        EXPECT_EQ(it->Line_Pen.Width, 6);
        EXPECT_FALSE(it->Filled) << "page " << page;
    }
    // page 1 did leave its fill on: the vertical tail's bar
    const auto rects = p.Page(1, Kind::Rectangle);
    EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [](const Recorded& r) { return r.Filled; }));
}

TEST(PlanFrame, BorderDiscardsTheUserScaleOfTheFuselagePlan) {
    const State s = Dart();
    RecordingCanvas canvas(19.7, 27.2);
    PlanRun run{canvas, s};
    Print_Border(run);
    Print_Main(run);  // leaves its user scale installed
    ASSERT_LT(run.pscale, 1);
    Print_Border(run);
    const Recorded& border = canvas.Operations().back();
    EXPECT_EQ(border.What, Kind::Rectangle);
    Expect_Point(border.A, 0, 0);
    Expect_Point(border.B, 19.7, 27.2);
}

TEST(PlanFrame, HeadingTitleLinesRuleAndFooterOfEveryPage) {
    State s = Dart();
    const double W = 19.7, H = 27.2;
    Printed p(s, W, H);
    const struct {
        const char* title;
        std::vector<std::string> lines;
    } pages[] = {
        {"Vanu Fuselage Plans",
         {"Mass at Nose = 5.0 grams", "Throwing Velocity = 20.0 km/hr",
          "Stabilizer Incidence Angle = -2.3 degrees"}},
        {"Vanu Wing and Horizontal Stabilizer Plans",
         {"(Wing & H.S. are not drawn to the same scale)"}},
        {"Vanu Vertical Stabilizer Plans", {}},
    };
    EXPECT_NEAR(p.run.HalfLine, Half_Line, 1e-6);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        const auto& page = pages[n - 1];
        const Recorded* title = p.Text(n, page.title);
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->Text_Font.Bold);
        EXPECT_FLOAT_EQ(title->Text_Font.Size, 12);
        Expect_Point(title->A, (W - Width(page.title, 12)) / 2, Half_Line);

        double y = Half_Line + Line_Height(12) + Half_Line;
        for (const std::string& line : page.lines) {
            const Recorded* text = p.Text(n, line);
            ASSERT_NE(text, nullptr) << line;
            EXPECT_FALSE(text->Text_Font.Bold);
            EXPECT_FLOAT_EQ(text->Text_Font.Size, 12);
            Expect_Point(text->A, (W - Width(line, 12)) / 2, y);
            y += Line_Height(12);
        }
        const double rule_y = y + Half_Line;
        const auto wide = p.Lines(n, 6);
        ASSERT_FALSE(wide.empty());
        Expect_Point(wide[0].A, 0, rule_y);
        Expect_Point(wide[0].B, W, rule_y);

        const std::string footer = "Dart:  Page " + std::to_string(n);
        const Recorded* f = p.Text(n, footer);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->Text_Font.Bold);
        EXPECT_FLOAT_EQ(f->Text_Font.Size, 10);
        Expect_Point(f->A, W - Half_Line - Width(footer, 10), H - Half_Line - Line_Height(10));
    }
}

TEST(PlanFrame, FrontArrowPointsToTheNose) {
    const double W = 19.7, H = 27.2;
    Printed p(Dart(), W, H);
    const double label_w = Width("Front", 10), label_h = Line_Height(10);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        const auto wide = p.Lines(n, 6);
        ASSERT_GE(wide.size(), 2u);
        const double rule_y = wide[0].A.y;
        const Recorded& shaft = wide[1];
        const Recorded* label = p.Text(n, "Front");
        ASSERT_NE(label, nullptr);
        const auto heads = p.Lines(n, 3);
        ASSERT_GE(heads.size(), 3u);
        if (n == 1) {
            Expect_Point(shaft.A, W - 0.5, rule_y + 2.5);
            Expect_Point(shaft.B, W - 0.5, rule_y + 7.5);
            Expect_Point(heads[0].A, W - 0.5, rule_y + 2.5);
            Expect_Point(heads[0].B, W - 0.5 + std::tan(20 * M_PI / 180) * 0.4, rule_y + 2.9);
            Expect_Point(label->A, W - 0.5 - label_w, rule_y + 2.5 + label_h);
        } else {
            Expect_Point(shaft.A, W / 2 - 2.5, rule_y + 0.3);
            Expect_Point(shaft.B, W / 2 + 2.5, rule_y + 0.3);
            Expect_Point(heads[0].A, W / 2 - 2.5, rule_y + 0.3);
            Expect_Point(heads[0].B, W / 2 - 2.1, rule_y + 0.3 - std::tan(20 * M_PI / 180) * 0.4);
            Expect_Point(label->A, W / 2 - 2.5 - label_w, rule_y + 0.3 - label_h / 2);
        }
    }
}

// ---------------------------------------------------------------------------------------------

TEST(FuselagePage, FitToPageFactor) {
    const struct {
        double width, height;
        float span;
        float pscale;
    } cases[] = {
        {20, 40, 80, 0.20f},   // 85 <= 20 / pscale first holds at 0.2
        {85, 200, 80, 1.00f},  // exactly b/2 + 45 wide: full size
        {84.9, 200, 80, 0.95f},
        {200, 30, 80, 0.30f},  // the height test: 85 > 27.33 / pscale down to 0.30
        {20, 40, 100000, 0.05f},  // no factor reaches zero
    };
    for (const auto& c : cases) {
        State s = Dart();
        s.Design.Surfaces[Wing].Span = c.span;
        Printed p(s, c.width, c.height, 1);
        EXPECT_NEAR(p.run.pscale, c.pscale, 1e-5) << c.width << " x " << c.height;
    }
}

TEST(FuselagePage, NoseAtTheSamePlaceWhateverTheScale) {
    for (float span : {80.f, 40.f}) {
        State s = Dart();
        s.Design.Surfaces[Wing].Span = span;
        const double W = 20, H = 40;
        Printed p(s, W, H, 1);
        const double k = p.run.pscale;
        const auto rects = p.Page(1, Kind::Rectangle);
        ASSERT_GE(rects.size(), 3u);
        const Recorded& fuselage = rects[1];
        EXPECT_EQ(fuselage.Line_Pen.Width, 4);
        EXPECT_FALSE(fuselage.Filled);
        const double nose_y = p.run.RuleY + 0.1 * p.run.RemainingHeight;
        Expect_Point(fuselage.A, 0.2 * W - k * 0.3, nose_y);
        Expect_Point(fuselage.B, 0.2 * W + k * 0.3, nose_y + k * 65);
    }
}

TEST(FuselagePage, RootChordsAreThinDashDotAndTheFinIsAFilledBar) {
    const struct {
        float height, chord, taper, sweep;
        double bar;
    } fins[] = {{20, 8, 1, 30, 19.547}, {15, 7, 0.5f, 0, 7}};
    for (const auto& f : fins) {
        State s = Dart();
        s.Design.Surfaces[VerticalTail] = {80, f.height, f.chord, f.taper, f.sweep, 52, 0, 0, 0};
        const double W = 20, H = 40;
        Printed p(s, W, H, 1);
        const double k = p.run.pscale;
        const double x0 = 0.2 * W, y0 = p.run.RuleY + 0.1 * p.run.RemainingHeight;

        std::vector<Recorded> chords;
        for (const Recorded& op : p.Page(1, Kind::Line))
            if (op.Line_Pen.Style == LineStyle::DashDot) chords.push_back(op);
        ASSERT_EQ(chords.size(), 2u);
        EXPECT_EQ(chords[0].Line_Pen.Width, 1);
        Expect_Point(chords[0].A, x0, y0 + k * 30);  // wing root trailing edge
        Expect_Point(chords[0].B, x0, y0 + k * 20);  // back to the leading edge
        Expect_Point(chords[1].A, x0, y0 + k * 57);
        Expect_Point(chords[1].B, x0, y0 + k * 50);

        std::vector<Recorded> filled;
        for (const Recorded& op : p.Page(1, Kind::Rectangle))
            if (op.Filled) filled.push_back(op);
        ASSERT_EQ(filled.size(), 1u);
        EXPECT_EQ(filled[0].Line_Pen.Width, 1);
        Expect_Point(filled[0].A, x0 - k * 0.08, y0 + k * 52);
        Expect_Point(filled[0].B, x0 + k * 0.08, y0 + k * (52 + f.bar), 1e-3);
    }
}

TEST(FuselagePage, WingOutlineAndDimensionsFromTheNose) {
    const double W = 20, H = 40;
    Printed p(Dart(), W, H, 1);
    const double k = p.run.pscale;
    const double x0 = 0.2 * W, y0 = p.run.RuleY + 0.1 * p.run.RemainingHeight;
    auto at = [&](double X, double Y) { return PagePoint{x0 + k * X, y0 + k * Y}; };

    const auto outline = p.Lines(1, 4);
    ASSERT_EQ(outline.size(), 6u);
    const double tip_le = 20 + 30 * std::tan(10 * 3.141593 / 180);
    Expect_Point(outline[0].A, at(0, 20).x, at(0, 20).y);
    Expect_Point(outline[0].B, at(30, tip_le).x, at(30, tip_le).y);
    Expect_Point(outline[1].B, at(30, tip_le + 6).x, at(30, tip_le + 6).y);
    Expect_Point(outline[2].B, at(0, 30).x, at(0, 30).y);

    // the reference and dimension lines, then four arrowheads of size 1 per dimension
    const auto dims = p.Lines(1, 3);
    const struct {
        double x1, y1, x2, y2;
    } expected[] = {
        {2, 0, 41, 0},  {2, 20, 36, 20}, {2, 50, 41, 50},  {-2, 0, -13, 0},
        {-2, 52, -8, 52}, {-2, 65, -13, 65}, {35, -2, 35, 20},
    };
    // dims[0..2] are the "Front" arrowhead
    ASSERT_GE(dims.size(), 3u + 7u);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto& e = expected[i];
        Expect_Point(dims[3 + i].A, at(e.x1, e.y1).x, at(e.x1, e.y1).y);
        Expect_Point(dims[3 + i].B, at(e.x2, e.y2).x, at(e.x2, e.y2).y);
    }
    // arrowheads of the wing dimension: tip on the nose line and at the leading edge, 1 long
    Expect_Point(dims[10].A, at(35, 0).x, at(35, 0).y);
    EXPECT_NEAR(dims[10].B.y - dims[10].A.y, k * 1, Tol);
    Expect_Point(dims[13].A, at(35, 20).x, at(35, 20).y);
    EXPECT_NEAR(dims[13].B.y - dims[13].A.y, -k * 1, Tol);

    // labels centred on their dimension lines, above the nose line or below the far end
    const double label_h = Line_Height(10) / k;  // in drawing units
    const double hl = p.run.HalfLine;
    const struct {
        const char* text;
        double X, top;
    } labels[] = {{"65.0 cm", -12, 65 + 2 + hl},
                  {"52.0 cm", -7, -2 - hl - label_h},
                  {"20.0 cm", 35, -2 - hl - label_h},
                  {"50.0 cm", 40, 50 + 2 + hl}};
    for (const auto& l : labels) {
        const Recorded* t = p.Text(1, l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_FALSE(t->Text_Font.Bold);
        EXPECT_FLOAT_EQ(t->Text_Font.Size, 10);
        Expect_Point(t->A, at(l.X, l.top).x - Width(l.text, 10) / 2, at(l.X, l.top).y);
    }
}

// ---------------------------------------------------------------------------------------------

TEST(WingPage, SpanSixtyOnATwentyCentimetrePagePrintsAtThreeTenths) {
    Printed p(Dart(), 20, Page2_Height_For(23), 2);
    ASSERT_NEAR(p.run.RemainingHeight, 23, 1e-4);
    const double yc = p.run.PageHeight - 0.5 * 23;
    const double s = 0.30, T = std::tan(10 * 3.141593 / 180);

    const auto outline = p.Lines(2, 4);
    ASSERT_EQ(outline.size(), 12u);  // wing, then stabilizer
    const PagePoint r1{1 + s * 30 * T, yc - s * 30};
    Expect_Point(outline[0].A, 1, yc);
    Expect_Point(outline[0].B, r1.x, r1.y);
    Expect_Point(outline[1].B, r1.x + s * 6, r1.y);
    Expect_Point(outline[2].B, 1 + s * 10, yc);
    Expect_Point(outline[3].B, r1.x + s * 6, yc + s * 30);
    Expect_Point(outline[4].B, r1.x, yc + s * 30);
    Expect_Point(outline[5].B, 1, yc);

    const auto labels = p.Dimension_Labels(2);
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 4),
              (std::vector<std::string>{"60.0 cm", "10.0 cm", "5.3 cm", "6.0 cm"}));

    const Recorded* wing = p.Text(2, "Wing");
    const Recorded* root = p.Text(2, "10.0 cm");
    ASSERT_TRUE(wing && root);
    EXPECT_NEAR(wing->A.x, root->A.x, Tol);
    EXPECT_NEAR(wing->A.y, yc + 1.2 - 2 * Line_Height(10), Tol);
    EXPECT_NEAR(root->A.y, yc + 1.2, Tol);
}

TEST(WingPage, SweepDimensionOnlyWhenTheSweepIsPositive) {
    const struct {
        float sweep;
        std::size_t wing_labels;
    } cases[] = {{10, 4}, {0, 3}, {-5, 3}};
    for (const auto& c : cases) {
        State s = Dart();
        s.Design.Surfaces[Wing].LE_Angle = c.sweep;
        s.Design.Surfaces[Stabilizer].LE_Angle = 0;
        Printed p(s, 20, 27, 2);
        EXPECT_EQ(p.Dimension_Labels(2).size(), c.wing_labels + 3) << c.sweep;
        // span, root and tip: 2 + 2 + 2 extension lines, 3 dimension lines (span in two
        // pieces), 8 arrowhead sides... counted together as the width-3 lines of the page
        const std::size_t per_surface = 2 + 2 + 2 + 2 + 1 + 1 + 6 * 3;
        const std::size_t sweep_lines = 2 + 1 + 2 * 3;
        EXPECT_EQ(p.Lines(2, 3).size(), 3 + 2 * per_surface + (c.sweep > 0 ? sweep_lines : 0))
            << c.sweep;
    }
}

TEST(WingPage, StabilizerStartsRightOfTheMiddleAtItsOwnScale) {
    State s = Dart();
    s.Design.Surfaces[Wing].Span = 4;
    s.Design.Surfaces[Wing].Root_Chord = 1;
    s.Design.Surfaces[Stabilizer] = {0, 30, 12, 1, 0, 50, 0, 0, 0};
    Printed p(s, 20, 27, 2);
    const auto outline = p.Lines(2, 4);
    ASSERT_EQ(outline.size(), 12u);
    EXPECT_NEAR(outline[6].A.x, 11, Tol);
    // 12 > 20/2 - 4: the stabilizer is reduced to 0.5, the wing stays full size
    EXPECT_NEAR(outline[8].B.x - outline[6].A.x, 0.5 * 12, Tol);
    EXPECT_NEAR(outline[2].B.x - outline[0].A.x, 1, Tol);
}

// ---------------------------------------------------------------------------------------------

TEST(FinPage, TipTrailingEdgeOfAReducedFin) {
    Printed p(Dart(), 20, 27);
    const auto outline = p.Lines(3, 4);
    ASSERT_EQ(outline.size(), 4u);
    const double y0 = p.run.PageHeight - 0.5 * p.run.RemainingHeight + 3;
    Expect_Point(outline[0].A, 2, y0);
    Expect_Point(outline[1].B, 7.70, y0 - 0.55 * 15, 0.01);  // tip trailing edge
    Expect_Point(outline[2].B, 2 + 0.55 * 7, y0);
    Expect_Point(outline[3].B, 2, y0);
    EXPECT_EQ(p.Dimension_Labels(3),
              (std::vector<std::string>{"15.0 cm", "7.0 cm", "5.5 cm", "4.9 cm"}));
}

TEST(FinPage, WithoutSweepTheTipIsStillDimensioned) {
    State s = Dart();
    s.Design.Surfaces[VerticalTail] = {80, 10, 6, 0.5f, 0, 52, 0, 0, 0};
    Printed p(s, 20, 27);
    const double y0 = p.run.PageHeight - 0.5 * p.run.RemainingHeight + 3;
    EXPECT_EQ(p.Dimension_Labels(3), (std::vector<std::string>{"10.0 cm", "6.0 cm", "3.0 cm"}));
    // the two extension lines above the tip, 1 long, at the tip's leading and trailing edge
    const double tip_y = y0 - 10;
    int found = 0;
    for (const Recorded& op : p.Lines(3, 3))
        if (std::fabs(op.A.y - (tip_y - 0.2)) < Tol && std::fabs(op.B.y - (tip_y - 1.2)) < Tol &&
            op.A.x == op.B.x)
            ++found;
    EXPECT_EQ(found, 2);
}

TEST(FinPage, IncidenceTemplateAtFullSize) {
    const struct {
        float angle;
        const char* text;
    } cases[] = {{-2.5f, "-2.50 deg. angle for h.s."}, {0, "0.00 deg. angle for h.s."},
                 {3, "3.00 deg. angle for h.s."}};
    for (const auto& c : cases) {
        State s = Dart();
        s.Result.Stab_Angle = c.angle;
        const double W = 20;
        Printed p(s, W, 27);
        const double y0 = p.run.PageHeight - 0.5 * p.run.RemainingHeight + 3;
        const auto wide = p.Lines(3, 6);
        ASSERT_EQ(wide.size(), 2u + 3u);  // rule, "Front" shaft, the triangle
        const double run_out = 7 * std::tan(std::fabs(c.angle) * 3.141593 / 180);
        Expect_Point(wide[2].A, 0.75 * W, y0);
        Expect_Point(wide[2].B, 0.75 * W, y0 - 7);
        Expect_Point(wide[3].B, 0.75 * W + run_out, y0);
        Expect_Point(wide[4].B, 0.75 * W, y0);
        const Recorded* t = p.Text(3, c.text);
        ASSERT_NE(t, nullptr) << c.text;
        Expect_Point(t->A, 0.75 * W - Width(c.text, 10) / 2, y0 + 0.5);
    }
}

TEST(FinPage, DataBlockIsDoubleSpaced) {
    const struct {
        const char* file;
        const char* file_line;
    } cases[] = {{"", "Filename:      "}, {"dart.vn", "Filename:      dart.vn"}};
    for (const auto& c : cases) {
        State s = Dart();
        s.Design.Glider_File = c.file;
        Printed p(s, 20, 27);
        const double y0 = p.run.PageHeight - 0.5 * p.run.RemainingHeight + 3;
        const std::string lines[] = {"Data",
                                     c.file_line,
                                     "Configuration: default.cfg",
                                     "Center of Gravity = 25.5 cm",
                                     "Neutral Point     = 28.1 cm",
                                     "Wing Loading      = 0.075 g/cm^2"};
        for (int i = 0; i < 6; ++i) {
            const Recorded* t = p.Text(3, lines[i]);
            ASSERT_NE(t, nullptr) << lines[i];
            EXPECT_EQ(t->Text_Font.Bold, i == 0);
            EXPECT_FLOAT_EQ(t->Text_Font.Size, 10);
            Expect_Point(t->A, 1.5, y0 + 3 + 2 * i * Line_Height(10));
        }
    }
}

// ---------------------------------------------------------------------------------------------

TEST(PlanRunTest, StopsAtTheFirstDocumentTheDeviceCouldNotFinish) {
    const State s = Dart();
    RecordingCanvas canvas(20, 27);
    canvas.Fail_Document(1);
    int failed = 0;
    EXPECT_FALSE(Print_Plan_Pages(canvas, s, &failed));
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(canvas.Documents_Ended(), 2);
    for (const Recorded& op : canvas.Operations()) EXPECT_LT(op.Document, 2);

    RecordingCanvas sound(20, 27);
    EXPECT_TRUE(Print_Plan_Pages(sound, s));
    EXPECT_EQ(sound.Documents_Ended(), 3);
}

// ---------------------------------------------------------------------------------------------

TEST(PdfText, NamesBecomeWinAnsiBytes) {
    const struct {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"Dart (Mk 2)", "Dart (Mk 2)"},
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},  // UTF-8 "été"
        {"\xE2\x82\xAC 5", "\x80 5"},          // the euro sign
        {"\xE9t\xE9", "\xE9t\xE9"},            // not UTF-8: taken byte for byte
        {"\xE6\x97\xA5", "?"},                  // outside the encoding
        {"a\tb", "a?b"},
        {"\xC3", "\xC3"},                        // a cut sequence is not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(Win_Ansi(c.text), c.bytes) << c.text;
}

TEST(PdfText, FileIsWellFormed) {
    PdfCanvas canvas(595, 842, 18, 600);
    const State s = Dart();
    ASSERT_TRUE(Print_Plan_Pages(canvas, s));
    EXPECT_EQ(canvas.Pages(), 3);
    const std::string pdf = canvas.Pdf("Dart");
    ASSERT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    // every cross-reference entry points at its object
    const std::size_t startxref = pdf.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    std::size_t at = pdf.find('\n', xref + 5) + 1;  // after "0 N"
    const int count = std::stoi(pdf.substr(pdf.find(' ', xref) + 1));
    EXPECT_EQ(count, 1 + 5 + 2 * 3);
    at += 20;  // the free entry
    for (int object = 1; object < count; ++object, at += 20) {
        const std::size_t offset = std::stoul(pdf.substr(at, 10));
        EXPECT_EQ(pdf.compare(offset, std::to_string(object).size() + 6,
                              std::to_string(object) + " 0 obj"),
                  0)
            << object;
    }
    // a surface swept to 90 degrees runs off the sheet but leaves the file readable
    State wild = Dart();
    wild.Design.Surfaces[Wing].LE_Angle = 90;
    wild.Design.Surfaces[VerticalTail].LE_Angle = 90;
    wild.Design.Surfaces[Stabilizer].Span = 1e30f;
    PdfCanvas off_sheet(595, 842, 18, 600);
    ASSERT_TRUE(Print_Plan_Pages(off_sheet, wild));
    const std::string wild_pdf = off_sheet.Pdf("Dart");
    EXPECT_EQ(wild_pdf.find("nan"), std::string::npos);
    EXPECT_EQ(wild_pdf.find("inf"), std::string::npos);
    EXPECT_EQ(wild_pdf.find("100000000000"), std::string::npos);

    // the text widths the pages were laid out with are the face's own
    EXPECT_NEAR(canvas.Text_Width("Front"), 5 * 0.6 * 10 * 2.54 / 72, 1e-6);
}

}  // namespace
}  // namespace vanu
