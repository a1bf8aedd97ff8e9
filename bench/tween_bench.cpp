// Per-frame cost of the tween engine. Goal: 2,000 running tweens advance in
// at most 0.2 ms per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Widgets.h"

namespace {

using namespace yh;

struct Scene {
  std::unique_ptr<Node> root = std::make_unique<Node>("Root");
  std::vector<Node*> nodes;
  std::vector<Image*> images;
  explicit Scene(int n) {
    for (int i = 0; i < n; ++i) {
      Node* c = root->CreateChild("N");
      nodes.push_back(c);
      images.push_back(c->AddComponent<Image>());
    }
  }
};

// A mix of the tweens the game runs: moves, fades, rotations, scales and
// shakes, endless so that every frame advances all of them. The nodes are in
// no engine, so the tweens go to the newest manager: the benchmark's.
void StartMix(Scene& s) {
  for (std::size_t i = 0; i < s.nodes.size(); ++i) {
    Node* n = s.nodes[i];
    switch (i % 5) {
      case 0: Tw::Move(n, {100, 50}, 1.3f).SetLoops(-1, LoopType::Yoyo); break;
      case 1: Tw::Fade(s.images[i], 0, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine); break;
      case 2: Tw::LocalRotate(n, 360, 2, RotateMode::FastBeyond360).SetLoops(-1).SetEase(Ease::Linear); break;
      case 3: Tw::Scale(n, {1.2f, 1.2f}, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
      case 4: Tw::ShakePosition(n, 1, {10, 10}).SetLoops(-1); break;
    }
  }
}

void BM_Update2000RunningTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene(count);
  TweenManager tw;
  StartMix(scene);
  tw.Update(0);
  for (auto _ : state) {
    tw.Update(1.f / 60);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Update2000RunningTweens)->Arg(2000)->Unit(benchmark::kMicrosecond);

// 2,000 tweens in sequences of four, looping.
void BM_Update500Sequences(benchmark::State& state) {
  Scene scene(2000);
  TweenManager tw;
  for (int i = 0; i < 2000; i += 4) {
    Tw::NewSequence()
        .Append(Tw::MoveX(scene.nodes[i], 10, 0.3f))
        .Append(Tw::Fade(scene.images[i + 1], 0, 0.3f))
        .Insert(0.1f, Tw::ScaleY(scene.nodes[i + 2], 2, 0.4f))
        .AppendCallback([] {})
        .Append(Tw::LocalRotate(scene.nodes[i + 3], 90, 0.2f))
        .SetLoops(-1, LoopType::Yoyo);
  }
  tw.Update(0);
  for (auto _ : state) {
    tw.Update(1.f / 60);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Update500Sequences)->Unit(benchmark::kMicrosecond);

// Churn: 2,000 short tweens made, run and completed every frame, so the pool
// is reused and nothing grows.
void BM_Churn2000ZeroLengthTweens(benchmark::State& state) {
  Scene scene(2000);
  TweenManager tw;
  int done = 0;
  for (auto _ : state) {
    for (Node* n : scene.nodes) Tw::MoveX(n, 1, 0).OnComplete([&done] { ++done; });
    tw.Update(1.f / 60);
  }
  benchmark::DoNotOptimize(done);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Churn2000ZeroLengthTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
