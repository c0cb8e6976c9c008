#pragma once

#include "exploration/GameScene.h"
#include "platform/Engine.h"

namespace tv {

class StoryController : public Behaviour {
 public:
  void build(GameScene& g);
  void connect(GameScene& g);

  void openStory(int Num);

};

}  // namespace tv
