// SPDX-License-Identifier: GPL-3.0-or-later
// Writes PNG pictures of the main window on each tab and of each dialog, for looking at the
// window without a screen. Usage: vanu_screenshots OUT_DIR PROGRAM_DIR [LANGUAGE]
// (LANGUAGE as Preferences > Language keeps it: de, fr, es; English without it)
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/commands.h"
#include "model/limits.h"
#include "ui/balance/balance_window.h"
#include "ui/throw/throw_window.h"
#include "ui/fix/fix_window.h"
#include "ui/balance/lattice_figures.h"
#include "ui/dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/window_texts.h"
#include "ui/language/language.h"
#include "ui/map/map_view.h"
#include "ui/map/map_window.h"
#include "analysis/flyability_map.h"

namespace {

QString out_dir;

// Answers the Open Design questions without a dialog: OK, and the given file.
class OpenFile : public vanu::Prompts {
public:
    explicit OpenFile(std::string path) : path_(std::move(path)) {}
    vanu::Answer Message_Box(const std::string&, vanu::Buttons, vanu::Icon, const std::string&) override {
        return vanu::Answer::OK;
    }
    std::optional<std::string> Open_File(const vanu::FileDialog&) override { return path_; }
    std::optional<std::string> Save_File(const vanu::FileDialog&) override { return std::nullopt; }
    std::string Input_Box(const std::string&, const std::string&) override { return {}; }

private:
    std::string path_;
};

void Save(QWidget* widget, const QString& name) {
    const QString path = QDir(out_dir).filePath(name + ".png");
    if (!widget->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

// Photographs the next modal dialog once it is laid out, then closes it.
void Capture_Next_Modal(const QString& name) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, name, waited] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (++*waited > 250) {
                std::fprintf(stderr, "no dialog for %s\n", qPrintable(name));
                timer->deleteLater();
                timer->stop();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QTimer::singleShot(150, modal, [modal, name] {
            Save(modal, name);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            else modal->close();
        });
    });
    timer->start();
}

void Show_Tab(vanu::frmMain& window, int tab, const QString& name) {
    window.Tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    Save(&window, name);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: vanu_screenshots OUT_DIR PROGRAM_DIR [LANGUAGE]\n");
        return 2;
    }
    if (argc == 4) vanu::Install_Language(argv[3]);
    out_dir = argv[1];
    QDir().mkpath(out_dir);

    vanu::State state;
    vanu::frmMain window(state);
    window.Start(argv[2]);
    window.show();
    QApplication::processEvents();
    Save(&window, "main-new-design");

    // A flyable-looking design: swept, tapered wing; the statistics and the report filled.
    vanu::Cmd_Will_It_Fly(state);
    window.Render();
    QApplication::processEvents();
    Save(&window, "information-after-will-it-fly");
    Show_Tab(window, vanu::MainTab, "main-with-statistics");
    Show_Tab(window, vanu::WingTab, "wing");
    Show_Tab(window, vanu::StabilizerTab, "stabilizer");
    Show_Tab(window, vanu::VerticalTailTab, "vertical-tail");
    vanu::Step_Sweep(state, vanu::Wing);
    state.Design.Surfaces[vanu::Wing].Taper_Ratio = 0.5f;
    vanu::Show_Wing(state);
    vanu::Redraw(state);
    window.Render();
    Show_Tab(window, vanu::WingTab, "wing-centered-wingtip");
    vanu::Cmd_Toggle_One_To_One(state);
    window.Render();
    Show_Tab(window, vanu::MainTab, "main-stretched");
    vanu::Cmd_Toggle_One_To_One(state);
    window.Render();
    Show_Tab(window, vanu::MainTab, "main");

    // The sample designs shipped with the program, as a builder sees them.
    for (const QString& name : QDir(argv[2]).entryList({"*.vn"}, QDir::Files)) {
        OpenFile open(QDir(argv[2]).filePath(name).toStdString());
        vanu::Cmd_Open_Design(state, open);
        window.Render();
        const QString base = "sample-" + QFileInfo(name).baseName();
        Show_Tab(window, vanu::MainTab, base + "-main");
        Show_Tab(window, vanu::WingTab, base + "-wing");
        vanu::Cmd_Will_It_Fly(state);
        window.Render();
        QApplication::processEvents();
        Save(&window, base + "-information");
    }

    // The Balance window beside the last sample design.
    window.Action("mnuBalance")->trigger();
    if (vanu::frmBalance* balance = window.Balance_Window()) {
        // with the vortex lattice's figures in, not its "computing..."
        QElapsedTimer waited;
        waited.start();
        while (!balance->Lattice()->Current() && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        Save(balance, "window-balance");
        balance->close();
    }

    // The Throw It window: the flight of a throw of the last sample design.
    window.Action("mnuThrow")->trigger();
    if (vanu::frmThrow* thrown = window.Throw_Window()) {
        QElapsedTimer waited;
        waited.start();
        while (!thrown->Current() && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        Save(thrown, "window-throw-it");
        thrown->close();
    }

    // Make It Fly: the last sample design flies with a margin above the band.
    window.Action("mnuMakeItFly")->trigger();
    if (vanu::frmFix* fix = window.Fix_Window()) {
        QElapsedTimer waited;
        waited.start();
        while (!fix->Shown() && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        Save(fix, "window-make-it-fly");
        fix->close();
    }

    // The flyability map of the last sample design, with a cell's verdict under the pointer.
    window.Action("mnuMap")->trigger();
    if (vanu::frmMap* map = window.Map_Window()) {
        QElapsedTimer waited;
        waited.start();
        while (!map->View()->Map() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (map->View()->Map() && map->View()->Pointed) map->View()->Pointed(map->View()->Map()->Size / 2, 2);
        QApplication::processEvents();
        Save(map, "window-map");
        map->close();
    }

    state.Entry_Text = "65";
    Capture_Next_Modal("dialog-entry-box");
    vanu::Run_Entry_Box(&window, state, window.mapToGlobal(QPoint(120, 80)));
    state.Entry_Text.clear();
    Capture_Next_Modal("dialog-configuration-editor");
    vanu::Run_Config_Editor(&window, state);
    Capture_Next_Modal("dialog-open-configuration");
    vanu::Run_Open_Config(&window, state);
    state.Entry_Text.clear();
    Capture_Next_Modal("dialog-about");
    vanu::Run_Splash(&window);
    Capture_Next_Modal("dialog-exit-question");
    window.prompts().Message_Box("Do you really want to leave the nest?\r\n\r\nAll unsaved data will be lost!",
                                 vanu::Buttons::YesNo, vanu::Icon::Question, "Exiting Vanu");
    return 0;
}
