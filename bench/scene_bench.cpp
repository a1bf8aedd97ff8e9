// Scene costs per frame: updating a 1,000-node tree with components (also
// with hidden panels waiting to start), and one hit test in it (goal: at most
// 20 us per hit test).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Widgets.h"

namespace {

using namespace yh;

class Spinner : public Component {
 public:
  void Update(float dt) override { GetNode()->rotation += dt; }
};

// 10 panels x 10 rows x 10 cells (1,110 nodes): every cell has an
// Image that takes taps, every row a Button and a Spinner. Cells are slightly
// rotated so the hit test does the full rectangle test.
void BuildTree(Engine& e) {
  for (int p = 0; p < 10; ++p) {
    Node* panel = e.Root().CreateChild("Panel" + std::to_string(p));
    panel->size = {720, 1600};
    if (p % 3 == 0) panel->AddComponent<RectMask>();
    for (int r = 0; r < 10; ++r) {
      Node* row = panel->CreateChild("Row" + std::to_string(r));
      row->localPosition = {0, -700.f + r * 150.f};
      row->size = {700, 140};
      row->AddComponent<Button>();
      row->AddComponent<Spinner>();
      for (int c = 0; c < 10; ++c) {
        Node* cell = row->CreateChild("Cell" + std::to_string(c));
        cell->localPosition = {-324.f + c * 72.f, 0};
        cell->size = {64, 120};
        cell->rotation = 0.5f;
        cell->AddComponent<Image>()->raycastTarget = p == 0;  // only the bottom panel takes taps
      }
    }
  }
}

void BM_FrameOf1000Nodes(benchmark::State& state) {
  Engine e;
  BuildTree(e);
  e.Frame(1.0f / 60);
  for (auto _ : state) e.Frame(1.0f / 60);
  state.counters["nodes"] = 10 + 10 * 10 * 11;
}
BENCHMARK(BM_FrameOf1000Nodes)->Unit(benchmark::kMicrosecond);

// The same tree with ten hidden panels of 100 images each, as the game keeps
// its closed panels: their components wait to start, frame after frame.
void BM_FrameWithHiddenPanels(benchmark::State& state) {
  Engine e;
  BuildTree(e);
  for (int p = 0; p < 10; ++p) {
    Node* hidden = e.Root().CreateChild("Hidden" + std::to_string(p));
    hidden->SetActive(false);
    for (int i = 0; i < 100; ++i) hidden->CreateChild("Item" + std::to_string(i))->AddComponent<Image>();
  }
  e.Frame(1.0f / 60);
  for (auto _ : state) e.Frame(1.0f / 60);
  state.counters["nodes"] = 10 + 10 * 10 * 11 + 10 * 101;
}
BENCHMARK(BM_FrameWithHiddenPanels)->Unit(benchmark::kMicrosecond);

// The worst case: the point lands on the lowest panel, so every panel above
// it is searched first.
void BM_HitTestIn1000Nodes(benchmark::State& state) {
  Engine e;
  BuildTree(e);
  Input& in = e.GetInput();
  Vec2 points[] = {{-324, -700}, {0, 0}, {270, 650}, {351, 799}};
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(in.UnderPointer(points[i++ & 3]));
  }
}
BENCHMARK(BM_HitTestIn1000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
