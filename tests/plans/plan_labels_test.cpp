// SPDX-License-Identifier: GPL-3.0-or-later
// Dimension labels stay on the printable area and clear of the footer; a drawing too large
// for its page even at the smallest factor says so on the page.
#include <optional>

#include "plan_fixture.h"

namespace vanu::plan_test {
namespace {

const char* const Reduced_Line =
    "Shown reduced: too large for this page even at 0.05 of full size. The full-size "
    "templates hold it at true size.";

struct Box {
    double left, top, right, bottom;
};

Box Text_Box(const Recorded& op) {
    const double w = Width(op.Text, op.Text_Font.Size), h = Line_Height(op.Text_Font.Size);
    return {op.A.x, op.A.y, op.A.x + w, op.A.y + h};
}

bool Overlaps(const Box& a, const Box& b) {
    return a.left < b.right - Tol && b.left < a.right - Tol && a.top < b.bottom - Tol &&
           b.top < a.bottom - Tol;
}

// Every dimension label of every page lies inside the page and off the footer.
void Expect_Labels_Inside_And_Clear(const Printed& p, double width, double height) {
    for (int page = 1; page <= 3; ++page) {
        const std::string footer = "Dart:  Page " + std::to_string(page);
        const Recorded* f = p.Text(page, footer);
        ASSERT_NE(f, nullptr);
        const Box footer_box = Text_Box(*f);
        static const std::regex label("-?[0-9]+\\.[0-9] cm");
        for (const Recorded& op : p.Page(page, Kind::Text)) {
            if (!std::regex_match(op.Text, label)) continue;
            const Box b = Text_Box(op);
            EXPECT_GE(b.left, -Tol) << "page " << page << ": " << op.Text;
            EXPECT_GE(b.top, -Tol) << "page " << page << ": " << op.Text;
            EXPECT_LE(b.right, width + Tol) << "page " << page << ": " << op.Text;
            EXPECT_LE(b.bottom, height + Tol) << "page " << page << ": " << op.Text;
            EXPECT_FALSE(Overlaps(b, footer_box)) << "page " << page << ": " << op.Text;
        }
    }
}

TEST(PlanLabels, ALabelOffThePageMovesTheLeastDistanceInside) {
    // a short wing lets the fuselage plan grow to 0.4, and the fuselage-length label 12
    // units left of the nose would start left of the page
    State s = Dart();
    s.Design.Surfaces[Wing].Span = 10;
    const Printed p(s, 20, 60);
    ASSERT_NEAR(p.run.pscale, 0.4, 1e-6);
    const Recorded* length = p.Text(1, "65.0 cm");
    ASSERT_NE(length, nullptr);
    EXPECT_NEAR(length->A.x, 0, Tol);  // moved right onto the edge, no further
    Expect_Labels_Inside_And_Clear(p, 20, 60);
}

TEST(PlanLabels, ALabelBelowThePageOrOverTheFooterMovesUp) {
    // a stabilizer at full size as tall as the drawing allows puts its lower tip chord
    // label at the bottom right, over the footer
    State s = Dart();
    s.Design.Surfaces[Stabilizer] = {200, 20, 10, 1, 0, 50, 0, 0, 0};
    const double height = Page2_Height_For(23);
    const Printed p(s, 30, height);
    Expect_Labels_Inside_And_Clear(p, 30, height);
}

TEST(PlanLabels, DrawingsThatFitNeedNoLineAndLabelsInsideStayPut) {
    const Printed p(Dart(), 20, 28);
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(p.Text(page, Reduced_Line), nullptr);
    Expect_Labels_Inside_And_Clear(p, 20, 28);
}

TEST(PlanLabels, ADrawingTooLargeEvenAtTheSmallestFactorSaysSo) {
    struct Case {
        const char* what;
        float wing_span, stab_span, fin_height;
        bool pages[3];
    } cases[] = {
        // page 1 needs b/2 + 45 <= 20 / 0.05 = 400; page 2 b <= 23 / 0.05 = 460
        {"a wing of 1000 cm", 1000, 30, 15, {true, true, false}},
        {"a wing of 700 cm", 700, 30, 15, {false, true, false}},
        {"a stabilizer of 500 cm", 60, 500, 15, {false, true, false}},
        {"a fin of 400 cm", 60, 30, 400, {false, false, true}},
    };
    for (const Case& c : cases) {
        State s = Dart();
        s.Design.Surfaces[Wing].Span = c.wing_span;
        s.Design.Surfaces[Stabilizer].Span = c.stab_span;
        s.Design.Surfaces[VerticalTail].Span = c.fin_height;
        const double width = 20, height = Page2_Height_For(23);
        const Printed p(s, width, height);
        for (int page = 1; page <= 3; ++page) {
            SCOPED_TRACE(std::string(c.what) + ", page " + std::to_string(page));
            // the note's lines: the texts at the left edge below the drawing's middle
            std::vector<Recorded> note;
            for (const Recorded& op : p.Page(page, Kind::Text))
                if (std::fabs(op.A.x - Half_Line) < Tol && op.A.y > height / 2) note.push_back(op);
            std::string joined;
            for (const Recorded& op : note) joined += (joined.empty() ? "" : " ") + op.Text;
            EXPECT_EQ(joined == Reduced_Line, c.pages[page - 1]) << joined;
            if (note.empty()) continue;
            // wrapped inside the page, line under line, the last above the footer
            EXPECT_GT(note.size(), 1u);
            const Recorded* footer = p.Text(page, "Dart:  Page " + std::to_string(page));
            ASSERT_NE(footer, nullptr);
            for (std::size_t k = 0; k < note.size(); ++k) {
                const Box b = Text_Box(note[k]);
                EXPECT_LE(b.right, width - Half_Line + Tol) << note[k].Text;
                EXPECT_LE(b.bottom, footer->A.y + Tol) << note[k].Text;
                EXPECT_FALSE(Overlaps(b, Text_Box(*footer)));
                if (k > 0) {
                    EXPECT_NEAR(b.top, Text_Box(note[k - 1]).bottom, Tol);
                }
            }
        }
    }
}

// A name of any length is cut short in the footer, which keeps its page number on the page.
TEST(PlanLabels, ALongNameIsCutShortInTheFooter) {
    State s = Dart();
    s.Design.Glider_Name = std::string(200, 'n');
    const double width = 20;
    const Printed p(s, width, 28);
    for (int page = 1; page <= 3; ++page) {
        const std::string number = ":  Page " + std::to_string(page);
        std::optional<Recorded> footer;
        for (const Recorded& op : p.Page(page, Kind::Text))
            if (op.Text.size() > number.size() &&
                op.Text.compare(op.Text.size() - number.size(), number.size(), number) == 0)
                footer = op;
        ASSERT_TRUE(footer) << page;
        EXPECT_NE(footer->Text.find("n\xE2\x80\xA6:  Page"), std::string::npos) << footer->Text;
        EXPECT_GE(footer->A.x, Half_Line - Tol);
        EXPECT_LE(Text_Box(*footer).right, width - Half_Line + Tol);
    }
}

}  // namespace
}  // namespace vanu::plan_test
