// The end-of-quiz fireworks on a stepped clock: the centre firework, one per
// finger up to the limits, fading and removal, textures and particle files
// across celebrations, and what the window shows around a finger.
#include "Board/Fireworks.h"
#include "GridFixture.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"

namespace {

using boardtest::GridFixture;

// Plays the fireworks overlay through its life on a stepped clock, with a recording host to count
// the chimes. Starting shows the overlay with one firework waiting in the centre; the first finger
// takes that one over, and later fingers get their own. A moving finger drags its firework, while
// a lifted or cancelled one stops it and passes it from the tracked to the fading ones, until it
// is removed about five seconds later. Stopping clears both groups at once and hides the overlay.
// The texture changes with each start, but the particle file changes with each firework and runs
// on across celebrations.
class FireworksTest : public GridFixture {
 protected:
  // The base set-up comes first, because it makes the view that the fireworks are built on. The
  // activity is in place before any touch, so that chimes reach the recording host. The 1024 by
  // 768 window puts the centre at (512, 384).
  void SetUp() override {
    GridFixture::SetUp();
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(host_.startActivity());
    VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
    fireworks_ = Fireworks::createWithView(view_);
    ASSERT_NE(fireworks_, nullptr);
    scene_ = stage::Scene::create();
    scene_->addChild(fireworks_, Fireworks::kOverlayZ);
    stage::Director::getInstance()->runWithScene(scene_);
    engine_.step();
  }
  // Gives back the reference that each finger took. The system context is shared between tests, so
  // it is reset before this test's host goes away.
  void TearDown() override {
    for (stage::Touch* touch : touches_) touch->release();
    VQSystemContext::resetForTesting();
    GridFixture::TearDown();
  }
  // The touch is retained because tests step the clock between its events, and fireworks are
  // looked up by the touch object. The list lets the teardown release each one exactly once.
  stage::Touch* finger(int id, stage::Vec2 at) {
    stage::Touch* touch = stage::Touch::create(id, at);
    touch->retain();
    touches_.push_back(touch);
    return touch;
  }
  // Counts only the calls that name the chime file, so other sounds do not disturb the result.
  size_t chimes() {
    size_t count = 0;
    for (const auto& call : host_.callsTo(host::methods::kPlaySound)) {
      count += host::asText(call.args.at(1)) == "base/sound/new_chime_short.3gp" ? 1 : 0;  // after the activity
    }
    return count;
  }
  // Gives "none" for a missing firework or texture, so a failed comparison prints something
  // readable instead of crashing.
  std::string textureOf(stage::ParticleSystemQuad* firework) {
    if (firework == nullptr || firework->getTexture() == nullptr) return "none";
    const std::string& path = firework->getTexture()->getPath();
    // Keeps what follows the last slash. Without a slash the search gives npos, and npos + 1 wraps
    // round to 0, which keeps the whole path.
    return path.substr(path.find_last_of('/') + 1);
  }

  host::testing::RecordingHost host_;
  Fireworks* fireworks_ = nullptr;
  stage::Scene* scene_ = nullptr;
  std::vector<stage::Touch*> touches_;
};

TEST_F(FireworksTest, HiddenUntilStartThenTheFirstFingerTakesTheCentreFirework) {
  EXPECT_FALSE(fireworks_->getOverlay()->isVisible());
  fireworks_->start();
  EXPECT_TRUE(fireworks_->getOverlay()->isVisible());
  stage::ParticleSystemQuad* centre = fireworks_->getStartFirework();
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->getPosition(), stage::Vec2(512, 384));
  EXPECT_EQ(centre->getTag(), Fireworks::kFirstFireworkZ);
  EXPECT_EQ(textureOf(centre), "particle_star4.png");
  stage::Touch* first = finger(1, stage::Vec2(100, 100));
  EXPECT_TRUE(fireworks_->onTouchesBegan({first}, nullptr));
  // The finger is far from the centre, yet it gets the waiting firework: being first decides, not
  // the distance.
  EXPECT_EQ(fireworks_->fireworkOf(first), centre);
  EXPECT_EQ(fireworks_->getStartFirework(), nullptr);
  EXPECT_EQ(centre->getPosition(), stage::Vec2(512, 384));  // until the finger moves
  EXPECT_EQ(chimes(), 1u);
  // The same touch object with the same id is moved, as a real finger would be. The firework jumps
  // to it only on the move event.
  first->setTouchInfo(1, stage::Vec2(150, 120));
  fireworks_->onTouchesMoved({first}, nullptr);
  EXPECT_EQ(centre->getPosition(), stage::Vec2(150, 120));
  // The next finger gets a firework of its own under it, with the next file.
  stage::Touch* second = finger(2, stage::Vec2(700, 300));
  fireworks_->onTouchesBegan({second}, nullptr);
  ASSERT_NE(fireworks_->fireworkOf(second), nullptr);
  EXPECT_NE(fireworks_->fireworkOf(second), centre);
  EXPECT_EQ(fireworks_->fireworkOf(second)->getPosition(), stage::Vec2(700, 300));
  // The centre firework used index 0 and the second finger's used index 1, so 2 is next. Taking
  // over the centre one did not use up a file.
  EXPECT_EQ(fireworks_->getParticleFileIndex(), 2);
  // A touch without firework changes nothing.
  stage::Touch* stray = finger(9, stage::Vec2(10, 10));
  fireworks_->onTouchesMoved({stray}, nullptr);
  fireworks_->onTouchesEnded({stray}, nullptr);
  EXPECT_EQ(fireworks_->trackedCount(), 2u);
  EXPECT_EQ(fireworks_->fadingCount(), 0u);
}

TEST_F(FireworksTest, ALiftedFingersFireworkStopsAndGoesFiveSecondsLater) {
  fireworks_->start();
  stage::Touch* first = finger(1, stage::Vec2(100, 100));
  fireworks_->onTouchesBegan({first}, nullptr);
  stage::ParticleSystemQuad* firework = fireworks_->fireworkOf(first);
  ASSERT_NE(firework, nullptr);
  // Gives the emitter time to produce particles, so that stopping it is tested on a running
  // firework.
  engine_.advance(0.5);
  EXPECT_GT(firework->getParticleCount(), 0);
  // Held by the test, so that it can be examined after its removal. The count of 1 further down
  // then proves that nobody else kept a reference.
  firework->retain();
  fireworks_->onTouchesEnded({first}, nullptr);
  EXPECT_FALSE(firework->isActive());
  EXPECT_EQ(fireworks_->trackedCount(), 0u);
  EXPECT_EQ(fireworks_->fadingCount(), 1u);
  // Together 4.9 and 0.2 s bracket the removal: the firework is still in the overlay at 4.9 s and
  // gone at 5.1 s.
  engine_.advance(4.9);
  EXPECT_EQ(firework->getParent(), fireworks_->getOverlay());
  engine_.advance(0.2);
  EXPECT_EQ(firework->getParent(), nullptr);
  EXPECT_EQ(fireworks_->fadingCount(), 0u);
  EXPECT_EQ(firework->getReferenceCount(), 1u);
  firework->release();
  // Cancelled touches fade the same way.
  stage::Touch* second = finger(2, stage::Vec2(300, 300));
  fireworks_->onTouchesBegan({second}, nullptr);
  fireworks_->onTouchesCancelled({second}, nullptr);
  EXPECT_EQ(fireworks_->fadingCount(), 1u);
}

TEST_F(FireworksTest, FingersBeyondTheLimitsGetNoFireworkAndNoChime) {
  fireworks_->start();
  std::vector<stage::Touch*> ten;
  // Ten fingers in one event, spread from x = 50 to x = 50 + 80 * 9 = 770.
  for (int i = 0; i < 10; ++i) ten.push_back(finger(i, stage::Vec2(50.f + 80.f * static_cast<float>(i), 200)));
  fireworks_->onTouchesBegan(ten, nullptr);
  EXPECT_EQ(fireworks_->trackedCount(), 10u);
  EXPECT_EQ(chimes(), 10u);
  // An eleventh finger, and the ones after it in the same event.
  stage::Touch* eleventh = finger(10, stage::Vec2(500, 500));
  stage::Touch* twelfth = finger(11, stage::Vec2(600, 500));
  fireworks_->onTouchesBegan({eleventh, twelfth}, nullptr);
  EXPECT_EQ(fireworks_->fireworkOf(eleventh), nullptr);
  EXPECT_EQ(fireworks_->fireworkOf(twelfth), nullptr);
  // The limit is checked before the chime, so a refused finger is silent as well.
  EXPECT_EQ(chimes(), 10u);
  // Nine held and ten fading: no new one either.
  fireworks_->onTouchesEnded({ten[0]}, nullptr);
  std::vector<stage::Touch*> more;
  // One firework is fading already and nine are held. Each round briefly brings the held ones to
  // ten, then lifts that finger again, so the fading ones grow from 1 to 10. The clock stands
  // still meanwhile, so none of them expires.
  for (int i = 0; i < 9; ++i) {
    stage::Touch* t = finger(20 + i, stage::Vec2(100, 600));
    fireworks_->onTouchesBegan({t}, nullptr);
    fireworks_->onTouchesEnded({t}, nullptr);
  }
  EXPECT_EQ(fireworks_->trackedCount(), 9u);
  EXPECT_EQ(fireworks_->fadingCount(), 10u);
  // Only nine are held, so there is room for a finger. It is the ten fading ones that refuse this
  // one.
  stage::Touch* late = finger(40, stage::Vec2(700, 600));
  fireworks_->onTouchesBegan({late}, nullptr);
  EXPECT_EQ(fireworks_->fireworkOf(late), nullptr);
  // Fifty at once: the limit holds and nothing breaks.
  fireworks_->stopAndReset();
  fireworks_->start();
  std::vector<stage::Touch*> fifty;
  for (int i = 0; i < 50; ++i) fifty.push_back(finger(100 + i, stage::Vec2(10.f * static_cast<float>(i), 400)));
  fireworks_->onTouchesBegan(fifty, nullptr);
  EXPECT_EQ(fireworks_->trackedCount(), 10u);
  // All fifty are lifted although only ten own a firework; the other forty must be ignored.
  fireworks_->onTouchesEnded(fifty, nullptr);
  EXPECT_EQ(fireworks_->trackedCount(), 0u);
  // Longer than the five seconds of fading, so all ten are due for removal.
  engine_.advance(5.5);
  EXPECT_EQ(fireworks_->fadingCount(), 0u);
}

TEST_F(FireworksTest, TexturesChangePerCelebrationAndFilesPerFirework) {
  const std::vector<std::string>& textures = fireworks_->getTextures();
  ASSERT_EQ(textures.size(), 10u);
  ASSERT_EQ(fireworks_->getParticleFiles().size(), 7u);
  // Eleven rounds for ten textures: round 10 has to come back to texture 0.
  for (int celebration = 0; celebration < 11; ++celebration) {
    SCOPED_TRACE(celebration);
    fireworks_->start();
    EXPECT_EQ(textureOf(fireworks_->getStartFirework()), textures[static_cast<size_t>(celebration % 10)]);
    stage::Touch* t = finger(celebration, stage::Vec2(300, 300));
    fireworks_->onTouchesBegan({t}, nullptr);
    // The first finger takes the centre firework, so this one makes the second of the round. After
    // round 3, eight have been made and the file index is 8 % 7 = 1, which shows that stopping
    // does not set it back.
    stage::Touch* u = finger(100 + celebration, stage::Vec2(400, 300));
    fireworks_->onTouchesBegan({u}, nullptr);
    EXPECT_EQ(textureOf(fireworks_->fireworkOf(u)), textures[static_cast<size_t>(celebration % 10)]);
    // Two fireworks each time: the file index runs on, 7 files in turn.
    EXPECT_EQ(fireworks_->getParticleFileIndex(), (2 * (celebration + 1)) % 7);
    fireworks_->stopAndReset();
    EXPECT_FALSE(fireworks_->getOverlay()->isVisible());
    // Nothing fades here: fireworks still under a finger leave the overlay at once.
    EXPECT_TRUE(fireworks_->getOverlay()->getChildren().empty());
    EXPECT_EQ(fireworks_->trackedCount(), 0u);
  }
}

TEST_F(FireworksTest, ATouchAfterTheEndDoesNotAdoptTheRemovedCentreFirework) {
  fireworks_->start();
  fireworks_->stopAndReset();
  // The pointer and the waiting flag both have to be cleared. If either still claimed a centre
  // firework, the next finger would adopt a removed one.
  EXPECT_EQ(fireworks_->getStartFirework(), nullptr);
  EXPECT_FALSE(fireworks_->isStartFireworkWaiting());
  engine_.step();
  stage::Touch* t = finger(1, stage::Vec2(200, 200));
  fireworks_->onTouchesBegan({t}, nullptr);
  // A firework of its own (the node is hidden until the next start).
  ASSERT_NE(fireworks_->fireworkOf(t), nullptr);
  EXPECT_EQ(fireworks_->fireworkOf(t)->getParent(), fireworks_->getOverlay());
  fireworks_->onTouchesEnded({t}, nullptr);
  // Runs past the five seconds, so that the timed removal also takes place while the overlay is
  // hidden.
  engine_.advance(6.0);
}

TEST_F(FireworksTest, AMissingParticleFileGivesNoFirework) {
  auto* files = stage::FileUtils::getInstance();
  std::vector<std::string> paths;
  for (const std::string& path : files->getOriginalSearchPaths()) {
    // Leaves out the folders with particle files. The list of files was set up earlier, so it
    // still names files that can no longer be found.
    if (path.find("particle") == std::string::npos) paths.push_back(path);
  }
  files->setSearchPaths(paths);
  fireworks_->start();
  EXPECT_EQ(fireworks_->getStartFirework(), nullptr);
  stage::Touch* t = finger(1, stage::Vec2(200, 200));
  fireworks_->onTouchesBegan({t}, nullptr);
  // Moving and lifting a finger whose firework could not be made must do nothing.
  fireworks_->onTouchesMoved({t}, nullptr);
  fireworks_->onTouchesEnded({t}, nullptr);
  stage::Touch* u = finger(2, stage::Vec2(200, 200));
  fireworks_->onTouchesBegan({u}, nullptr);
  EXPECT_EQ(fireworks_->fireworkOf(u), nullptr);
  // Both fingers chime although neither has a firework: the sound depends on the limits and not on
  // whether the particle file loads.
  EXPECT_EQ(chimes(), 2u);
  fireworks_->stopAndReset();
}

TEST_F(FireworksTest, OnAPhoneFireworksScaleWithTheScreen) {
  // The window's diagonal is 1280 pixels, and 1280 / 400 gives the 3.2 inches. The device has to
  // read the screen again before it counts as a phone.
  stage::Director::getInstance()->getOpenGLView()->setDPI(400.f);  // a 3.2-inch screen
  VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
  ASSERT_FALSE(VQDevice::getInstance()->isTablet());
  // Different scales for x and y, so that a mix-up of the two would show in the position spread.
  view_->setScales(0.5f, 0.25f, 0.5f);
  bool radius = false;
  for (const std::string& file : fireworks_->getParticleFiles()) {
    SCOPED_TRACE(file);
    stage::ParticleSystemQuad* plain = stage::ParticleSystemQuad::create(file);
    ASSERT_NE(plain, nullptr);
    // Takes the next file in turn by itself. No firework was made before in this test, so its file
    // is the one just loaded unscaled, as long as each round makes exactly one.
    stage::ParticleSystemQuad* scaled = fireworks_->createFirework(stage::Vec2(10, 10));
    ASSERT_NE(scaled, nullptr);
    EXPECT_FLOAT_EQ(scaled->getPosVar().x, plain->getPosVar().x * 0.5f);
    EXPECT_FLOAT_EQ(scaled->getPosVar().y, plain->getPosVar().y * 0.25f);
    // The radius values are compared only for files whose emitter works in radius mode.
    if (plain->getEmitterMode() == stage::ParticleSystemQuad::Mode::RADIUS) {
      radius = true;
      EXPECT_FLOAT_EQ(scaled->getStartRadius(), plain->getStartRadius() * 0.5f);
      EXPECT_FLOAT_EQ(scaled->getStartRadiusVar(), plain->getStartRadiusVar() * 0.5f);
      EXPECT_FLOAT_EQ(scaled->getEndRadius(), plain->getEndRadius() * 0.5f);
    }
  }
  // Makes sure that at least one file went through the radius checks, which would otherwise pass
  // without comparing anything.
  EXPECT_TRUE(radius);
  // The GL view outlives this test, so its density is set back: 1280 / 132 is about 9.7 inches, a
  // tablet again.
  stage::Director::getInstance()->getOpenGLView()->setDPI(132.f);
  VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
}

TEST_F(FireworksTest, WindowShowsColouredParticlesAroundAFinger) {
  fireworks_->start();
  stage::Touch* first = finger(1, stage::Vec2(100, 100));
  stage::Touch* second = finger(2, stage::Vec2(200, 100));
  // The first finger takes the centre firework, which stays at (512, 384), outside the 300 by 200
  // picture. What shows up must come from the second finger's firework at (200, 100).
  fireworks_->onTouchesBegan({first, second}, nullptr);
  engine_.advance(0.5);
  // Right of the first finger, around the second one.
  const desktop::RgbaImage image = draw(scene_, 300, 200);
  int coloured = 0;
  // Scans 80 pixels to each side of the second finger.
  for (int y = 20; y < 180; ++y) {
    for (int x = 120; x < 280; ++x) {
      const desktop::Rgba p = at(image, static_cast<float>(x), static_cast<float>(y));
      // The gap between the strongest and the weakest channel tells colour from grey: (200, 100,
      // 90) gives 110 and counts, (130, 120, 110) gives 20 and does not. The brightness limit
      // keeps out dark pixels.
      const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
      if (spread > 60 && std::max({p.r, p.g, p.b}) > 120) ++coloured;
    }
  }
  // A low bar for the 160 * 160 = 25600 pixels scanned, since the particles are scattered at
  // random.
  EXPECT_GT(coloured, 50);
}

}  // namespace
