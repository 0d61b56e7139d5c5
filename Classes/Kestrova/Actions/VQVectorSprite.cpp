/*
 * Boxes a copied sprite list, so later changes to the caller's list do not reach the box.
 */
#include "Kestrova/Actions/VQVectorSprite.h"

VQVectorSprite* VQVectorSprite::create(const stage::Vector<stage::Sprite*>& list) {
  auto* box = new VQVectorSprite();
  return stage::finishCreate(box, box->init(list));
}

bool VQVectorSprite::init(const stage::Vector<stage::Sprite*>& list) {
  if (&list == &sprites) return true;
  sprites = list;
  return true;
}
