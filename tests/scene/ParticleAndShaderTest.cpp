/*
 * Checks particle systems loaded from property lists, the cache of shader programs, and sprite
 * animation. The fixture runs an empty scene and writes a small picture, and the tests add nodes
 * to that scene and advance the engine's time. What was drawn is then read from the Director's
 * renderer, whose list is filled by a frame, so a step must come before the commands are
 * inspected.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/2d/ParticleSystemQuad.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/actions/Animate.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/GLProgram.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/TestPictures.h"

namespace stage {
namespace {

class ParticleAndShaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = engine.writablePath();
    scene = Scene::create();
    // Nodes added to the scene are updated and drawn only because it runs, so this has to come
    // before the tests step the engine.
    Director::getInstance()->runWithScene(scene);
    ASSERT_TRUE(harness::writePng(dir + "star.png", 16, 16));
  }
  harness::EngineHarness engine;
  std::string dir;
  Scene* scene = nullptr;
};

TEST_F(ParticleAndShaderTest, RadiusModeSystemEmitsStopsAndRemovesItself) {
  ValueMap d;
  d["maxParticles"] = Value(20);
  // A duration of -1 means emission has no end of its own; it goes on until stopSystem is called.
  d["duration"] = Value(-1);
  // Type 1 selects the radius mode, in which the maximum and minimum radius become the start and
  // end radius checked below.
  d["emitterType"] = Value(1);
  d["particleLifespan"] = Value(0.5);
  d["maxRadius"] = Value(100.0);
  d["maxRadiusVariance"] = Value(10.0);
  d["minRadius"] = Value(5.0);
  // Only the x variance is written. The missing y key must read as 0, which gives Vec2(7, 0).
  d["sourcePositionVariancex"] = Value(7.0);
  d["textureFileName"] = Value("star.png");
  d["blendFuncDestination"] = Value(1);
  ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(d, dir + "finish.plist"));
  ParticleSystemQuad* fw = ParticleSystemQuad::create(dir + "finish.plist");
  ASSERT_NE(fw, nullptr);
  EXPECT_EQ(fw->getEmitterMode(), ParticleSystemQuad::Mode::RADIUS);
  EXPECT_FLOAT_EQ(fw->getStartRadius(), 100);
  EXPECT_FLOAT_EQ(fw->getStartRadiusVar(), 10);
  EXPECT_FLOAT_EQ(fw->getEndRadius(), 5);
  EXPECT_EQ(fw->getPosVar(), Vec2(7, 0));
  ASSERT_NE(fw->getTexture(), nullptr);
  fw->setPosVar(fw->getPosVar() * 2.f);  // the app rescales it on phones
  EXPECT_EQ(fw->getPosVar(), Vec2(14, 0));

  scene->addChild(fw, 0, 5);
  engine.advance(0.3);
  // At 0.3 seconds the first particles are still within their lifespan of 0.5.
  EXPECT_GT(fw->getParticleCount(), 0);
  engine.step();
  const auto& commands = Director::getInstance()->getRenderer()->getDrawList().commands;
  ASSERT_FALSE(commands.empty());
  // The system is the only thing to draw in the scene, so the first command is one of its own.
  EXPECT_EQ(commands[0].blend, BlendMode::ADDITIVE);

  fw->setAutoRemoveOnFinish(true);
  // Stopping ends emission, not the particles in flight. The system becomes inactive at once but
  // leaves the scene only after the last particle has died, which the next second covers twice
  // over.
  fw->stopSystem();
  EXPECT_FALSE(fw->isActive());
  engine.advance(1.0);  // every particle has died
  // Looks the system up by its tag, because the pointer may no longer be valid after the removal.
  EXPECT_EQ(scene->getChildByTag(5), nullptr);
  EXPECT_EQ(ParticleSystemQuad::create(dir + "none.plist"), nullptr);
}

// A plist can ask for any number; the system holds to its limit and reads
// numbers beyond an int as the nearest it holds.
TEST_F(ParticleAndShaderTest, HugeCountsInAPlistAreHeldToTheLimit) {
  ValueMap d;
  // 1e300 is read as the largest int and then cut to the limit of 10000. Likewise -1e20 becomes
  // the smallest int, which is not the radius type, so the mode is gravity.
  d["maxParticles"] = Value(1e300);
  d["emitterType"] = Value(-1e20);
  d["particleLifespan"] = Value(5.0);
  d["duration"] = Value(-1);
  ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(d, dir + "huge.plist"));
  ParticleSystemQuad* system = ParticleSystemQuad::create(dir + "huge.plist");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->getTotalParticles(), 10000);
  EXPECT_EQ(system->getEmitterMode(), ParticleSystemQuad::Mode::GRAVITY);
  // Updates the system directly, without a scene. Four seconds in one call is less than the
  // lifespan of 5, so particles must be alive afterwards, and even so large a step may not pass
  // the limit.
  system->update(4.f);
  EXPECT_LE(system->getParticleCount(), 10000);
  EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(ParticleAndShaderTest, OneProgramPerPairOfFilesRecordedOnTheSprite) {
  FileUtils* files = FileUtils::getInstance();
  ASSERT_TRUE(files->writeStringToFile("void main() {}", dir + "shader.vsh"));
  ASSERT_TRUE(files->writeStringToFile("void main() {}", dir + "AllRedShader.fsh"));
  GLProgram* a = GLProgramCache::getInstance()->getProgram(dir + "shader.vsh", dir + "AllRedShader.fsh");
  GLProgram* b = GLProgramCache::getInstance()->getProgram(dir + "shader.vsh", dir + "AllRedShader.fsh");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  // Both files hold the same empty main, so the effect can come only from the name of the fragment
  // file.
  EXPECT_EQ(a->getEffect(), GLProgram::Effect::TINT_RED);
  // This lookup needs no file: the test never writes one at that path.
  EXPECT_EQ(GLProgram::effectForFragmentFile("shaders/AllGrayShader.fsh"), GLProgram::Effect::GREY);
  EXPECT_EQ(GLProgramCache::getInstance()->getProgram(dir + "shader.vsh", dir + "None.fsh"), nullptr);

  Sprite* sprite = Sprite::create(dir + "star.png");
  sprite->setGLProgramState(GLProgramState::getOrCreateWithGLProgram(a));
  sprite->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
  EXPECT_EQ(sprite->getGLProgram(), a);
  scene->addChild(sprite);
  engine.step();
  const auto& commands = Director::getInstance()->getRenderer()->getDrawList().commands;
  ASSERT_EQ(commands.size(), 1u);
  // The command carries the program set on the sprite, so the renderer can tell which effect to
  // apply.
  EXPECT_EQ(commands[0].program.get(), a);
}

TEST_F(ParticleAndShaderTest, AnimateShowsEachFrameInTurnAndEndsOnTheLast) {
  // The three pictures differ in size, so the sprite's content size tells which one it shows: 16
  // for the start, 10 and 20 for the frames.
  ASSERT_TRUE(harness::writePng(dir + "a.png", 10, 10));
  ASSERT_TRUE(harness::writePng(dir + "b.png", 20, 20));
  Animation* animation = Animation::create();
  animation->addSpriteFrameWithFile(dir + "a.png");
  animation->addSpriteFrameWithFile(dir + "b.png");
  animation->setDelayPerUnit(0.1f);
  Sprite* sprite = Sprite::create(dir + "star.png");
  scene->addChild(sprite);
  sprite->runAction(Animate::create(animation));
  engine.step();
  EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
  // Two frames of 0.1 seconds last 0.2 in all, so together with the first step the action is over.
  // The sprite keeps the last frame and does not go back to its first picture.
  engine.advance(0.2);
  EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
}

}  // namespace
}  // namespace stage
