// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the program draws into its pictures fit them in every language: the glider's
// views on each tab of the window and the flight of Throw It, at the default and the least
// size, each text inside its picture and none over another.
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "app/glider_scene.h"
#include "app/throw_scene.h"
#include "layout_checks.h"
#include "model/limits.h"
#include "ui/main/glider_view.h"
#include "ui/main/main_window.h"
#include "ui/throw/throw_view.h"
#include "ui/throw/throw_window.h"

namespace vanu {
namespace {

using namespace test;

// The texts of a drawing: each inside the picture, none over another. `where` names the
// picture.
QStringList Scene_Faults(const Scene& scene, const QString& where) {
    QStringList faults;
    // The text as shown, in the current language, with the rectangle it covers.
    std::vector<std::pair<QString, QRectF>> texts;
    for (const Scene_Item& item : scene.Items) {
        if (item.Kind != Scene_Item_Kind::Text || item.Text.empty()) continue;
        QFont font("Arial");  // as the picture paints its texts
        font.setPointSizeF(item.Text_Points);
        const QFontMetricsF metrics(font);
        // Translated before it is measured, because the width depends on the language.
        const QString text = Tr(item.Text);
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        // The point is the top left corner of the text, or the top right one for a right anchor. A
        // text 60 wide anchored right at x = 190 covers 130 to 190.
        const QPointF at(item.Points[0].X - (item.Anchor == Text_Anchor::Right ? size.width() : 0), item.Points[0].Y);
        texts.emplace_back(text, QRectF(at, size));
    }
    const QRectF area(0, 0, scene.Width, scene.Height);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A text may touch the border of the picture; it is a fault only once part of it lies
        // outside.
        if (!area.contains(texts[i].second))
            faults << QString("%1: \"%2\" runs off the %3x%4 picture")
                          .arg(where, texts[i].first)
                          .arg(scene.Width)
                          .arg(scene.Height);
        // Starting behind i reports each pair once and never compares a text with itself.
        // Rectangles that only share an edge do not intersect.
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].second.intersects(texts[j].second))
                faults << QString("%1: \"%2\" overlaps \"%3\"").arg(where, texts[i].first, texts[j].first);
    }
    return faults;
}

// The check finds a text over another and one running off the picture.
TEST(DrawingTextsCheck, FindsOverlapsAndTextsOffThePicture) {
    Scene scene;
    scene.Width = 200;
    scene.Height = 60;
    auto text = [&](double x, double y, const char* words, Text_Anchor anchor) {
        Scene_Item item;
        item.Kind = Scene_Item_Kind::Text;
        item.Points = {{x, y}};
        item.Text = words;
        item.Anchor = anchor;
        scene.Items.push_back(item);
    };
    // "Bahn" starts at x = 10 and reaches past x = 30, where the second text begins almost level
    // with it. The third has only 10 of the 200 units left to its right. Faults come in the order
    // of the items, so the overlap is expected first.
    text(10, 5, "Bahn", Text_Anchor::Left);
    text(30, 8, "Gleiter 1.4-fach vergrößert", Text_Anchor::Left);
    text(190, 40, "Hand 1.8 m", Text_Anchor::Left);
    EXPECT_EQ(Scene_Faults(scene, "picTest"), (QStringList{"picTest: \"Bahn\" overlaps \"Gleiter 1.4-fach vergrößert\"",
                                                           "picTest: \"Hand 1.8 m\" runs off the 200x60 picture"}));
}

class DrawingTexts : public InLanguage {};

TEST_P(DrawingTexts, StayInsideTheirPictureAndApart) {
    struct Pass {
        bool least, imperial;
    };
    // Each pass opens a new window on a new State, so neither size nor units carry over.
    for (const Pass pass : {Pass{false, false}, Pass{true, false}, Pass{true, true}}) {
        State state;
        frmMain window(state);
        window.Start(dir_.path().toStdString());
        if (pass.imperial) window.Action("mnuImperial")->trigger();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Takes the larger of the set minimum and the layout's own, separately for width and
        // height.
        if (pass.least) window.resize(window.minimumSize().expandedTo(window.minimumSizeHint()));
        window.Action("mnuFly")->trigger();
        QStringList faults;
        for (int tab = 0; tab < 5; ++tab) {
            window.Tabs()->setCurrentIndex(tab);
            // Lets the layout settle on the new tab before the size of the picture is read.
            QCoreApplication::processEvents();
            const QSize picture = window.Picture()->size();
            faults << Scene_Faults(View_Scene_Of_Tab(state, tab, picture.width(), picture.height()), "picGlider");
        }
        window.Action("mnuThrow")->trigger();
        frmThrow* thrown = window.Throw_Window();
        // The flight is computed while events run, so the test waits for up to 20 seconds and
        // stops here if it is not ready.
        ASSERT_TRUE(QTest::qWaitFor([thrown] { return thrown->Current(); }, 20000));
        if (pass.least) thrown->resize(thrown->minimumSizeHint().expandedTo(thrown->minimumSize()));
        QCoreApplication::processEvents();
        const Throw_View* flight = thrown->View();
        // Stops the test before the result is dereferenced below.
        ASSERT_NE(flight->Result(), nullptr);
        // Builds the scene again from the view's own result, size and time, so the texts checked
        // are those of the moment the view has reached.
        faults << Scene_Faults(Throw_Scene(flight->Result()->Request.Design, flight->Result()->Analysis,
                                           flight->width(), flight->height(), flight->Time(), state.Display_Units),
                               "picThrow");
        // The five tabs report under one picture name, so a text that fails on several of them is
        // listed once.
        faults.removeDuplicates();
        EXPECT_TRUE(faults.isEmpty()) << Language().toStdString() << (pass.least ? ", least size" : ", default size")
                                      << (pass.imperial ? ", imperial:\n" : ":\n") << faults.join('\n').toStdString();
    }
}

// The empty string stands for the program's own English texts. A test name may not be empty, so
// that case is called "en".
INSTANTIATE_TEST_SUITE_P(Languages, DrawingTexts, ::testing::Values("", "de", "fr", "es"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "en"); });

}  // namespace
}  // namespace vanu

int main(int argc, char** argv) { return vanu::test::Least_Screen_Main(argc, argv); }
