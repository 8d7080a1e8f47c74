// One drag step on the wing-span bar: the value from the pointer, the clamping, the computed
// sweep angle, the bars rendered and the glider view redrawn at 1920 x 1080.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/commands.h"
#include "model/limits.h"
#include "ui/main/glider_drawing.h"
#include "ui/main/glider_view.h"
#include "ui/main/main_window.h"

namespace {

// The pointer sweeps over the bar and beyond both ends, so every step clamps or moves.
constexpr float Path[] = {-10, 5, 20, 35, 50, 65, 80, 95, 110, 90, 70, 45, 25, 0};

void BM_Drag_Step_With_Window(benchmark::State& bench) {
    QTemporaryDir dir;
    const QDir data(VANU_SOURCE_DATA);
    for (const QString& name : data.entryList({"*.cfg"}, QDir::Files))
        QFile::copy(data.filePath(name), QDir(dir.path()).filePath(name));
    vanu::State state;
    vanu::frmMain window(state);
    window.Start(dir.path().toStdString());
    window.show();
    vanu::Change_Tab(state, vanu::WingTab);
    state.Design.Surfaces[vanu::Wing].Taper_Ratio = 0.5f;
    vanu::Step_Sweep(state, vanu::Wing);  // the angle follows every span
    window.Render();
    // Grow the window until the drawing area is 1920 x 1080.
    vanu::GliderView* view = window.Picture();
    for (int i = 0; i < 3; ++i) {
        window.resize(window.size() + QSize(1920, 1080) - view->size());
        QApplication::processEvents();
    }
    if (view->size() != QSize(1920, 1080)) {
        bench.SkipWithError("the drawing area did not reach 1920 x 1080");
        return;
    }
    state.Dragging = true;
    size_t i = 0;
    for (auto _ : bench) {
        vanu::Bar_Mouse_Move(state, vanu::WingTab, 0, Path[i++ % std::size(Path)]);
        window.Render();
        view->repaint();
    }
    state.Dragging = false;
    bench.counters["LE_Angle"] = state.Design.Surfaces[vanu::Wing].LE_Angle;
}
BENCHMARK(BM_Drag_Step_With_Window)->Unit(benchmark::kMicrosecond);

void BM_Draw_Views_1920x1080(benchmark::State& bench) {
    vanu::State state;
    auto& d = state.Design;
    d.Configuration.Max_Wing_Span = 100;
    d.Configuration.Max_Wing_Width = 15;
    d.Configuration.Max_Fuse_Length = 100;
    d.Configuration.Fuse_Width = 0.6f;
    d.Configuration.Wing_Thickness = 0.16f;
    d.Fuse_Length = 65;
    d.Surfaces[vanu::Wing] = {0, 80, 10, 0.5f, 3.58f, 30, 0, 0, 0};
    d.Surfaces[vanu::Stabilizer] = {0, 40, 8, 1, 0, 57, 0, 0, 0};
    d.Surfaces[vanu::VerticalTail] = {0, 20, 8, 1, 0, 57, 0, 0, 0};
    vanu::Set_Limits(state);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    const int tab = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        QPainter painter(&image);
        vanu::Draw_View_Of_Tab(painter, state, tab, QSizeF(1920, 1080));
    }
}
BENCHMARK(BM_Draw_Views_1920x1080)->Arg(vanu::MainTab)->Arg(vanu::WingTab)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
