// The map window's 30 ms tick on the busiest level, with every window of the
// editor built and shown: the whole tick, then each of its parts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "busy_level.h"
#include "editor/core/level_tables.h"
#include "main_form.h"
#include "mapview/map_form.h"

namespace {

// One editor for every benchmark, on the busy level, hovering the cell that
// holds one object of each kind.
struct Busy_Editor {
  QTemporaryDir folder;
  std::unique_ptr<Main_Form> form;

  Busy_Editor() {
    Main_Form_Options options;
    options.Splash = false;
    options.Start_Timer = false;
    options.Save_Folder = folder.path();
    options.Beep = [] {};
    form = std::make_unique<Main_Form>(options);
    form->show();
    busy_level::Fill(1);
    Hover(busy_level::Hover_X, busy_level::Hover_Y);
    form->map_form->tick();
    QApplication::processEvents();
  }
  static void Hover(int x, int y) {
    Variables::Cursor_X = x;
    Variables::Cursor_Y = y;
  }
  Map_Form& map() { return *form->map_form; }
};

Busy_Editor& editor() {
  static Busy_Editor e;
  return e;
}

void BM_Tick(benchmark::State& state) {
  Map_Form& m = editor().map();
  for (auto _ : state) m.tick();
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

// The hover cell changes at every tick, so every preview label is rewritten.
void BM_Tick_Moving_Hover(benchmark::State& state) {
  Map_Form& m = editor().map();
  bool on = false;
  for (auto _ : state) {
    on = !on;
    Busy_Editor::Hover(busy_level::Hover_X + (on ? 0 : 1), busy_level::Hover_Y);
    m.tick();
  }
  Busy_Editor::Hover(busy_level::Hover_X, busy_level::Hover_Y);
}
BENCHMARK(BM_Tick_Moving_Hover)->Unit(benchmark::kMicrosecond);

void BM_Tick_Clear(benchmark::State& state) {
  Map_Form& m = editor().map();
  for (auto _ : state) m.Clear_Boxes();
}
BENCHMARK(BM_Tick_Clear)->Unit(benchmark::kMicrosecond);

void BM_Tick_Tiles(benchmark::State& state) {
  Map_Form& m = editor().map();
  for (auto _ : state) m.Draw_Cell_Tiles(1, m.VScroll1->value());
}
BENCHMARK(BM_Tick_Tiles)->Unit(benchmark::kMicrosecond);

void BM_Tick_Objects(benchmark::State& state) {
  Map_Form& m = editor().map();
  for (auto _ : state) m.Draw_Objects(1, m.VScroll1->value());
}
BENCHMARK(BM_Tick_Objects)->Unit(benchmark::kMicrosecond);

void BM_Tick_Grid(benchmark::State& state) {
  Map_Form& m = editor().map();
  for (auto _ : state) m.Draw_Grid();
}
BENCHMARK(BM_Tick_Grid)->Unit(benchmark::kMicrosecond);

void BM_Tick_Previews(benchmark::State& state) {
  Map_Form& m = editor().map();
  for (auto _ : state) m.Show_Previews();
}
BENCHMARK(BM_Tick_Previews)->Unit(benchmark::kMicrosecond);

// The panel's labels, the floor palette's frame and the start arrow.
void BM_Tick_Labels(benchmark::State& state) {
  Map_Form& m = editor().map();
  for (auto _ : state) {
    m.Animate_Floor_Palette();
    m.Write_Labels();
    m.Draw_Start_Arrow(m.VScroll1->value());
  }
}
BENCHMARK(BM_Tick_Labels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
