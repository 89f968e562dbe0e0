/*
 * Checks signing in, signing out and what is remembered between runs. Answers come from Update
 * rather than from the Authenticate call, and a successful sign-in is kept in a state file in the
 * data folder. Starting the service again over the same temporary folder plays the part of the
 * next run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "platform/SignInService.h"
#include "support/TempDir.h"

namespace {

class SignInServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Chosen before a test starts the service, so its state file lands in this test's own folder.
    engine::DataFolder::Choose(dir.path());
    engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { log += line + "\n"; });
  }
  // The sink captures the fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override { engine::Log::SetSink({}); }

  SignInService& Fresh(SignInService::Options options = {}) {
    SignInService& s = SignInService::Start(options);
    s.InitializeInstance({false, false, true});
    s.SetDebugLogging(true);
    s.Activate();
    return s;
  }

  testing_support::TempDir dir;
  std::string log;
};

TEST_F(SignInServiceTest, AnswersOnceAMomentLaterAndIsRememberedNextRun) {
  SignInService& s = Fresh();
  int answers = 0;
  bool result = false;
  s.Authenticate([&](bool ok) {
    ++answers;
    result = ok;
  });
  s.Update(0.0);
  s.Update(0.5);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(s.IsAuthenticated());
  s.Update(0.9);
  // A further update after the answer shows that the callback is not called twice.
  s.Update(2.0);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(result);
  ASSERT_TRUE(s.GetIdToken());
  // Copied out, since the token is still needed after the service has been started again.
  std::string token = *s.GetIdToken();

  SignInService& next = Fresh();  // a new run on the same data folder
  EXPECT_TRUE(next.IsAuthenticated());
  EXPECT_EQ(next.authenticateCalls(), 0);
  EXPECT_NE(*next.GetIdToken(), token);
  // The token is never written down or logged.
  EXPECT_EQ(engine::DataFolder::Read(SignInService::kStateFile)->find(token), std::string::npos);
  EXPECT_EQ(log.find(token), std::string::npos);
}

TEST_F(SignInServiceTest, AFailingServiceStillAnswersAndRemembersNothing) {
  SignInService& s = Fresh({true, 0.1});
  bool answered = false, result = true;
  s.Authenticate([&](bool ok) {
    answered = true;
    result = ok;
  });
  s.Update(0);
  s.Update(0.2);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(result);
  EXPECT_FALSE(s.GetIdToken());
  EXPECT_FALSE(Fresh().IsAuthenticated());
}

TEST_F(SignInServiceTest, SignOutForgetsThePlayerAndATamperedFileIsIgnored) {
  SignInService& s = Fresh({false, 0});
  // An empty callback is accepted, and the sign-in still completes.
  s.Authenticate({});
  s.Update(0);
  ASSERT_TRUE(s.IsAuthenticated());
  s.SignOut();
  EXPECT_FALSE(s.GetIdToken());
  EXPECT_FALSE(Fresh().IsAuthenticated());
  std::ofstream(dir.File(SignInService::kStateFile)) << "{ not json";
  EXPECT_FALSE(Fresh().IsAuthenticated());
}

}  // namespace
