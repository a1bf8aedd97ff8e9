/*
 * Checks a typed message bus. Send calls the handlers subscribed to the message's own type before
 * it returns, and a handler drops out when its Subscription goes or when the Lifetime it was tied
 * to ends. The tests subscribe lambdas that count or record, send, and read the result straight
 * after, with no pumping in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/bus/Bus.h"

namespace yh {
namespace {

struct Ping { int value = 0; };
struct Other {};

TEST(Bus, DeliversSynchronouslyToEveryHandlerBeforeSendReturns) {
  Bus bus;
  std::vector<int> got;
  auto a = bus.Subscribe<Ping>([&](const Ping& p) { got.push_back(p.value); });
  auto b = bus.Subscribe<Ping>([&](const Ping& p) { got.push_back(p.value * 10); });
  bus.Send(Ping{3});
  ASSERT_EQ(got.size(), 2u);
  // The sum 3 + 30 is the same whichever handler ran first, so this test does not fix their order.
  EXPECT_EQ(got[0] + got[1], 33);
}

TEST(Bus, TypeWithoutHandlersIsDropped) {
  Bus bus;
  int n = 0;
  auto s = bus.Subscribe<Ping>([&](const Ping&) { ++n; });
  bus.Send(Other{});
  EXPECT_EQ(n, 0);
  EXPECT_EQ(bus.HandlerCount<Other>(), 0);
}

TEST(Bus, ResubscribedOwnerHearsEachMessageOnce) {
  Bus bus;
  int n = 0;
  {
    auto s = bus.Subscribe<Ping>([&](const Ping&) { ++n; });
  }  // destroyed: unsubscribed
  auto s2 = bus.Subscribe<Ping>([&](const Ping&) { ++n; });
  bus.Send(Ping{});
  EXPECT_EQ(n, 1);
}

TEST(Bus, DeadOwnerIsSkippedEvenIfSubscriptionLeaks) {
  Bus bus;
  int n = 0;
  auto owner = std::make_unique<Lifetime>();
  // s stays subscribed throughout; only the ended Lifetime behind the Ref keeps the handler from
  // running.
  auto s = bus.Subscribe<Ping>([&](const Ping&) { ++n; }, owner->Ref());
  owner.reset();
  bus.Send(Ping{});
  EXPECT_EQ(n, 0);
}

TEST(Bus, HandlersMayChangeSubscriptionsDuringSend) {
  Bus bus;
  std::vector<std::string> log;
  Subscription second, late;
  auto first = bus.Subscribe<Ping>([&](const Ping&) {
    log.push_back("first");
    second.Reset();  // removed mid-send: not called this time
    // A handler added mid-send must wait for the next message. The Active check keeps the second
    // send from subscribing again.
    if (!late.Active()) late = bus.Subscribe<Ping>([&](const Ping&) { log.push_back("late"); });
  });
  second = bus.Subscribe<Ping>([&](const Ping&) { log.push_back("second"); });
  bus.Send(Ping{});
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  log.clear();
  bus.Send(Ping{});
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Bus, SubscriptionOutlivingBusIsHarmless) {
  Subscription s;
  {
    Bus bus;
    s = bus.Subscribe<Ping>([](const Ping&) {});
  }
  s.Reset();
  SUCCEED();
}

}  // namespace
}  // namespace yh
