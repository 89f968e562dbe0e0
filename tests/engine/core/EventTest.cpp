/*
 * Pins down what an event does when handlers subscribe, unsubscribe, raise again or destroy things
 * while it is being raised. Handlers write to a list or counter, which is then compared with the
 * expected calls. A subscription lasts as long as its handle, so the tests keep each handle in a
 * variable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

TEST(EventTest, RaisesInSubscriptionOrderWithTheSameArguments) {
  engine::Event<int> e;
  std::vector<std::string> seen;
  auto a = e.Subscribe([&](int d) { seen.push_back("a" + std::to_string(d)); });
  auto b = e.Subscribe([&](int d) { seen.push_back("b" + std::to_string(d)); });
  e.Raise(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1"}));
}

TEST(EventTest, ARaiseCallsTheSubscribersItStartedWith) {
  engine::Event<> e;
  std::vector<std::string> seen;
  engine::Subscription late, second;
  auto first = e.Subscribe([&] {
    seen.push_back("first");
    second.Reset();                                       // unsubscribed during the raise: still called by it
    late = e.Subscribe([&] { seen.push_back("late"); });  // waits for the next raise
  });
  second = e.Subscribe([&] { seen.push_back("second"); });
  e.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  seen.clear();
  // The first handler replaces the handle in late again here; the old subscription still gets this
  // raise, its replacement waits, so "late" appears once.
  e.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "late"}));
}

TEST(EventTest, ADestroyedSubscriptionIsNeverCalledAgainEvenMidRaise) {
  engine::Event<> e;
  std::vector<std::string> seen;
  // Held by pointer so that a handler can destroy the handle itself. Unlike Reset, destruction
  // also cancels the call still due in the current raise.
  auto victim = std::make_unique<engine::Subscription>();
  auto killer = e.Subscribe([&] {
    seen.push_back("killer");
    victim.reset();  // its owner died
  });
  *victim = e.Subscribe([&] { seen.push_back("victim"); });
  e.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"killer"}));
}

TEST(EventTest, EitherSideMayDieFirst) {
  engine::Subscription outlives;
  {
    engine::Event<> e;
    outlives = e.Subscribe([] {});
  }
  outlives.Reset();  // the event is gone: harmless

  auto owner = std::make_unique<engine::Event<>>();
  int calls = 0;
  auto s1 = owner->Subscribe([&] {
    ++calls;
    owner.reset();  // a handler destroys the event's owner during the raise
  });
  auto s2 = owner->Subscribe([&] { ++calls; });
  // The event dies inside the first handler, yet the second is still called: Raise must not touch
  // the event's own members after that point.
  owner->Raise();
  EXPECT_EQ(calls, 2);
}

TEST(EventTest, NestedRaisesNotifyBeforeTheOuterContinues) {
  engine::Event<int> e;
  std::vector<int> seen;
  auto a = e.Subscribe([&](int v) {
    seen.push_back(v);
    // Raising 2 from within 1 runs both handlers with 2 (2, 12) before the second one sees 1 (11).
    if (v == 1) e.Raise(2);
  });
  auto b = e.Subscribe([&](int v) { seen.push_back(10 + v); });
  e.Raise(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 12, 11}));
}

}  // namespace
