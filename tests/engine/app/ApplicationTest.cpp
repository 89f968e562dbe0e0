/*
 * Checks what Application hands on to its backend: links to open and images to prepare before they
 * are drawn. The link test uses the Harness and the list of URLs its headless backend keeps. The
 * image test builds its own Application around a backend that records each request, and runs
 * frames by hand to see when the requests arrive.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/io/Resources.h"
#include "support/Harness.h"

namespace {

TEST(Application, OpenURLHandsTheLinkToTheBackend) {
  testing_support::Harness h;
  engine::Application::OpenURL("market://details?id=" + engine::Application::identifier());
  engine::Application::OpenURL("https://example.org/");
  EXPECT_EQ(h.backend().openedUrls(),
            (std::vector<std::string>{"market://details?id=" TOWERPOP_PACKAGE_ID, "https://example.org/"}));
}

// Requests are appended and never cleared, so one handed over twice shows as a longer list.
class PreparingBackend : public engine::HeadlessBackend {
 public:
  explicit PreparingBackend(bool prepares) : prepares_(prepares) {}
  bool preparesImages() const override { return prepares_; }
  void PrepareImages(const std::vector<engine::DrawTexture>& images) override {
    asked.insert(asked.end(), images.begin(), images.end());
  }
  std::vector<engine::DrawTexture> asked;

 private:
  bool prepares_;
};

// What is asked for goes to the backend once a frame has been shown, in the order
// asked, a scene's images with the sizes their files declare; a backend that
// prepares nothing is asked nothing.
TEST(Application, PreparingHandsTheBackendTheImagesToMakeWhenItMakesThem) {
  for (bool prepares : {true, false}) {
    SCOPED_TRACE(prepares);
    auto owned = std::make_unique<PreparingBackend>(prepares);
    // Taken before the move, since the application owns the backend afterwards. The reference is
    // good as long as app lives, which is to the end of the loop body.
    PreparingBackend& backend = *owned;
    engine::Application app(std::move(owned),
                            engine::ApplicationConfig{{TOWERPOP_TEST_FIXTURES "/assets"}, "Empty", 60});
    app.Start();
    engine::Application::PrepareScene("Prepared");
    engine::Application::PrepareImage("Render/panel.svg", 30, 40);
    // A width of 0 leaves nothing to make, so this request is dropped. Two images from the scene
    // and the 30 by 40 panel make the three expected below.
    engine::Application::PrepareImage("Render/panel.svg", 0, 40);
    EXPECT_TRUE(backend.asked.empty());
    app.RunFrame();
    if (!prepares) {
      EXPECT_TRUE(backend.asked.empty());
      continue;
    }
    ASSERT_EQ(backend.asked.size(), 3u);
    EXPECT_EQ(backend.asked[0].key, *engine::Resources::FindFile("Render/halves", {"svg"}));
    EXPECT_EQ(backend.asked[0].kind, engine::DrawTexture::Kind::Image);
    EXPECT_EQ(backend.asked[0].pixelWidth, 100);
    EXPECT_EQ(backend.asked[0].pixelHeight, 100);
    EXPECT_EQ(backend.asked[2].key, "Render/panel.svg");
    EXPECT_EQ(backend.asked[2].pixelWidth, 30);
    EXPECT_EQ(backend.asked[2].pixelHeight, 40);
    // The requests were used up by the first frame, so another one must not repeat them.
    app.RunFrame();
    EXPECT_EQ(backend.asked.size(), 3u);
  }
}

}  // namespace
