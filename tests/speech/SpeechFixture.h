// The speech pipeline's test bench: a fresh engine, the recording host, a
// scripted environment (model settings, edition facts, files) and a board
// view that records what the pipeline asks of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Board/AlphabetView.h"
#include "Board/GridSupport.h"
#include "Board/VectorLetterSprite.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Texture2D.h"
#include "platform/testing/TestPictures.h"
#include "platform/engine/base/Director.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

namespace speechtest {

// Answers from plain fields, so a test can change a setting between two calls without making the
// pipeline again. Calls with an effect, such as notifyEvent() and playLong(), are just recorded.
struct ScriptedEnvironment : TTSEnvironment {
  int speaker = 1;
  bool abbreviations = true;
  bool profanityRemover = false;
  bool letterASaysUh = false;
  float voiceRate = 135.f;
  bool usePhonics = true;
  bool disablePhonicsOnBoard = false;
  bool addPoint = false;
  std::vector<std::string> profanities;
  std::map<std::string, std::string> recordings;  // word -> recording path
  // Paths are made by appending to this, so it needs its closing "/". Left empty, it makes them
  // relative to the working directory.
  std::string root;
  std::vector<std::string> events;
  std::vector<std::string> played;

  int getSpeaker() const override { return speaker; }
  bool getAbbreviations() const override { return abbreviations; }
  bool getProfanityRemover() const override { return profanityRemover; }
  bool getLetterASaysUh() const override { return letterASaysUh; }
  float getVoiceRate() const override { return voiceRate; }
  bool getUsePhonics() const override { return usePhonics; }
  bool getDisablePhonicsOnBoard() const override { return disablePhonicsOnBoard; }
  // Compares the whole text, case included: "shoot" in the list does not match "shoot now".
  bool checkForProfanitySound(const std::string& text) const override {
    for (const auto& word : profanities) {
      if (word == text) return true;
    }
    return false;
  }
  bool isAudioException(const std::string& word) const override {
    return recordings.count(word) > 0;
  }
  // Uses find() because operator[] would add an empty entry and is not allowed in a const method.
  // An unknown word gives an empty path.
  std::string getFilePathForExistingAudioException(const std::string& word) const override {
    auto it = recordings.find(word);
    return it == recordings.end() ? "" : it->second;
  }
  std::string getUserExceptionFilePath() const override { return root + "userExceptions.txt"; }
  void notifyEvent(const std::string& name) override { events.push_back(name); }
  bool addAPointAtTheEndAutomatically() const override { return addPoint; }
  // The blanks are part of the word, which is how "3-2" becomes "3 minus 2".
  std::string getMinusReplacementWord() const override { return " minus "; }
  int getVoiceRateDefault() const override { return 135; }
  void playLong(const std::string& name, float, bool, bool) override { played.push_back(name); }
  std::string getUserRoot() const override { return root; }
  // An empty result stands for a missing file. The file is probed at each call, so it must exist
  // by the time the pipeline asks.
  std::string resourcePath(const std::string& name) const override {
    const std::string path = root + "res/" + name;
    return std::ifstream(path).good() ? path : "";
  }
};

// A grid whose words the test sets.
class ScriptedGrid : public GridSupport {
 public:
  static ScriptedGrid* create() {
    auto* grid = new ScriptedGrid();
    return stage::finishCreate(grid, grid->init());
  }
  void addWord(VectorLetterSprite* word) { words_.pushBack(word); }
  // The argument is ignored: the same words come back whatever is asked for.
  stage::Vector<VectorLetterSprite*> getWords(int) override { return words_; }

 private:
  stage::Vector<VectorLetterSprite*> words_;
};

// A board view that records the pipeline's calls instead of drawing.
class RecordingView : public AlphabetView {
 public:
  static RecordingView* create() {
    auto* view = new RecordingView();
    // The real grid is looked up by tag for removal, so this has to run first. The swap is skipped
    // when it fails, and finishCreate() gets the result.
    const bool ok = view->initAlphabetView();
    if (ok) {
      // The scripted grid takes the real one's place.
      view->removeChildByTag(AlphabetView::kGridTag);
      view->addChild(ScriptedGrid::create(), AlphabetView::kGridZ, AlphabetView::kGridTag);
    }
    return stage::finishCreate(view, ok);
  }

  std::vector<std::string> calls;
  std::vector<std::string> phonics;

  // The unchecked cast holds as long as the view's grid is the ScriptedGrid that create() put in.
  ScriptedGrid* grid() { return static_cast<ScriptedGrid*>(getGridSupport()); }

  void performSpeakFinishWithDelay(float seconds) override {
    // to_string() writes six decimals and the cut keeps four characters: 1.5 gives "1.500000",
    // then "1.50". The base call must follow, since a waiting text is spoken from the view's
    // finish.
    calls.push_back("finish " + std::to_string(seconds).substr(0, 4));
    AlphabetView::performSpeakFinishWithDelay(seconds);
  }
  void spritesWillSpeak(const std::vector<LetterSprite*>& tiles) override {
    std::string word;
    // Joins the tiles' letters, so tiles c, a, t are recorded as "speak cat".
    for (auto* tile : tiles) word += tile->getLetterBO()->_letter;
    calls.push_back("speak " + word);
    AlphabetView::spritesWillSpeak(tiles);
  }
  void unhiglightWordWithDelay(float seconds) override {
    // Recorded without calling the base, so nothing is scheduled on the view.
    calls.push_back("unhighlight " + std::to_string(seconds).substr(0, 4));
  }
  void resetVoiceRate() override {
    calls.push_back("resetVoiceRate");
    AlphabetView::resetVoiceRate();
  }
  // Makes "b" the single phonic, so tests can reach the phonic path with one known text.
  bool isAPhonic(const std::string& text) override { return text == "b"; }
  void playPhonic(const std::string& text) override { phonics.push_back(text); }

 private:
  RecordingView() = default;
};

// A word group of one letter tile (without background) per letter text; an
// empty text stands for a tile that could not be made and is left out.
inline VectorLetterSprite* makeWord(const std::vector<std::string>& letters) {
  // The tiles' base frame: one clear pixel.
  auto* frames = stage::SpriteFrameCache::getInstance();
  // The frame cache is shared, so the picture is written and loaded just when no earlier call has
  // added the frame.
  if (frames->getSpriteFrameByName("transparent2.png") == nullptr) {
    const std::string picture = stage::FileUtils::getInstance()->getWritablePath() + "speech-tile-dot.png";
    EXPECT_TRUE(stage::harness::writePng(picture, 1, 1, 0));
    stage::Texture2D* dot = stage::Texture2D::createWithFile(picture);
    frames->addSpriteFrame(stage::SpriteFrame::createWithTexture(dot, stage::Rect(0, 0, 1, 1)), "transparent2.png");
  }
  stage::Vector<LetterSprite*> tiles;
  for (const auto& letter : letters) {
    if (letter.empty()) continue;
    tiles.pushBack(LetterSprite::createWithLetterWithoutBackground(LetterBO::create(letter, letter + ".png"), 1.f, 115));
  }
  return VectorLetterSprite::createVector(tiles);
}

// A test writes its files and sets `env_` first, then calls speech() or attachView(), either of
// which makes the pipeline. After that it moves the clock by hand and reads back what `hostStub_`,
// `env_` and the view recorded.
class SpeechTest : public ::testing::Test {
 protected:
  SpeechTest() {
    // The host context holds the activity the host announced.
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(hostStub_.startActivity());
    auto environment = std::make_unique<ScriptedEnvironment>();
    environment->root = engine_.writablePath();
    // Taken before the move, because the unique_ptr is empty afterwards. It stays usable until the
    // destructor replaces the environment.
    env_ = environment.get();
    TTSInstance::setEnvironment(std::move(environment));
    // Comes after setEnvironment(), so that the next pipeline starts with this test's environment
    // and not with state from an earlier test.
    TTSInstance::resetForTesting();
  }
  ~SpeechTest() override {
    // The pipeline goes before the environment it asks, and both go while the engine and the host
    // stub, being members, still exist.
    TTSInstance::resetForTesting();
    TTSInstance::setEnvironment(nullptr);
    VQSystemContext::resetForTesting();
  }

  // Makes the pipeline (reading the files written so far) at time `at`.
  TTSInstance* speech(double at = 0.0) {
    // The clock is set on the first call alone. A later speech(5.0) returns the pipeline and
    // leaves the time as it is.
    if (!made_) {
      engine_.clock().setMonotonic(at);
      made_ = true;
    }
    return TTSInstance::getInstance();
  }

  // A recording view in the running scene (its schedules run), attached to
  // the pipeline.
  RecordingView* attachView() {
    // Not a first display: no help bubbles, no spoken introduction.
    TTSModel::getInstance()->firstBoardDisplay = false;
    RecordingView* view = RecordingView::create();
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(view);
    stage::Director::getInstance()->runWithScene(scene);
    // Lets the director take up the new scene before the pipeline gets the view, whose delayed
    // calls need a running scene.
    engine_.step();
    speech()->setView(view);
    return view;
  }

  // The path is relative to the writable root and missing folders are made. The temporary stream
  // closes at the end of its statement, so the content can be read on return.
  void writeFile(const std::string& relative, const std::string& content) {
    const std::string path = engine_.writablePath() + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  // A missing file reads as an empty string, the same as an empty file.
  std::string readFile(const std::string& relative) {
    std::ifstream in(engine_.writablePath() + relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // The texts handed to the host, and every speech call in order.
  std::vector<std::string> spokenTexts() {
    std::vector<std::string> texts;
    for (const auto& call : hostStub_.callsTo(host::methods::kStartSpeakingText)) {
      texts.push_back(host::asText(call.args.at(1)));
    }
    return texts;
  }
  std::vector<std::string> speechCalls() {
    std::vector<std::string> names;
    for (const auto& call : hostStub_.calls()) {
      // Leaves out calls to other host classes. Just startSpeakingText carries its text in the
      // result; setVoiceRate appears without its rate.
      if (call.className != "VQTTSHelper") continue;
      std::string name = call.methodName;
      if (call.methodName == "startSpeakingText") name += " " + host::asText(call.args.at(1));
      names.push_back(name);
    }
    return names;
  }

  // Declared first, so it is ready when the constructor asks for the writable path and is
  // destroyed after the host stub.
  stage::harness::EngineHarness engine_;
  host::testing::RecordingHost hostStub_;
  ScriptedEnvironment* env_ = nullptr;
  bool made_ = false;
};

}  // namespace speechtest
