// SPDX-License-Identifier: GPL-3.0-or-later
// The Throw It window from the Analyses menu: its readouts the same as vanu-cli fly's, its
// picture, the replay, and following the design and the launch controls.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

#include "analysis/throw_flight.h"
#include "app/throw_it.h"
#include "app/throw_scene.h"
#include "model/format.h"
#include "ui/balance/balance_window.h"
#include "ui/balance/lattice_figures.h"
#include "ui/throw/throw_view.h"
#include "ui/throw/throw_window.h"
#include "ui/throw/throw_worker.h"
#include "window_fixture.h"

namespace vanu::test {
namespace {

class ThrowWindowTest : public WindowTest {
protected:
    frmThrow& Open_Throw() {
        Choose("mnuThrow");
        frmThrow* w = Window().Throw_Window();
        EXPECT_NE(w, nullptr);
        Wait_Current(*w);
        return *w;
    }
    void Wait_Current(frmThrow& w) { QTRY_VERIFY_WITH_TIMEOUT(w.Current(), 10000); }
    QString Value(frmThrow& w, int row) { return w.Value(row)->text(); }
};

TEST_F(ThrowWindowTest, ThrowItComesAfterTheMapInTheAnalysesMenu) {
    const QList<QAction*> items = Window().findChild<QMenu*>("mnuAnalyses")->actions();
    int map = -1, throw_it = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->objectName() == "mnuMap") map = i;
        if (items[i]->objectName() == "mnuThrow") throw_it = i;
    }
    ASSERT_GE(map, 0);
    EXPECT_EQ(throw_it, map + 1);
    EXPECT_EQ(items[throw_it]->text(), "&Throw It...");
}

TEST_F(ThrowWindowTest, TheDefaultDesignsThrow) {
    frmThrow& w = Open_Throw();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.Speed_Box()->value(), 20);
    EXPECT_EQ(w.Height_Box()->value(), 1.8);
    EXPECT_EQ(w.Angle_Box()->value(), 0);
    EXPECT_EQ(w.Angle_Box()->minimum(), -30);
    EXPECT_EQ(w.Angle_Box()->maximum(), 60);
    const char* expected[][2] = {
        {"Distance:", "23.00 m"},
        {"Time aloft:", "4.45 s"},
        {"Glide speed:", "5.55 m/s"},
        {"Glide angle:", "4.45 degrees"},
        {"Phugoid:", "period 7.77 s, damping ratio 0.177"},
        {"Short period:", "real roots -14.37 and -32.79 per second"},
        {"Flight:", "A gentle phugoid: it swings slowly up and down about its glide path and lands 23.00 m "
                    "away after 4.45 s."},
    };
    ASSERT_EQ(w.Rows(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w.Label(i)->text(), expected[i][0]);
        EXPECT_EQ(Value(w, i), expected[i][1]);
    }
    EXPECT_FALSE(w.Note()->isVisible());
}

// The numbers of `vanu-cli fly --format json` for the window's design and launch.
struct Cli_Figures {
    std::map<std::string, double> Numbers;
    std::vector<double> Short_Period;
};

Cli_Figures Fly_Json(const QString& folder, const std::vector<std::string>& options) {
    const std::string design = (folder + "/throw.vn").toStdString();
    const std::string cli = std::string(VANU_BIN_DIR) + "/vanu-cli";
    const std::string dir = " --program-dir '" + folder.toStdString() + "'";
    EXPECT_EQ(std::system((cli + " new" + dir + " '" + design + "'").c_str()), 0);
    std::string command = cli + " fly --format json" + dir;
    for (const std::string& o : options) command += " " + o;
    command += " '" + design + "'";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    Cli_Figures f;
    const std::regex number("\"([a-z_0-9]+)\": (-?[0-9.e+-]+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), number); it != std::sregex_iterator(); ++it)
        f.Numbers[(*it)[1]] = std::stod((*it)[2]);
    const std::regex roots("\"short_period\": \\[\\[(-?[0-9.e+-]+), (-?[0-9.e+-]+)\\], \\[(-?[0-9.e+-]+), (-?[0-9.e+-]+)\\]\\]");
    std::smatch m;
    if (std::regex_search(out, m, roots))
        for (int i = 1; i <= 4; ++i) f.Short_Period.push_back(std::stod(m[i]));
    EXPECT_EQ(f.Short_Period.size(), 4u) << out;
    return f;
}

QString Two(double v) { return QString::fromStdString(Format(v, "0.00")); }

// Whatever the launch, the window's readouts are vanu-cli fly's figures.
TEST_F(ThrowWindowTest, TheReadoutsAreThoseOfVanuCliFly) {
    frmThrow& w = Open_Throw();
    struct Case {
        double angle, speed, height;
        std::vector<std::string> options;
    } cases[] = {
        {0, 20, 1.8, {}},
        {45, 40, 2.5, {"--angle 45", "--speed 40", "--height 2.5"}},
        {-20, 25, 0.6, {"--angle -20", "--speed 25", "--height 0.6"}},
    };
    for (const Case& c : cases) {
        w.Angle_Box()->setValue(c.angle);
        w.Height_Box()->setValue(c.height);
        if (!c.options.empty()) w.Speed_Box()->setValue(c.speed);
        Wait_Current(w);
        const Cli_Figures f = Fly_Json(dir_.path(), c.options);
        EXPECT_EQ(Value(w, 0), Two(f.Numbers.at("distance_m")) + " m") << c.angle;
        EXPECT_TRUE(Value(w, 1).startsWith(Two(f.Numbers.at("time_s")) + " s")) << c.angle;
        EXPECT_EQ(Value(w, 2), Two(f.Numbers.at("glide_speed_mps")) + " m/s");
        EXPECT_EQ(Value(w, 3), Two(f.Numbers.at("glide_angle_deg")) + " degrees");
        EXPECT_EQ(Value(w, 4), "period " + Two(f.Numbers.at("phugoid_period_s")) + " s, damping ratio " +
                                   QString::fromStdString(Format(f.Numbers.at("phugoid_damping"), "0.000")));
        EXPECT_EQ(Value(w, 5), "real roots " + Two(f.Short_Period[0]) + " and " + Two(f.Short_Period[2]) + " per second");
        EXPECT_TRUE(Value(w, 6).contains(Two(f.Numbers.at("distance_m")) + " m away")) << Value(w, 6).toStdString();
    }
}

TEST_F(ThrowWindowTest, TheStalledStretchIsAnotherColourAndDashed) {
    frmThrow& w = Open_Throw();
    w.View()->resize(840, 300);
    w.Angle_Box()->setValue(45);
    w.Speed_Box()->setValue(40);
    Wait_Current(w);
    EXPECT_TRUE(Value(w, 6).startsWith("It climbs and stalls")) << Value(w, 6).toStdString();
    const Throw_Result* r = w.View()->Result();
    ASSERT_NE(r, nullptr);
    const Scene scene = Throw_Scene(r->Request.Design, r->Analysis, 840, 300);
    int stalled = 0, plain = 0;
    for (const Scene_Item& item : scene.Items) {
        if (item.Kind != Scene_Item_Kind::Line) continue;
        if (item.Colour == Stall_Colour && item.Style == Line_Style::Dashed) ++stalled;
        if (item.Colour == Path_Colour && item.Style == Line_Style::Solid) ++plain;
        // colour alone never carries it
        if (item.Colour == Stall_Colour) {
            EXPECT_EQ(item.Style, Line_Style::Dashed);
        }
    }
    EXPECT_GE(stalled, 2);  // the legend's and the path's
    EXPECT_GE(plain, 10);
    // and the window paints it
    const QImage shot = w.View()->grab().toImage();
    int vermillion = 0;
    for (int y = 30; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(Stall_Colour.R, Stall_Colour.G, Stall_Colour.B)) ++vermillion;
    EXPECT_GT(vermillion, 5);
}

TEST_F(ThrowWindowTest, FollowsADragOfABar) {
    frmThrow& w = Open_Throw();
    const QString before = Value(w, 0);
    ValueBar* bar = Bar(MainTab, NoseMassBar);
    const int y = bar->height() / 2;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y));
    for (int x = bar->width() / 2; x < bar->width() * 3 / 4; x += 2) {
        QTest::mouseMove(bar, QPoint(x, y));
        // the readouts never show the figures of a design already left behind
        EXPECT_TRUE(!w.Current() || Value(w, 0) != "computing...");
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() * 3 / 4, y));
    Wait_Current(w);
    const Throw_Analysis a = Analyze_Throw(state_.Design, state_.Design.Configuration, state_.Section_Stall_Angle, Throw_Launch{});
    const std::vector<Throw_Row> rows = Throw_Rows(a);
    for (int i = 0; i < w.Rows(); ++i) EXPECT_EQ(Value(w, i).toStdString(), rows[static_cast<std::size_t>(i)].Value);
    EXPECT_NE(Value(w, 0), before);
    // the speed follows the design's throwing velocity until the builder sets it
    EXPECT_EQ(w.Speed_Box()->value(), state_.Design.Velocity);
}

TEST_F(ThrowWindowTest, AnimateReplaysTheFlight) {
    frmThrow& w = Open_Throw();
    w.Height_Box()->setValue(0.3);  // a short flight
    Wait_Current(w);
    const double flight_time = w.View()->Result()->Analysis.Flight.Time;
    EXPECT_FALSE(w.View()->Time());
    w.Replay_Box()->setCurrentIndex(1);  // a quarter of real time
    QTest::mouseClick(w.Animate_Button(), Qt::LeftButton);
    EXPECT_TRUE(w.Animating());
    EXPECT_EQ(w.Animate_Button()->text(), "St&op");
    QTest::qWait(200);
    ASSERT_TRUE(w.View()->Time());
    // at a quarter of real time, 0.2 s of the clock is about 0.05 s of the flight
    EXPECT_GT(*w.View()->Time(), 0.02);
    EXPECT_LT(*w.View()->Time(), 0.2);
    QTest::mouseClick(w.Animate_Button(), Qt::LeftButton);
    EXPECT_FALSE(w.Animating());
    EXPECT_FALSE(w.View()->Time());
    // at real time it runs to the landing and stops there
    w.Replay_Box()->setCurrentIndex(0);
    QTest::mouseClick(w.Animate_Button(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w.Animating(), 10000);
    ASSERT_TRUE(w.View()->Time());
    EXPECT_EQ(*w.View()->Time(), flight_time);
    EXPECT_EQ(w.Animate_Button()->text(), "A&nimate");
}

// The canard sample with its wing 1.5 cm farther aft and 3 g of nose mass: "Will it Fly?"
// passes it, the flight simulation and the vortex lattice find it unstable, and the Throw It
// and the Balance windows say so.
TEST_F(ThrowWindowTest, BothWindowsSayWhereTheModelsDisagree) {
    GliderDesign& d = state_.Design;
    d.Fuse_Length = 70;
    d.Nose_Mass = 3;
    auto set = [&](int i, float x, float span, float chord, float taper, float sweep) {
        Surface& q = d.Surfaces[i];
        q.X_Location = x;
        q.Span = span;
        q.Root_Chord = chord;
        q.Taper_Ratio = taper;
        q.LE_Angle = sweep;
    };
    set(Wing, 41.5f, 80, 10, 0.8f, 1.432096f);
    set(Stabilizer, 3, 28, 6, 1, 0);
    set(VerticalTail, 59, 20, 10, 0.7f, 0);
    Window().Render();
    const std::string simulation =
        "\"Will it Fly?\" says it will fly, with a static margin of 0.055 by the two-surface formula, but the "
        "flight simulation finds it pitches away (a root of +";

    frmThrow& w = Open_Throw();
    EXPECT_TRUE(Value(w, 6).startsWith("It pitches away")) << Value(w, 6).toStdString();
    EXPECT_TRUE(w.Note()->isVisible());
    EXPECT_TRUE(w.Note()->text().toStdString().rfind(simulation, 0) == 0) << w.Note()->text().toStdString();

    Choose("mnuBalance");
    frmBalance* balance = Window().Balance_Window();
    ASSERT_NE(balance, nullptr);
    // at once the simulation's figure, once the lattice is solved its negative margin too
    EXPECT_TRUE(balance->Disagreement()->isVisible());
    EXPECT_TRUE(balance->Disagreement()->text().toStdString().rfind(simulation, 0) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(balance->Lattice()->Current(), 10000);
    EXPECT_TRUE(balance->Disagreement()->text().endsWith(" and the vortex lattice gives a static margin of -0.058."))
        << balance->Disagreement()->text().toStdString();

    // with 8 g of nose mass the models agree on its stability, and neither window has the line;
    // Throw It still names the report's glide angle of a canard beside its own
    d.Nose_Mass = 8;
    Window().Render();
    Wait_Current(w);
    EXPECT_TRUE(w.Note()->text().startsWith("For a canard \"Will it Fly?\" reckons the glide")) << w.Note()->text().toStdString();
    EXPECT_FALSE(balance->Disagreement()->isVisible());
}

// Asked for throw after throw faster than it works them out, the worker passes over the
// requests left behind and answers the newest.
TEST_F(ThrowWindowTest, TheWorkerKeepsOnlyTheNewestRequest) {
    QObject receiver;
    std::vector<long> answered;
    Throw_Worker worker(&receiver, [&](std::shared_ptr<const Throw_Result> r) { answered.push_back(r->Request.Ticket); });
    constexpr long Asked = 40;
    for (long ticket = 1; ticket <= Asked; ++ticket) {
        Throw_Request request;
        request.Ticket = ticket;
        request.Design = state_.Design;
        request.Launch.Height = 100;  // a long flight, a minute aloft
        request.Launch.Angle = static_cast<double>(ticket) / 10;
        worker.Ask(request);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!answered.empty() && answered.back() == Asked, 20000);
    EXPECT_LT(worker.Computed(), Asked / 2);
    EXPECT_EQ(static_cast<long>(answered.size()), worker.Computed());
}

}  // namespace
}  // namespace vanu::test
int main(int argc, char** argv) { return vanu::test::Qt_Main(argc, argv); }
