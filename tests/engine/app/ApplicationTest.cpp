#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {

TEST(Application, OpenURLHandsTheLinkToTheBackend) {
  testing_support::Harness h;
  engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
  engine::Application::OpenURL("https://example.org/");
  EXPECT_EQ(h.backend().openedUrls(),
            (std::vector<std::string>{"market://details?id=" TOWERPOP_PACKAGE_ID, "https://example.org/"}));
}

}  // namespace
