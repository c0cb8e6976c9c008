#include "exploration/MyCanvas.h"

#include "platform/Device.h"
#include "platform/Engine.h"

namespace tv {

GameObject* MyCanvas::_canvas = nullptr;

// The canvas dies with its scene; a lookup after that must not reach it.
MyCanvas::~MyCanvas() {
  if (_canvas == gameObject) _canvas = nullptr;
}

void MyCanvas::Start() { _canvas = gameObject; }

GameObject* MyCanvas::find(const std::string& name) {
  if (_canvas)
    for (const auto& child : _canvas->children())
      if (child->name == name) return child.get();
  device().LogWarning("Not found objname:" + name);
  return nullptr;
}

void MyCanvas::SetActive(const std::string& name, bool b) {
  if (GameObject* o = find(name)) o->SetActive(b);
}

void MyCanvas::SetInteractive(const std::string& name, bool b) {
  if (GameObject* o = find(name))
    if (o->button()) o->button()->interactable = b;
}

}  // namespace tv
