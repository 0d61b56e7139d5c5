// VQVectorSprite: a reference-counted box for a list of sprites (a group of
// tiles). The list retains each member; the box releases them when it goes.
//
//   auto* word = VQVectorSprite::create(tiles);   // each tile retained once more
#pragma once

#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"

class VQVectorSprite : public stage::Ref {
 public:
  static VQVectorSprite* create(const stage::Vector<stage::Sprite*>& sprites);
  // Takes a copy of the list, releasing the members held before; giving the
  // box its own list changes nothing.
  bool init(const stage::Vector<stage::Sprite*>& sprites);

  stage::Vector<stage::Sprite*> sprites;

 private:
  VQVectorSprite() = default;
};
