#pragma once
// Switches named objects of the game screen on and off: the direct children of one canvas.

#include <string>

#include "platform/GameObject.h"

namespace tv {

class MyCanvas : public Behaviour {
 public:
  ~MyCanvas() override;
  void Start() override;

  static void SetActive(const std::string& name, bool b);
  static void SetInteractive(const std::string& name, bool b);

 private:
  static GameObject* find(const std::string& name);
  static GameObject* _canvas;
};

}  // namespace tv
