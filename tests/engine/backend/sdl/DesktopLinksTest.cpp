/*
 * Runs one table of addresses through the scheme reader and the web check: an address without a
 * well-formed scheme reads as an empty one, and case is folded.
 */
#include "engine/backend/sdl/DesktopLinks.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopLinks, ReadsTheSchemeAndHandsOnOnlyWhatTheDesktopOpens) {
  struct Case {
    const char* url;
    const char* scheme;
    bool web;
  } cases[] = {
      {"market://details?id=com.towerpop.game", "market", false},
      {"https://example.org/page", "https", true},
      {"HTTP://EXAMPLE.ORG", "http", true},
      {"svn+ssh://host/repo", "svn+ssh", false},
      {"example.org/page", "", false},  // no scheme at all
      {"://nothing", "", false},
      {"1abc://x", "", false},  // a scheme starts with a letter
      {"a b://x", "", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::DesktopLinks::Scheme(c.url), c.scheme) << c.url;
    EXPECT_EQ(engine::DesktopLinks::IsWebLink(c.url), c.web) << c.url;
#if defined(__linux__) && !defined(__ANDROID__)
    // On desktop Linux only http and https may be handed on, so market and svn+ssh are refused
    // despite their valid schemes.
    EXPECT_EQ(engine::DesktopLinks::HandsOn(c.url), c.web) << c.url;
#endif
  }
}

}  // namespace
